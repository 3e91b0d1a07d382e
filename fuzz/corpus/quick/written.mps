* Problem:
* Class:      LP
* Rows:       3
* Columns:    2
* Non-zeros:  6
* Format:     Free MPS
*
* Maximize: the objective row is the target negated; its minimum is minus the maximum
NAME
ROWS
 N R0000000
 L R0000001
 L R0000002
 L R0000003
COLUMNS
 x1 R0000003 1 R0000002 1
 x1 R0000001 3
 x2 R0000000 -1 R0000003 3
 x2 R0000002 1 R0000001 2
RHS
 RHS1 R0000001 12 R0000002 5
 RHS1 R0000003 12
ENDATA
