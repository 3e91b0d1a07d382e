* Maximize: the objective row is the target negated; its minimum is minus the maximum
NAME
ROWS
 N R0000000
 L R0000001
 G R0000002
COLUMNS
 x1 R0000000 -1 R0000001 1
 x2 R0000000 -2 R0000001 3
 x2 R0000002 1
RHS
 RHS1 R0000001 12 R0000002 5
ENDATA
