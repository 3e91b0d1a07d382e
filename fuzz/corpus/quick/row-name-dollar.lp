Maximize
 obj: x2 + x1
Subjec To
 c1: x2 <= 5
$c2: x1 <= 1
End
