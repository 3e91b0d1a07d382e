Maximize
 obj: x2 + x1
Subject To
 c1: x2 <= 5
 c2: x1 <= 1
 never: 0 x1 + 0 x2 >= 5
 always: 0 x1 <= 3
End
