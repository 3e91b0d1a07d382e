#include "ProblemFile.h"
#include "ConditionFile.h"
#include "Fakes.h"
#include "GlpkRun.h"
#include "TempDir.h"
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glpk.h>
#include <gtest/gtest.h>
#include <span>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

constexpr int Ge = RelGreaterEqual, Le = RelLessEqual, Eq = RelEqual;
constexpr TProblemFormat Lp = TProblemFormat::Lp, FreeMps = TProblemFormat::FreeMps,
                         FixedMps = TProblemFormat::FixedMps;
const TProblemFormat AllFormats[] = {Lp, FreeMps, FixedMps};

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// c1 / den, c2 / den.
TTarget Target(int c1, int c2, bool minimize, int den = 1) {
    TTarget t;
    t.C1 = c1;
    t.C2 = c2;
    t.Minimize = minimize;
    t.Den = den;
    return t;
}

std::optional<TRational> R(std::int64_t num, std::int64_t den = 1) {
    return TRational{num, den};
}

TTarget Whole(TTarget t) {
    t.Integer = true;
    return t;
}

// t with one variable alone marked integer (1: x1, 2: x2).
TTarget Alone(TTarget t, std::uint8_t which) {
    t.MarkedAlone = which;
    return t;
}

// t plus the constant num / den.
TTarget Plus(TTarget t, std::int64_t num, std::int64_t den = 1) {
    t.ConstNum = num;
    t.ConstDen = den;
    return t;
}

// An MPS file that says nothing of its sense.
const std::string SenseUnsaid =
    "the file does not say whether to maximize or minimize: minimized, as MPS files are";

TProblem Problem(std::vector<TCondition> conds, TTarget target, std::string name1 = "x1",
                 std::string name2 = "x2", std::string objective = "") {
    TProblem p;
    p.ObjectiveName = std::move(objective);
    p.Conds = std::move(conds);
    p.Target = target;
    p.Name1 = std::move(name1);
    p.Name2 = std::move(name2);
    return p;
}

// GLPK's output must never reach the terminal: everything run inside this scope is checked.
class Silent {
  public:
    Silent() {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
    }
    ~Silent() {
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
    }
};

class ProblemFileTest : public ::testing::Test {
  protected:
    TempDir Dir;
    Silent Quiet;

    std::string Put(const std::string& name, const std::string& text) {
        WriteFile(Dir.File(name), text);
        return Dir.File(name);
    }
    // A file's text, written under its name and read in its format, gives the problem and
    // the notes expected.
    struct TReadCase {
        const char* name;
        TProblemFormat format;
        std::string text;
        TProblem expected;
        std::vector<std::string> notes;
    };
    void ExpectReads(std::span<const TReadCase> cases) {
        for (const TReadCase& k : cases) {
            const TProblemRead read = ReadProblem(Put(k.name, k.text), k.format);
            EXPECT_EQ(read.Problem, k.expected) << k.name;
            EXPECT_EQ(read.Notes, k.notes) << k.name;
        }
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Dir.Path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProblemFileTest, ConditionFileThroughEveryFormatAndBack) {
    // Every relation, signs, a missing term, the extremes of 32 bits, a condition that never
    // holds.
    const std::vector<TCondition> conds = {Cond(3, 2, Le, 18),
                                           Cond(-1, 1, Ge, -2),
                                           Cond(1, -1, Eq, 0),
                                           Cond(0, 7, Le, 7),
                                           Cond(INT_MAX, INT_MIN, Ge, INT_MIN),
                                           Cond(0, 0, Eq, -3),
                                           Cond(1, 0, Le, 4)};
    SaveConditions(conds, Dir.File("plan.tsc"));
    DocumentFixture store;
    ASSERT_TRUE(store.Doc.Load(Dir.File("plan.tsc")).Ok());
    ASSERT_EQ(store.Store.Conds, conds);

    const TTarget targets[] = {Target(2, 3, false), Target(-1000000, 1000000, true),
                               Target(0, 5, false), // x1 in no target term: still first
                               Target(7, 0, true)};
    for (const TProblemFormat format : AllFormats) {
        for (const TTarget& target : targets) {
            const TProblem problem = Problem(store.Store.Conds, target, "apples", "pears");
            const std::string path = Dir.File("plan.out");
            EXPECT_TRUE(WriteProblem(problem, path, format).empty());
            const TProblemRead read = ReadProblem(path, format);
            EXPECT_EQ(read.Problem, problem) << int(format) << " " << target.C1;
            EXPECT_TRUE(read.Notes.empty()) << read.NoteLine();
        }
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"plan.out", "plan.tsc"}));
}

TEST_F(ProblemFileTest, LpThroughMpsAndBackKeepsEverything) {
    for (const char* sense : {"Maximize", "Minimize"}) {
        const std::string lp =
            Put("in.lp", std::string(sense) + "\n"
                                              " profit: 2.5 apples + 4 pears\n"
                                              "Subject To\n"
                                              " land: apples + pears <= 40\n"
                                              " work: 0.5 apples + 1.5 pears <= 45\n"
                                              " mix: apples - pears >= -10\n"
                                              " same: apples - 2 pears = 0\n"
                                              "Bounds\n"
                                              " apples <= 30\n"
                                              "End\n");
        const TProblemRead first = ReadProblem(lp, Lp);
        EXPECT_EQ(first.Problem,
                  Problem({Cond(1, 1, Le, 40), Cond(1, 3, Le, 90), Cond(1, -1, Ge, -10),
                           Cond(1, -2, Eq, 0), Cond(1, 0, Le, 30)},
                          Target(5, 8, sense[1] == 'i', 2), "apples", "pears", "profit"));
        EXPECT_EQ(first.NoteLine(), "");

        // LP to free MPS to fixed MPS to LP, each file written from the one read before.
        std::string from = lp;
        TProblemFormat fromFormat = Lp;
        for (const TProblemFormat format : {FreeMps, FixedMps, Lp}) {
            const std::string next = Dir.File("next" + std::to_string(int(format)));
            WriteProblem(ReadProblem(from, fromFormat).Problem, next, format);
            EXPECT_EQ(ReadProblem(next, format).Problem, first.Problem) << sense << int(format);
            from = next;
            fromFormat = format;
        }
    }
}

// Files as other solvers write them: GLPK's LP form of a ranged row (a helper column ~r_N for
// its range) reads as the same two conditions as the MPS RANGES it came from; an objective
// constant is carried (in MPS minus the objective's RHS value, as cbc and clp read it; in LP
// GLPK's comment line), exactly, negative and decimal ones too.
TEST_F(ProblemFileTest, FilesOtherSolversWrite) {
    const std::string ranged = "1 ranged row read as two conditions each";
    const std::string rows = " c1: + x1 <= 4\n c3: + 3 x1 + 2 x2 <= 18\n";
    const TReadCase cases[] = {
        {"ranged.lp",
         Lp,
         "Minimize\n obj: - 3 x1 - 5 x2\n\nSubject To\n" + rows +
             " r4: + x1 + x2 - ~r_4 = 1\n\nBounds\n 0 <= ~r_4 <= 6\n\nEnd\n",
         Problem({Cond(1, 0, Le, 4), Cond(3, 2, Le, 18), Cond(1, 1, Ge, 1), Cond(1, 1, Le, 7)},
                 Target(-3, -5, true)),
         {ranged}},
        {"ranged.mps",
         FreeMps,
         "NAME R\nROWS\n N obj\n L c1\n L c3\n G r4\nCOLUMNS\n x1 obj -3 c1 1\n x1 c3 3 r4 1\n"
         " x2 obj -5 c3 2\n x2 r4 1\nRHS\n RHS1 c1 4 c3 18\n RHS1 r4 1\nRANGES\n RNG r4 6\n"
         "ENDATA\n",
         Problem({Cond(1, 0, Le, 4), Cond(3, 2, Le, 18), Cond(1, 1, Ge, 1), Cond(1, 1, Le, 7)},
                 Target(-3, -5, true)),
         {SenseUnsaid, ranged}},
        // decimals of the range stay exact: 0.1 + 0.2 is 0.3
        {"ranged-decimal.lp",
         Lp,
         "Maximize\n obj: x1 + x2\nSubject To\n r: x1 + x2 - ~r_1 = 0.1\nBounds\n"
         " 0 <= ~r_1 <= 0.2\nEnd\n",
         Problem({Cond(10, 10, Ge, 1), Cond(10, 10, Le, 3)}, Target(1, 1, false)),
         {ranged}},
        // a third variable that is no helper column is still one
        {"cbc.mps",
         FreeMps,
         "NAME          K\nROWS\n N  OBJROW\n L  c3\nCOLUMNS\n    x1        OBJROW     -3.  "
         "         c3        3.\n    x2        OBJROW     -5.           c3        2.\nRHS\n"
         "    RHS       OBJROW    10.            c3        18.\nBOUNDS\n UP BOUND     x1    "
         "    4.\n UP BOUND     x2        6.\nENDATA\n",
         Problem({Cond(3, 2, Le, 18), Cond(1, 0, Le, 4), Cond(0, 1, Le, 6)},
                 Plus(Target(-3, -5, true), -10), "x1", "x2", "OBJROW"),
         {SenseUnsaid}},
        {"glpk-constant.lp",
         Lp,
         "Maximize\n profit: 3 x1 + 5 x2\n\\* constant term = -2.5 *\\\nSubject To\n" + rows +
             "End\n",
         Problem({Cond(1, 0, Le, 4), Cond(3, 2, Le, 18)}, Plus(Target(3, 5, false), -5, 2), "x1",
                 "x2", "profit"),
         {}},
    };
    ExpectReads(cases);
    EXPECT_THROW(ReadProblem(Put("three.lp", "Maximize\n obj: x1 + x2 + ~r_1\nSubject To\n"
                                             " r: x1 + x2 - ~r_1 = 1\nEnd\n"),
                             Lp),
                 TProblemError); // in the target, unbounded: a variable

    // Written in every format and read back: the constant, the objective's name, a lone
    // integer marker and the sense of a minimum without a note.
    for (const bool minimize : {false, true}) {
        TProblem p = Problem({Cond(1, 0, Le, 4), Cond(0, 2, Le, 12), Cond(3, 2, Le, 18)},
                             Alone(Plus(Target(3, 5, minimize), -5, 2), 2), "x1", "x2", "profit");
        for (const TProblemFormat format : AllFormats) {
            const std::string path = Dir.File("k" + std::to_string(int(format)));
            EXPECT_EQ(WriteProblem(p, path, format), std::vector<std::string>{});
            const TProblemRead back = ReadProblem(path, format);
            EXPECT_EQ(back.Problem, p) << int(format) << minimize;
            EXPECT_EQ(back.Notes.size(), 1u) << int(format) << back.NoteLine(); // the lone marker
        }
    }
}

// Whole numbers asked of both variables survive every format and back, and the LP file says
// so in the form another LP tool reads: glpsol finds the textbook integer optimum (0, 5), z = 40,
// where the LP optimum is (9/4, 15/4), z = 165/4.
TEST_F(ProblemFileTest, IntegerMarkersThroughEveryFormatAndGlpsol) {
    const TProblem whole = Problem({Cond(1, 1, Le, 6), Cond(5, 9, Le, 45)},
                                   Whole(Target(5, 8, false)), "chairs", "tables");
    for (const TProblemFormat format : AllFormats) {
        const std::string path = Dir.File("whole" + std::to_string(int(format)));
        EXPECT_EQ(WriteProblem(whole, path, format), std::vector<std::string>{});
        const TProblemRead back = ReadProblem(path, format);
        EXPECT_EQ(back.Problem, whole) << int(format);
        EXPECT_EQ(back.Notes, std::vector<std::string>{}) << int(format);
    }
    // Without the flag no marker is written.
    TProblem plain = whole;
    plain.Target.Integer = false;
    WriteProblem(plain, Dir.File("plain.lp"), Lp);
    EXPECT_EQ(ReadProblem(Dir.File("plain.lp"), Lp).Problem, plain);
    EXPECT_EQ(ReadText(Dir.File("plain.lp")).find("eneral"), std::string::npos);

    if (std::system("command -v glpsol >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "glpsol is not installed";
    const std::string lp = Dir.File("whole0"), out = Dir.File("whole.out");
    const std::string cmd = "glpsol --lp '" + lp + "' -o '" + out + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string solved = ReadText(out);
    EXPECT_NE(solved.find("INTEGER OPTIMAL"), std::string::npos) << solved;
    EXPECT_NE(solved.find("obj = 40 "), std::string::npos) << solved;
}

// Places fields at the columns of fixed MPS: 2, 5, 15, 25, 40, 50.
std::string Fixed(const std::string& f1, const std::string& f2, const std::string& f3 = "",
                  const std::string& f4 = "", const std::string& f5 = "",
                  const std::string& f6 = "") {
    std::string line(61, ' ');
    const std::pair<std::size_t, const std::string*> fields[] = {{1, &f1},  {4, &f2},  {14, &f3},
                                                                 {24, &f4}, {39, &f5}, {49, &f6}};
    for (const auto& [at, text] : fields)
        line.replace(at, text->size(), *text);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

TEST_F(ProblemFileTest, ReadsWhatTesseloCanShowWithNotes) {
    const std::string head = "Maximize\n obj: x + y\nSubject To\n";
    const TReadCase cases[] = {
        {"order.lp",
         Lp,
         "Maximize\n obj: 3.5 y + 2 x\nSubject To\n c1: 2 x + 3.5 y <= 7\n c2: y - x >= -2\n"
         "Bounds\n y <= 4.5\nEnd\n",
         // y comes first; decimals scaled row by row, the target's kept as fractions; the
         // bound comes after the rows
         Problem({Cond(7, 4, Le, 14), Cond(1, -1, Ge, -2), Cond(2, 0, Le, 9)},
                 Target(7, 4, false, 2), "y", "x"),
         {}},
        {"marked.lp",
         Lp,
         "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 1\nBounds\n x = 0\nBinary\n y\nEnd\n",
         Problem({Cond(1, 1, Ge, 1), Cond(1, 0, Eq, 0), Cond(0, 1, Le, 1)},
                 Alone(Target(1, 1, true), 2), "x", "y"),
         {"only 'y' is marked integer: solved with it alone in whole numbers"}},
        {"ranged.mps",
         FreeMps,
         "NAME test\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\n G c2\n E empty\nCOLUMNS\n"
         " x obj 2 c1 1\n x c2 1\n y obj 3 c1 1\nRHS\n rhs obj -10 c1 4\n rhs c2 1\n"
         "RANGES\n rng c1 2\nENDATA\n",
         // the objective's RHS value -10 is the constant 10, as cbc and clp read it
         Problem({Cond(1, 1, Ge, 2), Cond(1, 1, Le, 4), Cond(1, 0, Ge, 1)},
                 Plus(Target(2, 3, false), 10), "x", "y"),
         {"1 ranged row read as two conditions each", "1 condition without coefficients left out"}},
        {"sense.mps",
         FreeMps,
         "NAME\r\nOBJSENSE MAXIMIZE\r\nROWS\r\n N obj\r\n L c1\r\nCOLUMNS\r\n a obj 1 c1 1\r\n"
         " b obj 1 c1 2\r\nRHS\r\n rhs c1 4\r\nENDATA\r\n",
         Problem({Cond(1, 2, Le, 4)}, Target(1, 1, false), "a", "b"),
         {}},
        {"fixed.mps",
         FixedMps,
         "NAME          FIXED\nROWS\n N  COST\n L  LIM1\nCOLUMNS\n" +
             Fixed("", "MARKER", "'MARKER'", "", "'INTORG'") +
             Fixed("", "X", "COST", "1", "LIM1", "1") +
             Fixed("", "MARKER", "'MARKER'", "", "'INTEND'") +
             Fixed("", "Y", "COST", "2", "LIM1", "1") + "RHS\n" + Fixed("", "RHS", "LIM1", "4") +
             "ENDATA\n",
         // a marked column without bounds has the upper bound 1 in GLPK
         Problem({Cond(1, 1, Le, 4), Cond(1, 0, Le, 1)}, Alone(Target(1, 2, true), 1), "X", "Y",
                 "COST"),
         {"only 'X' is marked integer: solved with it alone in whole numbers", SenseUnsaid}},
        // bounds become conditions after the rows, x1's first: lower ones above 0 included
        {"bounds.lp",
         Lp,
         head + " c: x + y <= 10\nBounds\n y >= 1.5\n 1 <= x <= 4\nEnd\n",
         Problem({Cond(1, 1, Le, 10), Cond(1, 0, Ge, 1), Cond(1, 0, Le, 4), Cond(0, 2, Ge, 3)},
                 Target(1, 1, false), "x", "y"),
         {}},
        {"fixed.lp",
         Lp,
         head + " c: x + y <= 10\nBounds\n x = 2.5\n y = 0\nEnd\n",
         Problem({Cond(1, 1, Le, 10), Cond(2, 0, Eq, 5), Cond(0, 1, Eq, 0)}, Target(1, 1, false),
                 "x", "y"),
         {}},
        {"bounds.mps",
         FreeMps,
         "NAME\nROWS\n N obj\n L c\nCOLUMNS\n x obj 1 c 1\n y obj 1 c 1\nRHS\n rhs c 10\n"
         "BOUNDS\n LO bnd x 2\n UP bnd y 3\nENDATA\n",
         Problem({Cond(1, 1, Le, 10), Cond(1, 0, Ge, 2), Cond(0, 1, Le, 3)}, Target(1, 1, true),
                 "x", "y"),
         {SenseUnsaid}},
        // variables named x1 and x2 keep their roles in any order and case; one of them named
        // so keeps its role, and the other variable takes the other axis
        {"swapped.lp",
         Lp,
         "Maximize\n obj: 5 x2 + x1\nSubject To\n c: 2 x2 + 3 x1 <= 12\nBounds\n x2 <= 5\n"
         " x1 >= 1\nEnd\n",
         Problem({Cond(3, 2, Le, 12), Cond(1, 0, Ge, 1), Cond(0, 1, Le, 5)}, Target(1, 5, false)),
         {}},
        {"cases.lp",
         Lp,
         "Minimize\n obj: X2 - 2 X1\nSubject To\n c: X2 + 4 X1 >= 2\nEnd\n",
         Problem({Cond(4, 1, Ge, 2)}, Target(-2, 1, true), "X1", "X2"),
         {}},
        {"one.lp",
         Lp,
         "Maximize\n obj: x2 + 3 y\nSubject To\n c: x2 + 2 y <= 4\nEnd\n",
         Problem({Cond(2, 1, Le, 4)}, Target(3, 1, false), "y", "x2"),
         {}},
        {"swapped.mps",
         FreeMps,
         "NAME\nROWS\n N obj\n L c\nCOLUMNS\n x2 obj 7 c 1\n x1 obj 2 c 3\nRHS\n rhs c 6\n"
         "ENDATA\n",
         Problem({Cond(3, 1, Le, 6)}, Target(2, 7, true)),
         {SenseUnsaid}},
        // both coefficients 0: kept when the row can never hold, left out when it always does
        {"never.lp",
         Lp,
         head + " c: x + y <= 4\n never: 0 x + 0 y >= 5\n always: 0 x <= 5\nEnd\n",
         Problem({Cond(1, 1, Le, 4), Cond(0, 0, Ge, 5)}, Target(1, 1, false), "x", "y"),
         {"1 condition without coefficients left out"}},
        {"never.mps",
         FreeMps,
         "NAME\nROWS\n N obj\n L c\n E never\n G always\nCOLUMNS\n x obj 1 c 1\n"
         " y obj 1 c 1\nRHS\n rhs c 4 never 2\n rhs always -1\nENDATA\n",
         Problem({Cond(1, 1, Le, 4), Cond(0, 0, Eq, 2)}, Target(1, 1, true), "x", "y"),
         {SenseUnsaid, "1 condition without coefficients left out"}},
        // both variables marked: whole numbers, without a note
        {"general.lp",
         Lp,
         "Maximize\n obj: 5 x + 8 y\nSubject To\n c1: x + y <= 6\n c2: 5 x + 9 y <= 45\n"
         "General\n x y\nEnd\n",
         Problem({Cond(1, 1, Le, 6), Cond(5, 9, Le, 45)}, Whole(Target(5, 8, false)), "x", "y"),
         {}},
        {"integer.lp",
         Lp,
         "Minimize\n obj: x + y\nSubject To\n c1: x + y >= 1\nInteger\n y\nGeneral\n x\nEnd\n",
         Problem({Cond(1, 1, Ge, 1)}, Whole(Target(1, 1, true)), "x", "y"),
         {}},
        {"intorg.mps",
         FreeMps,
         "NAME\nROWS\n N obj\n L c1\nCOLUMNS\n M1 'MARKER' 'INTORG'\n x obj 1 c1 1\n"
         " y obj 2 c1 3\n M2 'MARKER' 'INTEND'\nRHS\n rhs c1 7\nBOUNDS\n PL bnd x\n"
         " PL bnd y\nENDATA\n",
         Problem({Cond(1, 3, Le, 7)}, Whole(Target(1, 2, true)), "x", "y"),
         {SenseUnsaid}},
    };
    ExpectReads(cases);
}

const std::string FirstQuadrant =
    "; the graphical method works in the first quadrant, where both variables are at least 0";

TEST_F(ProblemFileTest, RefusesWhatTesseloCannotShow) {
    const std::string head = "Maximize\n obj: x + y\nSubject To\n";
    struct Case {
        TProblemFormat format;
        std::string text;
        std::string reason;
    } cases[] = {
        {Lp, "Maximize\n obj: x + y + z\nSubject To\n c: x <= 1\nEnd\n",
         "has 3 variables; Tesselo shows problems in exactly two"},
        {Lp, "Maximize\n obj: x\nSubject To\n c: x <= 1\nEnd\n",
         "has 1 variable; Tesselo shows problems in exactly two"},
        {Lp, head + " c: x + y <= 4\nBounds\n -1.5 <= y <= 3\nEnd\n",
         "variable 'y' has the lower bound -1.5" + FirstQuadrant},
        {Lp, head + " c: x + y <= 4\nBounds\n x = -2\nEnd\n",
         "variable 'x' has the lower bound -2" + FirstQuadrant},
        {Lp, head + " c: x + y <= 4\nBounds\n y free\nEnd\n",
         "variable 'y' is free" + FirstQuadrant},
        {Lp, head + " c: x + y <= 4\nBounds\n -inf <= x <= 5\nEnd\n",
         "variable 'x' has no lower bound" + FirstQuadrant},
        {FreeMps,
         "NAME\nROWS\n N obj\n L c\nCOLUMNS\n x obj 1 c 1\n y obj 1 c 1\nRHS\n rhs c 4\n"
         "BOUNDS\n MI bnd y\n UP bnd y 3\nENDATA\n",
         "variable 'y' has no lower bound" + FirstQuadrant},
        {FreeMps,
         "NAME\nROWS\n N obj\n L c\nCOLUMNS\n x obj 1 c 1\n y obj 1 c 1\nRHS\n rhs c 4\n"
         "BOUNDS\n FR bnd x\nENDATA\n",
         "variable 'x' is free" + FirstQuadrant},
        {Lp, head + " c: x + y <= 4\nBounds\n x >= 0.1234567891\nEnd\n",
         "the lower bound of 'x' does not fit in 32-bit whole numbers"},
        {Lp, head + " c: 0.1234567891 x + y <= 1\nEnd\n",
         "row 'c' does not fit in 32-bit whole numbers"},
        {Lp, head + " c: x + y <= 1e12\nEnd\n", "row 'c' does not fit in 32-bit whole numbers"},
        {Lp, head + " c: 43568983879050330112 x + y <= 4\nEnd\n",
         "row 'c' does not fit in 32-bit whole numbers"},
        {FreeMps, "NAME\nOBJSENSE\n    SID\x01\nROWS\n N obj\nENDATA\n",
         "line 3: unknown objective sense 'SID\\x01'"},
        {Lp, head + " c: x + y <= 4\nBounds\n x <= 3000000000\nEnd\n",
         "the upper bound of 'x' does not fit in 32-bit whole numbers"},
        {Lp, "Maximize\n obj: 2000000 x + y\nSubject To\n c: x + y <= 4\nEnd\n",
         "The target's coefficients lie between -1000000 and 1000000."},
        {Lp, "Maximize\n obj: 1e-40 x + y\nSubject To\n c: x + y <= 4\nEnd\n",
         "The target's coefficients need a common denominator of at most 1000000000."},
        {Lp, "Maximize\n obj: 0.5 x + 999999 y\nSubject To\n c: x + y <= 4\nEnd\n",
         "Over their common denominator 2 the target's coefficients need numerators between "
         "-1000000 and 1000000."},
        {Lp, "Maximize\n obj: 0 x + 0 y\nSubject To\n c: x + y <= 4\nEnd\n",
         "The target needs a coefficient other than 0."},
        {Lp, head + " c: x + y 4\nEnd\n", "not an LP file: line 4: missing constraint sense"},
        {FreeMps, "NAME\nOBJSENSE\n    SIDEWAYS\nROWS\n N obj\nENDATA\n",
         "line 3: unknown objective sense 'SIDEWAYS'"},
        {FreeMps, head, "not a free MPS file: line 1: invalid indicator record"},
    };
    int n = 0;
    for (const auto& k : cases) {
        const std::string path = Put("bad" + std::to_string(n++), k.text);
        try {
            ReadProblem(path, k.format);
            ADD_FAILURE() << "no error for " << k.text;
        } catch (const TProblemError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_EQ(e.Reason(), k.reason) << k.text;
            EXPECT_EQ(std::string(e.what()), path + ": " + k.reason);
        }
    }
}

TEST_F(ProblemFileTest, FilesThatCannotBeRead) {
    std::filesystem::create_directory(Dir.File("folder.lp"));
    const std::string locked =
        Put("locked.lp", "Maximize\n obj: x + y\nSubject To\n c: x <= 1\nEnd\n");
    ::chmod(locked.c_str(), 0);
    struct Case {
        std::string path, reason;
    } cases[] = {{Dir.File("missing.lp"), "File not found"},
                 {Dir.File("folder.lp"), "not a regular file"},
                 {"/dev/null", "not a regular file"},
                 {locked, "File access denied"}};
    for (const auto& k : cases) {
        EXPECT_TRUE(AsOrdinaryUser([&] {
            try {
                ReadProblem(k.path, Lp);
            } catch (const TProblemError& e) {
                return e.what() == k.path + ": " + k.reason;
            }
            return false;
        })) << k.path;
    }
}

TEST_F(ProblemFileTest, WritingRefusesWhatCannotBeKeptAndLeavesTheOldFile) {
    const std::vector<TCondition> conds = {Cond(1, 1, Le, 4)};
    struct Case {
        TProblemFormat format;
        TProblem problem;
        std::string reason;
    } cases[] = {
        {Lp, Problem({}, Target(1, 1, false)), "no conditions to write"},
        {FreeMps, Problem({Cond(0, 0, Le, 4)}, Target(1, 1, false)), "no conditions to write"},
        {Lp, Problem(conds, Target(0, 0, false)), "The target needs a coefficient other than 0."},
        {Lp, Problem(conds, Target(1, 1, false), "x", "x"), "both variables are named 'x'"},
        {Lp, Problem(conds, Target(1, 1, false), "", "y"), "a variable has no name"},
        {Lp, Problem(conds, Target(1, 1, false), "x\ty", "y"),
         "a variable name holds a control character"},
        {Lp, Problem(conds, Target(1, 1, false), std::string(256, 'a'), "y"),
         "the variable name 'aaaaaaaaaaaaaaaaaaaa...' is longer than 255 characters"},
        {Lp, Problem(conds, Target(1, 1, false), "my apples", "pears"),
         "the name 'my apples' cannot be kept in an LP file (it reads back as 'my_apples')"},
        {Lp, Problem(conds, Target(1, 1, false), "2x", "y"),
         "the name '2x' cannot be kept in an LP file (it reads back as 'x_1')"},
        {FixedMps, Problem(conds, Target(1, 1, false), "ninechars", "y"),
         "the name 'ninechars' cannot be kept in a fixed MPS file (it reads back as 'C0000001')"},
        {FreeMps, Problem(conds, Target(1, 1, false), "$x", "y"),
         "the written file would not read back (not a free MPS file: line 14: missing column name "
         "in field 2)"},
    };
    const std::string path = Put("keep.lp", "earlier");
    for (const auto& k : cases) {
        try {
            WriteProblem(k.problem, path, k.format);
            ADD_FAILURE() << "no error for " << k.reason;
        } catch (const TProblemError& e) {
            EXPECT_EQ(e.what(), path + ": " + k.reason);
        }
        EXPECT_EQ(ReadText(path), "earlier");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"keep.lp"}) << k.reason;
    }
}

TEST_F(ProblemFileTest, WritingNotesWhatItChanged) {
    const std::string path = Dir.File("notes.lp");
    // 0 >= -1 always holds and is left out; 0 <= -1 never does, and stays
    const auto notes = WriteProblem(
        Problem({Cond(1, 1, 7, 4), Cond(0, 0, Ge, -1), Cond(1, 0, Ge, 1), Cond(0, 0, 7, -1)},
                Target(1, 2, false)),
        path, Lp);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"2 conditions with an unknown relation written as <=",
                                        "1 condition without coefficients left out"}));
    EXPECT_EQ(
        ReadProblem(path, Lp).Problem,
        Problem({Cond(1, 1, Le, 4), Cond(1, 0, Ge, 1), Cond(0, 0, Le, -1)}, Target(1, 2, false)));
}

// A file's own target is checked only where it is used: the parts a caller gives replace it
// first, so they rescue a file whose target Tesselo could not use.
TEST_F(ProblemFileTest, GivenTargetPartsReplaceTheFilesOwnFirst) {
    auto lp = [&](const std::string& target) {
        return Put("t.lp", "Maximize\n obj: " + target + "\nSubject To\n c: x + y <= 4\nEnd\n");
    };
    const std::string tooLarge = "The target's coefficients lie between -1000000 and 1000000.";
    const std::string zero = "The target needs a coefficient other than 0.";
    const std::string tooFine =
        "The target's coefficients need a common denominator of at most 1000000000.";
    struct Case {
        std::string target;
        TTargetGiven given;
        std::optional<TTarget> read; // nothing when refused
        std::string reasonOrNote;
    } cases[] = {
        {"0 x + 0 y", {}, {}, zero},
        {"0 x + 0 y", {R(1), R(1), {}}, Target(1, 1, false), ""},
        {"0 x + 0 y", {R(1), {}, true}, Target(1, 0, true), ""},
        {"2000000 x + y", {}, {}, tooLarge},
        {"2000000 x + y", {R(-3), R(2), {}}, Target(-3, 2, false), ""},
        {"2000000 x + y", {{}, R(5), {}}, {}, tooLarge}, // the file's x is still used
        {"2000000 x + y", {R(5), {}, {}}, Target(5, 1, false), ""},
        {"1e-40 x + y", {}, {}, tooFine},
        {"1e-40 x + y", {R(7), {}, {}}, Target(7, 1, false), ""},
        {"1e-40 x + y", {{}, R(7), {}}, {}, tooFine},
        // what is left of the file's own keeps its fraction beside the given part
        {"1.5 x + 2 y", {{}, R(3), {}}, Target(3, 6, false, 2), ""},
        {"1.5 x + 2 y", {{}, R(1, 3), {}}, Target(9, 2, false, 6), ""},
        {"1.5 x + 2 y", {R(4), R(3), false}, Target(4, 3, false), ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.target);
        const std::string path = lp(k.target);
        try {
            const TProblemRead read = ReadProblemFile(path, k.given);
            ASSERT_TRUE(k.read.has_value());
            EXPECT_EQ(read.Problem.Target, *k.read);
            EXPECT_EQ(read.NoteLine(), k.reasonOrNote);
        } catch (const TProblemError& e) {
            EXPECT_FALSE(k.read.has_value());
            EXPECT_EQ(e.Reason(), k.reasonOrNote);
        }
    }
}

// A fractional target is written exactly: as its decimals when they end, otherwise times its
// common denominator under a comment line that Tesselo reads back; every format reads back the
// same target.
TEST_F(ProblemFileTest, FractionalTargetsWrittenExactly) {
    struct Case {
        TTarget target;
        const char *inLp, *inMps;       // how a coefficient is written
        std::int64_t scale, scaleInMps; // the target written times this in LP and in MPS
    } cases[] = {
        {Target(3, 4, false, 2), "1.5", "1.5", 1, 1},
        {Target(-2, 5, true, 8), "0.625", "0.625", 1, 1},
        {Target(1, 3, false, 1000000000), "3e-09", "3.000000E-9", 1, 1},
        {Target(7, 3, false, 21),
         "\\ The objective row is the target times 21: its optimum is 21 "
         "times the target's\n",
         "* The objective row is the target times 21:", 21, 21},
        {Target(4, -3, true, 6), "times 6:", "times 6:", 6, 6},
        // 14 significant digits: exact in LP, too many for MPS's 12 characters
        {Target(1, 1, false, 1 << 20), "9.5367431640625e-07", "times 1048576:", 1, 1 << 20},
        // 12 characters as it stands, but a maximum in MPS is written negated: one too many
        {Target(781293, 0, false, 78125000), "0.0100005504", "times 78125000:", 1, 78125000},
    };
    for (const auto& k : cases) {
        for (const TProblemFormat format : AllFormats) {
            SCOPED_TRACE(std::string(k.inLp) + " " + std::to_string(int(format)));
            const std::int64_t scale = format == Lp ? k.scale : k.scaleInMps;
            const TProblem p = Problem({Cond(1, 1, Le, 4), Cond(1, 3, Le, 6)}, k.target);
            const std::string path = Dir.File("frac" + std::to_string(int(format)));
            const std::vector<std::string> notes = WriteProblem(p, path, format);
            EXPECT_EQ(notes, scale == 1 ? std::vector<std::string>{}
                                        : std::vector<std::string>{"target written times " +
                                                                   std::to_string(scale)});
            EXPECT_NE(ReadText(path).find(format == Lp ? k.inLp : k.inMps), std::string::npos)
                << ReadText(path);
            const TProblemRead back = ReadProblem(path, format);
            EXPECT_EQ(back.Problem, p);
            EXPECT_EQ(back.Notes, std::vector<std::string>{});
        }
    }
}

// A maximum in MPS is written so that every reader finds its optimum: the target negated and
// minimised, under a comment line that Tesselo reads back as the maximum; a variable with no
// coefficient anywhere gets an explicit 0 instead of GLPK's own remark. (The external solvers
// themselves are run in the tool's tests.)
TEST_F(ProblemFileTest, MpsForOtherReaders) {
    const TProblem problems[] = {
        Problem({Cond(1, 1, Le, 4), Cond(2, -1, Ge, -2)}, Target(3, -2, false), "a", "b"),
        Problem({Cond(0, 1, Le, 5)}, Target(0, 1, false), "a", "b"), // a is in no row
        Problem({Cond(0, 1, Le, 5)}, Target(0, -1, true), "a", "b"),
    };
    for (const TProblemFormat format : {FreeMps, FixedMps}) {
        for (const TProblem& problem : problems) {
            const std::string path = Dir.File("out.mps");
            WriteProblem(problem, path, format);
            const std::string text = ReadText(path);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find("OBJSENSE"), std::string::npos);
            EXPECT_EQ(text.find('$'), std::string::npos);
            const bool marked =
                text.find("\n* Maximize: the objective row is the target negated; its minimum is "
                          "minus the maximum\nNAME") != std::string::npos;
            EXPECT_EQ(marked, !problem.Target.Minimize);
            EXPECT_EQ(ReadProblem(path, format).Problem, problem);
        }
    }
    // Files with OBJSENSE read as before; the comment only counts as the whole line.
    const std::string body = "ROWS\n N obj\n L c\nCOLUMNS\n x obj -1 c 1\n y obj -2 c 1\n"
                             "RHS\n rhs c 4\nENDATA\n";
    const std::string mark =
        "* Maximize: the objective row is the target negated; its minimum is minus the maximum";
    struct Case {
        std::string text;
        TTarget target;
    } cases[] = {
        {"NAME\n" + body, Target(-1, -2, true)},
        {mark + "\nNAME\n" + body, Target(1, 2, false)},
        {mark + "  \r\nNAME\n" + body, Target(1, 2, false)},
        {mark + " not\nNAME\n" + body, Target(-1, -2, true)},
        {"NAME\nOBJSENSE\n    MAX\n" + body, Target(-1, -2, false)},
        {"NAME\nOBJSENSE MIN\n" + body, Target(-1, -2, true)},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ReadProblem(Put("in.mps", k.text), FreeMps).Problem.Target, k.target) << k.text;
}

// An MPS file with OBJSENSE is handed to GLPK from memory: no temporary folder is needed.
TEST_F(ProblemFileTest, ObjectiveSenseNeedsNoTemporaryFolder) {
    const std::string folder = Dir.File("ro");
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    const std::string path = Put("sense.mps", "NAME\nOBJSENSE\n    MAX\nROWS\n N obj\n L c\n"
                                              "COLUMNS\n x obj 1 c 1\n y obj 2 c 1\nRHS\n"
                                              " rhs c 4\nENDATA\n");
    EXPECT_TRUE(AsOrdinaryUser([&] {
        // A process that gave up the superuser's rights may not open its own /proc/self/fd
        // entries until it is marked dumpable again; any ordinary program is.
        ::prctl(PR_SET_DUMPABLE, 1);
        ::setenv("TMPDIR", folder.c_str(), 1);
        try {
            return ReadProblem(path, FreeMps).Problem ==
                   Problem({Cond(1, 1, Le, 4)}, Target(1, 2, false), "x", "y");
        } catch (const TProblemError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
    }));
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder)));
}

TEST_F(ProblemFileTest, WritingIntoAReadOnlyFolderFails) {
    const std::string folder = Dir.File("ro");
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    const std::string path = folder + "/plan.lp";
    EXPECT_TRUE(AsOrdinaryUser([&] {
        try {
            WriteProblem(Problem({Cond(1, 1, Le, 4)}, Target(1, 1, false)), path, Lp);
        } catch (const TProblemError& e) {
            return e.what() == path + ": File access denied" &&
                   std::filesystem::is_empty(std::filesystem::path(folder));
        }
        return false;
    }));
}

TEST(FormatFromNameTest, ByExtensionInAnyCase) {
    EXPECT_EQ(FormatFromName("/a/plan.lp"), Lp);
    EXPECT_EQ(FormatFromName("PLAN.LP"), Lp);
    EXPECT_EQ(FormatFromName("plan.Mps"), FreeMps);
    EXPECT_EQ(FormatFromName("plan.tsc"), std::nullopt);
    EXPECT_EQ(FormatFromName("lp"), std::nullopt);
}

// A call with an argument GLPK refuses as fatal.
int BadColumnName(void*) {
    glp_prob* p = glp_create_prob();
    glp_add_cols(p, 2);
    glp_set_col_name(p, 3, "x");
    return 0;
}

TEST(GlpkRunTest, FatalErrorReturnsInsteadOfEndingTheProcess) {
    TempDir dir;
    Silent quiet;
    int result = 0;
    std::string output;
    EXPECT_FALSE(RunGlpk(BadColumnName, nullptr, result, output));
    EXPECT_NE(output.find("glp_set_col_name: j = 3; column number out of range"), std::string::npos)
        << output;
    // GLPK starts afresh afterwards, still silent.
    const std::string path = dir.File("after.lp");
    WriteProblem(Problem({Cond(1, 1, Le, 4)}, Target(1, 1, false)), path, Lp);
    EXPECT_EQ(ReadProblem(path, Lp).Problem, Problem({Cond(1, 1, Le, 4)}, Target(1, 1, false)));
}

} // namespace
