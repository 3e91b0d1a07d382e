NAME test
OBJSENSE
    MAX
ROWS
 N obj
 L c1
 G c2
 E empty
COLUMNS
 x obj 2 c1 1
 x c2 1
 y obj 3 c1 1
RHS
 rhs obj -10 c1 4
 rhs c2 1
RANGES
 rng c1 2
BOUNDS
 LO bnd x 1
 UP bnd y 7.5
ENDATA
