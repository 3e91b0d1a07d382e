// Integer answers: textbook problems with known answers, seeded random problems held against a
// brute-force count of the integer points, against glpsol's integer optimum, and thin regions
// with coefficients near 2^31 held against an independent per-line count.
#include "Integer.h"
#include "Cases.h"
#include "ExactReference.h"
#include "IntegerReference.h"
#include "Solve.h"
#include "TempDir.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <sstream>

namespace tesselo {
// From ExactTest.cpp: gtest prints these in failure messages.
void PrintTo(const TFraction& f, std::ostream* os);
// These stand in the namespace of the types because gtest finds PrintTo by argument-dependent
// lookup. Without a visible declaration it would fall back on another form, such as the raw bytes.
void PrintTo(const TExactPoint& p, std::ostream* os);
void PrintTo(const TDirection& d, std::ostream* os);
} // namespace tesselo

using namespace tesselo;
using namespace tesselo::testing;
using namespace tesselo::reference;

namespace {

using i128 = TInt128;
TExactPoint P(i128 x1, i128 x2) {
    return Whole(x1, x2);
}

// ---- Textbook problems ---------------------------------------------------------------------

struct TTextbook {
    // Passed to SCOPED_TRACE, so a failed check names its problem.
    const char* Name;
    std::vector<TCondition> Conds;
    TTarget Target;
    TIntegerStatus Status;
    // Set only for the Optimal rows. The infeasible and unbounded ones expect no point at all, and
    // the comparison covers that too.
    std::optional<TExactPoint> Point;
    // Compared only when Point is set, so the 0 in the other rows is filler.
    i128 Value;
    std::vector<TExactPoint> Hull; // empty: not checked here
};

// The two lines cross at (9/4, 15/4): 9/4 + 15/4 = 6 and 45/4 + 135/4 = 45. With 5x1 + 8x2 that
// gives 165/4, the root value expected in ChairsTree.
const std::vector<TCondition> Chairs = {Le(1, 1, 6), Le(5, 9, 45)};

// Each problem is checked twice: against the answers written here, and through IntegerMismatch and
// TreeMismatch, which return an empty string when they find nothing wrong. The expected hulls
// contain corners such as (0, 0), since x1 >= 0 and x2 >= 0 hold without being listed.
TEST(IntegerTextbookTest, KnownAnswers) {
    const TTextbook cases[] = {
        {"max 5x1 + 8x2: rounding the LP optimum (9/4, 15/4) fails",
         Chairs,
         Max(5, 8),
         TIntegerStatus::Optimal,
         P(0, 5),
         40,
         {P(0, 0), P(6, 0), P(3, 3), P(0, 5)}},
        {"min 3x1 + 2x2 over 2x1 + 2x2 >= 7: LP (0, 7/2), integer (0, 4)",
         {Ge(2, 2, 7), Le(1, 0, 10)},
         Min(3, 2),
         TIntegerStatus::Optimal,
         P(0, 4),
         8,
         {}},
        {"unbounded with integer points",
         {Le(1, -1, 2)},
         Max(1, 1),
         TIntegerStatus::Unbounded,
         std::nullopt,
         0,
         {P(0, 0), P(2, 0)}},
        {"2x1 - 2x2 = 1 within x1 <= 10: an LP optimum, no integer point",
         {Eq(2, -2, 1), Le(1, 0, 10)},
         Max(1, 0),
         TIntegerStatus::Infeasible,
         std::nullopt,
         0,
         {}},
        {"2x1 - 2x2 = 1: the LP is unbounded, no integer point",
         {Eq(2, -2, 1)},
         Max(1, 0),
         TIntegerStatus::Infeasible,
         std::nullopt,
         0,
         {}},
        {"the strip 1 <= 3x1 - 3x2 <= 2 holds no integer point",
         {Ge(3, -3, 1), Le(3, -3, 2)},
         Min(1, 1),
         TIntegerStatus::Infeasible,
         std::nullopt,
         0,
         {}},
        {"4x1 + 6x2 = 21 has no whole solution",
         {Eq(4, 6, 21)},
         Max(1, 2),
         TIntegerStatus::Infeasible,
         std::nullopt,
         0,
         {}},
        {"4x1 + 6x2 = 22: (1, 3) and (4, 1)",
         {Eq(4, 6, 22)},
         Max(1, 2),
         TIntegerStatus::Optimal,
         P(1, 3),
         7,
         {P(4, 1), P(1, 3)}},
        {"a tie along the top edge: the leftmost",
         {Le(0, 1, 3), Le(1, 0, 4)},
         Max(0, 1),
         TIntegerStatus::Optimal,
         P(0, 3),
         3,
         {P(0, 0), P(4, 0), P(4, 3), P(0, 3)}},
        {"a single point",
         {Eq(1, 0, 2), Eq(0, 1, 5)},
         Min(1, 1),
         TIntegerStatus::Optimal,
         P(2, 5),
         7,
         {P(2, 5)}},
        {"a vertical ray from (3, 1/2) up: (3, 1) and up",
         {Eq(1, 0, 3), Ge(0, 2, 1)},
         Min(0, 1),
         TIntegerStatus::Optimal,
         P(3, 1),
         1,
         {P(3, 1)}},
    };
    for (const TTextbook& k : cases) {
        SCOPED_TRACE(k.Name);
        // The calls build on each other: the region comes first, then its LP optimum, and
        // IntegerOptimum takes both.
        const TExactRegion r = ExactRegion(k.Conds);
        const TExactOptimum o = ExactOptimum(r, k.Target);
        const TIntegerAnswer a = IntegerOptimum(r, o, k.Target);
        EXPECT_EQ(a.Status, k.Status);
        EXPECT_EQ(a.Point, k.Point);
        if (k.Point) {
            EXPECT_EQ(a.Value, (TFraction{k.Value, 1}));
        }
        if (!k.Hull.empty()) {
            // Vector equality makes the order and the starting vertex part of the expectation:
            // counter-clockwise, as in (0, 0), (6, 0), (3, 3), (0, 5).
            EXPECT_EQ(a.Hull.Vertices, k.Hull) << PointsText(a.Hull.Vertices);
        }
        EXPECT_EQ(IntegerMismatch(k.Conds, k.Target, r, o, a), "");
        // The tree is grown here from the region alone, so it reaches its result without the
        // hull's answer and can be held against it.
        EXPECT_EQ(TreeMismatch(k.Conds, k.Target, a, BranchAndBound(r, k.Target)), "");
    }
}

// The textbook tree, node by node, as a class works it by hand: depth first, "<=" first, x1
// before x2, integrality named before the bound.
TEST(IntegerTextbookTest, ChairsTree) {
    using S = TBranchStatus;
    using B = TBranchBound;
    // Named after their content: x1le2 is x1 <= 2, with the fields being the variable, whether it
    // is an upper bound, and the limit.
    const B x1le2{1, true, 2}, x1ge3{1, false, 3}, x2le3{2, true, 3}, x2ge4{2, false, 4},
        x1le1{1, true, 1}, x1ge2{1, false, 2}, x2le4{2, true, 4}, x2ge5{2, false, 5};
    struct Row {
        // The bounds in force at the node. A tighter bound on the same side replaces the older one
        // in its place: below x1 <= 2, x2 >= 4, the branch x1 <= 1 leaves x1 <= 1, x2 >= 4.
        std::vector<B> Bounds;
        // Branch is the bound that led from the parent to this node, absent at the root. Split is
        // the "<=" half of the next branching, absent at a leaf; at the root x1 = 9/4 gives x1 <=
        // 2, and its other half x1 >= 3 appears as the last row.
        std::optional<B> Branch, Split;
        S Status;
        const char* Bound; // "" when infeasible
        std::optional<TExactPoint> At;
        // Index of the parent's row, -1 for the root. Rows stand in visiting order, so a parent
        // precedes its children.
        int Parent;
    } rows[] = {
        {{}, {}, x1le2, S::Branched, "165/4", TExactPoint{{9, 4}, {15, 4}}, -1},
        {{x1le2}, x1le2, x2le3, S::Branched, "370/9", TExactPoint{{2, 1}, {35, 9}}, 0},
        {{x1le2, x2le3}, x2le3, {}, S::IntegerNewBest, "34", P(2, 3), 1},
        {{x1le2, x2ge4}, x2ge4, x1le1, S::Branched, "41", TExactPoint{{9, 5}, {4, 1}}, 1},
        {{x1le1, x2ge4}, x1le1, x2le4, S::Branched, "365/9", TExactPoint{{1, 1}, {40, 9}}, 3},
        {{x1le1, x2ge4, x2le4}, x2le4, {}, S::IntegerNewBest, "37", P(1, 4), 4},
        {{x1le1, x2ge5}, x2ge5, {}, S::IntegerNewBest, "40", P(0, 5), 4},
        {{x1le2, x2ge4, x1ge2}, x1ge2, {}, S::Infeasible, "", std::nullopt, 3},
        {{x1ge3}, x1ge3, {}, S::IntegerNotBetter, "39", P(3, 3), 0},
    };
    // The last row shows why the order of the tests matters: (3, 3) has value 39, which the bound
    // 40 would also cut off, but the node is reported as IntegerNotBetter because integrality is
    // looked at first.
    const TBranchTree tree = BranchAndBound(ExactRegion(Chairs), Max(5, 8));
    // An assertion, not an expectation: the loop indexes both sequences by the same i and would
    // run past the end of a shorter tree.
    ASSERT_EQ(tree.Nodes.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        const TBranchNode& n = tree.Nodes[i];
        EXPECT_EQ(n.Bounds, rows[i].Bounds);
        EXPECT_EQ(n.Branch, rows[i].Branch);
        EXPECT_EQ(n.Split, rows[i].Split);
        EXPECT_EQ(n.Status, rows[i].Status);
        // An infeasible node has no LP value. For example x1 = 2 with x2 >= 4 needs 5·2 + 9·4 = 46
        // <= 45, so the row holds an empty text.
        EXPECT_EQ(n.Bound ? n.Bound->Text() : "", rows[i].Bound);
        EXPECT_EQ(n.LpOptimum, rows[i].At);
        EXPECT_EQ(n.Parent, rows[i].Parent);
        // Depth is derived from the parent rather than listed: the root has 0 and any other node
        // one more than its parent.
        EXPECT_EQ(n.Depth, n.Parent < 0 ? 0 : tree.Nodes[std::size_t(n.Parent)].Depth + 1);
    }
    EXPECT_TRUE(tree.Complete());
    EXPECT_EQ(tree.Best, P(0, 5));
    EXPECT_EQ(BoundText(x1le2) + "; " + BoundText(x2ge4), "x1 <= 2; x2 >= 4");
}

// ---- Random problems against brute force ------------------------------------------------

// Conditions that all hold at a lattice point, or (one problem in four) any at all; small
// coefficients so that the box of the brute-force count stays small.
std::vector<TCondition> RandomProblem(TRng& rng, int size, int rhs) {
    const bool anchored = Uniform(rng, 0, 3) != 0;
    // The anchor point (p, q) is drawn even when it goes unused, so the sequence of random draws
    // does not depend on the kind of problem.
    const std::int64_t p = Uniform(rng, 0, 6), q = Uniform(rng, 0, 6);
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 6));
    while (int(v.size()) < n) {
        TCondition c;
        c.X1 = std::int32_t(Uniform(rng, -size, size));
        c.X2 = std::int32_t(Uniform(rng, -size, size));
        // 0·x1 + 0·x2 is no line, so the pair is drawn again. Nothing has been added yet, and the
        // loop still ends with n conditions.
        if (c.X1 == 0 && c.X2 == 0) continue;
        // The left-hand side at the anchor. The right-hand side is drawn around it, which keeps
        // the lines passing near (p, q).
        const std::int64_t at = c.X1 * p + c.X2 * q;
        c.Rhs = std::int32_t(at + Uniform(rng, -rhs, rhs));
        const auto r = Uniform(rng, 0, 19);
        // Out of 20 draws one gives "=", ten give "<=" and nine give ">=". Equalities are kept
        // rare because they shrink the region to a line.
        c.Rel = r == 0 ? RelEqual : r < 11 ? RelLessEqual : RelGreaterEqual;
        if (anchored) {
            // An inequality that fails at the anchor is turned round: with at = 10 and Rhs = 7, 10
            // <= 7 is false and becomes 10 >= 7. The next test cannot turn it back, since that
            // needs Rhs > at.
            if (c.Rel == RelLessEqual && c.Rhs < at) c.Rel = RelGreaterEqual;
            if (c.Rel == RelGreaterEqual && c.Rhs > at) c.Rel = RelLessEqual;
        }
        v.push_back(c);
    }
    return v;
}

// Each problem is solved through the hull and by branch and bound, and both are checked. The two
// families trade number for size: many problems with coefficients up to 7, fewer with coefficients
// up to 40.
TEST(IntegerRandomTest, AgreesWithBruteForceAndTheTree) {
    const struct Family {
        const char* Name;
        std::uint64_t Seed;
        // Size bounds the coefficients, Rhs the distance of a right-hand side from the anchor's
        // value, and TargetSize is handed to RandomTarget.
        int Count, Size, Rhs, TargetSize;
    } families[] = {
        {"small", 19, 3000, 7, 25, 5},
        {"tens", 20, 600, 40, 400, 60},
    };
    int failures = 0, complete = 0, count = 0;
    // Indexed by the numeric value of TIntegerStatus. The printed summary relies on the order
    // optimal, infeasible, unbounded, so a reordered or longer enum needs a change here as well.
    int seen[3] = {};
    for (const Family& f : families) {
        // Each family starts from its own seed, so changing the count of one leaves the problems
        // of the other as they were.
        TRng rng(f.Seed);
        // The limit of five failures is shared by both families: once it is reached, the second
        // loop does not start either.
        for (int i = 0; i < f.Count && failures < 5; ++i, ++count) {
            const std::vector<TCondition> conds = RandomProblem(rng, f.Size, f.Rhs);
            const TTarget t = RandomTarget(rng, f.TargetSize);
            const TExactRegion r = ExactRegion(conds);
            const TExactOptimum o = ExactOptimum(r, t);
            const TIntegerAnswer a = IntegerOptimum(r, o, t);
            const TBranchTree tree = BranchAndBound(r, t);
            ++seen[int(a.Status)];
            complete += tree.Complete();
            std::string m = IntegerMismatch(conds, t, r, o, a);
            // The tree is compared with the answer a, so it is only looked at once a itself has
            // passed. The message then names the first cause.
            if (m.empty()) m = TreeMismatch(conds, t, a, tree);
            if (m.empty()) continue;
            ++failures;
            ADD_FAILURE() << f.Name << " #" << i << " " << ProblemText(conds, t) << "\n  " << m;
        }
    }
    // Minimum counts for each status, so that a change in the generator cannot leave one kind of
    // answer practically untested while the test still passes.
    EXPECT_GT(seen[int(TIntegerStatus::Optimal)], 100);
    EXPECT_GT(seen[int(TIntegerStatus::Infeasible)], 100);
    EXPECT_GT(seen[int(TIntegerStatus::Unbounded)], 100);
    EXPECT_GT(complete, 1000);
    std::printf("%d problems: %d optimal, %d infeasible, %d unbounded; %d trees complete\n", count,
                seen[0], seen[1], seen[2], complete);
}

// ---- glpsol's integer optimum ---------------------------------------------------------------

struct TGlpsol {
    // "INTEGER OPTIMAL"; "INTEGER EMPTY" (no integer point); "INTEGER UNDEFINED" (the LP
    // relaxation has no feasible point); empty when glpsol did not finish.
    std::string Status;
    // Meaningful only with the status "INTEGER OPTIMAL"; stays 0 when no objective line was read.
    long long Value = 0;
};

// Hands the problem over as a file and picks the status and objective out of glpsol's printed
// report. A run that fails or hits the time limit gives an empty Status, which matches none of the
// statuses the caller expects and so counts as a failure.
TGlpsol SolveInteger(const tesselo::testing::TempDir& dir, const std::string& lp) {
    const std::string in = dir.File("p.lp"), out = dir.File("p.out");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // glpsol reads it.
    std::ofstream(in) << lp;
    // The same path serves every problem in this directory. Removing the old report keeps the
    // answer of an earlier problem from being read as this one's.
    std::remove(out.c_str());
    TGlpsol g;
    // Without the MIP presolver: GLPK 5.0's fails an internal check on some problems without
    // an integer point. A time limit all the same, for thin regions.
    const std::string cmd =
        "timeout 20 glpsol --nointopt --lp '" + in + "' -o '" + out + "' >/dev/null 2>&1";
    // timeout exits with a non-zero code when it has to stop the program, so this covers the time
    // limit as well as glpsol's own errors.
    if (std::system(cmd.c_str()) != 0) return g;
    std::ifstream res(out);
    std::string line;
    while (std::getline(res, line)) {
        // rfind with position 0 tests for a prefix. Seven is the length of "Status:", from where
        // the padding blanks are skipped.
        if (line.rfind("Status:", 0) == 0) g.Status = line.substr(line.find_first_not_of(' ', 7));
        // The number begins six characters on, after "obj = ". strtoll stops at the first
        // character that is not a digit, which drops the text behind the value but would also cut
        // a number printed with a decimal point or exponent.
        const auto eq = line.find("obj = ");
        if (line.rfind("Objective:", 0) == 0 && eq != std::string::npos)
            g.Value = std::strtoll(line.c_str() + eq + 6, nullptr, 10);
    }
    return g;
}

// Random problems kept bounded by x1, x2 <= 60, with values small enough that glpsol prints
// its optimum whole.
TEST(IntegerGlpkTest, SameIntegerOptimumAsGlpsol) {
    if (!HaveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
    tesselo::testing::TempDir dir;
    TRng rng(1919);
    int failures = 0, agreed = 0, optimal = 0, empty = 0;
    for (int i = 0; i < 300 && failures < 5; ++i) {
        std::vector<TCondition> conds = RandomProblem(rng, 40, 300);
        // With x1, x2 >= 0 these two keep every problem inside a box of side 60, so the integer
        // answer is either optimal or infeasible and Unbounded counts as an error below.
        conds.push_back(Le(1, 0, 60));
        conds.push_back(Le(0, 1, 60));
        const TTarget t = RandomTarget(rng, 50);
        const TExactRegion r = ExactRegion(conds);
        const TExactOptimum o = ExactOptimum(r, t);
        const TIntegerAnswer a = IntegerOptimum(r, o, t);
        const std::string lp = LpText(conds, t, true);
        const TGlpsol g = SolveInteger(dir, lp);
        bool ok;
        if (a.Status == TIntegerStatus::Optimal) {
            ++optimal;
            // a.Value is dereferenced only here, where the status says there is an optimum. Only
            // the values are compared, since glpsol may choose another point among equals.
            ok = g.Status == "INTEGER OPTIMAL" && TFraction{g.Value, 1} == *a.Value;
        } else {
            // Counts the problems with no whole point although the LP relaxation has one, which
            // glpsol reports with a different status from an infeasible relaxation.
            empty += o.Kind != TOptimumKind::Infeasible;
            const char* want =
                o.Kind == TOptimumKind::Infeasible ? "INTEGER UNDEFINED" : "INTEGER EMPTY";
            ok = a.Status == TIntegerStatus::Infeasible && g.Status == want;
        }
        if (ok) {
            ++agreed;
            continue;
        }
        ++failures;
        ADD_FAILURE() << "#" << i << ": the hull says "
                      << (a.Value ? a.Value->Text() : "status " + std::to_string(int(a.Status)))
                      << ", glpsol says " << g.Status << " " << g.Value << " for\n"
                      << lp;
    }
    EXPECT_GT(optimal, 100);
    // These problems are rarer than the optimal ones, hence the lower minimum.
    EXPECT_GT(empty, 10);
    std::printf("glpsol agreed on %d problems (%d optimal, %d with an LP optimum but no integer "
                "point)\n",
                agreed, optimal, empty);
}

// ---- Thin regions with coefficients near 2^31 -----------------------------------------------

// x·a + y·b = gcd(a, b) (extended Euclid).
i128 ExtendedGcd(i128 a, i128 b, i128& x, i128& y) {
    // The sign is chosen so that the result is never negative, even when the remainders have
    // become negative. For (6, -4) the calls go on to (-4, 2) and (2, 0) and return 2 with x = 1,
    // y = 1: 6 - 4 = 2.
    if (b == 0) {
        x = a < 0 ? -1 : 1;
        y = 0;
        return a < 0 ? -a : a;
    }
    i128 x1, y1;
    const i128 g = ExtendedGcd(b, a % b, x1, y1);
    // From g = x1·b + y1·(a % b) and a % b = a - (a / b)·b, collecting the terms in a and b gives
    // these two factors. It holds for negative values too, as C++ defines / and % to fit together.
    x = y1;
    y = x1 - (a / b) * y1;
    return g;
}

// C++ division cuts towards zero, which is one too high for an inexact negative quotient: -7 / 2
// is -3 with remainder -1, and the signs differ, so the result is -4. b must not be 0.
i128 FloorDiv(i128 a, i128 b) {
    const i128 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
// Rounds up by flooring the negated quotient: for 7 and 2, -FloorDiv(-7, 2) = -(-4) = 4.
i128 CeilDiv(i128 a, i128 b) {
    return -FloorDiv(-a, b);
}

// The whole solutions of low <= A·x1 + B·x2 <= high with 0 <= x1 <= X, 0 <= x2 <= Y, counted
// line by line without the region: on A·x1 + B·x2 = k the solutions are (x0 + t·B/g, y0 −
// t·A/g), and the bounds give an interval of t. The ends of those intervals span the hull.
std::vector<TPt> StripEnds(i128 A, i128 B, i128 low, i128 high, i128 X, i128 Y) {
    std::vector<TPt> ends;
    i128 u, v;
    const i128 g = ExtendedGcd(A, B, u, v);
    const i128 a = A / g, b = B / g;
    // Only multiples of g have whole solutions, so k starts at the first one not below low. With g
    // = 2 and low = high = 21 it starts at 22 and the loop never runs.
    for (i128 k = CeilDiv(low, g) * g; k <= high; k += g) {
        const i128 x0 = u * (k / g), y0 = v * (k / g);
        // Wider than any interval the bounds leave, including the limit 2^80 that the unbounded
        // test passes in, and still far from overflowing 128 bits.
        i128 tlo = -(i128(1) << 100), thi = i128(1) << 100;
        // lo <= base + step·t <= hi
        auto keep = [&](i128 base, i128 step, i128 lo, i128 hi) {
            if (step > 0) {
                tlo = std::max(tlo, CeilDiv(lo - base, step));
                thi = std::min(thi, FloorDiv(hi - base, step));
            } else {
                // Dividing by a negative step turns the inequalities round, so hi now gives the
                // lower limit of t and lo the upper one.
                tlo = std::max(tlo, CeilDiv(hi - base, step));
                thi = std::min(thi, FloorDiv(lo - base, step));
            }
        };
        keep(x0, b, 0, X);
        keep(y0, -a, 0, Y);
        if (tlo > thi) continue;
        // Two entries are added per line, even when both ends are the same point.
        // UnboundedStripsNearTheLimit walks the result in pairs and depends on this.
        ends.push_back({x0 + tlo * b, y0 - tlo * a});
        ends.push_back({x0 + thi * b, y0 - thi * a});
    }
    return ends;
}

TEST(IntegerThinTest, StripsNearTheLimitAgreeWithLineByLine) {
    TRng rng(2147483647);
    const i128 top = INT32_MAX;
    int failures = 0, empty = 0, cut = 0;
    for (int i = 0; i < 200 && failures < 5; ++i) {
        // Nearly parallel to x1 = x2, so thin and long; one in three with a large common factor,
        // so that most such strips hold no whole point at all.
        i128 A = Uniform(rng, top - (1 << 20), top), B = -Uniform(rng, top - (1 << 20), top);
        if (i % 3 == 0) {
            const i128 f = Uniform(rng, 1 << 10, 1 << 20);
            // Rounding both down to multiples of f makes their common factor at least 1024, while
            // the strip spans at most seven values of k. Most strips therefore contain no multiple
            // of it.
            A = A / f * f;
            B = B / f * f;
        }
        // low stops at top - 8 and the width is at most 6, so high stays below 2^31 and survives
        // the cast to int32.
        const i128 low = Uniform(rng, -top, top - 8), high = low + Uniform(rng, 0, 6);
        const i128 X = Uniform(rng, top / 2, top), Y = Uniform(rng, top / 2, top);
        const std::vector<TCondition> conds = {
            Ge(std::int32_t(A), std::int32_t(B), std::int32_t(low)),
            Le(std::int32_t(A), std::int32_t(B), std::int32_t(high)), Le(1, 0, std::int32_t(X)),
            Le(0, 1, std::int32_t(Y))};
        const TTarget t = RandomTarget(rng, TargetLimit);
        const TExactRegion r = ExactRegion(conds);
        const TIntegerAnswer a = IntegerOptimum(r, ExactOptimum(r, t), t);
        const std::vector<TPt> ends = StripEnds(A, B, low, high, X, Y);
        std::string m;
        if (ends.empty()) {
            ++empty;
            if (a.Status != TIntegerStatus::Infeasible) m = "a whole point where there is none";
        } else {
            const TPt best = Best(ends, t);
            // The hull is compared before the optimum, because a wrong hull would explain a wrong
            // point. The reference hull is built from the line ends alone.
            if (a.Hull.Vertices != Exact(ReferenceHull(ends)))
                m = "hull " + PointsText(a.Hull.Vertices) + "expected " +
                    PointsText(Exact(ReferenceHull(ends)));
            else if (a.Point != P(best.X1, best.X2))
                m = "optimum " + (a.Point ? PointText(*a.Point) : "none") + ", expected " +
                    PointText(P(best.X1, best.X2));
        }
        // Reaching the node limit is no failure here: it is only counted, as the answer is checked
        // against the hull and the line ends.
        cut += a.TreeCut;
        if (m.empty()) continue;
        ++failures;
        ADD_FAILURE() << "#" << i << " " << ProblemText(conds, t) << "\n  " << m;
    }
    EXPECT_GT(empty, 20);
    EXPECT_GT(200 - empty, 20);
    std::printf("%d strips without a whole point; %d trees stopped at %zu nodes\n", empty, cut,
                BranchNodeLimit);
}

// Unbounded strips: A·x1 + B·x2 = k from low to high, with A > 0 > B; each line with a whole
// point holds infinitely many along (−B, A) / g, so the answer is unbounded when that gains and
// otherwise lies at the first point of a line.
TEST(IntegerThinTest, UnboundedStripsNearTheLimit) {
    TRng rng(31);
    const i128 top = INT32_MAX;
    int failures = 0, unbounded = 0, empty = 0;
    for (int i = 0; i < 200 && failures < 5; ++i) {
        i128 A = Uniform(rng, top - (1 << 24), top), B = -Uniform(rng, top - (1 << 24), top);
        if (i % 3 == 0) {
            const i128 f = Uniform(rng, 1 << 10, 1 << 20);
            A = A / f * f;
            B = B / f * f;
        }
        const i128 low = Uniform(rng, -top, top - 8), high = low + Uniform(rng, 0, 6);
        const std::vector<TCondition> conds = {
            Ge(std::int32_t(A), std::int32_t(B), std::int32_t(low)),
            Le(std::int32_t(A), std::int32_t(B), std::int32_t(high))};
        const TTarget t = RandomTarget(rng, TargetLimit);
        const TExactRegion r = ExactRegion(conds);
        const TIntegerAnswer a = IntegerOptimum(r, ExactOptimum(r, t), t);
        // The first point of each line: the ends with a bound far beyond, of which the lower.
        const i128 far = i128(1) << 80;
        std::vector<TPt> firsts;
        const std::vector<TPt> ends = StripEnds(A, B, low, high, far, far);
        // With A > 0 > B, x1 and x2 grow together along a line, so the end with the smaller x1
        // also has the smaller x2 and is the one where the line starts.
        for (std::size_t k = 0; k < ends.size(); k += 2)
            firsts.push_back(ends[k].X1 < ends[k + 1].X1 ? ends[k] : ends[k + 1]);
        // std::gcd is never negative, even for B < 0, so (-B / g, A / g) points up and to the
        // right.
        const i128 g = std::gcd(std::int64_t(A), std::int64_t(B));
        // Change of the target over one step along the line, with the sign turned for a minimum so
        // that positive means better. For A = 3, B = -2 the step is (2, 3), and x1 - x2 changes by
        // -1: a maximum then lies at a first point.
        const i128 gain = (t.C1 * (-B / g) + t.C2 * (A / g)) * (t.Minimize ? -1 : 1);
        std::string m;
        if (firsts.empty()) {
            ++empty;
            if (a.Status != TIntegerStatus::Infeasible) m = "a whole point where there is none";
        } else if (gain > 0) {
            ++unbounded;
            if (a.Status != TIntegerStatus::Unbounded) m = "not unbounded";
        } else {
            // With a gain of 0 all points of a line are equally good; the first one is then the
            // expected answer, as it is for a loss.
            const TPt best = Best(firsts, t);
            if (a.Status != TIntegerStatus::Optimal || a.Point != P(best.X1, best.X2))
                m = "optimum " + (a.Point ? PointText(*a.Point) : "none") + ", expected " +
                    PointText(P(best.X1, best.X2));
        }
        if (m.empty()) continue;
        ++failures;
        ADD_FAILURE() << "#" << i << " " << ProblemText(conds, t) << "\n  " << m;
    }
    EXPECT_GT(empty, 20);
    EXPECT_GT(unbounded, 20);
}

// A polygon with whole vertices is its own integer hull, however long its sides and however
// large its coefficients: random ones with coordinates up to 30,000, written as one condition
// per side.
TEST(IntegerWholePolygonTest, IsItsOwnHull) {
    TRng rng(30000);
    int failures = 0;
    for (int i = 0; i < 300 && failures < 5; ++i) {
        std::vector<TPt> pts;
        const int n = int(Uniform(rng, 3, 12));
        for (int k = 0; k < n; ++k)
            pts.push_back({Uniform(rng, 0, 30000), Uniform(rng, 0, 30000)});
        const std::vector<TPt> hull = ReferenceHull(pts);
        // Points that coincide or lie on one line give no polygon, and the conditions per side
        // would not describe one.
        if (hull.size() < 3) continue;
        std::vector<TCondition> conds;
        for (std::size_t k = 0; k < hull.size(); ++k) {
            const TPt &p = hull[k], &q = hull[(k + 1) % hull.size()];
            // The hull runs counter-clockwise, so the right-hand normal points outwards. From (0,
            // 0) to (6, 0) it is (0, -6), giving -6x2 <= 0, that is x2 >= 0.
            const i128 a = q.X2 - p.X2, b = p.X1 - q.X1; // the outward normal of p → q
            // The right-hand side fits into 32 bits: each product is at most 30,000² = 900,000,000
            // in size, so their sum stays within 1,800,000,000.
            conds.push_back(
                Le(std::int32_t(a), std::int32_t(b), std::int32_t(a * p.X1 + b * p.X2)));
        }
        const TTarget t = RandomTarget(rng, TargetLimit);
        const TExactRegion r = ExactRegion(conds);
        const TIntegerAnswer a = IntegerOptimum(r, ExactOptimum(r, t), t);
        std::string m;
        // Checked first, since comparing the integer hull makes sense only once the region is the
        // polygon that was drawn.
        if (r.Vertices != Exact(hull))
            m = "the region is not the polygon: " + PointsText(r.Vertices);
        else if (a.Hull.Vertices != r.Vertices || a.Hull.Kind != TRegionKind::Polygon)
            m = "hull " + PointsText(a.Hull.Vertices);
        else if (a.Point != Exact({Best(hull, t)})[0])
            m = "optimum " + (a.Point ? PointText(*a.Point) : "none");
        if (m.empty()) continue;
        ++failures;
        ADD_FAILURE() << "#" << i << " " << ProblemText(conds, t) << "\n  " << m;
    }
}

// Where branch and bound runs for ever the hull still answers, and the tree says it stopped.
TEST(IntegerThinTest, TheTreeStopsWhereTheHullAnswers) {
    // In the strip 3(x1 - x2) would have to be 1 or 2. In the sliver the values 0 and 1 are taken
    // at (0, 0) and (1, 1), and the next whole point on either line is 2147483646 further in x1,
    // beyond the limit 2147483645.
    const struct Case {
        const char* Name;
        std::vector<TCondition> Conds;
        TTarget Target;
        TIntegerStatus Status;
        std::optional<TExactPoint> Point;
    } cases[] = {
        {"the strip 1 <= 3x1 - 3x2 <= 2 within x1 <= 2^31 - 1",
         {Ge(3, -3, 1), Le(3, -3, 2), Le(1, 0, INT32_MAX)},
         Max(0, 1),
         TIntegerStatus::Infeasible,
         std::nullopt},
        {"a sliver along x2 = 2147483647/2147483646 x1 holding only (0, 0) and (1, 1)",
         {Ge(2147483647, -2147483646, 0), Le(2147483647, -2147483646, 1), Le(1, 0, 2147483645)},
         Max(0, 1),
         TIntegerStatus::Optimal,
         P(1, 1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const TExactRegion r = ExactRegion(k.Conds);
        const TIntegerAnswer a = IntegerOptimum(r, ExactOptimum(r, k.Target), k.Target);
        EXPECT_EQ(a.Status, k.Status);
        EXPECT_EQ(a.Point, k.Point);
        EXPECT_TRUE(a.TreeCut);
        // The nodes visited up to the limit are kept, so the count is exactly the limit and not
        // just below it.
        EXPECT_EQ(a.Nodes.size(), BranchNodeLimit);
    }
}

// ---- Integer points of a box ------------------------------------------------------------------

TEST(IntegerPointsTest, BoxAgreesWithBruteForce) {
    TRng rng(6);
    int failures = 0, capped = 0;
    for (int i = 0; i < 400 && failures < 5; ++i) {
        const std::vector<TCondition> conds = RandomProblem(rng, 7, 25);
        const TExactRegion r = ExactRegion(conds);
        // A width of -1 puts the upper end below the lower one, so empty boxes are among the
        // cases.
        const std::int64_t x1lo = Uniform(rng, -5, 20), x1hi = x1lo + Uniform(rng, -1, 30);
        const std::int64_t x2lo = Uniform(rng, -5, 20), x2hi = x2lo + Uniform(rng, -1, 30);
        // One box in four gets a cap of 7 to exercise the cut-off. The other cap is never reached,
        // as a box holds at most 31 · 31 = 961 points.
        const std::size_t cap = std::size_t(Uniform(rng, 0, 3) == 0 ? 7 : 100000);
        const std::string m = PointsMismatch(conds, r, x1lo, x1hi, x2lo, x2hi, cap);
        capped += IntegerPointsIn(r, x1lo, x1hi, x2lo, x2hi, cap).Capped;
        if (m.empty()) continue;
        ++failures;
        // Max(1, 1) only fills the argument ProblemText needs; no target takes part in this test.
        ADD_FAILURE() << "#" << i << " " << ProblemText(conds, Max(1, 1)) << " in [" << x1lo << ", "
                      << x1hi << "] x [" << x2lo << ", " << x2hi << "]: " << m;
    }
    EXPECT_GT(capped, 10);
}

} // namespace

// The solve step works out the integer answer only when the target asks for whole numbers,
// and then it is the one IntegerOptimum gives for the same region.
TEST(IntegerSolveTest, OnlyWhenAskedFor) {
    const std::vector<TCondition> conds = {Make(1, 1, RelLessEqual, 6),
                                           Make(5, 9, RelLessEqual, 45)};
    TTarget t{5, 8, false};
    // The same problem is solved twice and only the Integer flag changes in between, so the
    // presence of the answer can depend on nothing else.
    EXPECT_FALSE(Solve(conds, t).Integer);
    t.Integer = true;
    const TSolution s = Solve(conds, t);
    // Asserted because the lines below dereference s.Integer.
    ASSERT_TRUE(s.Integer);
    // Asking for whole numbers leaves the LP optimum in place: 165/4 stands beside the integer
    // value 40.
    EXPECT_EQ(s.Optimum.Value, (TFraction{165, 4}));
    EXPECT_EQ(s.Integer->Status, TIntegerStatus::Optimal);
    EXPECT_EQ(s.Integer->Point, (TExactPoint{TFraction{0, 1}, TFraction{5, 1}}));
    EXPECT_EQ(s.Integer->Value, (TFraction{40, 1}));
    EXPECT_FALSE(s.Integer->Nodes.empty());
}
