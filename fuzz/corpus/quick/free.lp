Maximize
 obj: x + y
Subject To
 c: x + y <= 4
Bounds
 y free
 -inf <= x <= 2
End
