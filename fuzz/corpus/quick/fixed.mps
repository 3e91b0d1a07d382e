NAME          FIXED
ROWS
 N  COST
 L  LIM1
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    X         COST                 1   LIM1                 1
    MARKER                 'MARKER'                 'INTEND'
    Y         COST                 2   LIM1                 1
RHS
    RHS       LIM1                 4
BOUNDS
 MI BND       X
 FR BND       Y
ENDATA
