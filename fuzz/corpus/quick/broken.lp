Maximize
 obj: x + y
Subject To
 c: x + y 4
End
