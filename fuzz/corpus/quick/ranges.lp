Maximize
 obj: 2000000 x + 1e-40 y
Subject To
 c: 0.1234567891 x + y <= 1e12
End
