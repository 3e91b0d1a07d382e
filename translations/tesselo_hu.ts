<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Chapter</name>
    <message>
        <source>condition %1</source>
        <translation>%1. feltétel</translation>
    </message>
    <message>
        <source>The dual simplex method:</source>
        <translation>A duál szimplex módszer:</translation>
    </message>
    <message>
        <source>The simplex method (Bland&apos;s rule):</source>
        <translation>A szimplex módszer (Bland-szabály):</translation>
    </message>
    <message>
        <source>The simplex method (Dantzig&apos;s rule):</source>
        <translation>A szimplex módszer (Dantzig-szabály):</translation>
    </message>
    <message>
        <source> The dual simplex method starts where no variable&apos;s increase improves the target (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0); this target does not: use --simplex.</source>
        <translation> A duál szimplex módszer ott indul, ahol egyik változó növelése sem javítja a célt (Min c1, c2 &gt;= 0 mellett, vagy Max, ha mindkettő &lt;= 0); ez a cél nem ilyen: használja a --simplex kapcsolót.</translation>
    </message>
    <message>
        <source> The dual simplex method takes no &quot;=&quot; condition: use --simplex.</source>
        <translation> A duál szimplex módszer nem fogad &quot;=&quot; feltételt: használja a --simplex kapcsolót.</translation>
    </message>
    <message>
        <source> Too many conditions for the simplex method.</source>
        <translation> Túl sok feltétel a szimplex módszerhez.</translation>
    </message>
    <message>
        <source> Standard form:</source>
        <translation> Standard alak:</translation>
    </message>
    <message>
        <source> (tableaux left out: more than %1 conditions)</source>
        <translation> (a táblák kimaradnak: több mint %1 feltétel)</translation>
    </message>
    <message>
        <source>Stop %1: basic solution %2</source>
        <translation>%1. lépés: bázismegoldás %2</translation>
    </message>
    <message>
        <source>Stop %1 (Phase %2): basic solution %3</source>
        <translation>%1. lépés (%2. fázis): bázismegoldás %3</translation>
    </message>
    <message>
        <source>, outside the region</source>
        <translation>, a tartományon kívül</translation>
    </message>
    <message>
        <source>; tight: %1, %2</source>
        <translation>; éles: %1, %2</translation>
    </message>
    <message>
        <source>   dual ratio test: %1</source>
        <translation>   duál hányadosteszt: %1</translation>
    </message>
    <message>
        <source>   ratio test: %1</source>
        <translation>   hányadosteszt: %1</translation>
    </message>
    <message>
        <source>   %1 enters, %2 leaves</source>
        <translation>   %1 belép, %2 kilép</translation>
    </message>
    <message>
        <source> (degenerate: the point stays, the basis changes)</source>
        <translation> (degenerált: a pont marad, a bázis változik)</translation>
    </message>
    <message>
        <source>   Phase I ends with w = 0: the point lies in the region; Phase II starts from its basis.</source>
        <translation>   Az I. fázis w = 0 értékkel ér véget: a pont a tartományban van; a II. fázis ebből a bázisból indul.</translation>
    </message>
    <message>
        <source>Optimal after %1 pivots: %2, z = %3.</source>
        <translation>Optimális %1 báziscsere után: %2, z = %3.</translation>
    </message>
    <message>
        <source>No optimum: the target improves without bound along (%1, %2).</source>
        <translation>Nincs optimum: a cél korlátlanul javul a (%1, %2) irányban.</translation>
    </message>
    <message>
        <source>No feasible point: the leaving row has no entering variable.</source>
        <translation>Nincs lehetséges pont: a kilépő sorhoz nincs belépő változó.</translation>
    </message>
    <message>
        <source>No feasible point: Phase I ends with w = %1 &gt; 0.</source>
        <translation>Nincs lehetséges pont: az I. fázis w = %1 &gt; 0 értékkel ér véget.</translation>
    </message>
    <message>
        <source>not 0</source>
        <translation>nem 0</translation>
    </message>
    <message>
        <source>The dual problem:</source>
        <translation>A duál feladat:</translation>
    </message>
    <message>
        <source> The primal is unbounded: the dual has no feasible point.</source>
        <translation> A primál nem korlátos: a duálnak nincs lehetséges pontja.</translation>
    </message>
    <message>
        <source> The primal has no feasible point: the dual has no optimum.</source>
        <translation> A primálnak nincs lehetséges pontja: a duálnak nincs optimuma.</translation>
    </message>
    <message>
        <source> Dual optimum (the shadow prices): %1; value %2 = the primal optimum %3.</source>
        <translation> Duál optimum (az árnyékárak): %1; értéke %2 = a primál optimum %3.</translation>
    </message>
    <message>
        <source> Complementary slackness (each product is 0):</source>
        <translation> Komplementaritás (minden szorzat 0):</translation>
    </message>
    <message>
        <source>   condition	slack	dual value	slack x dual</source>
        <translation>   feltétel	eltérés	duál érték	eltérés x duál</translation>
    </message>
    <message>
        <source>   variable	value	reduced cost	value x reduced cost</source>
        <translation>   változó	érték	redukált költség	érték x redukált költség</translation>
    </message>
    <message>
        <source> Optimality cone at %1: %2</source>
        <translation> Optimalitási kúp itt: %1: %2</translation>
    </message>
    <message>
        <source>Gomory&apos;s fractional cuts:</source>
        <translation>Gomory-féle tört vágások:</translation>
    </message>
    <message>
        <source> LP optimum %1, z = %2</source>
        <translation> LP-optimum %1, z = %2</translation>
    </message>
    <message>
        <source> Cut %1, from the row of %2 = %3: %4, in x1 and x2: %5</source>
        <translation> %1. vágás, a(z) %2 = %3 sorából: %4, x1-ben és x2-ben: %5</translation>
    </message>
    <message>
        <source>   it removes %1; the new LP optimum is %2, z = %3</source>
        <translation>   levágja ezt: %1; az új LP-optimum %2, z = %3</translation>
    </message>
    <message>
        <source>Whole optimum %1, z = %2, after %3 cuts.</source>
        <translation>Egészértékű optimum %1, z = %2, %3 vágás után.</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>A tartományban nincs egész koordinátájú pont.</translation>
    </message>
    <message>
        <source>The LP relaxation has no optimum: the cuts need one.</source>
        <translation>Az LP-lazításnak nincs optimuma: a vágásokhoz kellene.</translation>
    </message>
    <message>
        <source>The cuts stop after %1 without a whole optimum (the limit).</source>
        <translation>A vágások %1 után megállnak egészértékű optimum nélkül (ez a korlát).</translation>
    </message>
    <message>
        <source>The next cut needs numbers beyond 32 bits: the cuts stop here.</source>
        <translation>A következő vágáshoz 32 bitnél nagyobb számok kellenének: a vágások itt megállnak.</translation>
    </message>
    <message>
        <source>%1 whole, %2 any number: branch and bound on %1:</source>
        <translation>%1 egész, %2 tetszőleges szám: korlátozás és szétválasztás %1 szerint:</translation>
    </message>
    <message>
        <source>Optimum with %1 whole: %2, z = %3.</source>
        <translation>Optimum egész %1 mellett: %2, z = %3.</translation>
    </message>
    <message>
        <source>The LP relaxation is unbounded: no optimum.</source>
        <translation>Az LP-lazítás nem korlátos: nincs optimum.</translation>
    </message>
    <message>
        <source>No point of the region has %1 whole.</source>
        <translation>A tartomány egyetlen pontjában sem egész %1.</translation>
    </message>
    <message>
        <source>The tree stopped early (its node limit, or a bound beyond 32 bits).</source>
        <translation>A fa korán megállt (csúcskorlát, vagy 32 biten túli korlát).</translation>
    </message>
    <message>
        <source>Parametric analysis: %1 from %2 to %3, %4 = %5:</source>
        <translation>Paraméteres elemzés: %1 %2-től %3-ig, %4 = %5:</translation>
    </message>
    <message>
        <source>   %1 from	to	optimal vertex	optimal value	at the start	at the end</source>
        <translation>   %1 ettől	eddig	optimális csúcs	optimális érték	az elején	a végén</translation>
    </message>
    <message>
        <source>none: unbounded</source>
        <translation>nincs: nem korlátos</translation>
    </message>
    <message>
        <source>none: no feasible point</source>
        <translation>nincs: nincs lehetséges pont</translation>
    </message>
    <message>
        <source> Breakpoints: %1</source>
        <translation> Töréspontok: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>--parametric: not a number within the target&apos;s limits: %1</source>
        <translation>--parametric: nem a cél korlátain belüli szám: %1</translation>
    </message>
    <message>
        <source>--parametric: LO must be below HI: %1</source>
        <translation>--parametric: LO legyen kisebb HI-nál: %1</translation>
    </message>
    <message>
        <source>--mixed: not x1 or x2: %1</source>
        <translation>--mixed: nem x1 és nem x2: %1</translation>
    </message>
    <message>
        <source>Parametric analysis: the right-hand side %1 of condition %2 from %3 to %4:</source>
        <translation>Paraméteres elemzés: a(z) %2. feltétel %1 jobb oldala %3-tól %4-ig:</translation>
    </message>
    <message>
        <source>   %1 from	to	tight	optimal point at the start	at the end	optimal value	shadow price</source>
        <translation>   %1 ettől	eddig	szoros	optimális pont az elején	a végén	optimális érték	árnyékár</translation>
    </message>
    <message>
        <source>	basis</source>
        <translation>	bázis</translation>
    </message>
    <message>
        <source>--parametric: expected c1:LO:HI, c2:LO:HI or rhs:N:LO:HI: %1</source>
        <translation>--parametric: c1:LO:HI, c2:LO:HI vagy rhs:N:LO:HI alakot vár: %1</translation>
    </message>
    <message>
        <source>--parametric: not a condition&apos;s number: %1</source>
        <translation>--parametric: nem egy feltétel sorszáma: %1</translation>
    </message>
    <message>
        <source>--parametric: there is no condition %1 (the problem has %2)</source>
        <translation>--parametric: nincs %1. feltétel (a feladatnak %2 van)</translation>
    </message>
    <message>
        <source>no feasible point</source>
        <translation>nincs lehetséges pont</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>nem korlátos</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>infeasible</source>
        <translation>nincs megoldás</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>nem korlátos</translation>
    </message>
    <message>
        <source>not a point, a value, &quot;infeasible&quot; or &quot;unbounded&quot;: %1</source>
        <translation>nem pont, érték, „infeasible” vagy „unbounded”: %1</translation>
    </message>
    <message>
        <source>a point needs both %1 and %2: %3</source>
        <translation>egy ponthoz %1 és %2 is kell: %3</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimuma</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximuma</translation>
    </message>
    <message>
        <source>%1 &gt;= 0: %1 = %2 &lt; 0</source>
        <translation>a(z) %1 &gt;= 0 feltételt: %1 = %2 &lt; 0</translation>
    </message>
    <message>
        <source>condition %1: %2 = %3 %4 %5</source>
        <translation>a(z) %1. feltételt: %2 = %3 %4 %5</translation>
    </message>
    <message>
        <source>from %1 in direction %2</source>
        <translation>a(z) %1 pontból a(z) %2 irányban</translation>
    </message>
    <message>
        <source>no point of whole numbers satisfies every condition</source>
        <translation>egyetlen egész koordinátájú pont sem teljesít minden feltételt</translation>
    </message>
    <message>
        <source>no point satisfies every condition</source>
        <translation>egyetlen pont sem teljesít minden feltételt</translation>
    </message>
    <message>
        <source>z has no %1: it grows without end %2</source>
        <translation>z-nek nincs %1: korlátlanul javul %2</translation>
    </message>
    <message>
        <source>the optimum is %1, z = %2</source>
        <translation>az optimum %1, z = %2</translation>
    </message>
    <message>
        <source>%1 breaks %2</source>
        <translation>%1 megsérti %2</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but it is not a point of whole numbers; %2</source>
        <translation>%1 minden feltételt teljesít, de nem egész koordinátájú pont; %2</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but z = %2 there, not %3</source>
        <translation>%1 minden feltételt teljesít, de ott z = %2, nem %3</translation>
    </message>
    <message>
        <source>%1 satisfies every condition and z = %2 there, but %3</source>
        <translation>%1 minden feltételt teljesít, és ott z = %2, de %3</translation>
    </message>
    <message>
        <source>%1 is optimal: it satisfies every condition and z = %2 there, the %3</source>
        <translation>%1 optimális: minden feltételt teljesít, és ott z = %2, a(z) %3</translation>
    </message>
    <message>
        <source>%1 satisfies every condition, but z = %2 there; %3 gives z = %4, the optimum</source>
        <translation>%1 minden feltételt teljesít, de ott z = %2; %3 pontban z = %4, ez az optimum</translation>
    </message>
    <message>
        <source>The problem is not infeasible: %1</source>
        <translation>A feladatnak van megoldása: %1</translation>
    </message>
    <message>
        <source>The problem is not unbounded: %1</source>
        <translation>A feladat korlátos: %1</translation>
    </message>
    <message>
        <source>right: </source>
        <translation>helyes: </translation>
    </message>
    <message>
        <source>wrong: </source>
        <translation>hibás: </translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>Condition %1 (%2) can never hold.</source>
        <translation>A(z) %1. feltétel (%2) soha nem teljesülhet.</translation>
    </message>
    <message>
        <source>%1 other condition without coefficients can never hold either.</source>
        <translation>További %1 együttható nélküli feltétel sem teljesülhet soha.</translation>
    </message>
    <message>
        <source>%1 other conditions without coefficients can never hold either.</source>
        <translation>További %1 együttható nélküli feltétel sem teljesülhet soha.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficients lie between -1000000 and 1000000.</source>
        <translation>A célfüggvény együtthatói -1000000 és 1000000 között lehetnek.</translation>
    </message>
    <message>
        <source>The target needs a coefficient other than 0.</source>
        <translation>A célfüggvénynek legalább egy 0-tól különböző együttható kell.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficients need a common denominator of at most 1000000000.</source>
        <translation>A célfüggvény együtthatóinak közös nevezője legfeljebb 1000000000 lehet.</translation>
    </message>
    <message>
        <source>Over their common denominator %1 the target&apos;s coefficients need numerators between -1000000 and 1000000.</source>
        <translation>A(z) %1 közös nevezővel a célfüggvény együtthatóinak számlálója -1000000 és 1000000 közé kell essen.</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>not max, min, le, ge, eq, unique, degenerate, edge, unbounded, infeasible or integer: %1</source>
        <translation>nem max, min, le, ge, eq, unique, degenerate, edge, unbounded, infeasible vagy integer: %1</translation>
    </message>
    <message>
        <source>no %1 exercise found in this mix</source>
        <translation>ebben a keverékben nem található %1 feladat</translation>
    </message>
    <message>
        <source>Solve it by the graphical method, in whole numbers.</source>
        <translation>Oldja meg grafikus módszerrel, egész számokban.</translation>
    </message>
    <message>
        <source>Solve it by the graphical method.</source>
        <translation>Oldja meg grafikus módszerrel.</translation>
    </message>
    <message>
        <source>The graphical method: %1 exercises (seed %2)</source>
        <translation>Grafikus módszer: %1 feladat (mag: %2)</translation>
    </message>
    <message>
        <source>the key</source>
        <translation>megoldókulcs</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>%1. feladat</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 condition with an unknown relation read as &lt;=</source>
        <translation>%1 ismeretlen relációjú feltétel &lt;= relációként beolvasva</translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation read as &lt;=</source>
        <translation>%1 ismeretlen relációjú feltétel &lt;= relációként beolvasva</translation>
    </message>
    <message>
        <source>x1 is %1, x2 is %2</source>
        <translation>x1: %1, x2: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>A(z) %1 nem menthető: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>A(z) %1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>the disk or device reported a read or write error</source>
        <translation>a lemez vagy az eszköz olvasási vagy írási hibát jelzett</translation>
    </message>
    <message>
        <source>its path has too many symbolic links (one may point to itself)</source>
        <translation>az elérési útjában túl sok szimbolikus hivatkozás van (valamelyik önmagára mutathat)</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>egy ilyen nevű mappa útban van</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ez egy mappa</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>a neve túl hosszú</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>túl sok fájl van megnyitva</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>a rendszernek elfogyott a memóriája</translation>
    </message>
    <message>
        <source>the file or its disk is busy</source>
        <translation>a fájl vagy a lemeze foglalt</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>egy másik program zárolja</translation>
    </message>
    <message>
        <source>it is too large for the system to open</source>
        <translation>túl nagy ahhoz, hogy a rendszer megnyissa</translation>
    </message>
    <message>
        <source>its device is not there</source>
        <translation>az eszköze nem érhető el</translation>
    </message>
    <message>
        <source>the network share no longer has it (it was changed or removed elsewhere)</source>
        <translation>a hálózati megosztáson már nincs meg (máshol módosították vagy törölték)</translation>
    </message>
    <message>
        <source>the network that holds it cannot be reached</source>
        <translation>a hálózat, amelyen van, nem érhető el</translation>
    </message>
    <message>
        <source>the system says: %1</source>
        <translation>a rendszer üzenete: %1</translation>
    </message>
    <message>
        <source>the system refused</source>
        <translation>a rendszer megtagadta</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>az elérési útjának egy része nem mappa</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a mappája nem létezik</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nem létezik</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>a lemez csak olvasható</translation>
    </message>
    <message>
        <source>a running program is using it</source>
        <translation>egy futó program használja</translation>
    </message>
    <message>
        <source>the folder is read-only or you may not write in it</source>
        <translation>a mappa csak olvasható, vagy nincs joga írni bele</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>nincs joga olvasni</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up</source>
        <translation>elfogyott a lemezkvótája</translation>
    </message>
    <message>
        <source>its size is not a whole number of %1-byte records</source>
        <translation>a mérete nem egész számú %1 bájtos rekord</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nem közönséges fájl</translation>
    </message>
    <message>
        <source>the memory ran out while it was written</source>
        <translation>írás közben elfogyott a memória</translation>
    </message>
    <message>
        <source>the memory ran out while it was read</source>
        <translation>olvasás közben elfogyott a memória</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>A fájlhoz való hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Olvasás a fájl végén túl</translation>
    </message>
    <message>
        <source>Not a condition file</source>
        <translation>Nem feltételfájl</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem közönséges fájl</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Elfogyott a memória</translation>
    </message>
    <message>
        <source>its %1 conditions are more than the %2 that a list can hold; split it into smaller files</source>
        <translation>a(z) %1 feltétele több, mint amennyit egy lista tárolni tud (%2); ossza fel kisebb fájlokra</translation>
    </message>
    <message>
        <source>its %1 conditions need about %2 of memory, more than the %3 free; split it into smaller files</source>
        <translation>a(z) %1 feltételéhez kb. %2 memória kell, több a szabad %3-nál; ossza fel kisebb fájlokra</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. (%3)</source>
        <translation>A(z) %1 nem menthető: %2. (%3)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2. (%3)</source>
        <translation>A(z) %1 nem nyitható meg: %2. (%3)</translation>
    </message>
    <message>
        <source>an LP file</source>
        <translation>LP-fájl</translation>
    </message>
    <message>
        <source>a free MPS file</source>
        <translation>szabad formátumú MPS-fájl</translation>
    </message>
    <message>
        <source>a fixed MPS file</source>
        <translation>kötött formátumú MPS-fájl</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>GLPK gave no reason</source>
        <translation>a GLPK nem adott okot</translation>
    </message>
    <message>
        <source>line %1: OBJSENSE without a sense</source>
        <translation>%1. sor: OBJSENSE irány nélkül</translation>
    </message>
    <message>
        <source>line %1: unknown objective sense %2</source>
        <translation>%1. sor: ismeretlen optimalizálási irány: %2</translation>
    </message>
    <message>
        <source>; the graphical method works in the first quadrant, where both variables are at least 0</source>
        <translation>; a grafikus módszer az első síknegyedben dolgozik, ahol mindkét változó legalább 0</translation>
    </message>
    <message>
        <source>has %1; Tesselo shows problems in exactly two</source>
        <translation>%1 van benne; a Tesselo pontosan kétváltozós feladatokat mutat</translation>
    </message>
    <message>
        <source>%1 variable</source>
        <translation>%1 változó</translation>
    </message>
    <message>
        <source>%1 variables</source>
        <translation>%1 változó</translation>
    </message>
    <message>
        <source>row %1 does not fit in 32-bit whole numbers</source>
        <translation>a(z) %1 sor nem fér el 32 bites egész számokban</translation>
    </message>
    <message>
        <source>variable %1 is free</source>
        <translation>a(z) %1 változó szabad (nincs korlátja)</translation>
    </message>
    <message>
        <source>variable %1 has no lower bound</source>
        <translation>a(z) %1 változónak nincs alsó korlátja</translation>
    </message>
    <message>
        <source>variable %1 has the lower bound %2</source>
        <translation>a(z) %1 változó alsó korlátja %2</translation>
    </message>
    <message>
        <source>the fixed value of %1 does not fit in 32-bit whole numbers</source>
        <translation>a(z) %1 rögzített értéke nem fér el 32 bites egész számokban</translation>
    </message>
    <message>
        <source>the lower bound of %1 does not fit in 32-bit whole numbers</source>
        <translation>a(z) %1 alsó korlátja nem fér el 32 bites egész számokban</translation>
    </message>
    <message>
        <source>the upper bound of %1 does not fit in 32-bit whole numbers</source>
        <translation>a(z) %1 felső korlátja nem fér el 32 bites egész számokban</translation>
    </message>
    <message>
        <source>%1 ranged row read as two conditions each</source>
        <translation>%1 tartományos sor, mindegyik két feltételként beolvasva</translation>
    </message>
    <message>
        <source>%1 ranged rows read as two conditions each</source>
        <translation>%1 tartományos sor, mindegyik két feltételként beolvasva</translation>
    </message>
    <message>
        <source>%1 condition without coefficients left out</source>
        <translation>%1 együttható nélküli feltétel kihagyva</translation>
    </message>
    <message>
        <source>%1 conditions without coefficients left out</source>
        <translation>%1 együttható nélküli feltétel kihagyva</translation>
    </message>
    <message>
        <source>a variable has no name</source>
        <translation>egy változónak nincs neve</translation>
    </message>
    <message>
        <source>the variable name %1 is longer than 255 characters</source>
        <translation>a(z) %1 változónév hosszabb 255 karakternél</translation>
    </message>
    <message>
        <source>a variable name holds a control character</source>
        <translation>egy változónév vezérlőkaraktert tartalmaz</translation>
    </message>
    <message>
        <source>GLPK failed: %1</source>
        <translation>a GLPK hibát jelzett: %1</translation>
    </message>
    <message>
        <source>not %1: %2</source>
        <translation>nem %1: %2</translation>
    </message>
    <message>
        <source>both variables are named %1</source>
        <translation>mindkét változó neve %1</translation>
    </message>
    <message>
        <source>no conditions to write</source>
        <translation>nincs kiírható feltétel</translation>
    </message>
    <message>
        <source>the written file would not read back (%1)</source>
        <translation>a kiírt fájl nem olvasható vissza (%1)</translation>
    </message>
    <message>
        <source>the name %1 cannot be kept in %2 (it reads back as %3)</source>
        <translation>a(z) %1 név nem maradhat meg ebben: %2 (visszaolvasva: %3)</translation>
    </message>
    <message>
        <source>the written file would not read back the same</source>
        <translation>a kiírt fájl visszaolvasva nem ugyanaz</translation>
    </message>
    <message>
        <source>%1 condition with an unknown relation written as &lt;=</source>
        <translation>%1 ismeretlen relációjú feltétel &lt;= relációként kiírva</translation>
    </message>
    <message>
        <source>%1 conditions with an unknown relation written as &lt;=</source>
        <translation>%1 ismeretlen relációjú feltétel &lt;= relációként kiírva</translation>
    </message>
    <message>
        <source>not an LP (.lp) or MPS (.mps) file</source>
        <translation>nem LP- (.lp) vagy MPS- (.mps) fájl</translation>
    </message>
    <message>
        <source>target written times %1</source>
        <translation>a célfüggvény %1-szeresen kiírva</translation>
    </message>
    <message>
        <source>the row name %1 cannot be kept in %2: written as %3</source>
        <translation>a(z) %1 sornév nem maradhat meg (%2): %3 néven írva</translation>
    </message>
    <message>
        <source>%1 row names cannot be kept in %2: written as new names, %3 as %4 first</source>
        <translation>%1 sornév nem maradhat meg (%2): új néven írva, elsőként %3 mint %4</translation>
    </message>
    <message>
        <source>the file does not say whether to maximize or minimize: minimized, as MPS files are</source>
        <translation>a fájl nem mondja meg, hogy maximalizálni vagy minimalizálni kell: minimalizálva, ahogy az MPS-fájlokat szokás</translation>
    </message>
    <message>
        <source>the target&apos;s constant term needs more than %1 in its numerator or denominator: left out</source>
        <translation>a célfüggvény konstans tagjának számlálója vagy nevezője nagyobb, mint %1: kihagyva</translation>
    </message>
    <message>
        <source>the objective&apos;s name %1 cannot be kept in %2</source>
        <translation>a célfüggvény %1 neve nem maradhat meg (%2)</translation>
    </message>
    <message>
        <source>it would be larger than the system lets a file grow</source>
        <translation>nagyobb lenne, mint amekkora fájlt a rendszer megenged</translation>
    </message>
    <message>
        <source>the reserved bytes of its records are not 0</source>
        <translation>a rekordjai fenntartott bájtjai nem 0-k</translation>
    </message>
    <message>
        <source>it is a pipe</source>
        <translation>ez egy csővezeték</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>ez egy socket</translation>
    </message>
    <message>
        <source>it is a disk device</source>
        <translation>ez egy lemezeszköz</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>ez egy eszköz</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>szabványos kimenet</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>szabványos bemenet</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>A(z) %1 nem menthető: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>A(z) %1 nem nyitható meg: %2.</translation>
    </message>
    <message>
        <source>you may not write in its folder</source>
        <translation>nincs joga írni a mappájába</translation>
    </message>
    <message>
        <source>you may not write it (it is read-only)</source>
        <translation>nincs joga írni (csak olvasható)</translation>
    </message>
    <message>
        <source>no program reads the pipe</source>
        <translation>egy program sem olvassa a csővezetéket</translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation>a mappájában nem hozható létre új fájl</translation>
    </message>
    <message>
        <source>cannot hold the file in memory for GLPK (%1)</source>
        <translation>a fájl nem tartható a memóriában a GLPK számára (%1)</translation>
    </message>
    <message>
        <source>the target&apos;s constant %1 has no decimal that %2 holds exactly</source>
        <translation>a célfüggvény %1 konstans tagjának nincs olyan tizedes alakja, amelyet %2 pontosan megőriz</translation>
    </message>
    <message>
        <source>it holds text, but no LP or MPS problem</source>
        <translation>szöveget tartalmaz, de nem LP- vagy MPS-feladatot</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>nincs több hely a lemezen</translation>
    </message>
    <message>
        <source>only %1 is marked integer: solved with it alone in whole numbers</source>
        <translation>csak %1 van egészként megjelölve: csak ő egészértékű a megoldásban</translation>
    </message>
    <message>
        <source>Removed %1, left by a save that did not end</source>
        <translation>Törölve: %1 (egy félbeszakadt mentés hagyta hátra)</translation>
    </message>
    <message>
        <source>No fonts are installed: letters show as empty boxes (Debian: fonts-liberation)</source>
        <translation>Nincs telepített betűkészlet: a betűk helyén üres négyzetek látszanak (Debian: fonts-liberation)</translation>
    </message>
</context>
<context>
    <name>Integer</name>
    <message>
        <source>branched, %1 | %2</source>
        <translation>elágazás: %1 | %2</translation>
    </message>
    <message>
        <source>pruned by bound</source>
        <translation>levágva a korlát miatt</translation>
    </message>
    <message>
        <source>pruned, no feasible point</source>
        <translation>levágva, nincs lehetséges pont</translation>
    </message>
    <message>
        <source>integer, new best</source>
        <translation>egész, új legjobb</translation>
    </message>
    <message>
        <source>integer, not better</source>
        <translation>egész, nem jobb</translation>
    </message>
    <message>
        <source>not branched, the LP relaxation is unbounded</source>
        <translation>nincs elágazás, az LP-relaxáció nem korlátos</translation>
    </message>
    <message>
        <source>not branched, a bound would lie beyond 32-bit conditions</source>
        <translation>nincs elágazás, egy korlát a 32 bites feltételeken túl esne</translation>
    </message>
    <message>
        <source>Node %1 of %2: </source>
        <translation>%1. csomópont (összesen %2): </translation>
    </message>
    <message>
        <source>the whole region</source>
        <translation>a teljes tartomány</translation>
    </message>
    <message>
        <source>; LP optimum (%1, %2), z = %3</source>
        <translation>; LP-optimum (%1, %2), z = %3</translation>
    </message>
    <message>
        <source>Integer optimum:</source>
        <translation>Egészértékű optimum:</translation>
    </message>
    <message>
        <source> LP optimum z = %1, integrality gap %2</source>
        <translation> LP-optimum z = %1, egészértékűségi rés %2</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>A tartományban nincs egész koordinátájú pont.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no minimum.</source>
        <translation>Egész számokon sincs a célfüggvénynek minimuma.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no maximum.</source>
        <translation>Egész számokon sincs a célfüggvénynek maximuma.</translation>
    </message>
    <message>
        <source>Branch and bound:</source>
        <translation>Korlátozás és szétválasztás:</translation>
    </message>
    <message>
        <source> The tree is shown up to its first %1 nodes; the answer above came from the integer hull.</source>
        <translation> A fa csak az első %1 csomópontjáig látszik; a fenti válasz az egészértékű burokból származik.</translation>
    </message>
    <message>
        <source> The tree stops where a branch would leave the 32-bit conditions; the answer above came from the integer hull.</source>
        <translation> A fa ott áll meg, ahol egy ág kilépne a 32 bites feltételek közül; a fenti válasz az egészértékű burokból származik.</translation>
    </message>
    <message>
        <source>[depth %1] </source>
        <translation>[%1. szint] </translation>
    </message>
    <message>
        <source>Optimum with %1 alone whole:</source>
        <translation>Optimum, ha csak %1 egész:</translation>
    </message>
    <message>
        <source>No point of the region has %1 whole.</source>
        <translation>A tartomány egyetlen pontjában sem egész %1.</translation>
    </message>
    <message>
        <source>With it whole too the target has no minimum.</source>
        <translation>Így egészként is a célnak nincs minimuma.</translation>
    </message>
    <message>
        <source>With it whole too the target has no maximum.</source>
        <translation>Így egészként is a célnak nincs maximuma.</translation>
    </message>
    <message>
        <source>Branch and bound on %1:</source>
        <translation>Korlátozás és szétválasztás %1 szerint:</translation>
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
        <translation>%1 a teljes élen</translation>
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
        <translation>... és további %1 feltétel</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>nem korlátos</translation>
    </message>
    <message>
        <source>no feasible point</source>
        <translation>nincs lehetséges pont</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>megmarad</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>kizárva</translation>
    </message>
    <message>
        <source>the picture cannot be drawn</source>
        <translation>a kép nem rajzolható meg</translation>
    </message>
    <message>
        <source>vertex %1: %2, z = %3</source>
        <translation>%1. csúcs: %2, z = %3</translation>
    </message>
    <message>
        <source>line (%1): %2 at %3</source>
        <translation>(%1). egyenes: %2, itt: %3</translation>
    </message>
    <message>
        <source>%1 z = %2 under %3 conditions.</source>
        <translation>%1 z = %2, %3 feltétellel.</translation>
    </message>
    <message>
        <source>vertex %1 at %2</source>
        <translation>a(z) %1. csúcs, %2</translation>
    </message>
    <message>
        <source>No point satisfies every condition: there is no feasible point.</source>
        <translation>Egyetlen pont sem teljesít minden feltételt: nincs lehetséges pont.</translation>
    </message>
    <message>
        <source>The feasible region is unbounded, with %1 vertices.</source>
        <translation>A lehetséges tartomány nem korlátos, %1 csúcsa van.</translation>
    </message>
    <message>
        <source>The feasible region has %1 vertices.</source>
        <translation>A lehetséges tartománynak %1 csúcsa van.</translation>
    </message>
    <message>
        <source>The target grows without bound: there is no optimum.</source>
        <translation>A célfüggvény korlátlanul nő: nincs optimum.</translation>
    </message>
    <message>
        <source>Every point of the edge from %1 to %2 is optimal, z = %3.</source>
        <translation>Az él minden pontja optimális ettől: %1, eddig: %2, z = %3.</translation>
    </message>
    <message>
        <source>Every point of the ray from %1 is optimal, z = %2.</source>
        <translation>A félegyenes minden pontja optimális, kezdete: %1, z = %2.</translation>
    </message>
    <message>
        <source>The optimum is %1, z = %2.</source>
        <translation>Az optimum: %1, z = %2.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-képek (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-képek (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokumentumok (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Kép mentése</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Kép nyomtatása</translation>
    </message>
    <message>
        <source>The picture cannot be printed: the printer cannot be reached.</source>
        <translation>A kép nem nyomtatható: a nyomtató nem érhető el.</translation>
    </message>
    <message>
        <source>LaTeX pictures (*.tex)</source>
        <translation>LaTeX-képek (*.tex)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Nincs lehetséges megoldás.</source>
        <translation>Nincs lehetséges megoldás.</translation>
    </message>
    <message>
        <source>A célfüggvény felülről nem korlátos, nincs optimális megoldás.</source>
        <translation>A célfüggvény felülről nem korlátos, nincs optimális megoldás.</translation>
    </message>
    <message>
        <source>A célfüggvény alulról nem korlátos, nincs optimális megoldás.</source>
        <translation>A célfüggvény alulról nem korlátos, nincs optimális megoldás.</translation>
    </message>
    <message>
        <source>Lehetséges megoldások:</source>
        <translation>Lehetséges megoldások:</translation>
    </message>
    <message>
        <source>Optimális megoldás:</source>
        <translation>Optimális megoldás:</translation>
    </message>
    <message>
        <source>vertex	x1	x2	z	x1 (decimal)	x2 (decimal)	z (decimal)	optimal</source>
        <translation>csúcs	x1	x2	z	x1 (tizedes)	x2 (tizedes)	z (tizedes)	optimális</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>Condition %1 of %2: %3</source>
        <translation>%1. feltétel (összesen %2): %3</translation>
    </message>
    <message>
        <source>Vertex numbers without room on the picture: %1</source>
        <translation>Az ábrán hely híján nem látható csúcsok száma: %1</translation>
    </message>
    <message>
        <source>vertex	%1	%2	z	%1 (decimal)	%2 (decimal)	z (decimal)	optimal</source>
        <translation>csúcs	%1	%2	z	%1 (tizedes)	%2 (tizedes)	z (tizedes)	optimális</translation>
    </message>
    <message>
        <source>The region goes on without end: from its vertex in the directions %1 and %2.</source>
        <translation>A tartomány végtelen: csúcsából a(z) %1 és %2 irányban vég nélkül folytatódik.</translation>
    </message>
    <message>
        <source>The region goes on without end: from the first vertex in the direction %1, and from the last in the direction %2.</source>
        <translation>A tartomány végtelen: az első csúcsból a(z) %1, az utolsóból a(z) %2 irányban vég nélkül folytatódik.</translation>
    </message>
    <message>
        <source> and every point from it in the direction %1: an optimal ray</source>
        <translation> és belőle a(z) %1 irányban minden pont: optimális félegyenes</translation>
    </message>
    <message>
        <source> z = %1 on the whole optimal edge</source>
        <translation> z = %1 az egész optimális élen</translation>
    </message>
    <message>
        <source> z = %1 on the whole optimal ray</source>
        <translation> z = %1 az egész optimális félegyenesen</translation>
    </message>
    <message>
        <source>Only %1 is marked integer in the file: the optimum above is the LP relaxation&apos;s, without whole numbers; the one with %1 alone whole follows.</source>
        <translation>A fájlban csak %1 van egészként megjelölve: a fenti optimum az LP-lazításé, egész számok nélkül; az alábbi az, amelyben csak %1 egész.</translation>
    </message>
</context>
<context>
    <name>Sensitivity</name>
    <message>
        <source>no sensitivity: the problem has no feasible point</source>
        <translation>nincs érzékenységvizsgálat: a feladatnak nincs lehetséges pontja</translation>
    </message>
    <message>
        <source>no sensitivity: the target falls without bound</source>
        <translation>nincs érzékenységvizsgálat: a célfüggvény alulról nem korlátos</translation>
    </message>
    <message>
        <source>no sensitivity: the target grows without bound</source>
        <translation>nincs érzékenységvizsgálat: a célfüggvény felülről nem korlátos</translation>
    </message>
    <message>
        <source>no sensitivity: the target is 0</source>
        <translation>nincs érzékenységvizsgálat: a célfüggvény 0</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>up %1, down %2</source>
        <translation>fel %1, le %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>from %1 : %2 to %3 : %4</source>
        <translation>%1 : %2 és %3 : %4 között</translation>
    </message>
    <message>
        <source>any</source>
        <translation>bármely</translation>
    </message>
    <message>
        <source>none (the variable cannot grow)</source>
        <translation>nincs (a változó nem nőhet)</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Érzékenységvizsgálat:</translation>
    </message>
    <message>
        <source> at the vertex %1, degenerate: a shadow price may differ for an increase and a decrease of the right-hand side</source>
        <translation> a(z) %1 csúcsban, degenerált: egy árnyékár eltérhet a jobb oldal növelésekor és csökkentésekor</translation>
    </message>
    <message>
        <source> at the vertex %1</source>
        <translation> a(z) %1 csúcsban</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>feltétel</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>eltérés</translation>
    </message>
    <message>
        <source>binding</source>
        <translation>éles</translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation>árnyékár</translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation>jobb oldal tartománya</translation>
    </message>
    <message>
        <source> c1 range (c2 fixed): %1</source>
        <translation> c1 tartománya (c2 rögzített): %1</translation>
    </message>
    <message>
        <source> c2 range (c1 fixed): %1</source>
        <translation> c2 tartománya (c1 rögzített): %1</translation>
    </message>
    <message>
        <source> c1 : c2 keeping the vertex optimal: %1</source>
        <translation> c1 : c2, amelynél a csúcs optimális marad: %1</translation>
    </message>
    <message>
        <source> reduced cost of x1: %1; of x2: %2</source>
        <translation> x1 redukált költsége: %1; x2-é: %2</translation>
    </message>
    <message>
        <source> reduced cost of %1: %2; of %3: %4</source>
        <translation> %1 redukált költsége: %2; %3 redukált költsége: %4</translation>
    </message>
    <message>
        <source> this vertex is one end of the optimal edge: what follows holds for this end, the other end&apos;s differs</source>
        <translation> ez a csúcs az optimális él egyik vége: az alábbiak erre a végre érvényesek, a másik végé eltér</translation>
    </message>
</context>
<context>
    <name>Simplex</name>
    <message>
        <source>basic</source>
        <translation>bázis</translation>
    </message>
    <message>
        <source>rhs</source>
        <translation>jobb oldal</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>hányados</translation>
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
        <translation>%1 előjelkötetlen</translation>
    </message>
</context>
<context>
    <name>TChapterPane</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Módszer</translation>
    </message>
    <message>
        <source>&amp;Simplex method (Dantzig&apos;s rule)</source>
        <translation>&amp;Szimplex módszer (Dantzig-szabály)</translation>
    </message>
    <message>
        <source>Simplex method (&amp;Bland&apos;s rule)</source>
        <translation>Szimplex módszer (&amp;Bland-szabály)</translation>
    </message>
    <message>
        <source>D&amp;ual simplex method</source>
        <translation>D&amp;uál szimplex módszer</translation>
    </message>
    <message>
        <source>The &amp;dual and complementary slackness</source>
        <translation>A &amp;duális feladat és a komplementaritás</translation>
    </message>
    <message>
        <source>&amp;Gomory&apos;s cutting planes</source>
        <translation>&amp;Gomory-féle vágósíkok</translation>
    </message>
    <message>
        <source>Parametric analysis of a &amp;right-hand side</source>
        <translation>Paraméteres elemzés: egy &amp;jobb oldal</translation>
    </message>
    <message>
        <source>&amp;Next stop</source>
        <translation>&amp;Következő megállás</translation>
    </message>
    <message>
        <source>&amp;Previous stop</source>
        <translation>E&amp;lőző megállás</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>The stop before (Shift+F8)</source>
        <translation>Az előző megállás (Shift+F8)</translation>
    </message>
    <message>
        <source>The next stop (F8)</source>
        <translation>A következő megállás (F8)</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Szimplex tábla</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Szótár</translation>
    </message>
    <message>
        <source>right-hand side</source>
        <translation>jobb oldal</translation>
    </message>
    <message>
        <source>of &amp;condition</source>
        <translation>&amp;feltételé:</translation>
    </message>
    <message>
        <source>&amp;from</source>
        <translation>&amp;ettől</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>e&amp;ddig</translation>
    </message>
    <message>
        <source>Method pane</source>
        <translation>Módszer panel</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Módszer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Megállás</translation>
    </message>
    <message>
        <source>Back to the stop before</source>
        <translation>Vissza az előző megálláshoz</translation>
    </message>
    <message>
        <source>On to the next stop</source>
        <translation>Tovább a következő megálláshoz</translation>
    </message>
    <message>
        <source>Tableau or dictionary</source>
        <translation>Tábla vagy szótár</translation>
    </message>
    <message>
        <source>What runs over the range</source>
        <translation>Ami a tartományon végigfut</translation>
    </message>
    <message>
        <source>The condition whose right-hand side runs</source>
        <translation>A feltétel, amelynek jobb oldala végigfut</translation>
    </message>
    <message>
        <source>The range&apos;s start</source>
        <translation>A tartomány eleje</translation>
    </message>
    <message>
        <source>The range&apos;s end</source>
        <translation>A tartomány vége</translation>
    </message>
    <message>
        <source>The stop&apos;s tableau and words</source>
        <translation>A megállás táblája és szövege</translation>
    </message>
    <message>
        <source>The parametric plot</source>
        <translation>A paraméteres grafikon</translation>
    </message>
    <message>
        <source>The dual&apos;s own picture</source>
        <translation>A duális feladat saját képe</translation>
    </message>
    <message>
        <source>On the picture: the target&apos;s gradient (orange) and each binding condition&apos;s normal times its dual value (blue), from the optimal vertex.</source>
        <translation>A képen: a célfüggvény gradiense (narancs) és minden éles feltétel normálisa a duál értékével szorozva (kék), az optimális csúcsból.</translation>
    </message>
    <message>
        <source>Below: the dual&apos;s own picture, by the same method.</source>
        <translation>Lent: a duális feladat saját képe, ugyanazzal a módszerrel.</translation>
    </message>
    <message>
        <source>The dual&apos;s own picture needs exactly two conditions.</source>
        <translation>A duális feladat saját képéhez pontosan két feltétel kell.</translation>
    </message>
    <message>
        <source>An &quot;=&quot; condition has a dual variable of any sign, which the picture&apos;s first quadrant cannot show: no picture of the dual.</source>
        <translation>Egy &quot;=&quot; feltétel duál változója tetszőleges előjelű, ezt a kép első síknegyede nem tudja mutatni: a duálisnak nincs képe.</translation>
    </message>
    <message>
        <source>The dual&apos;s numbers are too large for its own picture.</source>
        <translation>A duális feladat számai túl nagyok a saját képéhez.</translation>
    </message>
    <message>
        <source>The lines %1 = k through the region: the points with %1 whole.</source>
        <translation>Az %1 = k egyenesek a tartományon át: azok a pontok, ahol %1 egész.</translation>
    </message>
    <message>
        <source>Parametric analysis of a right-hand side</source>
        <translation>Egy jobb oldal paraméteres elemzése</translation>
    </message>
    <message>
        <source>The problem has no condition.</source>
        <translation>A feladatnak nincs feltétele.</translation>
    </message>
    <message>
        <source>The plot below: the optimal value as %1 runs; the orange line is where the problem shown stands (the what-if panel moves it).</source>
        <translation>Lent a grafikon: az optimális érték, miközben %1 végigfut; a narancs vonal mutatja, hol áll a látható feladat (a „Mi lenne, ha” panel mozgatja).</translation>
    </message>
    <message>
        <source>The range&apos;s end must lie above its start.</source>
        <translation>A tartomány vége legyen nagyobb az elejénél.</translation>
    </message>
    <message>
        <source>Stop %1 of %2</source>
        <translation>%1. megállás / %2</translation>
    </message>
    <message>
        <source>&amp;Mixed integer: x1 whole</source>
        <translation>&amp;Vegyes egészértékű: x1 egész</translation>
    </message>
    <message>
        <source>Mi&amp;xed integer: x2 whole</source>
        <translation>V&amp;egyes egészértékű: x2 egész</translation>
    </message>
    <message>
        <source>Parametric analysis of &amp;c1</source>
        <translation>Paraméteres elemzés: &amp;c1</translation>
    </message>
    <message>
        <source>Parametric analysis of c&amp;2</source>
        <translation>Paraméteres elemzés: c&amp;2</translation>
    </message>
    <message>
        <source>C&amp;lose the method</source>
        <translation>A módszer be&amp;zárása</translation>
    </message>
</context>
<context>
    <name>TConditionListModel</name>
    <message>
        <source>pending</source>
        <translation>függőben</translation>
    </message>
    <message>
        <source>Not yet committed: Ok in the Add Condition window commits it, Cancel drops it.</source>
        <translation>Még nincs rögzítve: a Feltétel hozzáadása ablak Rendben gombja rögzíti, a Mégse elveti.</translation>
    </message>
</context>
<context>
    <name>TConditionWindow</name>
    <message>
        <source>Add Condition</source>
        <translation>Feltétel hozzáadása</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Feltétel módosítása</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Submit all new condition (SPACE)</source>
        <translation>Minden új feltétel rögzítése (SZÓKÖZ)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáad</translation>
    </message>
    <message>
        <source>Add this condition (ENTER)</source>
        <translation>Ennek a feltételnek a hozzáadása (ENTER)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel all new condition (ESC)</source>
        <translation>Minden új feltétel elvetése (ESC)</translation>
    </message>
    <message>
        <source>Conditions added with Enter wait here until Ok commits them or Cancel drops them</source>
        <translation>Az Enterrel hozzáadott feltételek itt várnak, amíg a Rendben rögzíti vagy a Mégse elveti őket</translation>
    </message>
    <message>
        <source>or type it: 3x1 + 2x2 &lt;= 18</source>
        <translation>vagy írja be: 3x1 + 2x2 &lt;= 18</translation>
    </message>
    <message>
        <source>Type a condition as you write it, such as 3x1 + 2x2 &lt;= 18 or 2 x1 + 3.5 x2 &gt;= 7; Enter adds it</source>
        <translation>Írja be a feltételt úgy, ahogy leírná, például 3x1 + 2x2 &lt;= 18 vagy 2 x1 + 3.5 x2 &gt;= 7; az Enter hozzáadja</translation>
    </message>
    <message>
        <source>Pending: %1</source>
        <translation>Függőben: %1</translation>
    </message>
    <message>
        <source>The coefficient of x1 must be %1.</source>
        <translation>Az x1 együtthatója %1 legyen.</translation>
    </message>
    <message>
        <source>The coefficient of x2 must be %1.</source>
        <translation>Az x2 együtthatója %1 legyen.</translation>
    </message>
    <message>
        <source>The right-hand side must be %1.</source>
        <translation>A jobb oldal %1 legyen.</translation>
    </message>
    <message>
        <source>Choose the relation: &gt;=, &lt;= or =.</source>
        <translation>Válassza ki a relációt: &gt;=, &lt;= vagy =.</translation>
    </message>
    <message>
        <source>At the end: </source>
        <translation>A végén: </translation>
    </message>
    <message>
        <source>Character %1: </source>
        <translation>%1. karakter: </translation>
    </message>
    <message>
        <source>The condition being edited is no longer in its place in the list; nothing was changed.</source>
        <translation>A módosított feltétel már nincs a helyén a listában; semmi sem változott.</translation>
    </message>
    <message>
        <source>A condition needs a coefficient of x1 or x2 other than 0.</source>
        <translation>A feltételben x1 vagy x2 együtthatója legyen 0-tól különböző.</translation>
    </message>
    <message>
        <source>Whole conditions, such as 3x1 + 2x2 &lt;= 18, go into the typed line below.</source>
        <translation>Egész feltételt, például 3x1 + 2x2 &lt;= 18, az alatta lévő sorba írjon.</translation>
    </message>
    <message>
        <source>The condition&apos;s coefficient of x1</source>
        <translation>A feltétel x1 együtthatója</translation>
    </message>
    <message>
        <source>The condition&apos;s coefficient of x2</source>
        <translation>A feltétel x2 együtthatója</translation>
    </message>
    <message>
        <source>The condition&apos;s relation</source>
        <translation>A feltétel relációja</translation>
    </message>
    <message>
        <source>The condition&apos;s right-hand side</source>
        <translation>A feltétel jobb oldala</translation>
    </message>
    <message>
        <source>The condition typed</source>
        <translation>A begépelt feltétel</translation>
    </message>
</context>
<context>
    <name>TDocumentActions</name>
    <message>
        <source>The target&apos;s coefficient %1 must be %2.</source>
        <translation>A célfüggvény %1 együtthatója %2 legyen.</translation>
    </message>
</context>
<context>
    <name>TDrawingController</name>
    <message>
        <source>Drawing cancelled: the picture and the report show the problem before the last change. Repaint (F5) draws it as it stands.</source>
        <translation>A rajzolás megszakadt: a kép és a jelentés az utolsó változtatás előtti feladatot mutatja. Az Újrarajzol (F5) a mostanit rajzolja meg.</translation>
    </message>
    <message>
        <source>The picture zooms and moves once the sweep has ended.</source>
        <translation>Az ábra a söprés végén nagyítható és mozgatható.</translation>
    </message>
</context>
<context>
    <name>TExercisesDialog</name>
    <message>
        <source>Folder for the exercises</source>
        <translation>A feladatok mappája</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Feladatlap</translation>
    </message>
    <message>
        <source>&amp;Number of exercises:</source>
        <translation>A feladatok &amp;száma:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Mag:</translation>
    </message>
    <message>
        <source>The same seed and choices give the same files, byte for byte.</source>
        <translation>Ugyanaz a mag és választás bájtra ugyanazokat a fájlokat adja.</translation>
    </message>
    <message>
        <source>New s&amp;eed</source>
        <translation>Új m&amp;ag</translation>
    </message>
    <message>
        <source>The problems hold</source>
        <translation>A feladatokban</translation>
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
        <translation>&lt;= feltételek</translation>
    </message>
    <message>
        <source>Conditions with &gt;=</source>
        <translation>&gt;= feltételek</translation>
    </message>
    <message>
        <source>Conditions with =</source>
        <translation>= feltételek</translation>
    </message>
    <message>
        <source>a unique optimum</source>
        <translation>egyetlen optimum</translation>
    </message>
    <message>
        <source>a degenerate optimum</source>
        <translation>degenerált optimum</translation>
    </message>
    <message>
        <source>an optimal edge</source>
        <translation>optimális él</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>nem korlátos</translation>
    </message>
    <message>
        <source>infeasible</source>
        <translation>nincs megoldás</translation>
    </message>
    <message>
        <source>in whole numbers</source>
        <translation>egészértékű</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Ma&amp;ppa:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Tallózás...</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Írás</translation>
    </message>
    <message>
        <source>Writing the exercises</source>
        <translation>A feladatok írása</translation>
    </message>
    <message>
        <source>Choose Max, Min or both.</source>
        <translation>Válassza a Max, a Min vagy mindkettő lehetőséget.</translation>
    </message>
    <message>
        <source>Choose at least one kind of condition: &lt;=, &gt;= or =.</source>
        <translation>Válasszon legalább egyféle feltételt: &lt;=, &gt;= vagy =.</translation>
    </message>
    <message>
        <source>Choose at least one kind of answer.</source>
        <translation>Válasszon legalább egyféle választ.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to %1.</source>
        <translation>A mag egész szám 0 és %1 között.</translation>
    </message>
    <message>
        <source>Choose a folder for the files.</source>
        <translation>Válasszon mappát a fájloknak.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>A(z) %1 mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>Writing the sheet, the key and the LP files...</source>
        <translation>A feladatlap, a megoldókulcs és az LP-fájlok írása...</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Written in %1: %2; the problems as LP files: %3.</source>
        <translation>Elkészült a(z) %1 mappában: %2; a feladatok LP-fájlként: %3.</translation>
    </message>
    <message>
        <source>Written in %1: the problems as LP files: %2.</source>
        <translation>Elkészült a(z) %1 mappában: a feladatok LP-fájlként: %2.</translation>
    </message>
    <message>
        <source>No PDF: %1.</source>
        <translation>Nincs PDF: %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nem készült el: %1</translation>
    </message>
    <message>
        <source>Exercise s&amp;heet...</source>
        <translation>&amp;Feladatlap...</translation>
    </message>
    <message>
        <source>Fresh problems with an empty grid each, and their key, as PDF and LaTeX; the problems as LP files</source>
        <translation>Új feladatok, mindegyik üres koordináta-hálóval, és a megoldókulcsuk PDF-ként és LaTeX-ként; a feladatok LP-fájlként</translation>
    </message>
</context>
<context>
    <name>TFractionEdit</name>
    <message>
        <source>Type %1</source>
        <translation>Beírható: %1</translation>
    </message>
    <message>
        <source>a whole number, decimal or fraction (such as 3/2) from %1 to %2</source>
        <translation>%1 és %2 közötti egész szám, tizedes tört vagy tört (például 3/2)</translation>
    </message>
</context>
<context>
    <name>THelpButton</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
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
        <translation>A következő vezérlő, az előző</translation>
    </message>
    <message>
        <source>Add: the Add Condition window</source>
        <translation>Új: a Feltétel hozzáadása ablak</translation>
    </message>
    <message>
        <source>Return (on a line of the list)</source>
        <translation>Enter (a lista egy során)</translation>
    </message>
    <message>
        <source>Edit the selected condition</source>
        <translation>A kijelölt feltétel módosítása</translation>
    </message>
    <message>
        <source>Delete the selected condition</source>
        <translation>A kijelölt feltétel törlése</translation>
    </message>
    <message>
        <source>Up, Down (in the list)</source>
        <translation>Fel, Le (a listában)</translation>
    </message>
    <message>
        <source>Select another condition</source>
        <translation>Másik feltétel kijelölése</translation>
    </message>
    <message>
        <source>Return (in c1, c2 or Max/Min)</source>
        <translation>Enter (c1, c2 vagy Max/Min mezőben)</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt;: draw and solve the problem</source>
        <translation>Tovább &gt;&gt;&gt;: a feladat rajza és megoldása</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt; on the list&apos;s page; Repaint on the drawing page</source>
        <translation>Tovább &gt;&gt;&gt; a lista lapján; Újrarajzol a rajz lapján</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Back to the list</source>
        <translation>&lt;&lt;&lt; Vissza a listához</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>The integer box</source>
        <translation>Az egész jelölőnégyzet</translation>
    </message>
    <message>
        <source>Space (on a button or box)</source>
        <translation>Szóköz (gombon vagy jelölőnégyzeten)</translation>
    </message>
    <message>
        <source>Press the button, tick the box</source>
        <translation>Megnyomja a gombot, bejelöli a négyzetet</translation>
    </message>
    <message>
        <source>Show the what-if panel</source>
        <translation>A „Mi lenne, ha” panel megjelenítése</translation>
    </message>
    <message>
        <source>The report window, shown again</source>
        <translation>A jelentés ablaka, újra megjelenítve</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Jelentés mentése...</translation>
    </message>
    <message>
        <source>Print... the picture</source>
        <translation>Nyomtatás... (a kép)</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betölt</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Az utolsó változás visszavonása</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Ez a lap</translation>
    </message>
    <message>
        <source>In the Add Condition window</source>
        <translation>A Feltétel hozzáadása ablakban</translation>
    </message>
    <message>
        <source>Return adds the condition, Space commits the added ones (Ok), Escape drops them</source>
        <translation>Enter hozzáadja a feltételt, Szóköz véglegesíti a hozzáadottakat (Rendben), Esc elveti őket</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>Save: to the file opened or saved last</source>
        <translation>Mentés: a legutóbb megnyitott vagy mentett fájlba</translation>
    </message>
    <message>
        <source>Save As...: under a name</source>
        <translation>Mentés másként...: új néven</translation>
    </message>
    <message>
        <source>Copy picture: the picture as shown, as an image and as SVG</source>
        <translation>Ábra másolása: az ábra, ahogy látszik, képként és SVG-ként</translation>
    </message>
    <message>
        <source>+, - (on the picture)</source>
        <translation>+, - (az ábrán)</translation>
    </message>
    <message>
        <source>Zoom in, zoom out (the wheel zooms about the pointer)</source>
        <translation>Nagyítás, kicsinyítés (a görgő a mutató körül nagyít)</translation>
    </message>
    <message>
        <source>Arrows (on the picture)</source>
        <translation>Nyilak (az ábrán)</translation>
    </message>
    <message>
        <source>Move the picture (or drag its background)</source>
        <translation>Az ábra mozgatása (vagy a háttere húzása)</translation>
    </message>
    <message>
        <source>Home (on the picture)</source>
        <translation>Home (az ábrán)</translation>
    </message>
    <message>
        <source>Fit: the whole problem again</source>
        <translation>Egész ábra: ismét a teljes feladat</translation>
    </message>
    <message>
        <source>PageUp, PageDown (on the picture)</source>
        <translation>PageUp, PageDown (az ábrán)</translation>
    </message>
    <message>
        <source>Move the picked condition&apos;s line a step: its right-hand side up or down (or drag the line)</source>
        <translation>A kijelölt feltétel egyenesének mozgatása egy lépéssel: a jobb oldala fel vagy le (vagy az egyenes húzása)</translation>
    </message>
    <message>
        <source>Click on the picture</source>
        <translation>Kattintás az ábrán</translation>
    </message>
    <message>
        <source>Pick a vertex (its row in the report) or a condition&apos;s line</source>
        <translation>Csúcs (a sora a jelentésben) vagy egy feltétel egyenesének kijelölése</translation>
    </message>
    <message>
        <source>Method: the next stop, the stop before</source>
        <translation>Módszer: a következő megállás, az előző megállás</translation>
    </message>
    <message>
        <source>Larger text, smaller text: the list, the report and the picture&apos;s labels</source>
        <translation>Nagyobb, kisebb betű: a lista, a jelentés és a kép feliratai</translation>
    </message>
</context>
<context>
    <name>TLanguageButton</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>%1 is in use, but the next start cannot know it: the settings file %2 cannot be written.</source>
        <translation>A(z) %1 nyelv most érvényes, de a következő indítás nem tud róla: a(z) %2 beállításfájl nem írható.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Step: %1</source>
        <translation>Lépés: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Back</source>
        <translation>&lt;&lt;&lt; Vissza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>Részlet</translation>
    </message>
    <message>
        <source>Next &gt;&gt;&gt;</source>
        <translation>Tovább &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Példák</translation>
    </message>
    <message>
        <source> Condition </source>
        <translation> Feltételek </translation>
    </message>
    <message>
        <source> Operations </source>
        <translation> Műveletek </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Módosít</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Töröl</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Mindet töröl</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betölt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ment</translation>
    </message>
    <message>
        <source> Target function </source>
        <translation> Célfüggvény </translation>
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
        <translation>Újrarajzol</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mutat</translation>
    </message>
    <message>
        <source>Axis numbers</source>
        <translation>Tengelyszámok</translation>
    </message>
    <message>
        <source>Condition lines</source>
        <translation>Feltételegyenesek</translation>
    </message>
    <message>
        <source>Optimum line</source>
        <translation>Optimumegyenes</translation>
    </message>
    <message>
        <source>Sensitivity fan</source>
        <translation>Érzékenységi legyező</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Kép mentése...</translation>
    </message>
    <message>
        <source>Finish adding first: Ok commits the new conditions, Cancel drops them.</source>
        <translation>Előbb fejezze be a hozzáadást: a Rendben rögzíti az új feltételeket, a Mégse elveti őket.</translation>
    </message>
    <message>
        <source>&amp;integer</source>
        <translation>&amp;egész</translation>
    </message>
    <message>
        <source>x1 and x2 whole numbers: the integer optimum, its hull and the branch-and-bound tree</source>
        <translation>x1 és x2 egész számok: az egészértékű optimum, a burok és a korlátozás és szétválasztás fája</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Mi lenne, ha</translation>
    </message>
    <message>
        <source>Nothing to draw yet: add a condition with Add, or load a file with Load.</source>
        <translation>Még nincs mit rajzolni: adjon hozzá feltételt a Hozzáad gombbal, vagy töltsön be egy fájlt a Betölt gombbal.</translation>
    </message>
    <message>
        <source>Select a condition in the list first, then Edit changes it.</source>
        <translation>Előbb jelöljön ki egy feltételt a listában, azután a Módosít megváltoztatja.</translation>
    </message>
    <message>
        <source>That condition is still pending: Ok in the Add Condition window commits it, then it can be edited.</source>
        <translation>Ez a feltétel még függőben van: a Feltétel hozzáadása ablak Rendben gombja rögzíti, azután módosítható.</translation>
    </message>
    <message>
        <source>Select a condition in the list first, then Delete removes it.</source>
        <translation>Előbb jelöljön ki egy feltételt a listában, azután a Töröl eltávolítja.</translation>
    </message>
    <message>
        <source>That condition is still pending: Cancel in the Add Condition window drops it.</source>
        <translation>Ez a feltétel még függőben van: a Feltétel hozzáadása ablak Mégse gombja elveti.</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the new conditions are still pending.</source>
        <translation>Még nincs mit rajzolni: az új feltételek még függőben vannak.</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>lassabb</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>gyorsabb</translation>
    </message>
    <message>
        <source>The level line&apos;s step a tick: left is slower, right is faster</source>
        <translation>A szintvonal lépése ütemenként: balra lassabb, jobbra gyorsabb</translation>
    </message>
    <message>
        <source>Report window</source>
        <translation>Jelentés ablak</translation>
    </message>
    <message>
        <source>The report comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</source>
        <translation>A jelentés a rajzzal jön: a Tovább &gt;&gt;&gt; megoldja és megmutatja.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>The sweep is paused: Resume moves the level line on</source>
        <translation>A söprés szünetel: a Folytatás továbbviszi a szintvonalat</translation>
    </message>
    <message>
        <source>Pause stops the level line where it is</source>
        <translation>A Szünet megállítja a szintvonalat ott, ahol van</translation>
    </message>
    <message>
        <source>Detail: node %1 of %2</source>
        <translation>Részletesen: %1. csomópont (összesen %2)</translation>
    </message>
    <message>
        <source>Detail: condition %1 of %2</source>
        <translation>Részletesen: %1. feltétel (összesen %2)</translation>
    </message>
    <message>
        <source>Solving and drawing %L1 conditions...</source>
        <translation>%L1 feltétel megoldása és rajzolása...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Print the picture (%1)</source>
        <translation>A kép nyomtatása (%1)</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Kivetítés</translation>
    </message>
    <message>
        <source>Draw and solve the problem</source>
        <translation>A feladat rajza és megoldása</translation>
    </message>
    <message>
        <source>Add conditions</source>
        <translation>Feltételek hozzáadása</translation>
    </message>
    <message>
        <source>Change the selected condition</source>
        <translation>A kijelölt feltétel módosítása</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Remove the selected condition</source>
        <translation>A kijelölt feltétel törlése</translation>
    </message>
    <message>
        <source>Load a condition file or a problem (LP, MPS)</source>
        <translation>Feltételfájl vagy feladat (LP, MPS) betöltése</translation>
    </message>
    <message>
        <source>Save the conditions, or the problem as LP or MPS</source>
        <translation>A feltételek mentése, vagy a feladaté LP vagy MPS fájlba</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Újrarajzolás</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Vissza a listához</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Kilépés a programból</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 beolvasása...</translation>
    </message>
    <message>
        <source>The picture comes with the drawing: Next &gt;&gt;&gt; solves and shows it.</source>
        <translation>A kép a rajzzal jön: a Tovább &gt;&gt;&gt; megoldja és megmutatja.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Legutóbbiak</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Példák</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Men&amp;tés</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Kép mentése...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Ú&amp;j...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Módosít...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Töröl</translation>
    </message>
    <message>
        <source>Delete a&amp;ll</source>
        <translation>Mindet tö&amp;röl</translation>
    </message>
    <message>
        <source>&amp;Copy report</source>
        <translation>Jelentés má&amp;solása</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About Tesselo</source>
        <translation>A Tesselo &amp;névjegye</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>névtelen</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Még nincs fájl</translation>
    </message>
    <message>
        <source>About Tesselo</source>
        <translation>A Tesselo névjegye</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tesselo %1&lt;/h3&gt;&lt;p&gt;Solves two-variable linear programs by the graphical method and shows the method at work: the feasible region cut condition by condition, the level line swept to the optimum, the report in exact fractions.&lt;/p&gt;&lt;p&gt;Every answer is decided in exact arithmetic.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tesselo %1&lt;/h3&gt;&lt;p&gt;Kétváltozós lineáris programokat old meg grafikus módszerrel, és munka közben mutatja a módszert: a lehetséges tartományt feltételről feltételre vágja, a szintvonalat az optimumig tolja, a jelentést pontos törtekben írja.&lt;/p&gt;&lt;p&gt;Minden választ pontos aritmetika dönt el.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Conditions of the problem</source>
        <translation>A feladat feltételei</translation>
    </message>
    <message>
        <source>Maximise or minimise the target</source>
        <translation>A célfüggvény maximalizálása vagy minimalizálása</translation>
    </message>
    <message>
        <source>c1, the target&apos;s coefficient of x1</source>
        <translation>c1, a célfüggvény x1 együtthatója</translation>
    </message>
    <message>
        <source>c2, the target&apos;s coefficient of x2</source>
        <translation>c2, a célfüggvény x2 együtthatója</translation>
    </message>
    <message>
        <source>Picture of the graphical method</source>
        <translation>A grafikus módszer képe</translation>
    </message>
    <message>
        <source>Pace of the sweep</source>
        <translation>A söprés üteme</translation>
    </message>
    <message>
        <source>Step of the level line</source>
        <translation>A szintvonal lépése</translation>
    </message>
    <message>
        <source>Work under way</source>
        <translation>Folyamatban lévő munka</translation>
    </message>
    <message>
        <source>What if: change c1, c2 or a right-hand side</source>
        <translation>Mi lenne, ha: c1, c2 vagy egy jobb oldal módosítása</translation>
    </message>
    <message>
        <source>Show: the picture&apos;s extras</source>
        <translation>Mutat: a kép kiegészítői</translation>
    </message>
    <message>
        <source>Whole numbers only</source>
        <translation>Csak egész számok</translation>
    </message>
    <message>
        <source>Stop at every condition</source>
        <translation>Megállás minden feltételnél</translation>
    </message>
    <message>
        <source>What if: c1, the target&apos;s coefficient of x1</source>
        <translation>Mi lenne, ha: c1, a célfüggvény x1 együtthatója</translation>
    </message>
    <message>
        <source>What if: c2, the target&apos;s coefficient of x2</source>
        <translation>Mi lenne, ha: c2, a célfüggvény x2 együtthatója</translation>
    </message>
    <message>
        <source>What if: the number of the condition that moves</source>
        <translation>Mi lenne, ha: a mozgó feltétel sorszáma</translation>
    </message>
    <message>
        <source>What if: that condition&apos;s right-hand side</source>
        <translation>Mi lenne, ha: annak a feltételnek a jobb oldala</translation>
    </message>
    <message>
        <source>Report of the solution</source>
        <translation>A megoldás jelentése</translation>
    </message>
    <message>
        <source>Vertices of the region and the target&apos;s values</source>
        <translation>A tartomány csúcsai és a célfüggvény értékei</translation>
    </message>
    <message>
        <source>Sensitivity of the conditions</source>
        <translation>A feltételek érzékenysége</translation>
    </message>
    <message>
        <source>sweep: %1 s</source>
        <translation>söprés: %1 mp</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 mentése...</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Ábra &amp;másolása</translation>
    </message>
    <message>
        <source>&amp;Fit picture</source>
        <translation>&amp;Egész ábra</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Kicsinyítés</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <source>Next condition</source>
        <translation>Következő feltétel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Cut the region with the next condition and stop again</source>
        <translation>A tartomány elvágása a következő feltétellel, majd újabb megállás</translation>
    </message>
    <message>
        <source>Draw the rest without stopping</source>
        <translation>A többi megrajzolása megállás nélkül</translation>
    </message>
    <message>
        <source>Tesselo conditions</source>
        <translation>Tesselo-feltételek</translation>
    </message>
    <message>
        <source>Conditions and problems</source>
        <translation>Feltételek és feladatok</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>A(z) %1 már létezik.
Lecseréli?</translation>
    </message>
    <message>
        <source>The conditions have changed since they were loaded or saved.</source>
        <translation>A feltételek megváltoztak a betöltésük vagy mentésük óta.</translation>
    </message>
    <message>
        <source>Do you want to save them before Tesselo ends?</source>
        <translation>Menti őket, mielőtt a Tesselo kilép?</translation>
    </message>
    <message>
        <source>Do you want to save them before another file replaces them?</source>
        <translation>Menti őket, mielőtt egy másik fájl a helyükre kerül?</translation>
    </message>
    <message>
        <source>Drop the %1 new conditions?</source>
        <translation>Elveti a(z) %1 új feltételt?</translation>
    </message>
    <message>
        <source>They are not in the list yet, and undo cannot bring them back. Ok commits them.</source>
        <translation>Még nincsenek a listában, és a visszavonás sem hozza vissza őket. A Rendben rögzíti őket.</translation>
    </message>
    <message>
        <source>Drop them</source>
        <translation>Elveti őket</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Megtartja őket</translation>
    </message>
    <message>
        <source>New conditions wait in the Add Condition window, not yet committed: %1.</source>
        <translation>Új feltételek várnak a Feltétel hozzáadása ablakban, még nincsenek rögzítve: %1.</translation>
    </message>
    <message>
        <source>Commit them and draw all, or draw without them?</source>
        <translation>Rögzíti és mindet megrajzolja, vagy nélkülük rajzol?</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Rögzít</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Kihagyja</translation>
    </message>
    <message>
        <source>Next node</source>
        <translation>Következő csomópont</translation>
    </message>
    <message>
        <source>Drop the new condition?</source>
        <translation>Elveti az új feltételt?</translation>
    </message>
</context>
<context>
    <name>TReportWindow</name>
    <message>
        <source>Result and report</source>
        <translation>Eredmény és jelentés</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Vágólapra</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Mentés...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezár</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Jelentés mentése</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Csúcsok</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenység</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Levezetés</translation>
    </message>
    <message>
        <source>report.txt</source>
        <translation>jelentes.txt</translation>
    </message>
    <message>
        <source>Parts of the report</source>
        <translation>A jelentés részei</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>A jelentés bezárása</translation>
    </message>
</context>
<context>
    <name>TSensitivityPart</name>
    <message>
        <source>condition</source>
        <translation>feltétel</translation>
    </message>
    <message>
        <source>slack</source>
        <translation>eltérés</translation>
    </message>
    <message>
        <source>binding</source>
        <translation>éles</translation>
    </message>
    <message>
        <source>shadow price</source>
        <translation>árnyékár</translation>
    </message>
    <message>
        <source>rhs range</source>
        <translation>jobb oldal tartománya</translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1 (degenerate: a shadow price may differ up and down)</source>
        <translation>Érzékenységvizsgálat a(z) %1 csúcsban (degenerált: egy árnyékár felfelé és lefelé eltérhet)</translation>
    </message>
    <message>
        <source>Sensitivity at the vertex %1</source>
        <translation>Érzékenységvizsgálat a(z) %1 csúcsban</translation>
    </message>
    <message>
        <source>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of x1: %4; of x2: %5</source>
        <translation>c1 tartománya (c2 rögzített): %1
c2 tartománya (c1 rögzített): %2
c1 : c2, amelynél a csúcs optimális marad: %3
x1 redukált költsége: %4; x2-é: %5</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenységvizsgálat</translation>
    </message>
    <message>
        <source>c1 range (c2 fixed): %1
c2 range (c1 fixed): %2
c1 : c2 keeping the vertex optimal: %3
reduced cost of %4: %5; of %6: %7</source>
        <translation>c1 tartománya (c2 rögzített): %1
c2 tartománya (c1 rögzített): %2
c1 : c2, amelynél a csúcs optimális marad: %3
%4 redukált költsége: %5; %6 redukált költsége: %7</translation>
    </message>
    <message>
        <source> - one end of the optimal edge: the other end&apos;s sensitivity differs</source>
        <translation> – az optimális él egyik vége: a másik vég érzékenysége eltér</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Type %1</source>
        <translation>Beírható: %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 és %2 közötti egész szám</translation>
    </message>
    <message>
        <source>Only %1 fits here</source>
        <translation>Ide csak %1 írható</translation>
    </message>
</context>
<context>
    <name>TTeacherPart</name>
    <message>
        <source>&amp;Check an answer:</source>
        <translation>Válasz &amp;ellenőrzése:</translation>
    </message>
    <message>
        <source>x1=2, x2=6  or  (2, 6), z=36  or  infeasible</source>
        <translation>x1=2, x2=6  vagy  (2, 6), z=36  vagy  nincs megoldás</translation>
    </message>
    <message>
        <source>Claimed answer</source>
        <translation>A megadott válasz</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Kidolgozott megoldás</translation>
    </message>
    <message>
        <source>The worked solution&apos;s numbers would need more than 127 bits.</source>
        <translation>A kidolgozott megoldás számaihoz 127 bitnél több kellene.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Helyes: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Hibás: %1</translation>
    </message>
    <message>
        <source>The numbers would need more than 127 bits.</source>
        <translation>A számokhoz 127 bitnél több kellene.</translation>
    </message>
</context>
<context>
    <name>TTextSize</name>
    <message>
        <source>Lar&amp;ger text</source>
        <translation>Na&amp;gyobb betű</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Ki&amp;sebb betű</translation>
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
        <translation>&amp;jobb oldal:</translation>
    </message>
    <message>
        <source>The number of the condition whose right-hand side moves</source>
        <translation>Annak a feltételnek a száma, amelynek a jobb oldala változik</translation>
    </message>
</context>
<context>
    <name>Tex</name>
    <message>
        <source>The problem</source>
        <translation>A feladat</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>%1: not a whole number: %2</source>
        <translation>%1: nem egész szám: %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3 to %4)</source>
        <translation>%1: a(z) %2 a megengedett tartományon kívül esik (%3 és %4 között)</translation>
    </message>
    <message>
        <source>--step: not a step in hundredths from 0.01 to 2.00: %1</source>
        <translation>--step: nem 0.01 és 2.00 közötti, századokban megadott lépés: %1</translation>
    </message>
    <message>
        <source>--step: %1 is out of range (0.01 to 2.00)</source>
        <translation>--step: a(z) %1 a megengedett tartományon kívül esik (0.01 és 2.00 között)</translation>
    </message>
    <message>
        <source>--size: expected WxH: %1</source>
        <translation>--size: WxH alakot vártam: %1</translation>
    </message>
    <message>
        <source>--lang: not en or hu: %1</source>
        <translation>--lang: nem en vagy hu: %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>ismeretlen kapcsoló: %1</translation>
    </message>
    <message>
        <source>%1: a value is missing</source>
        <translation>%1: hiányzik az érték</translation>
    </message>
    <message>
        <source>--example: an example takes the place of a file: %1</source>
        <translation>--example: a példa a fájl helyére lép: %1</translation>
    </message>
    <message>
        <source>--example: no example named %1 in %2 (--list-examples lists them)</source>
        <translation>--example: nincs %1 nevű példa itt: %2 (a --list-examples felsorolja őket)</translation>
    </message>
    <message>
        <source>no condition file given</source>
        <translation>nincs megadva feltételfájl</translation>
    </message>
    <message>
        <source>more than one condition file: %1</source>
        <translation>egynél több feltételfájl: %1</translation>
    </message>
    <message>
        <source>a picture of %1x%2 is too small to draw in (it needs more than 20 pixels each way)</source>
        <translation>egy %1x%2 méretű kép túl kicsi a rajzoláshoz (mindkét irányban 20-nál több képpont kell)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>elfogyott a memória</translation>
    </message>
    <message>
        <source>--steps-dir: not a folder: %1</source>
        <translation>--steps-dir: nem mappa: %1</translation>
    </message>
    <message>
        <source>%1: no condition to draw</source>
        <translation>%1: nincs megrajzolható feltétel</translation>
    </message>
    <message>
        <source>%1: %2 needs a denominator above %3</source>
        <translation>%1: %2 nevezője nagyobb volna, mint %3</translation>
    </message>
    <message>
        <source>%1: not a whole number, a decimal or a fraction: %2</source>
        <translation>%1: nem egész szám, tizedes tört vagy tört: %2</translation>
    </message>
    <message>
        <source>--hide: not numbers, lines, optimum or legend: %1</source>
        <translation>--hide: nem numbers, lines, optimum vagy legend: %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>a(z) %1 és a(z) %2 nem adható meg együtt</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>a(z) %1 többször van megadva</translation>
    </message>
    <message>
        <source>Maximize the target (the default).</source>
        <translation>A célfüggvény maximalizálása (alapértelmezés).</translation>
    </message>
    <message>
        <source>Minimize the target.</source>
        <translation>A célfüggvény minimalizálása.</translation>
    </message>
    <message>
        <source>The picture&apos;s size in pixels, 1 to 8000 each way (default 418x282).</source>
        <translation>A kép mérete képpontban, mindkét irányban 1 és 8000 között (alapértelmezés: 418x282).</translation>
    </message>
    <message>
        <source>The sweep&apos;s step, 0.01 to 2.00 pixels per tick (default 1.00).</source>
        <translation>A szintvonal lépése, ütemenként 0.01 és 2.00 képpont között (alapértelmezés: 1.00).</translation>
    </message>
    <message>
        <source>Whole numbers only: also find the integer optimum, its hull and the branch-and-bound tree.</source>
        <translation>Csak egész számok: az egészértékű optimum, a burok és a korlátozás és szétválasztás fája is.</translation>
    </message>
    <message>
        <source>Pause at every condition, as the window&apos;s detail mode does.</source>
        <translation>Megállás minden feltételnél, ahogy az ablak részletes módja teszi.</translation>
    </message>
    <message>
        <source>Save the final picture as an SVG file (lines and text kept as such), at --size.</source>
        <translation>A végső kép mentése SVG-fájlba (a vonalak és a szöveg megmaradnak), --size méretben.</translation>
    </message>
    <message>
        <source>Save the final picture as a one-page PDF file (lines and text kept as such), at --size.</source>
        <translation>A végső kép mentése egyoldalas PDF-fájlba (a vonalak és a szöveg megmaradnak), --size méretben.</translation>
    </message>
    <message>
        <source>Save the picture at each detail pause as DIR/step-N.png.</source>
        <translation>A kép mentése minden részletes megállásnál DIR/step-N.png néven.</translation>
    </message>
    <message>
        <source>Leave extras out of the picture: numbers, lines, optimum, legend (comma-separated).</source>
        <translation>Kiegészítők elhagyása a képről: numbers, lines, optimum, legend (vesszővel elválasztva).</translation>
    </message>
    <message>
        <source>Leave all extras out of the picture.</source>
        <translation>Minden kiegészítő elhagyása a képről.</translation>
    </message>
    <message>
        <source>Text and lines twice as large, for a projector or a handout.</source>
        <translation>Kétszer akkora szöveg és vonalak, kivetítőhöz vagy kiosztott anyaghoz.</translation>
    </message>
    <message>
        <source>Print the exact result as JSON in place of the report.</source>
        <translation>A pontos eredmény kiírása JSON-ként a jelentés helyett.</translation>
    </message>
    <message>
        <source>Print the sensitivity (slacks, shadow prices, ranges) after the report.</source>
        <translation>Az érzékenységvizsgálat (eltérések, árnyékárak, tartományok) kiírása a jelentés után.</translation>
    </message>
    <message>
        <source>Write the problem as solved to an LP file.</source>
        <translation>A megoldott feladat kiírása LP-fájlba.</translation>
    </message>
    <message>
        <source>Write the problem as solved to a free MPS file.</source>
        <translation>A megoldott feladat kiírása szabad formátumú MPS-fájlba.</translation>
    </message>
    <message>
        <source>Solve one of the examples shipped with Tesselo in place of FILE (&quot;list&quot; lists them).</source>
        <translation>A Tesselóval érkező példák egyikének megoldása a FILE helyett (a &quot;list&quot; felsorolja őket).</translation>
    </message>
    <message>
        <source>The language of the report and the messages: en (English) or hu (Magyar); without it the locale&apos;s (LC_ALL, LC_MESSAGES, LANG): hu for a Hungarian one, else en.</source>
        <translation>A jelentés és az üzenetek nyelve: en (angol) vagy hu (magyar); nélküle a területi beállításé (LC_ALL, LC_MESSAGES, LANG): magyarnál hu, egyébként en.</translation>
    </message>
    <message>
        <source>List the examples&apos; names and descriptions.</source>
        <translation>A példák nevének és leírásának felsorolása.</translation>
    </message>
    <message>
        <source>Exit with 3 when the problem has no feasible point and 4 when its target is unbounded (with --integer: the whole-number problem&apos;s), instead of 0.</source>
        <translation>Kilépés 3-mal, ha a feladatnak nincs lehetséges pontja, és 4-gyel, ha a célfüggvénye nem korlátos (--integer mellett az egészértékű feladaté), 0 helyett.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Ennek a súgónak a kiírása, majd kilépés.</translation>
    </message>
    <message>
        <source>Print the version, copyright and licence and exit.</source>
        <translation>A verzió, a szerzői jog és a licenc kiírása, majd kilépés.</translation>
    </message>
    <message>
        <source>the worked solution&apos;s numbers would need more than 127 bits</source>
        <translation>a kidolgozott megoldás számaihoz 127 bitnél több kellene</translation>
    </message>
    <message>
        <source>--check: the numbers would need more than 127 bits</source>
        <translation>--check: a számokhoz 127 bitnél több kellene</translation>
    </message>
    <message>
        <source>no temporary folder for pdflatex</source>
        <translation>nincs ideiglenes mappa a pdflatex számára</translation>
    </message>
    <message>
        <source>cannot write pdflatex&apos;s input</source>
        <translation>a pdflatex bemenete nem írható</translation>
    </message>
    <message>
        <source>pdflatex failed: %1</source>
        <translation>a pdflatex hibát jelzett: %1</translation>
    </message>
    <message>
        <source>pdflatex wrote no PDF</source>
        <translation>a pdflatex nem készített PDF-et</translation>
    </message>
    <message>
        <source>--seed: not a whole number from 0: %1</source>
        <translation>--seed: nem 0-nál nem kisebb egész szám: %1</translation>
    </message>
    <message>
        <source>--format: not lp, mps, freemps, fixedmps or tsc: %1</source>
        <translation>--format: nem lp, mps, freemps, fixedmps vagy tsc: %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both write to standard output</source>
        <translation>a(z) %1 és a(z) %2 nem írhat egyszerre a szabványos kimenetre</translation>
    </message>
    <message>
        <source>removed %1, left by a save that did not end</source>
        <translation>a(z) %1 törölve: egy félbeszakadt mentés hagyta hátra</translation>
    </message>
    <message>
        <source>Solves a two-variable linear program by the graphical method and prints the report.
FILE is a condition file (.tsc) or a whole problem (.lp or .mps); - reads standard input.</source>
        <translation>Kétváltozós lineáris programot old meg grafikus módszerrel, és kiírja a jelentést.
A FILE feltételfájl (.tsc) vagy teljes feladat (.lp vagy .mps); a - a szabványos bemenetet olvassa.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the problem was solved (whatever its answer), 1 when a file or a
picture could not be read or written, 2 for a usage error. With --status-exit, 3 when the
problem has no feasible point and 4 when its target is unbounded. With --check, 0 when
the claim is right and 1 when it is wrong.
</source>
        <translation>Kilépési kód: 0, ha a feladat megoldódott (bármi a válasza), 1, ha egy fájl vagy kép nem
volt olvasható vagy írható, 2 hibás használatnál. A --status-exit mellett 3, ha a
feladatnak nincs lehetséges pontja, és 4, ha a célfüggvénye nem korlátos. A --check
mellett 0, ha az állítás helyes, és 1, ha hibás.
</translation>
    </message>
    <message>
        <source>Read FILE as lp, mps (free or fixed), freemps, fixedmps or tsc, whatever its name; without it by its ending, or by what it holds when the ending says nothing.</source>
        <translation>A FILE beolvasása lp, mps (szabad vagy kötött), freemps, fixedmps vagy tsc formátumként, bármi a neve; nélküle a végződése szerint, vagy a tartalma szerint, ha a végződés nem árul el semmit.</translation>
    </message>
    <message>
        <source>Print no report (the exit status and the files written say what happened).</source>
        <translation>Nincs jelentés (a kilépési kód és a kiírt fájlok mondják meg, mi történt).</translation>
    </message>
    <message>
        <source>Save the final picture as a PNG file (- writes it to standard output, and the report then goes to standard error; so do --svg, --pdf, --write-lp and --write-mps).</source>
        <translation>A végső kép mentése PNG-fájlba (a - a szabványos kimenetre írja, a jelentés ekkor a szabványos hibakimenetre kerül; ugyanígy a --svg, --pdf, --write-lp és --write-mps).</translation>
    </message>
    <message>
        <source>Write the worked solution to FILE: Markdown for .md, LaTeX for .tex, plain text otherwise (- for standard output); with --ranges it says the sensitivity too.</source>
        <translation>A kidolgozott megoldás kiírása a FILE-ba: .md esetén Markdown, .tex esetén LaTeX, egyébként sima szöveg (a - a szabványos kimenet); a --ranges mellett az érzékenységvizsgálattal együtt.</translation>
    </message>
    <message>
        <source>Write the picture as TikZ/pgfplots code for a LaTeX document.</source>
        <translation>A kép kiírása TikZ/pgfplots kódként LaTeX-dokumentumhoz.</translation>
    </message>
    <message>
        <source>Write a handout: a LaTeX document with the problem, its picture and the worked solution.</source>
        <translation>Kiosztható anyag írása: LaTeX-dokumentum a feladattal, a képével és a kidolgozott megoldással.</translation>
    </message>
    <message>
        <source>Check a claimed answer (&quot;x1=2, x2=6&quot;, &quot;(2, 6), z=36&quot;, &quot;infeasible&quot;, &quot;unbounded&quot;): exit 0 when right, 1 when wrong, and why.</source>
        <translation>Egy állított válasz ellenőrzése (&quot;x1=2, x2=6&quot;, &quot;(2, 6), z=36&quot;, &quot;infeasible&quot;, &quot;unbounded&quot;): kilépés 0-val, ha helyes, 1-gyel, ha hibás, és hogy miért.</translation>
    </message>
    <message>
        <source>Make N fresh exercises (1 to 200) in place of FILE: a sheet and its key as LaTeX and PDF, and each problem as an LP file, in --exercises-dir.</source>
        <translation>N új feladat készítése (1 és 200 között) a FILE helyett: feladatlap és megoldókulcs LaTeX- és PDF-formában, és minden feladat LP-fájlként, a --exercises-dir mappában.</translation>
    </message>
    <message>
        <source>The exercises&apos; seed (0 to 9223372036854775807, default 1): the same seed gives the same files.</source>
        <translation>A feladatok véletlenmagja (0 és 9223372036854775807 között, alapértelmezés: 1): ugyanaz a mag ugyanazokat a fájlokat adja.</translation>
    </message>
    <message>
        <source>What the exercises hold (comma-separated): max, min; le, ge, eq; unique, degenerate, edge, unbounded, infeasible, integer (default max,min,le,ge,unique).</source>
        <translation>Mit tartalmazzanak a feladatok (vesszővel elválasztva): max, min; le, ge, eq; unique, degenerate, edge, unbounded, infeasible, integer (alapértelmezés: max,min,le,ge,unique).</translation>
    </message>
    <message>
        <source>The folder for the exercises&apos; files (default: the current folder).</source>
        <translation>A feladatok fájljainak mappája (alapértelmezés: az aktuális mappa).</translation>
    </message>
    <message>
        <source>The problem: a .tsc, .lp or .mps file.</source>
        <translation>A feladat: .tsc, .lp vagy .mps fájl.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficient of x1: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</source>
        <translation>A célfüggvény x1 együtthatója: egész szám, tizedes tört vagy tört, például 3/2. A c1 és c2 közös nevezőjével (legfeljebb 1000000000) mindkét számláló -1000000 és 1000000 közé esik.</translation>
    </message>
    <message>
        <source>The target&apos;s coefficient of x2: a whole number, a decimal or a fraction such as 3/2. Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie between -1000000 and 1000000.</source>
        <translation>A célfüggvény x2 együtthatója: egész szám, tizedes tört vagy tört, például 3/2. A c1 és c2 közös nevezőjével (legfeljebb 1000000000) mindkét számláló -1000000 és 1000000 közé esik.</translation>
    </message>
    <message>
        <source>Solve by the simplex method too: the standard form, each pivot&apos;s tableau, the entering and leaving variables and the ratio test (Phase I first when the origin is not feasible).</source>
        <translation>Megoldás szimplex módszerrel is: a standard alak, minden báziscsere táblája, a belépő és a kilépő változó és a hányadosteszt (előbb I. fázis, ha az origó nem lehetséges megoldás).</translation>
    </message>
    <message>
        <source>With --simplex: Bland&apos;s rule (the lowest improving variable enters) in place of Dantzig&apos;s.</source>
        <translation>A --simplex mellett: Bland szabálya (a legkisebb indexű javító változó lép be) Dantzigé helyett.</translation>
    </message>
    <message>
        <source>With --simplex: each stop as a dictionary in place of a tableau.</source>
        <translation>A --simplex mellett: minden megállás szótárként, tábla helyett.</translation>
    </message>
    <message>
        <source>Solve by the dual simplex method (a Min with c1, c2 &gt;= 0, or a Max with both &lt;= 0).</source>
        <translation>Megoldás duál szimplex módszerrel (Min, ha c1, c2 &gt;= 0, vagy Max, ha mindkettő &lt;= 0).</translation>
    </message>
    <message>
        <source>The dual problem, its optimum (the shadow prices), complementary slackness and the optimality cone.</source>
        <translation>A duális feladat, az optimuma (az árnyékárak), a komplementaritás és az optimalitási kúp.</translation>
    </message>
    <message>
        <source>Gomory&apos;s fractional cuts from the optimal tableau until the LP optimum is whole.</source>
        <translation>Gomory-féle törtvágások az optimális táblából, amíg az LP-optimum egész nem lesz.</translation>
    </message>
    <message>
        <source>Only this variable (x1 or x2) in whole numbers: branch and bound on it.</source>
        <translation>Csak ez a változó (x1 vagy x2) egész: korlátozás és szétválasztás rá.</translation>
    </message>
    <message>
        <source>no fonts are installed: the picture&apos;s letters will be empty boxes (Debian: fonts-liberation)</source>
        <translation>nincs telepített betűkészlet: a kép betűi üres négyzetek lesznek (Debian: fonts-liberation)</translation>
    </message>
    <message>
        <source>The optimal value as c1 (or c2, or with rhs:N:LO:HI condition N&apos;s right-hand side) runs from LO to HI: breakpoints and optimal vertices (or bases).</source>
        <translation>Az optimális érték, miközben c1 (vagy c2, vagy rhs:N:LO:HI alakban az N. feltétel jobb oldala) LO-tól HI-ig fut: töréspontok és optimális csúcsok (vagy bázisok).</translation>
    </message>
    <message>
        <source>pdflatex is not installed (Debian: texlive-latex-base, texlive-latex-recommended, texlive-pictures, lmodern); the LaTeX files are written</source>
        <translation>a pdflatex nincs telepítve (Debian: texlive-latex-base, texlive-latex-recommended, texlive-pictures, lmodern); a LaTeX-fájlok elkészültek</translation>
    </message>
</context>
<context>
    <name>Typed</name>
    <message>
        <source>expected a relation &lt;=, &gt;= or =</source>
        <translation>relációt vártam: &lt;=, &gt;= vagy =</translation>
    </message>
    <message>
        <source>expected x1 or x2</source>
        <translation>x1-et vagy x2-t vártam</translation>
    </message>
    <message>
        <source>use a point as the decimal separator</source>
        <translation>a tizedesjel pont legyen</translation>
    </message>
    <message>
        <source>too many digits (at most 19 between the first and last that is not 0)</source>
        <translation>túl sok számjegy (az első és az utolsó nem 0 számjegy között legfeljebb 19)</translation>
    </message>
    <message>
        <source>exponent out of range</source>
        <translation>a kitevő a megengedett tartományon kívül esik</translation>
    </message>
    <message>
        <source>expected a number, x1 or x2</source>
        <translation>számot, x1-et vagy x2-t vártam</translation>
    </message>
    <message>
        <source>x1 appears twice on this side</source>
        <translation>x1 kétszer szerepel ezen az oldalon</translation>
    </message>
    <message>
        <source>x2 appears twice on this side</source>
        <translation>x2 kétszer szerepel ezen az oldalon</translation>
    </message>
    <message>
        <source>only one number without x1 or x2 on each side</source>
        <translation>oldalanként csak egy x1 és x2 nélküli szám lehet</translation>
    </message>
    <message>
        <source>only one relation in a condition</source>
        <translation>egy feltételben csak egy reláció lehet</translation>
    </message>
    <message>
        <source>strict &lt; and &gt; are not conditions; use &lt;= or &gt;=</source>
        <translation>a szigorú &lt; és &gt; nem feltétel; a &lt;= vagy &gt;= jelet használja</translation>
    </message>
    <message>
        <source>unexpected text after the condition</source>
        <translation>váratlan szöveg a feltétel után</translation>
    </message>
    <message>
        <source>expected a condition such as 3x1 + 2x2 &lt;= 18</source>
        <translation>feltételt vártam, például 3x1 + 2x2 &lt;= 18</translation>
    </message>
    <message>
        <source>a condition needs x1 or x2</source>
        <translation>a feltételben szerepeljen x1 vagy x2</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>a szám a megengedett tartományon kívül esik</translation>
    </message>
    <message>
        <source>value does not fit in 32 bits</source>
        <translation>az érték nem fér el 32 biten</translation>
    </message>
    <message>
        <source>both coefficients are 0</source>
        <translation>mindkét együttható 0</translation>
    </message>
    <message>
        <source>denominator out of range (at most 1000000)</source>
        <translation>a nevező túl nagy (legfeljebb 1000000)</translation>
    </message>
    <message>
        <source>expected a whole denominator</source>
        <translation>egész nevező kell</translation>
    </message>
    <message>
        <source>a denominator of 0</source>
        <translation>a nevező 0</translation>
    </message>
</context>
<context>
    <name>WhatIf</name>
    <message>
        <source>no feasible point</source>
        <translation>nincs lehetséges pont</translation>
    </message>
    <message>
        <source>the target falls without bound</source>
        <translation>a célfüggvény korlátlanul csökken</translation>
    </message>
    <message>
        <source>the target grows without bound</source>
        <translation>a célfüggvény korlátlanul nő</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>optimal vertex changed: %1 -&gt; %2</source>
        <translation>az optimális csúcs megváltozott: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no optimum: %1</source>
        <translation>nincs optimum: %1</translation>
    </message>
    <message>
        <source>optimal vertex %1, z = %2</source>
        <translation>optimális csúcs %1, z = %2</translation>
    </message>
</context>
<context>
    <name>Worked</name>
    <message>
        <source>a worked solution is written for up to %1 conditions; this problem has %2</source>
        <translation>kidolgozott megoldás legfeljebb %1 feltételhez készül; ebben a feladatban %2 van</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Kidolgozott megoldás</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Válasz: %1.</translation>
    </message>
    <message>
        <source>the %1 axis %2</source>
        <translation>a(z) %1 tengely (%2)</translation>
    </message>
    <message>
        <source>line (%1) %2</source>
        <translation>a(z) (%1) egyenes (%2)</translation>
    </message>
    <message>
        <source>1. The conditions&apos; lines and the sides they keep</source>
        <translation>1. A feltételek egyenesei és a megtartott oldalak</translation>
    </message>
    <message>
        <source>%1 and %2 keep the first quadrant.</source>
        <translation>%1 és %2 az első síknegyedet tartja meg.</translation>
    </message>
    <message>
        <source>it names no line, since both coefficients are 0.</source>
        <translation>nem ad egyenest, mert mindkét együttható 0.</translation>
    </message>
    <message>
        <source>the line %1 passes through the origin %2 and %3.</source>
        <translation>a(z) %1 egyenes átmegy az origón, %2, és a(z) %3 ponton.</translation>
    </message>
    <message>
        <source>the line %1 meets the %2 axis at %3 and runs parallel to the %4 axis, so it has no %4 intercept.</source>
        <translation>a(z) %1 egyenes a(z) %2 tengelyt a(z) %3 pontban metszi, és párhuzamos a(z) %4 tengellyel, így a(z) %4 tengelyt nem metszi.</translation>
    </message>
    <message>
        <source>the line %1 meets the %2 axis at %3 and the %4 axis at %5.</source>
        <translation>a(z) %1 egyenes a(z) %2 tengelyt a(z) %3, a(z) %4 tengelyt a(z) %5 pontban metszi.</translation>
    </message>
    <message>
        <source>%1 holds everywhere: it cuts nothing.</source>
        <translation>%1 mindenhol teljesül: semmit sem vág le.</translation>
    </message>
    <message>
        <source>%1 holds nowhere: no point satisfies it.</source>
        <translation>%1 sehol sem teljesül: egyetlen pont sem elégíti ki.</translation>
    </message>
    <message>
        <source>Only the points of the line itself are kept.</source>
        <translation>Csak az egyenes pontjai maradnak meg.</translation>
    </message>
    <message>
        <source>above the line</source>
        <translation>az egyenes felett</translation>
    </message>
    <message>
        <source>below the line</source>
        <translation>az egyenes alatt</translation>
    </message>
    <message>
        <source>right of the line</source>
        <translation>az egyenestől jobbra</translation>
    </message>
    <message>
        <source>left of the line</source>
        <translation>az egyenestől balra</translation>
    </message>
    <message>
        <source>Test point %1: %2 holds, so the side with %1 is kept (%3).</source>
        <translation>Próbapont %1: %2 teljesül, tehát a(z) %1 pontot tartalmazó oldal marad meg (%3).</translation>
    </message>
    <message>
        <source>Test point %1: %2 fails, so the side away from %1 is kept (%3).</source>
        <translation>Próbapont %1: %2 nem teljesül, tehát a(z) %1 ponttal átellenes oldal marad meg (%3).</translation>
    </message>
    <message>
        <source>No point lies on every kept side: the feasible region is empty.</source>
        <translation>Egyetlen pont sincs minden megtartott oldalon: a lehetséges megoldások halmaza üres.</translation>
    </message>
    <message>
        <source>The kept sides meet in a single point, %1: the feasible region is that point.</source>
        <translation>A megtartott oldalak egyetlen pontban, %1, találkoznak: a lehetséges megoldások halmaza ez a pont.</translation>
    </message>
    <message>
        <source>The kept sides leave a segment from %1 to %2: the feasible region.</source>
        <translation>A megtartott oldalak egy szakaszt hagynak %1 és %2 között: ez a lehetséges megoldások halmaza.</translation>
    </message>
    <message>
        <source>The kept sides leave a bounded polygon of %1 vertices: the feasible region.</source>
        <translation>A megtartott oldalak egy %1 csúcsú korlátos sokszöget hagynak: ez a lehetséges megoldások halmaza.</translation>
    </message>
    <message>
        <source>Condition %1 alone leaves no point with %2.</source>
        <translation>A(z) %1 feltétel egymagában sem hagy pontot, ahol %2.</translation>
    </message>
    <message>
        <source>Conditions %1 and %2 alone already leave no point in common in the first quadrant.</source>
        <translation>Már a(z) %1 és a(z) %2 feltételnek sincs közös pontja az első síknegyedben.</translation>
    </message>
    <message>
        <source>No two conditions alone exclude each other; all of them together leave no point.</source>
        <translation>Semelyik két feltétel nem zárja ki egymást; együtt azonban egyetlen pontot sem hagynak.</translation>
    </message>
    <message>
        <source>2. The vertices</source>
        <translation>2. A csúcspontok</translation>
    </message>
    <message>
        <source>Vertex %1 = %2 is where %3 meets %4:</source>
        <translation>A(z) %1. csúcs, %2, %3 és %4 metszéspontja:</translation>
    </message>
    <message>
        <source>3. The target at every vertex</source>
        <translation>3. A célfüggvény értéke a csúcsokban</translation>
    </message>
    <message>
        <source>(optimal)</source>
        <translation>(optimális)</translation>
    </message>
    <message>
        <source>vertex</source>
        <translation>csúcs</translation>
    </message>
    <message>
        <source>smallest</source>
        <translation>legkisebb</translation>
    </message>
    <message>
        <source>largest</source>
        <translation>legnagyobb</translation>
    </message>
    <message>
        <source>Along the ray from vertex %1 in the direction %2, z changes by %3 per step.</source>
        <translation>A(z) %1. csúcsból a(z) %2 irányban induló félegyenes mentén z lépésenként %3 értékkel változik.</translation>
    </message>
    <message>
        <source>4. The optimum</source>
        <translation>4. Az optimum</translation>
    </message>
    <message>
        <source>With no feasible point there is no optimum: the problem is infeasible.</source>
        <translation>Lehetséges megoldás nélkül nincs optimum: a feladatnak nincs megoldása.</translation>
    </message>
    <message>
        <source>The region is unbounded and z decreases without end along one of its rays, so there is no minimum.</source>
        <translation>A tartomány nem korlátos, és z az egyik félegyenese mentén korlátlanul csökken, így nincs minimum.</translation>
    </message>
    <message>
        <source>The region is unbounded and z increases without end along one of its rays, so there is no maximum.</source>
        <translation>A tartomány nem korlátos, és z az egyik félegyenese mentén korlátlanul nő, így nincs maximum.</translation>
    </message>
    <message>
        <source>The %1 value in the table is z = %2, at vertex %3 only.</source>
        <translation>A táblázat %1 értéke z = %2, egyedül a(z) %3. csúcsban.</translation>
    </message>
    <message>
        <source>The region is unbounded, but z does not improve along its rays:</source>
        <translation>A tartomány nem korlátos, de z a félegyenesei mentén nem javul:</translation>
    </message>
    <message>
        <source>On a bounded region the optimum lies at a vertex, so it is this one.</source>
        <translation>Korlátos tartományon az optimum csúcsban van, tehát ez az.</translation>
    </message>
    <message>
        <source>The %1 value in the table is z = %2, at vertex %3, and along the ray from it in the direction %4 z changes by %5: every point of that ray is optimal.</source>
        <translation>A táblázat %1 értéke z = %2, a(z) %3. csúcsban, és az innen a(z) %4 irányban induló félegyenes mentén z változása %5: e félegyenes minden pontja optimális.</translation>
    </message>
    <message>
        <source>The %1 value in the table, z = %2, is reached at vertices %3 and %4 alike: the level line %5 runs along the edge between them, and every point of that edge is optimal.</source>
        <translation>A táblázat %1 értékét, z = %2, a(z) %3. és a(z) %4. csúcs egyaránt felveszi: a(z) %5 szintvonal a köztük lévő él mentén fut, és az él minden pontja optimális.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Érzékenységvizsgálat</translation>
    </message>
    <message>
        <source>At the vertex %1:</source>
        <translation>A(z) %1 csúcsban:</translation>
    </message>
    <message>
        <source>more than two lines pass through it (a degenerate vertex), so a shadow price may differ up and down.</source>
        <translation>kettőnél több egyenes megy át rajta (degenerált csúcs), így egy árnyékár felfelé és lefelé eltérhet.</translation>
    </message>
    <message>
        <source>binding (slack 0).</source>
        <translation>éles (a többlet 0).</translation>
    </message>
    <message>
        <source>not binding, slack %1.</source>
        <translation>nem éles, a többlet %1.</translation>
    </message>
    <message>
        <source>Each unit more on its right-hand side changes z by %1, while the right-hand side stays within %2.</source>
        <translation>Jobb oldalának minden egységnyi növelése z-t %1 értékkel változtatja, amíg a jobb oldal a(z) %2 tartományban marad.</translation>
    </message>
    <message>
        <source>The vertex stays optimal for %1 in %2 (with %3 fixed) and for %3 in %4 (with %1 fixed).</source>
        <translation>A csúcs optimális marad, ha %1 a(z) %2 tartományban van (%3 rögzített), és ha %3 a(z) %4 tartományban van (%1 rögzített).</translation>
    </message>
    <message>
        <source>Whole numbers</source>
        <translation>Egész számok</translation>
    </message>
    <message>
        <source>No point with whole numbers lies in the region.</source>
        <translation>A tartományban nincs egész koordinátájú pont.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no minimum.</source>
        <translation>Egész számokon sincs a célfüggvénynek minimuma.</translation>
    </message>
    <message>
        <source>Over whole numbers too the target has no maximum.</source>
        <translation>Egész számokon sincs a célfüggvénynek maximuma.</translation>
    </message>
    <message>
        <source>In whole numbers the best point is %1, with z = %2, read off the integer hull.</source>
        <translation>Egész számokban a legjobb pont %1, ahol z = %2, az egészértékű burokról leolvasva.</translation>
    </message>
    <message>
        <source>It reaches the LP optimum&apos;s value: the gap is 0.</source>
        <translation>Eléri az LP-optimum értékét: a rés 0.</translation>
    </message>
    <message>
        <source>The LP optimum&apos;s value is z = %1: the integrality gap is %2.</source>
        <translation>Az LP-optimum értéke z = %1: az egészértékűségi rés %2.</translation>
    </message>
    <message>
        <source>infeasible: no point of whole numbers satisfies every condition</source>
        <translation>nincs megoldás: egyetlen egész koordinátájú pont sem teljesít minden feltételt</translation>
    </message>
    <message>
        <source>infeasible: no point satisfies every condition</source>
        <translation>nincs megoldás: egyetlen pont sem teljesít minden feltételt</translation>
    </message>
    <message>
        <source>unbounded: z has no minimum</source>
        <translation>nem korlátos: z-nek nincs minimuma</translation>
    </message>
    <message>
        <source>unbounded: z has no maximum</source>
        <translation>nem korlátos: z-nek nincs maximuma</translation>
    </message>
    <message>
        <source>every point of the ray from %1 in the direction %2, %3</source>
        <translation>a(z) %1 pontból a(z) %2 irányban induló félegyenes minden pontja, %3</translation>
    </message>
    <message>
        <source>every point of the segment from %1 to %2, %3</source>
        <translation>a(z) %1 és %2 közötti szakasz minden pontja, %3</translation>
    </message>
    <message>
        <source>The kept sides leave an unbounded region of %1 vertices: from vertex 0 it runs to infinity in the direction %2, from vertex %4 in the direction %3.</source>
        <translation>A megtartott oldalak egy %1 csúcsú, nem korlátos tartományt hagynak: a 0. csúcsból a(z) %2, a(z) %4. csúcsból a(z) %3 irányban fut a végtelenbe.</translation>
    </message>
</context>
</TS>
