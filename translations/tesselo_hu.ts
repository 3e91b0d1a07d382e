<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Conditions</name>
    <message>
        <source>Condition %1 (%2) can never hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 other condition without coefficients can never hold either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 other conditions without coefficients can never hold either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target&apos;s coefficients lie between -1000000 and 1000000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target needs a coefficient other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 condition with an unknown relation read as &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation read as &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1 is %1, x2 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk or device reported a read or write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its path has too many symbolic links (one may point to itself)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file or its disk is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for the system to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its device is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network share no longer has it (it was changed or removed elsewhere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network that holds it cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system says: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a running program is using it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only or you may not write in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size is not a whole number of %1-byte records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a condition file (the reserved bytes of its records are not 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the memory ran out while it was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the memory ran out while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a condition file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 conditions are more than the %2 that a list can hold; split it into smaller files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 conditions need about %2 of memory, more than the %3 free; split it into smaller files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2. (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2. (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an LP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a free MPS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fixed MPS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLPK gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: OBJSENSE without a sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: unknown objective sense %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot hold the file without its OBJSENSE section in memory for GLPK to read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the graphical method works in the first quadrant, where both variables are at least 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1; Tesselo shows problems in exactly two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 does not fit in 32-bit whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1 is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1 has no lower bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1 has the lower bound %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fixed value of %1 does not fit in 32-bit whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lower bound of %1 does not fit in 32-bit whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the upper bound of %1 does not fit in 32-bit whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target does not fit in 32-bit whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer markers ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ranged row read as two conditions each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ranged rows read as two conditions each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 condition without coefficients left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conditions without coefficients left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target multiplied to make whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target multiplied by %1 to make whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>constant term of the target ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variable has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the variable name %1 is longer than 255 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variable name holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLPK failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both variables are named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no conditions to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the written file would not read back (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 cannot be kept in %2 (it reads back as %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the written file would not read back the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 condition with an unknown relation written as &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation written as &lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an LP (.lp) or MPS (.mps) file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Integer</name>
    <message>
        <source>branched, %1 | %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pruned by bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pruned, no feasible point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer, new best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer, not better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not branched, the LP relaxation is unbounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not branched, a bound would lie beyond 32-bit conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %1 of %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; LP optimum (%1, %2), z = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer optimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LP optimum z = %1, integrality gap %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch and bound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The tree is shown up to its first %1 nodes; the answer above came from the integer hull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The tree stops where a branch would leave the 32-bit conditions; the answer above came from the integer hull.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Nincs lehetséges megoldás.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A célfüggvény felülről nem korlátos, nincs optimális megoldás.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A célfüggvény alulról nem korlátos, nincs optimális megoldás.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehetséges megoldások:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimális megoldás:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertex	x1	x2	z	x1 (decimal)	x2 (decimal)	z (decimal)	optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sensitivity</name>
    <message>
        <source>no sensitivity: the problem has no feasible point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sensitivity: the target falls without bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sensitivity: the target grows without bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sensitivity: the target is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up %1, down %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 : %2 to %3 : %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (the variable cannot grow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at the vertex %1, degenerate: a shadow price may differ for an increase and a decrease of the right-hand side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at the vertex %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> c1 range (c2 fixed): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> c2 range (c1 fixed): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> c1 : c2 keeping the vertex optimal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> reduced cost of x1: %1; of x2: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConditionWindow</name>
    <message>
        <source>Add Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit all new condition (SPACE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add this condition (ENTER)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all new condition (ESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions added with Enter wait here until Ok commits them or Cancel drops them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or type it: 3x1 + 2x2 &lt;= 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a condition as you write it, such as 3x1 + 2x2 &lt;= 18 or 2 x1 + 3.5 x2 &gt;= 7; Enter adds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coefficient of x1 must be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coefficient of x2 must be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right-hand side must be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the relation: &gt;=, &lt;= or =.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the end: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The condition being edited is no longer in its place in the list; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A condition needs a coefficient of x1 or x2 other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageButton</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Step: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DetailBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Condition </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Operations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Target function </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimum line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target&apos;s coefficient %1 must be %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish adding first: Ok commits the new conditions, Cancel drops them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: the folder cannot be written to, or the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <source>Next condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the region with the next condition and stop again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the rest without stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tesselo conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions and problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conditions have changed since they were loaded or saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save them before Tesselo ends?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportWindow</name>
    <message>
        <source>Result and report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSensitivityPart</name>
    <message>
        <source>condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of x1: %4; of x2: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 fits here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>%1: not a whole number: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--step: not a step in hundredths from 0.01 to 2.00: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--step: %1 is out of range (0.01 to 2.00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size: expected WxH: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--hide: not numbers, lines or optimum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang: not en or hu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a value is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--example: an example takes the place of a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--example: no example named %1 in %2 (--list-examples lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no condition file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one condition file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1x%2 is too small to draw in (it needs more than 20 pixels each way)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--steps-dir: not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no condition to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Typed</name>
    <message>
        <source>expected a relation &lt;=, &gt;= or =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected x1 or x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use a point as the decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many digits (at most 19 between the first and last that is not 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exponent out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number, x1 or x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1 appears twice on this side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x2 appears twice on this side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one number without x1 or x2 on each side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one relation in a condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strict &lt; and &gt; are not conditions; use &lt;= or &gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text after the condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a condition such as 3x1 + 2x2 &lt;= 18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a condition needs x1 or x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value does not fit in 32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both coefficients are 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
