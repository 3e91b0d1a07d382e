Maximize
 profit: 3 x1 + 5 x2
Subject To
 a: x1 <= 4
 2 x2 >= 1.5
 c: 3 x1 + 2 x2 = 18
Generals
 x2
End
