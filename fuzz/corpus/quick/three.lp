Maximize
 obj: x + y + z
Subject To
 c: x + y + z <= 4
End
