\* Problem: Unknown *\

Maximize
 obj: + 0 x1 + x2

Subject To
 r_1: + 2 x2 + 3 x1 <= 12
 r_2: + x2 + x1 <= 5
 r_3: + 3 x2 + x1 <= 12

End
