NAME
ROWS
 N z
 L a
 G b
 E c
COLUMNS
 x1 z -3 a 1
 x1 c 3
 x2 z -5
 x2 b 2 c 2.5
RHS
 RHS1 a 4 z 2
 RHS1 b 12
 RHS1 c 18
ENDATA
