Maximize
 obj: 1.5 a + 0.3333 b
Subject To
 c: a + b <= 4
End
