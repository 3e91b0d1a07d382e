<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Chapter</name>
    <message>
        <source>condition %1</source>
        <translation>condition %1</translation>
    </message>
    <message>
        <source>The dual simplex method:</source>
        <translation>The dual simplex method:</translation>
    </message>
    <message>
        <source>The simplex method (Bland&apos;s rule):</source>
        <translation>The simplex method (Bland&apos;s rule):</translation>
    </message>
    <message>
        <source>The simplex method (Dantzig&apos;s rule):</source>
        <translation>The simplex method (Dantzig&apos;s rule):</translation>
    </message>
    <message>
        <source> The dual simplex method starts where no variable&apos;s increase improves the target (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0); this target does not: use --simplex.</source>
        <translation> The dual simplex method starts where no variable&apos;s increase improves the target (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0); this target does not: use --simplex.</translation>
    </message>
    <message>
        <source> The dual simplex method takes no &quot;=&quot; condition: use --simplex.</source>
        <translation> The dual simplex method takes no &quot;=&quot; condition: use --simplex.</translation>
    </message>
    <message>
        <source> Too many conditions for the simplex method.</source>
        <translation> Too many conditions for the simplex method.</translation>
    </message>
    <message>
        <source> Standard form:</source>
        <translation> Standard form:</translation>
    </message>
    <message>
        <source> (tableaux left out: more than %1 conditions)</source>
        <translation> (tableaux left out: more than %1 conditions)</translation>
    </message>
    <message>
        <source>Stop %1: basic solution %2</source>
        <translation>Stop %1: basic solution %2</translation>
    </message>
    <message>
        <source>Stop %1 (Phase %2): basic solution %3</source>
        <translation>Stop %1 (Phase %2): basic solution %3</translation>
    </message>
    <message>
        <source>, outside the region</source>
        <translation>, outside the region</translation>
    </message>
    <message>
        <source>; tight: %1, %2</source>
        <translation>; tight: %1, %2</translation>
    </message>
    <message>
        <source>   dual ratio test: %1</source>
        <translation>   dual ratio test: %1</translation>
    </message>
    <message>
        <source>   ratio test: %1</source>
        <translation>   ratio test: %1</translation>
    </message>
    <message>
        <source>   %1 enters, %2 leaves</source>
        <translation>   %1 enters, %2 leaves</translation>
    </message>
    <message>
        <source> (degenerate: the point stays, the basis changes)</source>
        <translation> (degenerate: the point stays, the basis changes)</translation>
    </message>
    <message>
        <source>   Phase I ends with w = 0: the point lies in the region; Phase II starts from its basis.</source>
        <translation>   Phase I ends with w = 0: the point lies in the region; Phase II starts from its basis.</translation>
    </message>
    <message>
        <source>Optimal after %1 pivots: %2, z = %3.</source>
        <translation>Optimal after %1 pivots: %2, z = %3.</translation>
    </message>
    <message>
        <source>No optimum: the target improves without bound along (%1, %2).</source>
        <translation>No optimum: the target improves without bound along (%1, %2).</translation>
    </message>
    <message>
        <source>No feasible point: the leaving row has no entering variable.</source>
        <translation>No feasible point: the leaving row has no entering variable.</translation>
    </message>
    <message>
        <source>No feasible point: Phase I ends with w = %1 &gt; 0.</source>
        <translation>No feasible point: Phase I ends with w = %1 &gt; 0.</translation>
    </message>
    <message>
        <source>not 0</source>
        <translation>not 0</translation>
    </message>
    <message>
        <source>The dual problem:</source>
        <translation>The dual problem:</translation>
    </message>
    <message>
        <source> The primal is unbounded: the dual has no feasible point.</source>
        <translation> The primal is unbounded: the dual has no feasible point.</translation>
    </message>
    <message>
        <source> The primal has no feasible point: the dual has no optimum.</source>
        <translation> The primal has no feasible point: the dual has no optimum.</translation>
    </message>
    <message>
        <source> Dual optimum (the shadow prices): %1; value %2 = the primal optimum %3.</source>
        <translation> Dual optimum (the shadow prices): %1; value %2 = the primal optimum %3.</translation>
    </message>
    <message>
        <source> Complementary slackness (each product is 0):</source>
        <translation> Complementary slackness (each product is 0):</translation>
    </message>
    <message>
        <source>   condition	slack	dual value	slack x dual</source>
        <translation>   condition	slack	dual value	slack x dual</translation>
    </message>
    <message>
        <source>   variable	value	reduced cost	value x reduced cost</source>
        <translation>   variable	value	reduced cost	value x reduced cost</translation>
    </message>
    <message>
        <source> Optimality cone at %1: %2</source>
        <translation> Optimality cone at %1: %2</translation>
    </message>
    <message>
        <source>Gomory&apos;s fractional cuts:</source>
        <translation>Gomory&apos;s fractional cuts:</translation>
    </message>
    <message>
        <source> LP optimum %1, z = %2</source>
        <translation> LP optimum %1, z = %2</translation>
    </message>
    <message>
        <source> Cut %1, from the row of %2 = %3: %4, in x1 and x2: %5</source>
        <translation> Cut %1, from the row of %2 = %3: %4, in x1 and x2: %5</translation>
    </message>
    <message>
        <source>   it removes %1; the new LP optimum is %2, z = %3</source>
        <translation>   it removes %1; the new LP optimum is %2, z = %3</translation>
    </message>
    <message>
        <source>Whole optimum %1, z = %2, after %3 cuts.</source>
        <translation>Whole optimum %1, z = %2, after %3 cuts.</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>No point with whole numbers lies in the region.</translation>
    </message>
    <message>
        <source>The LP relaxation has no optimum: the cuts need one.</source>
        <translation>The LP relaxation has no optimum: the cuts need one.</translation>
    </message>
    <message>
        <source>The cuts stop after %1 without a whole optimum (the limit).</source>
        <translation>The cuts stop after %1 without a whole optimum (the limit).</translation>
    </message>
    <message>
        <source>The next cut needs numbers beyond 32 bits: the cuts stop here.</source>
        <translation>The next cut needs numbers beyond 32 bits: the cuts stop here.</translation>
    </message>
    <message>
        <source>%1 whole, %2 any number: branch and bound on %1:</source>
        <translation>%1 whole, %2 any number: branch and bound on %1:</translation>
    </message>
    <message>
        <source>Optimum with %1 whole: %2, z = %3.</source>
        <translation>Optimum with %1 whole: %2, z = %3.</translation>
    </message>
    <message>
        <source>The LP relaxation is unbounded: no optimum.</source>
        <translation>The LP relaxation is unbounded: no optimum.</translation>
    </message>
    <message>
        <source>No point of the region has %1 whole.</source>
        <translation>No point of the region has %1 whole.</translation>
    </message>
    <message>
        <source>The tree stopped early (its node limit, or a bound beyond 32 bits).</source>
        <translation>The tree stopped early (its node limit, or a bound beyond 32 bits).</translation>
    </message>
    <message>
        <source>Parametric analysis: %1 from %2 to %3, %4 = %5:</source>
        <translation>Parametric analysis: %1 from %2 to %3, %4 = %5:</translation>
    </message>
    <message>
        <source>   %1 from	to	optimal vertex	optimal value	at the start	at the end</source>
        <translation>   %1 from	to	optimal vertex	optimal value	at the start	at the end</translation>
    </message>
    <message>
        <source>none: unbounded</source>
        <translation>none: unbounded</translation>
    </message>
    <message>
        <source>none: no feasible point</source>
        <translation>none: no feasible point</translation>
    </message>
    <message>
        <source> Breakpoints: %1</source>
        <translation> Breakpoints: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>--parametric: not a number within the target&apos;s limits: %1</source>
        <translation>--parametric: not a number within the target&apos;s limits: %1</translation>
    </message>
    <message>
        <source>--parametric: LO must be below HI: %1</source>
        <translation>--parametric: LO must be below HI: %1</translation>
    </message>
    <message>
        <source>--mixed: not x1 or x2: %1</source>
        <translation>--mixed: not x1 or x2: %1</translation>
    </message>
    <message>
        <source>Parametric analysis: the right-hand side %1 of condition %2 from %3 to %4:</source>
        <translation>Parametric analysis: the right-hand side %1 of condition %2 from %3 to %4:</translation>
    </message>
    <message>
        <source>   %1 from	to	tight	optimal point at the start	at the end	optimal value	shadow price</source>
        <translation>   %1 from	to	tight	optimal point at the start	at the end	optimal value	shadow price</translation>
    </message>
    <message>
        <source>	basis</source>
        <translation>	basis</translation>
    </message>
    <message>
        <source>--parametric: expected c1:LO:HI, c2:LO:HI or rhs:N:LO:HI: %1</source>
        <translation>--parametric: expected c1:LO:HI, c2:LO:HI or rhs:N:LO:HI: %1</translation>
    </message>
    <message>
        <source>--parametric: not a condition&apos;s number: %1</source>
        <translation>--parametric: not a condition&apos;s number: %1</translation>
    </message>
    <message>
        <source>--parametric: there is no condition %1 (the problem has %2)</source>
        <translation>--parametric: there is no condition %1 (the problem has %2)</translation>
    </message>
    <message>
        <source>no feasible point</source>
        <translation>no feasible point</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbounded</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>infeasible</source>
        <translation>infeasible</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>not a point, a value, &quot;infeasible&quot; or &quot;unbounded&quot;: %1</source>
        <translation>not a point, a value, &quot;infeasible&quot; or &quot;unbounded&quot;: %1</translation>
    </message>
    <message>
        <source>a point needs both %1 and %2: %3</source>
        <translation>a point needs both %1 and %2: %3</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>%1 &gt;= 0: %1 = %2 &lt; 0</source>
        <translation>%1 &gt;= 0: %1 = %2 &lt; 0</translation>
    </message>
    <message>
        <source>condition %1: %2 = %3 %4 %5</source>
        <translation>condition %1: %2 = %3 %4 %5</translation>
    </message>
    <message>
        <source>from %1 in direction %2</source>
        <translation>from %1 in direction %2</translation>
    </message>
    <message>
        <source>no point of whole numbers satisfies every condition</source>
        <translation>no point of whole numbers satisfies every condition</translation>
    </message>
    <message>
        <source>no point satisfies every condition</source>
        <translation>no point satisfies every condition</translation>
    </message>
    <message>
        <source>z has no %1: it grows without end %2</source>
        <translation>z has no %1: it grows without end %2</translation>
    </message>
    <message>
        <source>the optimum is %1, z = %2</source>
        <translation>the optimum is %1, z = %2</translation>
    </message>
    <message>
        <source>%1 breaks %2</source>
        <translation>%1 breaks %2</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but it is not a point of whole numbers; %2</source>
        <translation>%1 satisfies every condition, but it is not a point of whole numbers; %2</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but z = %2 there, not %3</source>
        <translation>%1 satisfies every condition, but z = %2 there, not %3</translation>
    </message>
    <message>
        <source>%1 satisfies every condition and z = %2 there, but %3</source>
        <translation>%1 satisfies every condition and z = %2 there, but %3</translation>
    </message>
    <message>
        <source>%1 is optimal: it satisfies every condition and z = %2 there, the %3</source>
        <translation>%1 is optimal: it satisfies every condition and z = %2 there, the %3</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but z = %2 there; %3 gives z = %4, the optimum</source>
        <translation>%1 satisfies every condition, but z = %2 there; %3 gives z = %4, the optimum</translation>
    </message>
    <message>
        <source>The problem is not infeasible: %1</source>
        <translation>The problem is not infeasible: %1</translation>
    </message>
    <message>
        <source>The problem is not unbounded: %1</source>
        <translation>The problem is not unbounded: %1</translation>
    </message>
    <message>
        <source>right: </source>
        <translation>right: </translation>
    </message>
    <message>
        <source>wrong: </source>
        <translation>wrong: </translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>Condition %1 (%2) can never hold.</source>
        <translation>Condition %1 (%2) can never hold.</translation>
    </message>
    <message>
        <source>%1 other condition without coefficients can never hold either.</source>
        <translation>%1 other condition without coefficients can never hold either.</translation>
    </message>
    <message>
        <source>%1 other conditions without coefficients can never hold either.</source>
        <translation>%1 other conditions without coefficients can never hold either.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficients lie between -1000000 and 1000000.</source>
        <translation>The target&apos;s coefficients lie between -1000000 and 1000000.</translation>
    </message>
    <message>
        <source>The target needs a coefficient other than 0.</source>
        <translation>The target needs a coefficient other than 0.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficients need a common denominator of at most 1000000000.</source>
        <translation>The target&apos;s coefficients need a common denominator of at most 1000000000.</translation>
    </message>
    <message>
        <source>Over their common denominator %1 the target&apos;s coefficients need numerators between -1000000 and 1000000.</source>
        <translation>Over their common denominator %1 the target&apos;s coefficients need numerators between -1000000 and 1000000.</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>not max, min, le, ge, eq, unique, degenerate, edge, unbounded, infeasible or integer: %1</source>
        <translation>not max, min, le, ge, eq, unique, degenerate, edge, unbounded, infeasible or integer: %1</translation>
    </message>
    <message>
        <source>no %1 exercise found in this mix</source>
        <translation>no %1 exercise found in this mix</translation>
    </message>
    <message>
        <source>Solve it by the graphical method, in whole numbers.</source>
        <translation>Solve it by the graphical method, in whole numbers.</translation>
    </message>
    <message>
        <source>Solve it by the graphical method.</source>
        <translation>Solve it by the graphical method.</translation>
    </message>
    <message>
        <source>The graphical method: %1 exercises (seed %2)</source>
        <translation>The graphical method: %1 exercises (seed %2)</translation>
    </message>
    <message>
        <source>the key</source>
        <translation>the key</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 condition with an unknown relation read as &lt;=</source>
        <translation>%1 condition with an unknown relation read as &lt;=</translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation read as &lt;=</source>
        <translation>%1 conditions with an unknown relation read as &lt;=</translation>
    </message>
    <message>
        <source>x1 is %1, x2 is %2</source>
        <translation>x1 is %1, x2 is %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>the disk or device reported a read or write error</source>
        <translation>the disk or device reported a read or write error</translation>
    </message>
    <message>
        <source>its path has too many symbolic links (one may point to itself)</source>
        <translation>its path has too many symbolic links (one may point to itself)</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>its name is too long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>the system is out of memory</translation>
    </message>
    <message>
        <source>the file or its disk is busy</source>
        <translation>the file or its disk is busy</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>another program holds it locked</translation>
    </message>
    <message>
        <source>it is too large for the system to open</source>
        <translation>it is too large for the system to open</translation>
    </message>
    <message>
        <source>its device is not there</source>
        <translation>its device is not there</translation>
    </message>
    <message>
        <source>the network share no longer has it (it was changed or removed elsewhere)</source>
        <translation>the network share no longer has it (it was changed or removed elsewhere)</translation>
    </message>
    <message>
        <source>the network that holds it cannot be reached</source>
        <translation>the network that holds it cannot be reached</translation>
    </message>
    <message>
        <source>the system says: %1</source>
        <translation>the system says: %1</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>the system refused</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>a part of its path is not a folder</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>its folder does not exist</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>a running program is using it</source>
        <translation>a running program is using it</translation>
    </message>
    <message>
        <source>the folder is read-only or you may not write in it</source>
        <translation>the folder is read-only or you may not write in it</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>you may not read it</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up</source>
        <translation>your share of the disk (quota) is used up</translation>
    </message>
    <message>
        <source>its size is not a whole number of %1-byte records</source>
        <translation>its size is not a whole number of %1-byte records</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>the memory ran out while it was written</source>
        <translation>the memory ran out while it was written</translation>
    </message>
    <message>
        <source>the memory ran out while it was read</source>
        <translation>the memory ran out while it was read</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Not a condition file</source>
        <translation>Not a condition file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>its %1 conditions are more than the %2 that a list can hold; split it into smaller files</source>
        <translation>its %1 conditions are more than the %2 that a list can hold; split it into smaller files</translation>
    </message>
    <message>
        <source>its %1 conditions need about %2 of memory, more than the %3 free; split it into smaller files</source>
        <translation>its %1 conditions need about %2 of memory, more than the %3 free; split it into smaller files</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. (%3)</source>
        <translation>Cannot save %1: %2. (%3)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2. (%3)</source>
        <translation>Cannot open %1: %2. (%3)</translation>
    </message>
    <message>
        <source>an LP file</source>
        <translation>an LP file</translation>
    </message>
    <message>
        <source>a free MPS file</source>
        <translation>a free MPS file</translation>
    </message>
    <message>
        <source>a fixed MPS file</source>
        <translation>a fixed MPS file</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>GLPK gave no reason</source>
        <translation>GLPK gave no reason</translation>
    </message>
    <message>
        <source>line %1: OBJSENSE without a sense</source>
        <translation>line %1: OBJSENSE without a sense</translation>
    </message>
    <message>
        <source>line %1: unknown objective sense %2</source>
        <translation>line %1: unknown objective sense %2</translation>
    </message>
    <message>
        <source>; the graphical method works in the first quadrant, where both variables are at least 0</source>
        <translation>; the graphical method works in the first quadrant, where both variables are at least 0</translation>
    </message>
    <message>
        <source>has %1; Tesselo shows problems in exactly two</source>
        <translation>has %1; Tesselo shows problems in exactly two</translation>
    </message>
    <message>
        <source>%1 variable</source>
        <translation>%1 variable</translation>
    </message>
    <message>
        <source>%1 variables</source>
        <translation>%1 variables</translation>
    </message>
    <message>
        <source>row %1 does not fit in 32-bit whole numbers</source>
        <translation>row %1 does not fit in 32-bit whole numbers</translation>
    </message>
    <message>
        <source>variable %1 is free</source>
        <translation>variable %1 is free</translation>
    </message>
    <message>
        <source>variable %1 has no lower bound</source>
        <translation>variable %1 has no lower bound</translation>
    </message>
    <message>
        <source>variable %1 has the lower bound %2</source>
        <translation>variable %1 has the lower bound %2</translation>
    </message>
    <message>
        <source>the fixed value of %1 does not fit in 32-bit whole numbers</source>
        <translation>the fixed value of %1 does not fit in 32-bit whole numbers</translation>
    </message>
    <message>
        <source>the lower bound of %1 does not fit in 32-bit whole numbers</source>
        <translation>the lower bound of %1 does not fit in 32-bit whole numbers</translation>
    </message>
    <message>
        <source>the upper bound of %1 does not fit in 32-bit whole numbers</source>
        <translation>the upper bound of %1 does not fit in 32-bit whole numbers</translation>
    </message>
    <message>
        <source>%1 ranged row read as two conditions each</source>
        <translation>%1 ranged row read as two conditions each</translation>
    </message>
    <message>
        <source>%1 ranged rows read as two conditions each</source>
        <translation>%1 ranged rows read as two conditions each</translation>
    </message>
    <message>
        <source>%1 condition without coefficients left out</source>
        <translation>%1 condition without coefficients left out</translation>
    </message>
    <message>
        <source>%1 conditions without coefficients left out</source>
        <translation>%1 conditions without coefficients left out</translation>
    </message>
    <message>
        <source>a variable has no name</source>
        <translation>a variable has no name</translation>
    </message>
    <message>
        <source>the variable name %1 is longer than 255 characters</source>
        <translation>the variable name %1 is longer than 255 characters</translation>
    </message>
    <message>
        <source>a variable name holds a control character</source>
        <translation>a variable name holds a control character</translation>
    </message>
    <message>
        <source>GLPK failed: %1</source>
        <translation>GLPK failed: %1</translation>
    </message>
    <message>
        <source>not %1: %2</source>
        <translation>not %1: %2</translation>
    </message>
    <message>
        <source>both variables are named %1</source>
        <translation>both variables are named %1</translation>
    </message>
    <message>
        <source>no conditions to write</source>
        <translation>no conditions to write</translation>
    </message>
    <message>
        <source>the written file would not read back (%1)</source>
        <translation>the written file would not read back (%1)</translation>
    </message>
    <message>
        <source>the name %1 cannot be kept in %2 (it reads back as %3)</source>
        <translation>the name %1 cannot be kept in %2 (it reads back as %3)</translation>
    </message>
    <message>
        <source>the written file would not read back the same</source>
        <translation>the written file would not read back the same</translation>
    </message>
    <message>
        <source>%1 condition with an unknown relation written as &lt;=</source>
        <translation>%1 condition with an unknown relation written as &lt;=</translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation written as &lt;=</source>
        <translation>%1 conditions with an unknown relation written as &lt;=</translation>
    </message>
    <message>
        <source>not an LP (.lp) or MPS (.mps) file</source>
        <translation>not an LP (.lp) or MPS (.mps) file</translation>
    </message>
    <message>
        <source>target written times %1</source>
        <translation>target written times %1</translation>
    </message>
    <message>
        <source>the row name %1 cannot be kept in %2: written as %3</source>
        <translation>the row name %1 cannot be kept in %2: written as %3</translation>
    </message>
    <message>
        <source>%1 row names cannot be kept in %2: written as new names, %3 as %4 first</source>
        <translation>%1 row names cannot be kept in %2: written as new names, %3 as %4 first</translation>
    </message>
    <message>
        <source>the file does not say whether to maximize or minimize: minimized, as MPS files are</source>
        <translation>the file does not say whether to maximize or minimize: minimized, as MPS files are</translation>
    </message>
    <message>
        <source>the target&apos;s constant term needs more than %1 in its numerator or denominator: left out</source>
        <translation>the target&apos;s constant term needs more than %1 in its numerator or denominator: left out</translation>
    </message>
    <message>
        <source>the objective&apos;s name %1 cannot be kept in %2</source>
        <translation>the objective&apos;s name %1 cannot be kept in %2</translation>
    </message>
    <message>
        <source>it would be larger than the system lets a file grow</source>
        <translation>it would be larger than the system lets a file grow</translation>
    </message>
    <message>
        <source>the reserved bytes of its records are not 0</source>
        <translation>the reserved bytes of its records are not 0</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>it is a pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>it is a disk device</source>
        <translation>it is a disk device</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Cannot save %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Cannot open %1: %2.</translation>
    </message>
    <message>
        <source>you may not write in its folder</source>
        <translation>you may not write in its folder</translation>
    </message>
    <message>
        <source>you may not write it (it is read-only)</source>
        <translation>you may not write it (it is read-only)</translation>
    </message>
    <message>
        <source>no program reads the pipe</source>
        <translation>no program reads the pipe</translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation>its folder takes no new files</translation>
    </message>
    <message>
        <source>cannot hold the file in memory for GLPK (%1)</source>
        <translation>cannot hold the file in memory for GLPK (%1)</translation>
    </message>
    <message>
        <source>the target&apos;s constant %1 has no decimal that %2 holds exactly</source>
        <translation>the target&apos;s constant %1 has no decimal that %2 holds exactly</translation>
    </message>
    <message>
        <source>it holds text, but no LP or MPS problem</source>
        <translation>it holds text, but no LP or MPS problem</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>no space is left on the disk</translation>
    </message>
    <message>
        <source>only %1 is marked integer: solved with it alone in whole numbers</source>
        <translation>only %1 is marked integer: solved with it alone in whole numbers</translation>
    </message>
    <message>
        <source>Removed %1, left by a save that did not end</source>
        <translation>Removed %1, left by a save that did not end</translation>
    </message>
    <message>
        <source>No fonts are installed: letters show as empty boxes (Debian: fonts-liberation)</source>
        <translation>No fonts are installed: letters show as empty boxes (Debian: fonts-liberation)</translation>
    </message>
</context>
<context>
    <name>Integer</name>
    <message>
        <source>branched, %1 | %2</source>
        <translation>branched, %1 | %2</translation>
    </message>
    <message>
        <source>pruned by bound</source>
        <translation>pruned by bound</translation>
    </message>
    <message>
        <source>pruned, no feasible point</source>
        <translation>pruned, no feasible point</translation>
    </message>
    <message>
        <source>integer, new best</source>
        <translation>integer, new best</translation>
    </message>
    <message>
        <source>integer, not better</source>
        <translation>integer, not better</translation>
    </message>
    <message>
        <source>not branched, the LP relaxation is unbounded</source>
        <translation>not branched, the LP relaxation is unbounded</translation>
    </message>
    <message>
        <source>not branched, a bound would lie beyond 32-bit conditions</source>
        <translation>not branched, a bound would lie beyond 32-bit conditions</translation>
    </message>
    <message>
        <source>Node %1 of %2: </source>
        <translation>Node %1 of %2: </translation>
    </message>
    <message>
        <source>the whole region</source>
        <translation>the whole region</translation>
    </message>
    <message>
        <source>; LP optimum (%1, %2), z = %3</source>
        <translation>; LP optimum (%1, %2), z = %3</translation>
    </message>
    <message>
        <source>Integer optimum:</source>
        <translation>Integer optimum:</translation>
    </message>
    <message>
        <source> LP optimum z = %1, integrality gap %2</source>
        <translation> LP optimum z = %1, integrality gap %2</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>No point with whole numbers lies in the region.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no minimum.</source>
        <translation>Over whole numbers too the target has no minimum.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no maximum.</source>
        <translation>Over whole numbers too the target has no maximum.</translation>
    </message>
    <message>
        <source>Branch and bound:</source>
        <translation>Branch and bound:</translation>
    </message>
    <message>
        <source> The tree is shown up to its first %1 nodes; the answer above came from the integer hull.</source>
        <translation> The tree is shown up to its first %1 nodes; the answer above came from the integer hull.</translation>
    </message>
    <message>
        <source> The tree stops where a branch would leave the 32-bit conditions; the answer above came from the integer hull.</source>
        <translation> The tree stops where a branch would leave the 32-bit conditions; the answer above came from the integer hull.</translation>
    </message>
    <message>
        <source>[depth %1] </source>
        <translation>[depth %1] </translation>
    </message>
    <message>
        <source>Optimum with %1 alone whole:</source>
        <translation>Optimum with %1 alone whole:</translation>
    </message>
    <message>
        <source>No point of the region has %1 whole.</source>
        <translation>No point of the region has %1 whole.</translation>
    </message>
    <message>
        <source>With it whole too the target has no minimum.</source>
        <translation>With it whole too the target has no minimum.</translation>
    </message>
    <message>
        <source>With it whole too the target has no maximum.</source>
        <translation>With it whole too the target has no maximum.</translation>
    </message>
    <message>
        <source>Branch and bound on %1:</source>
        <translation>Branch and bound on %1:</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Min z = %1</source>
        <translation>Min z = %1</translation>
    </message>
    <message>
        <source>Max z = %1</source>
        <translation>Max z = %1</translation>
    </message>
    <message>
        <source>%1 on the whole edge</source>
        <translation>%1 on the whole edge</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>... and %1 more conditions</source>
        <translation>... and %1 more conditions</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>no feasible point</source>
        <translation>no feasible point</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>the picture cannot be drawn</source>
        <translation>the picture cannot be drawn</translation>
    </message>
    <message>
        <source>vertex %1: %2, z = %3</source>
        <translation>vertex %1: %2, z = %3</translation>
    </message>
    <message>
        <source>line (%1): %2 at %3</source>
        <translation>line (%1): %2 at %3</translation>
    </message>
    <message>
        <source>%1 z = %2 under %3 conditions.</source>
        <translation>%1 z = %2 under %3 conditions.</translation>
    </message>
    <message>
        <source>vertex %1 at %2</source>
        <translation>vertex %1 at %2</translation>
    </message>
    <message>
        <source>No point satisfies every condition: there is no feasible point.</source>
        <translation>No point satisfies every condition: there is no feasible point.</translation>
    </message>
    <message>
        <source>The feasible region is unbounded, with %1 vertices.</source>
        <translation>The feasible region is unbounded, with %1 vertices.</translation>
    </message>
    <message>
        <source>The feasible region has %1 vertices.</source>
        <translation>The feasible region has %1 vertices.</translation>
    </message>
    <message>
        <source>The target grows without bound: there is no optimum.</source>
        <translation>The target grows without bound: there is no optimum.</translation>
    </message>
    <message>
        <source>Every point of the edge from %1 to %2 is optimal, z = %3.</source>
        <translation>Every point of the edge from %1 to %2 is optimal, z = %3.</translation>
    </message>
    <message>
        <source>Every point of the ray from %1 is optimal, z = %2.</source>
        <translation>Every point of the ray from %1 is optimal, z = %2.</translation>
    </message>
    <message>
        <source>The optimum is %1, z = %2.</source>
        <translation>The optimum is %1, z = %2.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>The picture cannot be printed: the printer cannot be reached.</source>
        <translation>The picture cannot be printed: the printer cannot be reached.</translation>
    </message>
    <message>
        <source>LaTeX pictures (*.tex)</source>
        <translation>LaTeX pictures (*.tex)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Nincs lehetséges megoldás.</source>
        <translation>No feasible solution.</translation>
    </message>
    <message>
        <source>A célfüggvény felülről nem korlátos, nincs optimális megoldás.</source>
        <translation>The target function is unbounded above; there is no optimal solution.</translation>
    </message>
    <message>
        <source>A célfüggvény alulról nem korlátos, nincs optimális megoldás.</source>
        <translation>The target function is unbounded below; there is no optimal solution.</translation>
    </message>
    <message>
        <source>Lehetséges megoldások:</source>
        <translation>Feasible solutions:</translation>
    </message>
    <message>
        <source>Optimális megoldás:</source>
        <translation>Optimal solution:</translation>
    </message>
    <message>
        <source>vertex	x1	x2	z	x1 (decimal)	x2 (decimal)	z (decimal)	optimal</source>
        <translation>vertex	x1	x2	z	x1 (decimal)	x2 (decimal)	z (decimal)	optimal</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Condition %1 of %2: %3</source>
        <translation>Condition %1 of %2: %3</translation>
    </message>
    <message>
        <source>Vertex numbers without room on the picture: %1</source>
        <translation>Vertex numbers without room on the picture: %1</translation>
    </message>
    <message>
        <source>vertex	%1	%2	z	%1 (decimal)	%2 (decimal)	z (decimal)	optimal</source>
        <translation>vertex	%1	%2	z	%1 (decimal)	%2 (decimal)	z (decimal)	optimal</translation>
    </message>
    <message>
        <source>The region goes on without end: from its vertex in the directions %1 and %2.</source>
        <translation>The region goes on without end: from its vertex in the directions %1 and %2.</translation>
    </message>
    <message>
        <source>The region goes on without end: from the first vertex in the direction %1, and from the last in the direction %2.</source>
        <translation>The region goes on without end: from the first vertex in the direction %1, and from the last in the direction %2.</translation>
    </message>
    <message>
        <source> and every point from it in the direction %1: an optimal ray</source>
        <translation> and every point from it in the direction %1: an optimal ray</translation>
    </message>
    <message>
        <source> z = %1 on the whole optimal edge</source>
        <translation> z = %1 on the whole optimal edge</translation>
    </message>
    <message>
        <source> z = %1 on the whole optimal ray</source>
        <translation> z = %1 on the whole optimal ray</translation>
    </message>
    <message>
        <source>Only %1 is marked integer in the file: the optimum above is the LP relaxation&apos;s, without whole numbers; the one with %1 alone whole follows.</source>
        <translation>Only %1 is marked integer in the file: the optimum above is the LP relaxation&apos;s, without whole numbers; the one with %1 alone whole follows.</translation>
    </message>
</context>
<context>
    <name>Sensitivity</name>
    <message>
        <source>no sensitivity: the problem has no feasible point</source>
        <translation>no sensitivity: the problem has no feasible point</translation>
    </message>
    <message>
        <source>no sensitivity: the target falls without bound</source>
        <translation>no sensitivity: the target falls without bound</translation>
    </message>
    <message>
        <source>no sensitivity: the target grows without bound</source>
        <translation>no sensitivity: the target grows without bound</translation>
    </message>
    <message>
        <source>no sensitivity: the target is 0</source>
        <translation>no sensitivity: the target is 0</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>up %1, down %2</source>
        <translation>up %1, down %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>from %1 : %2 to %3 : %4</source>
        <translation>from %1 : %2 to %3 : %4</translation>
    </message>
    <message>
        <source>any</source>
        <translation>any</translation>
    </message>
    <message>
        <source>none (the variable cannot grow)</source>
        <translation>none (the variable cannot grow)</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source> at the vertex %1, degenerate: a shadow price may differ for an increase and a decrease of the right-hand side</source>
        <translation> at the vertex %1, degenerate: a shadow price may differ for an increase and a decrease of the right-hand side</translation>
    </message>
    <message>
        <source> at the vertex %1</source>
        <translation> at the vertex %1</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>slack</translation>
    </message>
    <message>
        <source>binding</source>
        <translation>binding</translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation>shadow price</translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation>rhs range</translation>
    </message>
    <message>
        <source> c1 range (c2 fixed): %1</source>
        <translation> c1 range (c2 fixed): %1</translation>
    </message>
    <message>
        <source> c2 range (c1 fixed): %1</source>
        <translation> c2 range (c1 fixed): %1</translation>
    </message>
    <message>
        <source> c1 : c2 keeping the vertex optimal: %1</source>
        <translation> c1 : c2 keeping the vertex optimal: %1</translation>
    </message>
    <message>
        <source> reduced cost of x1: %1; of x2: %2</source>
        <translation> reduced cost of x1: %1; of x2: %2</translation>
    </message>
    <message>
        <source> reduced cost of %1: %2; of %3: %4</source>
        <translation> reduced cost of %1: %2; of %3: %4</translation>
    </message>
    <message>
        <source> this vertex is one end of the optimal edge: what follows holds for this end, the other end&apos;s differs</source>
        <translation> this vertex is one end of the optimal edge: what follows holds for this end, the other end&apos;s differs</translation>
    </message>
</context>
<context>
    <name>Simplex</name>
    <message>
        <source>basic</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>rhs</source>
        <translation>rhs</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 free</translation>
    </message>
</context>
<context>
    <name>TChapterPane</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>&amp;Simplex method (Dantzig&apos;s rule)</source>
        <translation>&amp;Simplex method (Dantzig&apos;s rule)</translation>
    </message>
    <message>
        <source>Simplex method (&amp;Bland&apos;s rule)</source>
        <translation>Simplex method (&amp;Bland&apos;s rule)</translation>
    </message>
    <message>
        <source>D&amp;ual simplex method</source>
        <translation>D&amp;ual simplex method</translation>
    </message>
    <message>
        <source>The &amp;dual and complementary slackness</source>
        <translation>The &amp;dual and complementary slackness</translation>
    </message>
    <message>
        <source>&amp;Gomory&apos;s cutting planes</source>
        <translation>&amp;Gomory&apos;s cutting planes</translation>
    </message>
    <message>
        <source>Parametric analysis of a &amp;right-hand side</source>
        <translation>Parametric analysis of a &amp;right-hand side</translation>
    </message>
    <message>
        <source>&amp;Next stop</source>
        <translation>&amp;Next stop</translation>
    </message>
    <message>
        <source>&amp;Previous stop</source>
        <translation>&amp;Previous stop</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>The stop before (Shift+F8)</source>
        <translation>The stop before (Shift+F8)</translation>
    </message>
    <message>
        <source>The next stop (F8)</source>
        <translation>The next stop (F8)</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>right-hand side</source>
        <translation>right-hand side</translation>
    </message>
    <message>
        <source>of &amp;condition</source>
        <translation>of &amp;condition</translation>
    </message>
    <message>
        <source>&amp;from</source>
        <translation>&amp;from</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>Method pane</source>
        <translation>Method pane</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Back to the stop before</source>
        <translation>Back to the stop before</translation>
    </message>
    <message>
        <source>On to the next stop</source>
        <translation>On to the next stop</translation>
    </message>
    <message>
        <source>Tableau or dictionary</source>
        <translation>Tableau or dictionary</translation>
    </message>
    <message>
        <source>What runs over the range</source>
        <translation>What runs over the range</translation>
    </message>
    <message>
        <source>The condition whose right-hand side runs</source>
        <translation>The condition whose right-hand side runs</translation>
    </message>
    <message>
        <source>The range&apos;s start</source>
        <translation>The range&apos;s start</translation>
    </message>
    <message>
        <source>The range&apos;s end</source>
        <translation>The range&apos;s end</translation>
    </message>
    <message>
        <source>The stop&apos;s tableau and words</source>
        <translation>The stop&apos;s tableau and words</translation>
    </message>
    <message>
        <source>The parametric plot</source>
        <translation>The parametric plot</translation>
    </message>
    <message>
        <source>The dual&apos;s own picture</source>
        <translation>The dual&apos;s own picture</translation>
    </message>
    <message>
        <source>On the picture: the target&apos;s gradient (orange) and each binding condition&apos;s normal times its dual value (blue), from the optimal vertex.</source>
        <translation>On the picture: the target&apos;s gradient (orange) and each binding condition&apos;s normal times its dual value (blue), from the optimal vertex.</translation>
    </message>
    <message>
        <source>Below: the dual&apos;s own picture, by the same method.</source>
        <translation>Below: the dual&apos;s own picture, by the same method.</translation>
    </message>
    <message>
        <source>The dual&apos;s own picture needs exactly two conditions.</source>
        <translation>The dual&apos;s own picture needs exactly two conditions.</translation>
    </message>
    <message>
        <source>An &quot;=&quot; condition has a dual variable of any sign, which the picture&apos;s first quadrant cannot show: no picture of the dual.</source>
        <translation>An &quot;=&quot; condition has a dual variable of any sign, which the picture&apos;s first quadrant cannot show: no picture of the dual.</translation>
    </message>
    <message>
        <source>The dual&apos;s numbers are too large for its own picture.</source>
        <translation>The dual&apos;s numbers are too large for its own picture.</translation>
    </message>
    <message>
        <source>The lines %1 = k through the region: the points with %1 whole.</source>
        <translation>The lines %1 = k through the region: the points with %1 whole.</translation>
    </message>
    <message>
        <source>Parametric analysis of a right-hand side</source>
        <translation>Parametric analysis of a right-hand side</translation>
    </message>
    <message>
        <source>The problem has no condition.</source>
        <translation>The problem has no condition.</translation>
    </message>
    <message>
        <source>The plot below: the optimal value as %1 runs; the orange line is where the problem shown stands (the what-if panel moves it).</source>
        <translation>The plot below: the optimal value as %1 runs; the orange line is where the problem shown stands (the what-if panel moves it).</translation>
    </message>
    <message>
        <source>The range&apos;s end must lie above its start.</source>
        <translation>The range&apos;s end must lie above its start.</translation>
    </message>
    <message>
        <source>Stop %1 of %2</source>
        <translation>Stop %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Mixed integer: x1 whole</source>
        <translation>&amp;Mixed integer: x1 whole</translation>
    </message>
    <message>
        <source>Mi&amp;xed integer: x2 whole</source>
        <translation>Mi&amp;xed integer: x2 whole</translation>
    </message>
    <message>
        <source>Parametric analysis of &amp;c1</source>
        <translation>Parametric analysis of &amp;c1</translation>
    </message>
    <message>
        <source>Parametric analysis of c&amp;2</source>
        <translation>Parametric analysis of c&amp;2</translation>
    </message>
    <message>
        <source>C&amp;lose the method</source>
        <translation>C&amp;lose the method</translation>
    </message>
</context>
<context>
    <name>TConditionListModel</name>
    <message>
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>Not yet committed: Ok in the Add Condition window commits it, Cancel drops it.</source>
        <translation>Not yet committed: Ok in the Add Condition window commits it, Cancel drops it.</translation>
    </message>
</context>
<context>
    <name>TConditionWindow</name>
    <message>
        <source>Add Condition</source>
        <translation>Add Condition</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Edit Condition</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Submit all new condition (SPACE)</source>
        <translation>Submit all new condition (SPACE)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add this condition (ENTER)</source>
        <translation>Add this condition (ENTER)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel all new condition (ESC)</source>
        <translation>Cancel all new condition (ESC)</translation>
    </message>
    <message>
        <source>Conditions added with Enter wait here until Ok commits them or Cancel drops them</source>
        <translation>Conditions added with Enter wait here until Ok commits them or Cancel drops them</translation>
    </message>
    <message>
        <source>or type it: 3x1 + 2x2 &lt;= 18</source>
        <translation>or type it: 3x1 + 2x2 &lt;= 18</translation>
    </message>
    <message>
        <source>Type a condition as you write it, such as 3x1 + 2x2 &lt;= 18 or 2 x1 + 3.5 x2 &gt;= 7; Enter adds it</source>
        <translation>Type a condition as you write it, such as 3x1 + 2x2 &lt;= 18 or 2 x1 + 3.5 x2 &gt;= 7; Enter adds it</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Pending: %1</translation>
    </message>
    <message>
        <source>The coefficient of x1 must be %1.</source>
        <translation>The coefficient of x1 must be %1.</translation>
    </message>
    <message>
        <source>The coefficient of x2 must be %1.</source>
        <translation>The coefficient of x2 must be %1.</translation>
    </message>
    <message>
        <source>The right-hand side must be %1.</source>
        <translation>The right-hand side must be %1.</translation>
    </message>
    <message>
        <source>Choose the relation: &gt;=, &lt;= or =.</source>
        <translation>Choose the relation: &gt;=, &lt;= or =.</translation>
    </message>
    <message>
        <source>At the end: </source>
        <translation>At the end: </translation>
    </message>
    <message>
        <source>Character %1: </source>
        <translation>Character %1: </translation>
    </message>
    <message>
        <source>The condition being edited is no longer in its place in the list; nothing was changed.</source>
        <translation>The condition being edited is no longer in its place in the list; nothing was changed.</translation>
    </message>
    <message>
        <source>A condition needs a coefficient of x1 or x2 other than 0.</source>
        <translation>A condition needs a coefficient of x1 or x2 other than 0.</translation>
    </message>
    <message>
        <source>Whole conditions, such as 3x1 + 2x2 &lt;= 18, go into the typed line below.</source>
        <translation>Whole conditions, such as 3x1 + 2x2 &lt;= 18, go into the typed line below.</translation>
    </message>
    <message>
        <source>The condition&apos;s coefficient of x1</source>
        <translation>The condition&apos;s coefficient of x1</translation>
    </message>
    <message>
        <source>The condition&apos;s coefficient of x2</source>
        <translation>The condition&apos;s coefficient of x2</translation>
    </message>
    <message>
        <source>The condition&apos;s relation</source>
        <translation>The condition&apos;s relation</translation>
    </message>
    <message>
        <source>The condition&apos;s right-hand side</source>
        <translation>The condition&apos;s right-hand side</translation>
    </message>
    <message>
        <source>The condition typed</source>
        <translation>The condition typed</translation>
    </message>
</context>
<context>
    <name>TDocumentActions</name>
    <message>
        <source>The target&apos;s coefficient %1 must be %2.</source>
        <translation>The target&apos;s coefficient %1 must be %2.</translation>
    </message>
</context>
<context>
    <name>TDrawingController</name>
    <message>
        <source>Drawing cancelled: the picture and the report show the problem before the last change. Repaint (F5) draws it as it stands.</source>
        <translation>Drawing cancelled: the picture and the report show the problem before the last change. Repaint (F5) draws it as it stands.</translation>
    </message>
    <message>
        <source>The picture zooms and moves once the sweep has ended.</source>
        <translation>The picture zooms and moves once the sweep has ended.</translation>
    </message>
</context>
<context>
    <name>TExercisesDialog</name>
    <message>
        <source>Folder for the exercises</source>
        <translation>Folder for the exercises</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Exercise sheet</translation>
    </message>
    <message>
        <source>&amp;Number of exercises:</source>
        <translation>&amp;Number of exercises:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>The same seed and choices give the same files, byte for byte.</source>
        <translation>The same seed and choices give the same files, byte for byte.</translation>
    </message>
    <message>
        <source>New s&amp;eed</source>
        <translation>New s&amp;eed</translation>
    </message>
    <message>
        <source>The problems hold</source>
        <translation>The problems hold</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Conditions with &lt;=</source>
        <translation>Conditions with &lt;=</translation>
    </message>
    <message>
        <source>Conditions with &gt;=</source>
        <translation>Conditions with &gt;=</translation>
    </message>
    <message>
        <source>Conditions with =</source>
        <translation>Conditions with =</translation>
    </message>
    <message>
        <source>a unique optimum</source>
        <translation>a unique optimum</translation>
    </message>
    <message>
        <source>a degenerate optimum</source>
        <translation>a degenerate optimum</translation>
    </message>
    <message>
        <source>an optimal edge</source>
        <translation>an optimal edge</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>infeasible</source>
        <translation>infeasible</translation>
    </message>
    <message>
        <source>in whole numbers</source>
        <translation>in whole numbers</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>Writing the exercises</source>
        <translation>Writing the exercises</translation>
    </message>
    <message>
        <source>Choose Max, Min or both.</source>
        <translation>Choose Max, Min or both.</translation>
    </message>
    <message>
        <source>Choose at least one kind of condition: &lt;=, &gt;= or =.</source>
        <translation>Choose at least one kind of condition: &lt;=, &gt;= or =.</translation>
    </message>
    <message>
        <source>Choose at least one kind of answer.</source>
        <translation>Choose at least one kind of answer.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to %1.</source>
        <translation>The seed is a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>Choose a folder for the files.</source>
        <translation>Choose a folder for the files.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Writing the sheet, the key and the LP files...</source>
        <translation>Writing the sheet, the key and the LP files...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Written in %1: %2; the problems as LP files: %3.</source>
        <translation>Written in %1: %2; the problems as LP files: %3.</translation>
    </message>
    <message>
        <source>Written in %1: the problems as LP files: %2.</source>
        <translation>Written in %1: the problems as LP files: %2.</translation>
    </message>
    <message>
        <source>No PDF: %1.</source>
        <translation>No PDF: %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Not written: %1</translation>
    </message>
    <message>
        <source>Exercise s&amp;heet...</source>
        <translation>Exercise s&amp;heet...</translation>
    </message>
    <message>
        <source>Fresh problems with an empty grid each, and their key, as PDF and LaTeX; the problems as LP files</source>
        <translation>Fresh problems with an empty grid each, and their key, as PDF and LaTeX; the problems as LP files</translation>
    </message>
</context>
<context>
    <name>TFractionEdit</name>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>a whole number, decimal or fraction (such as 3/2) from %1 to %2</source>
        <translation>a whole number, decimal or fraction (such as 3/2) from %1 to %2</translation>
    </message>
</context>
<context>
    <name>THelpButton</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
</context>
<context>
    <name>TKeysPage</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>The next control, the one before</source>
        <translation>The next control, the one before</translation>
    </message>
    <message>
        <source>Add: the Add Condition window</source>
        <translation>Add: the Add Condition window</translation>
    </message>
    <message>
        <source>Return (on a line of the list)</source>
        <translation>Return (on a line of the list)</translation>
    </message>
    <message>
        <source>Edit the selected condition</source>
        <translation>Edit the selected condition</translation>
    </message>
    <message>
        <source>Delete the selected condition</source>
        <translation>Delete the selected condition</translation>
    </message>
    <message>
        <source>Up, Down (in the list)</source>
        <translation>Up, Down (in the list)</translation>
    </message>
    <message>
        <source>Select another condition</source>
        <translation>Select another condition</translation>
    </message>
    <message>
        <source>Return (in c1, c2 or Max/Min)</source>
        <translation>Return (in c1, c2 or Max/Min)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt;: draw and solve the problem</source>
        <translation>Next &gt;&gt;&gt;: draw and solve the problem</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt; on the list&apos;s page; Repaint on the drawing page</source>
        <translation>Next &gt;&gt;&gt; on the list&apos;s page; Repaint on the drawing page</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Back to the list</source>
        <translation>&lt;&lt;&lt; Back to the list</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>The integer box</source>
        <translation>The integer box</translation>
    </message>
    <message>
        <source>Space (on a button or box)</source>
        <translation>Space (on a button or box)</translation>
    </message>
    <message>
        <source>Press the button, tick the box</source>
        <translation>Press the button, tick the box</translation>
    </message>
    <message>
        <source>Show the what-if panel</source>
        <translation>Show the what-if panel</translation>
    </message>
    <message>
        <source>The report window, shown again</source>
        <translation>The report window, shown again</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Save report...</translation>
    </message>
    <message>
        <source>Print... the picture</source>
        <translation>Print... the picture</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>This page</translation>
    </message>
    <message>
        <source>In the Add Condition window</source>
        <translation>In the Add Condition window</translation>
    </message>
    <message>
        <source>Return adds the condition, Space commits the added ones (Ok), Escape drops them</source>
        <translation>Return adds the condition, Space commits the added ones (Ok), Escape drops them</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Save: to the file opened or saved last</source>
        <translation>Save: to the file opened or saved last</translation>
    </message>
    <message>
        <source>Save As...: under a name</source>
        <translation>Save As...: under a name</translation>
    </message>
    <message>
        <source>Copy picture: the picture as shown, as an image and as SVG</source>
        <translation>Copy picture: the picture as shown, as an image and as SVG</translation>
    </message>
    <message>
        <source>+, - (on the picture)</source>
        <translation>+, - (on the picture)</translation>
    </message>
    <message>
        <source>Zoom in, zoom out (the wheel zooms about the pointer)</source>
        <translation>Zoom in, zoom out (the wheel zooms about the pointer)</translation>
    </message>
    <message>
        <source>Arrows (on the picture)</source>
        <translation>Arrows (on the picture)</translation>
    </message>
    <message>
        <source>Move the picture (or drag its background)</source>
        <translation>Move the picture (or drag its background)</translation>
    </message>
    <message>
        <source>Home (on the picture)</source>
        <translation>Home (on the picture)</translation>
    </message>
    <message>
        <source>Fit: the whole problem again</source>
        <translation>Fit: the whole problem again</translation>
    </message>
    <message>
        <source>PageUp, PageDown (on the picture)</source>
        <translation>PageUp, PageDown (on the picture)</translation>
    </message>
    <message>
        <source>Move the picked condition&apos;s line a step: its right-hand side up or down (or drag the line)</source>
        <translation>Move the picked condition&apos;s line a step: its right-hand side up or down (or drag the line)</translation>
    </message>
    <message>
        <source>Click on the picture</source>
        <translation>Click on the picture</translation>
    </message>
    <message>
        <source>Pick a vertex (its row in the report) or a condition&apos;s line</source>
        <translation>Pick a vertex (its row in the report) or a condition&apos;s line</translation>
    </message>
    <message>
        <source>Method: the next stop, the stop before</source>
        <translation>Method: the next stop, the stop before</translation>
    </message>
    <message>
        <source>Larger text, smaller text: the list, the report and the picture&apos;s labels</source>
        <translation>Larger text, smaller text: the list, the report and the picture&apos;s labels</translation>
    </message>
</context>
<context>
    <name>TLanguageButton</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>%1 is in use, but the next start cannot know it: the settings file %2 cannot be written.</source>
        <translation>%1 is in use, but the next start cannot know it: the settings file %2 cannot be written.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Step: %1</source>
        <translation>Step: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Back</source>
        <translation>&lt;&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>detail</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt;</source>
        <translation>Next &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source> Condition </source>
        <translation> Condition </translation>
    </message>
    <message>
        <source> Operations </source>
        <translation> Operations </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Target function </source>
        <translation> Target function </translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Repaint</source>
        <translation>Repaint</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Axis numbers</source>
        <translation>Axis numbers</translation>
    </message>
    <message>
        <source>Condition lines</source>
        <translation>Condition lines</translation>
    </message>
    <message>
        <source>Optimum line</source>
        <translation>Optimum line</translation>
    </message>
    <message>
        <source>Sensitivity fan</source>
        <translation>Sensitivity fan</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Finish adding first: Ok commits the new conditions, Cancel drops them.</source>
        <translation>Finish adding first: Ok commits the new conditions, Cancel drops them.</translation>
    </message>
    <message>
        <source>&amp;integer</source>
        <translation>&amp;integer</translation>
    </message>
    <message>
        <source>x1 and x2 whole numbers: the integer optimum, its hull and the branch-and-bound tree</source>
        <translation>x1 and x2 whole numbers: the integer optimum, its hull and the branch-and-bound tree</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>Nothing to draw yet: add a condition with Add, or load a file with Load.</source>
        <translation>Nothing to draw yet: add a condition with Add, or load a file with Load.</translation>
    </message>
    <message>
        <source>Select a condition in the list first, then Edit changes it.</source>
        <translation>Select a condition in the list first, then Edit changes it.</translation>
    </message>
    <message>
        <source>That condition is still pending: Ok in the Add Condition window commits it, then it can be edited.</source>
        <translation>That condition is still pending: Ok in the Add Condition window commits it, then it can be edited.</translation>
    </message>
    <message>
        <source>Select a condition in the list first, then Delete removes it.</source>
        <translation>Select a condition in the list first, then Delete removes it.</translation>
    </message>
    <message>
        <source>That condition is still pending: Cancel in the Add Condition window drops it.</source>
        <translation>That condition is still pending: Cancel in the Add Condition window drops it.</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the new conditions are still pending.</source>
        <translation>Nothing to draw yet: the new conditions are still pending.</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>slower</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>faster</translation>
    </message>
    <message>
        <source>The level line&apos;s step a tick: left is slower, right is faster</source>
        <translation>The level line&apos;s step a tick: left is slower, right is faster</translation>
    </message>
    <message>
        <source>Report window</source>
        <translation>Report window</translation>
    </message>
    <message>
        <source>The report comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</source>
        <translation>The report comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The sweep is paused: Resume moves the level line on</source>
        <translation>The sweep is paused: Resume moves the level line on</translation>
    </message>
    <message>
        <source>Pause stops the level line where it is</source>
        <translation>Pause stops the level line where it is</translation>
    </message>
    <message>
        <source>Detail: node %1 of %2</source>
        <translation>Detail: node %1 of %2</translation>
    </message>
    <message>
        <source>Detail: condition %1 of %2</source>
        <translation>Detail: condition %1 of %2</translation>
    </message>
    <message>
        <source>Solving and drawing %L1 conditions...</source>
        <translation>Solving and drawing %L1 conditions...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Print the picture (%1)</source>
        <translation>Print the picture (%1)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Draw and solve the problem</source>
        <translation>Draw and solve the problem</translation>
    </message>
    <message>
        <source>Add conditions</source>
        <translation>Add conditions</translation>
    </message>
    <message>
        <source>Change the selected condition</source>
        <translation>Change the selected condition</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Remove the selected condition</source>
        <translation>Remove the selected condition</translation>
    </message>
    <message>
        <source>Load a condition file or a problem (LP, MPS)</source>
        <translation>Load a condition file or a problem (LP, MPS)</translation>
    </message>
    <message>
        <source>Save the conditions, or the problem as LP or MPS</source>
        <translation>Save the conditions, or the problem as LP or MPS</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Draw again</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Back to the list</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <source>The picture comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</source>
        <translation>The picture comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>Save &amp;picture...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Delete a&amp;ll</source>
        <translation>Delete a&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Copy report</source>
        <translation>&amp;Copy report</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Tesselo</source>
        <translation>&amp;About Tesselo</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>No files yet</translation>
    </message>
    <message>
        <source>About Tesselo</source>
        <translation>About Tesselo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tesselo %1&lt;/h3&gt;&lt;p&gt;Solves two-variable linear programs by the graphical method and shows the method at work: the feasible region cut condition by condition, the level line swept to the optimum, the report in exact fractions.&lt;/p&gt;&lt;p&gt;Every answer is decided in exact arithmetic.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tesselo %1&lt;/h3&gt;&lt;p&gt;Solves two-variable linear programs by the graphical method and shows the method at work: the feasible region cut condition by condition, the level line swept to the optimum, the report in exact fractions.&lt;/p&gt;&lt;p&gt;Every answer is decided in exact arithmetic.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Conditions of the problem</source>
        <translation>Conditions of the problem</translation>
    </message>
    <message>
        <source>Maximise or minimise the target</source>
        <translation>Maximise or minimise the target</translation>
    </message>
    <message>
        <source>c1, the target&apos;s coefficient of x1</source>
        <translation>c1, the target&apos;s coefficient of x1</translation>
    </message>
    <message>
        <source>c2, the target&apos;s coefficient of x2</source>
        <translation>c2, the target&apos;s coefficient of x2</translation>
    </message>
    <message>
        <source>Picture of the graphical method</source>
        <translation>Picture of the graphical method</translation>
    </message>
    <message>
        <source>Pace of the sweep</source>
        <translation>Pace of the sweep</translation>
    </message>
    <message>
        <source>Step of the level line</source>
        <translation>Step of the level line</translation>
    </message>
    <message>
        <source>Work under way</source>
        <translation>Work under way</translation>
    </message>
    <message>
        <source>What if: change c1, c2 or a right-hand side</source>
        <translation>What if: change c1, c2 or a right-hand side</translation>
    </message>
    <message>
        <source>Show: the picture&apos;s extras</source>
        <translation>Show: the picture&apos;s extras</translation>
    </message>
    <message>
        <source>Whole numbers only</source>
        <translation>Whole numbers only</translation>
    </message>
    <message>
        <source>Stop at every condition</source>
        <translation>Stop at every condition</translation>
    </message>
    <message>
        <source>What if: c1, the target&apos;s coefficient of x1</source>
        <translation>What if: c1, the target&apos;s coefficient of x1</translation>
    </message>
    <message>
        <source>What if: c2, the target&apos;s coefficient of x2</source>
        <translation>What if: c2, the target&apos;s coefficient of x2</translation>
    </message>
    <message>
        <source>What if: the number of the condition that moves</source>
        <translation>What if: the number of the condition that moves</translation>
    </message>
    <message>
        <source>What if: that condition&apos;s right-hand side</source>
        <translation>What if: that condition&apos;s right-hand side</translation>
    </message>
    <message>
        <source>Report of the solution</source>
        <translation>Report of the solution</translation>
    </message>
    <message>
        <source>Vertices of the region and the target&apos;s values</source>
        <translation>Vertices of the region and the target&apos;s values</translation>
    </message>
    <message>
        <source>Sensitivity of the conditions</source>
        <translation>Sensitivity of the conditions</translation>
    </message>
    <message>
        <source>sweep: %1 s</source>
        <translation>sweep: %1 s</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Saving %1...</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Copy &amp;picture</translation>
    </message>
    <message>
        <source>&amp;Fit picture</source>
        <translation>&amp;Fit picture</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <source>Next condition</source>
        <translation>Next condition</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Cut the region with the next condition and stop again</source>
        <translation>Cut the region with the next condition and stop again</translation>
    </message>
    <message>
        <source>Draw the rest without stopping</source>
        <translation>Draw the rest without stopping</translation>
    </message>
    <message>
        <source>Tesselo conditions</source>
        <translation>Tesselo conditions</translation>
    </message>
    <message>
        <source>Conditions and problems</source>
        <translation>Conditions and problems</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>The conditions have changed since they were loaded or saved.</source>
        <translation>The conditions have changed since they were loaded or saved.</translation>
    </message>
    <message>
        <source>Do you want to save them before Tesselo ends?</source>
        <translation>Do you want to save them before Tesselo ends?</translation>
    </message>
    <message>
        <source>Do you want to save them before another file replaces them?</source>
        <translation>Do you want to save them before another file replaces them?</translation>
    </message>
    <message>
        <source>Drop the %1 new conditions?</source>
        <translation>Drop the %1 new conditions?</translation>
    </message>
    <message>
        <source>They are not in the list yet, and undo cannot bring them back. Ok commits them.</source>
        <translation>They are not in the list yet, and undo cannot bring them back. Ok commits them.</translation>
    </message>
    <message>
        <source>Drop them</source>
        <translation>Drop them</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Keep them</translation>
    </message>
    <message>
        <source>New conditions wait in the Add Condition window, not yet committed: %1.</source>
        <translation>New conditions wait in the Add Condition window, not yet committed: %1.</translation>
    </message>
    <message>
        <source>Commit them and draw all, or draw without them?</source>
        <translation>Commit them and draw all, or draw without them?</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Commit</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Leave out</translation>
    </message>
    <message>
        <source>Next node</source>
        <translation>Next node</translation>
    </message>
    <message>
        <source>Drop the new condition?</source>
        <translation>Drop the new condition?</translation>
    </message>
</context>
<context>
    <name>TReportWindow</name>
    <message>
        <source>Result and report</source>
        <translation>Result and report</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Save report...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>report.txt</source>
        <translation>report.txt</translation>
    </message>
    <message>
        <source>Parts of the report</source>
        <translation>Parts of the report</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Close the report</translation>
    </message>
</context>
<context>
    <name>TSensitivityPart</name>
    <message>
        <source>condition</source>
        <translation>condition</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>slack</translation>
    </message>
    <message>
        <source>binding</source>
        <translation>binding</translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation>shadow price</translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation>rhs range</translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and down)</source>
        <translation>Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and down)</translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1</source>
        <translation>Sensitivity at the vertex %1</translation>
    </message>
    <message>
        <source>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of x1: %4; of x2: %5</source>
        <translation>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of x1: %4; of x2: %5</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of %4: %5; of %6: %7</source>
        <translation>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of %4: %5; of %6: %7</translation>
    </message>
    <message>
        <source> - one end of the optimal edge: the other end&apos;s sensitivity differs</source>
        <translation> - one end of the optimal edge: the other end&apos;s sensitivity differs</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Only %1 fits here</source>
        <translation>Only %1 fits here</translation>
    </message>
</context>
<context>
    <name>TTeacherPart</name>
    <message>
        <source>&amp;Check an answer:</source>
        <translation>&amp;Check an answer:</translation>
    </message>
    <message>
        <source>x1=2, x2=6  or  (2, 6), z=36  or  infeasible</source>
        <translation>x1=2, x2=6  or  (2, 6), z=36  or  infeasible</translation>
    </message>
    <message>
        <source>Claimed answer</source>
        <translation>Claimed answer</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>The worked solution&apos;s numbers would need more than 127 bits.</source>
        <translation>The worked solution&apos;s numbers would need more than 127 bits.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>The numbers would need more than 127 bits.</source>
        <translation>The numbers would need more than 127 bits.</translation>
    </message>
</context>
<context>
    <name>TTextSize</name>
    <message>
        <source>Lar&amp;ger text</source>
        <translation>Lar&amp;ger text</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>S&amp;maller text</translation>
    </message>
</context>
<context>
    <name>TWhatIfPanel</name>
    <message>
        <source>c&amp;1</source>
        <translation>c&amp;1</translation>
    </message>
    <message>
        <source>c&amp;2</source>
        <translation>c&amp;2</translation>
    </message>
    <message>
        <source>&amp;rhs of</source>
        <translation>&amp;rhs of</translation>
    </message>
    <message>
        <source>The number of the condition whose right-hand side moves</source>
        <translation>The number of the condition whose right-hand side moves</translation>
    </message>
</context>
<context>
    <name>Tex</name>
    <message>
        <source>The problem</source>
        <translation>The problem</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>%1: not a whole number: %2</source>
        <translation>%1: not a whole number: %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3 to %4)</source>
        <translation>%1: %2 is out of range (%3 to %4)</translation>
    </message>
    <message>
        <source>--step: not a step in hundredths from 0.01 to 2.00: %1</source>
        <translation>--step: not a step in hundredths from 0.01 to 2.00: %1</translation>
    </message>
    <message>
        <source>--step: %1 is out of range (0.01 to 2.00)</source>
        <translation>--step: %1 is out of range (0.01 to 2.00)</translation>
    </message>
    <message>
        <source>--size: expected WxH: %1</source>
        <translation>--size: expected WxH: %1</translation>
    </message>
    <message>
        <source>--lang: not en or hu: %1</source>
        <translation>--lang: not en or hu: %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1: a value is missing</source>
        <translation>%1: a value is missing</translation>
    </message>
    <message>
        <source>--example: an example takes the place of a file: %1</source>
        <translation>--example: an example takes the place of a file: %1</translation>
    </message>
    <message>
        <source>--example: no example named %1 in %2 (--list-examples lists them)</source>
        <translation>--example: no example named %1 in %2 (--list-examples lists them)</translation>
    </message>
    <message>
        <source>no condition file given</source>
        <translation>no condition file given</translation>
    </message>
    <message>
        <source>more than one condition file: %1</source>
        <translation>more than one condition file: %1</translation>
    </message>
    <message>
        <source>a picture of %1x%2 is too small to draw in (it needs more than 20 pixels each way)</source>
        <translation>a picture of %1x%2 is too small to draw in (it needs more than 20 pixels each way)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>--steps-dir: not a folder: %1</source>
        <translation>--steps-dir: not a folder: %1</translation>
    </message>
    <message>
        <source>%1: no condition to draw</source>
        <translation>%1: no condition to draw</translation>
    </message>
    <message>
        <source>%1: %2 needs a denominator above %3</source>
        <translation>%1: %2 needs a denominator above %3</translation>
    </message>
    <message>
        <source>%1: not a whole number, a decimal or a fraction: %2</source>
        <translation>%1: not a whole number, a decimal or a fraction: %2</translation>
    </message>
    <message>
        <source>--hide: not numbers, lines, optimum or legend: %1</source>
        <translation>--hide: not numbers, lines, optimum or legend: %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 and %2 cannot be given together</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>Maximize the target (the default).</source>
        <translation>Maximize the target (the default).</translation>
    </message>
    <message>
        <source>Minimize the target.</source>
        <translation>Minimize the target.</translation>
    </message>
    <message>
        <source>The picture&apos;s size in pixels, 1 to 8000 each way (default 418x282).</source>
        <translation>The picture&apos;s size in pixels, 1 to 8000 each way (default 418x282).</translation>
    </message>
    <message>
        <source>The sweep&apos;s step, 0.01 to 2.00 pixels per tick (default 1.00).</source>
        <translation>The sweep&apos;s step, 0.01 to 2.00 pixels per tick (default 1.00).</translation>
    </message>
    <message>
        <source>Whole numbers only: also find the integer optimum, its hull and the branch-and-bound tree.</source>
        <translation>Whole numbers only: also find the integer optimum, its hull and the branch-and-bound tree.</translation>
    </message>
    <message>
        <source>Pause at every condition, as the window&apos;s detail mode does.</source>
        <translation>Pause at every condition, as the window&apos;s detail mode does.</translation>
    </message>
    <message>
        <source>Save the final picture as an SVG file (lines and text kept as such), at --size.</source>
        <translation>Save the final picture as an SVG file (lines and text kept as such), at --size.</translation>
    </message>
    <message>
        <source>Save the final picture as a one-page PDF file (lines and text kept as such), at --size.</source>
        <translation>Save the final picture as a one-page PDF file (lines and text kept as such), at --size.</translation>
    </message>
    <message>
        <source>Save the picture at each detail pause as DIR/step-N.png.</source>
        <translation>Save the picture at each detail pause as DIR/step-N.png.</translation>
    </message>
    <message>
        <source>Leave extras out of the picture: numbers, lines, optimum, legend (comma-separated).</source>
        <translation>Leave extras out of the picture: numbers, lines, optimum, legend (comma-separated).</translation>
    </message>
    <message>
        <source>Leave all extras out of the picture.</source>
        <translation>Leave all extras out of the picture.</translation>
    </message>
    <message>
        <source>Text and lines twice as large, for a projector or a handout.</source>
        <translation>Text and lines twice as large, for a projector or a handout.</translation>
    </message>
    <message>
        <source>Print the exact result as JSON in place of the report.</source>
        <translation>Print the exact result as JSON in place of the report.</translation>
    </message>
    <message>
        <source>Print the sensitivity (slacks, shadow prices, ranges) after the report.</source>
        <translation>Print the sensitivity (slacks, shadow prices, ranges) after the report.</translation>
    </message>
    <message>
        <source>Write the problem as solved to an LP file.</source>
        <translation>Write the problem as solved to an LP file.</translation>
    </message>
    <message>
        <source>Write the problem as solved to a free MPS file.</source>
        <translation>Write the problem as solved to a free MPS file.</translation>
    </message>
    <message>
        <source>Solve one of the examples shipped with Tesselo in place of FILE (&quot;list&quot; lists them).</source>
        <translation>Solve one of the examples shipped with Tesselo in place of FILE (&quot;list&quot; lists them).</translation>
    </message>
    <message>
        <source>The language of the report and the messages: en (English) or hu (Magyar); without it the locale&apos;s (LC_ALL, LC_MESSAGES, LANG): hu for a Hungarian one, else en.</source>
        <translation>The language of the report and the messages: en (English) or hu (Magyar); without it the locale&apos;s (LC_ALL, LC_MESSAGES, LANG): hu for a Hungarian one, else en.</translation>
    </message>
    <message>
        <source>List the examples&apos; names and descriptions.</source>
        <translation>List the examples&apos; names and descriptions.</translation>
    </message>
    <message>
        <source>Exit with 3 when the problem has no feasible point and 4 when its target is unbounded (with --integer: the whole-number problem&apos;s), instead of 0.</source>
        <translation>Exit with 3 when the problem has no feasible point and 4 when its target is unbounded (with --integer: the whole-number problem&apos;s), instead of 0.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Print this help and exit.</translation>
    </message>
    <message>
        <source>Print the version, copyright and licence and exit.</source>
        <translation>Print the version, copyright and licence and exit.</translation>
    </message>
    <message>
        <source>the worked solution&apos;s numbers would need more than 127 bits</source>
        <translation>the worked solution&apos;s numbers would need more than 127 bits</translation>
    </message>
    <message>
        <source>--check: the numbers would need more than 127 bits</source>
        <translation>--check: the numbers would need more than 127 bits</translation>
    </message>
    <message>
        <source>no temporary folder for pdflatex</source>
        <translation>no temporary folder for pdflatex</translation>
    </message>
    <message>
        <source>cannot write pdflatex&apos;s input</source>
        <translation>cannot write pdflatex&apos;s input</translation>
    </message>
    <message>
        <source>pdflatex failed: %1</source>
        <translation>pdflatex failed: %1</translation>
    </message>
    <message>
        <source>pdflatex wrote no PDF</source>
        <translation>pdflatex wrote no PDF</translation>
    </message>
    <message>
        <source>--seed: not a whole number from 0: %1</source>
        <translation>--seed: not a whole number from 0: %1</translation>
    </message>
    <message>
        <source>--format: not lp, mps, freemps, fixedmps or tsc: %1</source>
        <translation>--format: not lp, mps, freemps, fixedmps or tsc: %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both write to standard output</source>
        <translation>%1 and %2 cannot both write to standard output</translation>
    </message>
    <message>
        <source>removed %1, left by a save that did not end</source>
        <translation>removed %1, left by a save that did not end</translation>
    </message>
    <message>
        <source>Solves a two-variable linear program by the graphical method and prints the report.
FILE is a condition file (.tsc) or a whole problem (.lp or .mps); - reads standard input.</source>
        <translation>Solves a two-variable linear program by the graphical method and prints the report.
FILE is a condition file (.tsc) or a whole problem (.lp or .mps); - reads standard input.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the problem was solved (whatever its answer), 1 when a file or a
picture could not be read or written, 2 for a usage error. With --status-exit, 3 when the
problem has no feasible point and 4 when its target is unbounded. With --check, 0 when
the claim is right and 1 when it is wrong.
</source>
        <translation>Exit status: 0 when the problem was solved (whatever its answer), 1 when a file or a
picture could not be read or written, 2 for a usage error. With --status-exit, 3 when the
problem has no feasible point and 4 when its target is unbounded. With --check, 0 when
the claim is right and 1 when it is wrong.
</translation>
    </message>
    <message>
        <source>Read FILE as lp, mps (free or fixed), freemps, fixedmps or tsc, whatever its name; without it by its ending, or by what it holds when the ending says nothing.</source>
        <translation>Read FILE as lp, mps (free or fixed), freemps, fixedmps or tsc, whatever its name; without it by its ending, or by what it holds when the ending says nothing.</translation>
    </message>
    <message>
        <source>Print no report (the exit status and the files written say what happened).</source>
        <translation>Print no report (the exit status and the files written say what happened).</translation>
    </message>
    <message>
        <source>Save the final picture as a PNG file (- writes it to standard output, and the report then goes to standard error; so do --svg, --pdf, --write-lp and --write-mps).</source>
        <translation>Save the final picture as a PNG file (- writes it to standard output, and the report then goes to standard error; so do --svg, --pdf, --write-lp and --write-mps).</translation>
    </message>
    <message>
        <source>Write the worked solution to FILE: Markdown for .md, LaTeX for .tex, plain text otherwise (- for standard output); with --ranges it says the sensitivity too.</source>
        <translation>Write the worked solution to FILE: Markdown for .md, LaTeX for .tex, plain text otherwise (- for standard output); with --ranges it says the sensitivity too.</translation>
    </message>
    <message>
        <source>Write the picture as TikZ/pgfplots code for a LaTeX document.</source>
        <translation>Write the picture as TikZ/pgfplots code for a LaTeX document.</translation>
    </message>
    <message>
        <source>Write a handout: a LaTeX document with the problem, its picture and the worked solution.</source>
        <translation>Write a handout: a LaTeX document with the problem, its picture and the worked solution.</translation>
    </message>
    <message>
        <source>Check a claimed answer (&quot;x1=2, x2=6&quot;, &quot;(2, 6), z=36&quot;, &quot;infeasible&quot;, &quot;unbounded&quot;): exit 0 when right, 1 when wrong, and why.</source>
        <translation>Check a claimed answer (&quot;x1=2, x2=6&quot;, &quot;(2, 6), z=36&quot;, &quot;infeasible&quot;, &quot;unbounded&quot;): exit 0 when right, 1 when wrong, and why.</translation>
    </message>
    <message>
        <source>Make N fresh exercises (1 to 200) in place of FILE: a sheet and its key as LaTeX and PDF, and each problem as an LP file, in --exercises-dir.</source>
        <translation>Make N fresh exercises (1 to 200) in place of FILE: a sheet and its key as LaTeX and PDF, and each problem as an LP file, in --exercises-dir.</translation>
    </message>
    <message>
        <source>The exercises&apos; seed (0 to 9223372036854775807, default 1): the same seed gives the same files.</source>
        <translation>The exercises&apos; seed (0 to 9223372036854775807, default 1): the same seed gives the same files.</translation>
    </message>
    <message>
        <source>What the exercises hold (comma-separated): max, min; le, ge, eq; unique, degenerate, edge, unbounded, infeasible, integer (default max,min,le,ge,unique).</source>
        <translation>What the exercises hold (comma-separated): max, min; le, ge, eq; unique, degenerate, edge, unbounded, infeasible, integer (default max,min,le,ge,unique).</translation>
    </message>
    <message>
        <source>The folder for the exercises&apos; files (default: the current folder).</source>
        <translation>The folder for the exercises&apos; files (default: the current folder).</translation>
    </message>
    <message>
        <source>The problem: a .tsc, .lp or .mps file.</source>
        <translation>The problem: a .tsc, .lp or .mps file.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficient of x1: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</source>
        <translation>The target&apos;s coefficient of x1: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficient of x2: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</source>
        <translation>The target&apos;s coefficient of x2: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</translation>
    </message>
    <message>
        <source>Solve by the simplex method too: the standard form, each pivot&apos;s tableau, the entering and leaving variables and the ratio test (Phase I first when the origin is not feasible).</source>
        <translation>Solve by the simplex method too: the standard form, each pivot&apos;s tableau, the entering and leaving variables and the ratio test (Phase I first when the origin is not feasible).</translation>
    </message>
    <message>
        <source>With --simplex: Bland&apos;s rule (the lowest improving variable enters) in place of Dantzig&apos;s.</source>
        <translation>With --simplex: Bland&apos;s rule (the lowest improving variable enters) in place of Dantzig&apos;s.</translation>
    </message>
    <message>
        <source>With --simplex: each stop as a dictionary in place of a tableau.</source>
        <translation>With --simplex: each stop as a dictionary in place of a tableau.</translation>
    </message>
    <message>
        <source>Solve by the dual simplex method (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0).</source>
        <translation>Solve by the dual simplex method (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0).</translation>
    </message>
    <message>
        <source>The dual problem, its optimum (the shadow prices), complementary slackness and the optimality cone.</source>
        <translation>The dual problem, its optimum (the shadow prices), complementary slackness and the optimality cone.</translation>
    </message>
    <message>
        <source>Gomory&apos;s fractional cuts from the optimal tableau until the LP optimum is whole.</source>
        <translation>Gomory&apos;s fractional cuts from the optimal tableau until the LP optimum is whole.</translation>
    </message>
    <message>
        <source>Only this variable (x1 or x2) in whole numbers: branch and bound on it.</source>
        <translation>Only this variable (x1 or x2) in whole numbers: branch and bound on it.</translation>
    </message>
    <message>
        <source>no fonts are installed: the picture&apos;s letters will be empty boxes (Debian: fonts-liberation)</source>
        <translation>no fonts are installed: the picture&apos;s letters will be empty boxes (Debian: fonts-liberation)</translation>
    </message>
    <message>
        <source>The optimal value as c1 (or c2, or with rhs:N:LO:HI condition N&apos;s right-hand side) runs from LO to HI: breakpoints and optimal vertices (or bases).</source>
        <translation>The optimal value as c1 (or c2, or with rhs:N:LO:HI condition N&apos;s right-hand side) runs from LO to HI: breakpoints and optimal vertices (or bases).</translation>
    </message>
    <message>
        <source>pdflatex is not installed (Debian: texlive-latex-base, texlive-latex-recommended, texlive-pictures, lmodern); the LaTeX files are written</source>
        <translation>pdflatex is not installed (Debian: texlive-latex-base, texlive-latex-recommended, texlive-pictures, lmodern); the LaTeX files are written</translation>
    </message>
</context>
<context>
    <name>Typed</name>
    <message>
        <source>expected a relation &lt;=, &gt;= or =</source>
        <translation>expected a relation &lt;=, &gt;= or =</translation>
    </message>
    <message>
        <source>expected x1 or x2</source>
        <translation>expected x1 or x2</translation>
    </message>
    <message>
        <source>use a point as the decimal separator</source>
        <translation>use a point as the decimal separator</translation>
    </message>
    <message>
        <source>too many digits (at most 19 between the first and last that is not 0)</source>
        <translation>too many digits (at most 19 between the first and last that is not 0)</translation>
    </message>
    <message>
        <source>exponent out of range</source>
        <translation>exponent out of range</translation>
    </message>
    <message>
        <source>expected a number, x1 or x2</source>
        <translation>expected a number, x1 or x2</translation>
    </message>
    <message>
        <source>x1 appears twice on this side</source>
        <translation>x1 appears twice on this side</translation>
    </message>
    <message>
        <source>x2 appears twice on this side</source>
        <translation>x2 appears twice on this side</translation>
    </message>
    <message>
        <source>only one number without x1 or x2 on each side</source>
        <translation>only one number without x1 or x2 on each side</translation>
    </message>
    <message>
        <source>only one relation in a condition</source>
        <translation>only one relation in a condition</translation>
    </message>
    <message>
        <source>strict &lt; and &gt; are not conditions; use &lt;= or &gt;=</source>
        <translation>strict &lt; and &gt; are not conditions; use &lt;= or &gt;=</translation>
    </message>
    <message>
        <source>unexpected text after the condition</source>
        <translation>unexpected text after the condition</translation>
    </message>
    <message>
        <source>expected a condition such as 3x1 + 2x2 &lt;= 18</source>
        <translation>expected a condition such as 3x1 + 2x2 &lt;= 18</translation>
    </message>
    <message>
        <source>a condition needs x1 or x2</source>
        <translation>a condition needs x1 or x2</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>number out of range</translation>
    </message>
    <message>
        <source>value does not fit in 32 bits</source>
        <translation>value does not fit in 32 bits</translation>
    </message>
    <message>
        <source>both coefficients are 0</source>
        <translation>both coefficients are 0</translation>
    </message>
    <message>
        <source>denominator out of range (at most 1000000)</source>
        <translation>denominator out of range (at most 1000000)</translation>
    </message>
    <message>
        <source>expected a whole denominator</source>
        <translation>expected a whole denominator</translation>
    </message>
    <message>
        <source>a denominator of 0</source>
        <translation>a denominator of 0</translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>no feasible point</source>
        <translation>no feasible point</translation>
    </message>
    <message>
        <source>the target falls without bound</source>
        <translation>the target falls without bound</translation>
    </message>
    <message>
        <source>the target grows without bound</source>
        <translation>the target grows without bound</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>optimal vertex changed: %1 -&gt; %2</source>
        <translation>optimal vertex changed: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no optimum: %1</source>
        <translation>no optimum: %1</translation>
    </message>
    <message>
        <source>optimal vertex %1, z = %2</source>
        <translation>optimal vertex %1, z = %2</translation>
    </message>
</context>
<context>
    <name>Worked</name>
    <message>
        <source>a worked solution is written for up to %1 conditions; this problem has %2</source>
        <translation>a worked solution is written for up to %1 conditions; this problem has %2</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Answer: %1.</translation>
    </message>
    <message>
        <source>the %1 axis %2</source>
        <translation>the %1 axis %2</translation>
    </message>
    <message>
        <source>line (%1) %2</source>
        <translation>line (%1) %2</translation>
    </message>
    <message>
        <source>1. The conditions&apos; lines and the sides they keep</source>
        <translation>1. The conditions&apos; lines and the sides they keep</translation>
    </message>
    <message>
        <source>%1 and %2 keep the first quadrant.</source>
        <translation>%1 and %2 keep the first quadrant.</translation>
    </message>
    <message>
        <source>it names no line, since both coefficients are 0.</source>
        <translation>it names no line, since both coefficients are 0.</translation>
    </message>
    <message>
        <source>the line %1 passes through the origin %2 and %3.</source>
        <translation>the line %1 passes through the origin %2 and %3.</translation>
    </message>
    <message>
        <source>the line %1 meets the %2 axis at %3 and runs parallel to the %4 axis, so it has no %4 intercept.</source>
        <translation>the line %1 meets the %2 axis at %3 and runs parallel to the %4 axis, so it has no %4 intercept.</translation>
    </message>
    <message>
        <source>the line %1 meets the %2 axis at %3 and the %4 axis at %5.</source>
        <translation>the line %1 meets the %2 axis at %3 and the %4 axis at %5.</translation>
    </message>
    <message>
        <source>%1 holds everywhere: it cuts nothing.</source>
        <translation>%1 holds everywhere: it cuts nothing.</translation>
    </message>
    <message>
        <source>%1 holds nowhere: no point satisfies it.</source>
        <translation>%1 holds nowhere: no point satisfies it.</translation>
    </message>
    <message>
        <source>Only the points of the line itself are kept.</source>
        <translation>Only the points of the line itself are kept.</translation>
    </message>
    <message>
        <source>above the line</source>
        <translation>above the line</translation>
    </message>
    <message>
        <source>below the line</source>
        <translation>below the line</translation>
    </message>
    <message>
        <source>right of the line</source>
        <translation>right of the line</translation>
    </message>
    <message>
        <source>left of the line</source>
        <translation>left of the line</translation>
    </message>
    <message>
        <source>Test point %1: %2 holds, so the side with %1 is kept (%3).</source>
        <translation>Test point %1: %2 holds, so the side with %1 is kept (%3).</translation>
    </message>
    <message>
        <source>Test point %1: %2 fails, so the side away from %1 is kept (%3).</source>
        <translation>Test point %1: %2 fails, so the side away from %1 is kept (%3).</translation>
    </message>
    <message>
        <source>No point lies on every kept side: the feasible region is empty.</source>
        <translation>No point lies on every kept side: the feasible region is empty.</translation>
    </message>
    <message>
        <source>The kept sides meet in a single point, %1: the feasible region is that point.</source>
        <translation>The kept sides meet in a single point, %1: the feasible region is that point.</translation>
    </message>
    <message>
        <source>The kept sides leave a segment from %1 to %2: the feasible region.</source>
        <translation>The kept sides leave a segment from %1 to %2: the feasible region.</translation>
    </message>
    <message>
        <source>The kept sides leave a bounded polygon of %1 vertices: the feasible region.</source>
        <translation>The kept sides leave a bounded polygon of %1 vertices: the feasible region.</translation>
    </message>
    <message>
        <source>Condition %1 alone leaves no point with %2.</source>
        <translation>Condition %1 alone leaves no point with %2.</translation>
    </message>
    <message>
        <source>Conditions %1 and %2 alone already leave no point in common in the first quadrant.</source>
        <translation>Conditions %1 and %2 alone already leave no point in common in the first quadrant.</translation>
    </message>
    <message>
        <source>No two conditions alone exclude each other; all of them together leave no point.</source>
        <translation>No two conditions alone exclude each other; all of them together leave no point.</translation>
    </message>
    <message>
        <source>2. The vertices</source>
        <translation>2. The vertices</translation>
    </message>
    <message>
        <source>Vertex %1 = %2 is where %3 meets %4:</source>
        <translation>Vertex %1 = %2 is where %3 meets %4:</translation>
    </message>
    <message>
        <source>3. The target at every vertex</source>
        <translation>3. The target at every vertex</translation>
    </message>
    <message>
        <source>(optimal)</source>
        <translation>(optimal)</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>smallest</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>largest</translation>
    </message>
    <message>
        <source>Along the ray from vertex %1 in the direction %2, z changes by %3 per step.</source>
        <translation>Along the ray from vertex %1 in the direction %2, z changes by %3 per step.</translation>
    </message>
    <message>
        <source>4. The optimum</source>
        <translation>4. The optimum</translation>
    </message>
    <message>
        <source>With no feasible point there is no optimum: the problem is infeasible.</source>
        <translation>With no feasible point there is no optimum: the problem is infeasible.</translation>
    </message>
    <message>
        <source>The region is unbounded and z decreases without end along one of its rays, so there is no minimum.</source>
        <translation>The region is unbounded and z decreases without end along one of its rays, so there is no minimum.</translation>
    </message>
    <message>
        <source>The region is unbounded and z increases without end along one of its rays, so there is no maximum.</source>
        <translation>The region is unbounded and z increases without end along one of its rays, so there is no maximum.</translation>
    </message>
    <message>
        <source>The %1 value in the table is z = %2, at vertex %3 only.</source>
        <translation>The %1 value in the table is z = %2, at vertex %3 only.</translation>
    </message>
    <message>
        <source>The region is unbounded, but z does not improve along its rays:</source>
        <translation>The region is unbounded, but z does not improve along its rays:</translation>
    </message>
    <message>
        <source>On a bounded region the optimum lies at a vertex, so it is this one.</source>
        <translation>On a bounded region the optimum lies at a vertex, so it is this one.</translation>
    </message>
    <message>
        <source>The %1 value in the table is z = %2, at vertex %3, and along the ray from it in the direction %4 z changes by %5: every point of that ray is optimal.</source>
        <translation>The %1 value in the table is z = %2, at vertex %3, and along the ray from it in the direction %4 z changes by %5: every point of that ray is optimal.</translation>
    </message>
    <message>
        <source>The %1 value in the table, z = %2, is reached at vertices %3 and %4 alike: the level line %5 runs along the edge between them, and every point of that edge is optimal.</source>
        <translation>The %1 value in the table, z = %2, is reached at vertices %3 and %4 alike: the level line %5 runs along the edge between them, and every point of that edge is optimal.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>At the vertex %1:</source>
        <translation>At the vertex %1:</translation>
    </message>
    <message>
        <source>more than two lines pass through it (a degenerate vertex), so a shadow price may differ up and down.</source>
        <translation>more than two lines pass through it (a degenerate vertex), so a shadow price may differ up and down.</translation>
    </message>
    <message>
        <source>binding (slack 0).</source>
        <translation>binding (slack 0).</translation>
    </message>
    <message>
        <source>not binding, slack %1.</source>
        <translation>not binding, slack %1.</translation>
    </message>
    <message>
        <source>Each unit more on its right-hand side changes z by %1, while the right-hand side stays within %2.</source>
        <translation>Each unit more on its right-hand side changes z by %1, while the right-hand side stays within %2.</translation>
    </message>
    <message>
        <source>The vertex stays optimal for %1 in %2 (with %3 fixed) and for %3 in %4 (with %1 fixed).</source>
        <translation>The vertex stays optimal for %1 in %2 (with %3 fixed) and for %3 in %4 (with %1 fixed).</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Whole numbers</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>No point with whole numbers lies in the region.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no minimum.</source>
        <translation>Over whole numbers too the target has no minimum.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no maximum.</source>
        <translation>Over whole numbers too the target has no maximum.</translation>
    </message>
    <message>
        <source>In whole numbers the best point is %1, with z = %2, read off the integer hull.</source>
        <translation>In whole numbers the best point is %1, with z = %2, read off the integer hull.</translation>
    </message>
    <message>
        <source>It reaches the LP optimum&apos;s value: the gap is 0.</source>
        <translation>It reaches the LP optimum&apos;s value: the gap is 0.</translation>
    </message>
    <message>
        <source>The LP optimum&apos;s value is z = %1: the integrality gap is %2.</source>
        <translation>The LP optimum&apos;s value is z = %1: the integrality gap is %2.</translation>
    </message>
    <message>
        <source>infeasible: no point of whole numbers satisfies every condition</source>
        <translation>infeasible: no point of whole numbers satisfies every condition</translation>
    </message>
    <message>
        <source>infeasible: no point satisfies every condition</source>
        <translation>infeasible: no point satisfies every condition</translation>
    </message>
    <message>
        <source>unbounded: z has no minimum</source>
        <translation>unbounded: z has no minimum</translation>
    </message>
    <message>
        <source>unbounded: z has no maximum</source>
        <translation>unbounded: z has no maximum</translation>
    </message>
    <message>
        <source>every point of the ray from %1 in the direction %2, %3</source>
        <translation>every point of the ray from %1 in the direction %2, %3</translation>
    </message>
    <message>
        <source>every point of the segment from %1 to %2, %3</source>
        <translation>every point of the segment from %1 to %2, %3</translation>
    </message>
    <message>
        <source>The kept sides leave an unbounded region of %1 vertices: from vertex 0 it runs to infinity in the direction %2, from vertex %4 in the direction %3.</source>
        <translation>The kept sides leave an unbounded region of %1 vertices: from vertex 0 it runs to infinity in the direction %2, from vertex %4 in the direction %3.</translation>
    </message>
</context>
</TS>
