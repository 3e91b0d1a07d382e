// The teacher's texts against the exact core: the worked solution read back (its vertices, its
// table and its verdict re-derived from the text alone), checking claimed answers, and the
// exercises' promises on many seeds.
#include "Cases.h"
#include "CheckAnswer.h"
#include "Exercises.h"
#include "TikzPicture.h"
#include "WorkedSolution.h"
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <sstream>

namespace tesselo {
namespace {

using testing::Ge;
using testing::Le;

// An exact fraction read from the text, "7/2", "-3".
TFraction ReadFraction(const std::string& s) {
    // std::stoll throws on text without digits, so callers pass only what a number pattern has
    // matched. "7/2" splits at index 1 into 7 and 2; "-3" has no slash and becomes a whole number.
    const auto slash = s.find('/');
    if (slash == std::string::npos) return Whole(std::stoll(s));
    return MakeFraction(std::stoll(s.substr(0, slash)), std::stoll(s.substr(slash + 1)));
}

TExactPoint ReadPoint(const std::string& p, const std::string& q) {
    return {ReadFraction(p), ReadFraction(q)};
}

// What the plain worked solution says, read from its lines.
struct TReadBack {
    // Lines grows together with Vertices, so one index serves both. Values is filled from the
    // table's rows and matches them only if the text has one row per vertex in the same order,
    // which the test asserts before pairing them.
    std::vector<TExactPoint> Vertices;
    std::vector<std::pair<int, int>> Lines; // the two lines of each vertex: index, or -1 / -2
    std::vector<TFraction> Values;          // the table's z
    std::string Answer;
};

// Turns the name of a line into a reference: "line (3)" gives 2, the index into the conditions,
// and the axes get negative codes that no index can take. Only the start of the text counts. Any
// other wording gives -100, for which OnLine answers false.
int LineRef(const std::string& text) {
    if (text.rfind("the x1 axis", 0) == 0) return -1;
    if (text.rfind("the x2 axis", 0) == 0) return -2;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(^line \((\d+)\))"))) return std::stoi(m[1]) - 1;
    return -100;
}

// Goes through the text once and sorts each line by its shape: vertex heading, table row or
// answer. Lines of no known shape are skipped without complaint, so a change in wording shows up
// as missing entries when the caller compares counts.
TReadBack ReadBack(const std::string& text) {
    TReadBack r;
    std::istringstream in(text);
    // The outer parentheses are the only capturing ones, so each use of num in a pattern adds
    // exactly one group. The group numbers used below depend on this.
    const std::string num = R"((-?\d+(?:/\d+)?))";
    // Groups: 1 the vertex's number, 2 and 3 its coordinates, 4 and 5 the names of the two lines
    // that LineRef reads.
    const std::regex vertex("^Vertex (\\d+) = \\(" + num + ", " + num +
                            "\\) is where (.*) meets (.*):$");
    // The greedy ".* = " runs to the last equals sign, so group 4 is the final value and not a
    // part of the sum. In a row ending "3·2 + 5·6 = 36 (optimal)" it reads 36, with or without the
    // mark.
    const std::regex row("^  (\\d+) +\\| \\(" + num + ", " + num + "\\) +\\| .* = " + num +
                         "( \\(optimal\\))?$");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, vertex)) {
            r.Vertices.push_back(ReadPoint(m[2], m[3]));
            r.Lines.push_back({LineRef(m[4]), LineRef(m[5])});
        } else if (std::regex_match(line, m, row)) {
            r.Values.push_back(ReadFraction(m[4]));
        } else if (line.rfind("Answer: ", 0) == 0) {
            r.Answer = line.substr(8);
        }
    }
    return r;
}

// Whether p lies on the line the text names: a condition's or an axis.
bool OnLine(const std::vector<TCondition>& conds, int ref, const TExactPoint& p) {
    // The x1 axis is the line x2 = 0, so reference -1 tests the second coordinate and -2 the
    // first. A fraction is zero exactly when its numerator is.
    if (ref == -1) return p.X2.Num == 0;
    if (ref == -2) return p.X1.Num == 0;
    if (ref < 0 || ref >= int(conds.size())) return false;
    const TCondition& c = conds[std::size_t(ref)];
    // The relation of the condition plays no part: a point lies on its line when the left side
    // equals the right side exactly. The arithmetic is in fractions, so no tolerance is needed.
    return LinearAt(c.X1, c.X2, p) == Whole(c.Rhs);
}

// The coefficients (a, b) of the line a·x1 + b·x2 = c. The x1 axis, being x2 = 0, gives (0, 1).
// Two lines are parallel exactly when the cross product of these pairs is zero.
std::pair<std::int64_t, std::int64_t> Normal(const std::vector<TCondition>& conds, int ref) {
    if (ref == -1) return {0, 1};
    if (ref == -2) return {1, 0};
    return {conds[std::size_t(ref)].X1, conds[std::size_t(ref)].X2};
}

std::string Plain(const TFraction& f) {
    return f.Text();
}

// Random small problems, each read back from its worked solution.
TEST(WorkedSolution, VerticesValuesAndVerdictReadBackFromTheText) {
    // The seed is fixed, so a failing round comes up again when the same build is run again.
    std::mt19937_64 rng(33);
    // Both ends are included: draw(1, 5) takes the remainder by 5, which is 0 to 4, and adds 1.
    auto draw = [&](int lo, int hi) { return lo + int(rng() % std::uint64_t(hi - lo + 1)); };
    std::map<TOptimumKind, int> kinds;
    for (int round = 0; round < 400; ++round) {
        std::vector<TCondition> conds;
        const int n = draw(1, 5);
        for (int i = 0; i < n; ++i) {
            // The relation is 2 in about one draw of six, and otherwise 0 or 1 with equal chance.
            TCondition c =
                testing::Make(draw(-4, 9), draw(-4, 9),
                              std::uint8_t(draw(0, 5) == 0 ? 2 : draw(0, 1)), draw(-10, 40));
            // With both coefficients zero a condition has no boundary line, and the checks on
            // lines and normals below would mean nothing.
            if (c.X1 == 0 && c.X2 == 0) c.X1 = 1;
            conds.push_back(c);
        }
        TTarget target;
        target.C1 = draw(-5, 9);
        target.C2 = draw(-5, 9);
        // A target of 0x1 + 0x2 has the same value everywhere. The search for the best value
        // relies on a target that varies, since only then do at most two corners of a bounded
        // region tie.
        if (target.C1 == 0 && target.C2 == 0) target.C2 = 1;
        target.Minimize = draw(0, 1) == 1;
        const TSolution s = Solve(conds, target);
        ++kinds[s.Optimum.Kind];
        const std::string text = WorkedSolution(conds, target, s, PlainNames(), {});
        // Any failure in this round prints the whole worked solution, which the messages below
        // don't repeat.
        SCOPED_TRACE(text);
        const TReadBack r = ReadBack(text);
        // The vertices: the core's, each on the two crossing lines the text names.
        ASSERT_EQ(r.Vertices, s.Region.Vertices);
        // The assertion before this loop compares number and order as well as coordinates, so from
        // here on index i means the same vertex in the text and in the core.
        for (std::size_t i = 0; i < r.Vertices.size(); ++i) {
            const auto [p, q] = r.Lines[i];
            EXPECT_TRUE(OnLine(conds, p, r.Vertices[i]) && OnLine(conds, q, r.Vertices[i])) << i;
            // Lying on both named lines is not enough: the text could name one line twice, or two
            // conditions with the same boundary. Only lines with different directions fix a point.
            // For x1 + 2x2 and 2x1 + x2 the products are 1·1 and 2·2, which differ.
            const auto [a1, b1] = Normal(conds, p);
            const auto [a2, b2] = Normal(conds, q);
            EXPECT_NE(a1 * b2, a2 * b1) << "parallel lines named at vertex " << i;
        }
        // The table: z at each vertex as the test works it out.
        ASSERT_EQ(r.Values.size(), r.Vertices.size());
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            EXPECT_EQ(r.Values[i], TargetAt(target, r.Vertices[i])) << i;
        // The verdict from the table alone where the region is bounded: the best value, at one
        // vertex (a point) or at two (an edge).
        const bool bounded =
            s.Region.Kind != TRegionKind::Unbounded && s.Region.Kind != TRegionKind::Empty;
        if (s.Region.Kind == TRegionKind::Empty) {
            EXPECT_EQ(r.Answer, "infeasible: no point satisfies every condition.");
        } else if (bounded) {
            // Indices of the rows that share the best value so far, in the table's order. A
            // strictly better value starts the list anew, an equal one joins it. When maximizing
            // 12, 27, 36, 36, 30 it goes {0}, {1}, {2}, {2, 3} and stays there.
            std::vector<std::size_t> best;
            for (std::size_t i = 0; i < r.Values.size(); ++i) {
                // The first row has nothing to be compared with; the 1 is a filler that keeps
                // best[0] from being read while the list is empty.
                const int c = best.empty() ? 1 : Compare(r.Values[i], r.Values[best[0]]);
                if (best.empty() || (target.Minimize ? c < 0 : c > 0))
                    best = {i};
                else if (c == 0)
                    best.push_back(i);
            }
            // best has an entry here, because a bounded region that isn't empty has at least one
            // vertex, and each vertex has a row by the assertion above.
            const std::string z = "z = " + Plain(r.Values[best[0]]);
            auto point = [&](std::size_t i) {
                return "(" + Plain(r.Vertices[i].X1) + ", " + Plain(r.Vertices[i].X2) + ")";
            };
            // With two best vertices the answer must name the ends of the segment in the order in
            // which the table lists them.
            if (best.size() == 1)
                EXPECT_EQ(r.Answer, point(best[0]) + ", " + z + ".");
            else
                EXPECT_EQ(r.Answer, "every point of the segment from " + point(best.front()) +
                                        " to " + point(best.back()) + ", " + z + ".");
        } else if (s.Optimum.Kind == TOptimumKind::Unbounded) {
            EXPECT_EQ(r.Answer, target.Minimize ? "unbounded: z has no minimum."
                                                : "unbounded: z has no maximum.");
        } else {
            // The region is unbounded but z still has a best value. The points that reach it may
            // run along a ray, which the table can't show, so only the value is looked for in the
            // answer.
            EXPECT_NE(r.Answer.find("z = " + Plain(*s.Optimum.Value)), std::string::npos);
        }
    }
    // Every kind of answer came up.
    EXPECT_GT(kinds[TOptimumKind::Infeasible], 10);
    // These lower limits keep the test from passing emptily: if the draws changed so that one kind
    // of answer hardly occurred, its branch above would go unchecked.
    EXPECT_GT(kinds[TOptimumKind::Unbounded], 10);
    EXPECT_GT(kinds[TOptimumKind::Vertex], 100);
    EXPECT_GT(kinds[TOptimumKind::Edge], 2);
}

TEST(WorkedSolution, MarkdownAndLatexSayTheSame) {
    const std::vector<TCondition> conds = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    const TTarget target{3, 5, false, false, 1};
    const TSolution s = Solve(conds, target);
    TWorkedOptions md;
    md.Format = TTextFormat::Markdown;
    const std::string m = WorkedSolution(conds, target, s, PlainNames(), md);
    // The two lines x2 = 6 and 3x1 + 2x2 = 18 meet at (2, 6), where z = 6 + 30 = 36.
    EXPECT_NE(m.find("| 3 | (2, 6) | 3·2 + 5·6 = 36 (optimal) |"), std::string::npos) << m;
    EXPECT_NE(m.find("Answer: (2, 6), z = 36."), std::string::npos);
    TWorkedOptions tex;
    tex.Format = TTextFormat::Latex;
    const std::string t = WorkedSolution(conds, target, s, PlainNames(), tex);
    // The same vertex by substitution: x2 = 6 put into condition 3 leaves 3x1 = 18 - 12 = 6.
    EXPECT_NE(
        t.find(
            "3x_{1} + 2\\cdot 6 = 18 \\;\\Rightarrow\\; 3x_{1} = 6 \\;\\Rightarrow\\; x_{1} = 2"),
        std::string::npos)
        << t;
    EXPECT_NE(t.find("Answer: $(2, 6)$, $z = 36$."), std::string::npos);
    // A fraction as LaTeX writes it, and the elimination of a 2x2 system with no axis line.
    const std::vector<TCondition> two = {Le(1, 2, 4), Le(2, 1, 5)};
    const TTarget t2{3, 2, false, false, 1};
    const std::string plain = WorkedSolution(two, t2, Solve(two, t2), PlainNames(), {});
    // Each line is multiplied by the other's x2 coefficient so that x2 cancels: twice condition 2
    // is 4x1 + 2x2 = 10, less x1 + 2x2 = 4 leaves 3x1 = 6.
    EXPECT_NE(plain.find("2·(2) - 1·(1): 3x1 = 6  =>  x1 = 2"), std::string::npos) << plain;
    // Condition 2 on the x1 axis gives 2x1 = 5, a coordinate that plain text must write as a
    // fraction.
    EXPECT_NE(plain.find("Vertex 1 = (5/2, 0)"), std::string::npos);
}

TEST(WorkedSolution, SensitivityAndWholeNumbersInSentences) {
    const std::vector<TCondition> conds = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    TTarget target{3, 5, false, true, 1};
    const TSolution s = Solve(conds, target);
    TWorkedOptions o;
    o.Sensitivity = true;
    const std::string text = WorkedSolution(conds, target, s, PlainNames(), o);
    // With right-hand side b the optimum stays at x2 = b/2, x1 = (18 - b)/3, so z = 18 + 3b/2,
    // hence 3/2 for each unit. It holds while x1 stays between 0 and 4: x1 = 4 gives b = 6 and x1
    // = 0 gives b = 18.
    EXPECT_NE(text.find("(2) 2x2 <= 12: binding (slack 0). Each unit more on its right-hand side "
                        "changes z by 3/2, while the right-hand side stays within [6, 18]."),
              std::string::npos)
        << text;
    // The optimum already has whole coordinates, so asking for whole numbers leaves the point and
    // z as they are.
    EXPECT_NE(text.find("In whole numbers the best point is (2, 6), with z = 36"),
              std::string::npos);
}

// The claims of the issue's examples and the textbook problem, each with its exact reason.
TEST(CheckAnswer, RightAndWrongWithTheReason) {
    const std::vector<TCondition> textbook = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    // The lecture's problem: (1, 1.5) plotted as optimal, where (2, 1) is.
    const std::vector<TCondition> lecture = {Le(1, 2, 4), Le(2, 1, 5)};
    // (3, 2) meets the first condition exactly, 3 + 2 = 5, and breaks only the second, so the
    // reason must number the one that fails and not simply the first.
    const std::vector<TCondition> breaks = {Le(1, 1, 5), Le(2, 1, 6)};
    const std::vector<TCondition> unbounded = {Ge(1, 1, 2)};
    // The sum x1 + x2 can't be at least 8 and at most 4. The claim (1, 1) breaks only the first of
    // the two, and the reason adds that no other point would do.
    const std::vector<TCondition> empty = {Ge(1, 1, 8), Le(1, 1, 4)};
    const TTarget max35{3, 5, false, false, 1}, max32{3, 2, false, false, 1};
    const TTarget integer{3, 2, false, true, 1};
    // Conds is a reference to one of the vectors above, so those must be declared first and
    // outlive the table. Reasons are compared word for word: a change in the wording of a verdict
    // has to be made here too.
    const struct {
        const std::vector<TCondition>& Conds;
        TTarget Target;
        const char* Claim;
        bool Right;
        const char* Reason;
    } cases[] = {
        {textbook, max35, "x1=2, x2=6", true,
         "(2, 6) is optimal: it satisfies every condition and z = 36 there, the maximum"},
        {textbook, max35, "(2, 6), z = 36", true,
         "(2, 6) is optimal: it satisfies every condition and z = 36 there, the maximum"},
        {textbook, max35, "(2, 6), z = 35", false,
         "(2, 6) satisfies every condition, but z = 36 there, not 35"},
        {textbook, max35, "x1=4, x2=3", false,
         "(4, 3) satisfies every condition, but z = 27 there; (2, 6) gives z = 36, the optimum"},
        {textbook, max35, "x1=3; x2=5", false, "(3, 5) breaks condition 3: 3·3 + 2·5 = 19 > 18"},
        {textbook, max35, "x1=-1, x2=2", false, "(-1, 2) breaks x1 >= 0: x1 = -1 < 0"},
        {lecture, max32, "x1=1, x2=3/2", false,
         "(1, 1.5) satisfies every condition, but z = 6 there; (2, 1) gives z = 8, the optimum"},
        {breaks, max32, "(3, 2)", false, "(3, 2) breaks condition 2: 2·3 + 2 = 8 > 6"},
        {unbounded, max32, "unbounded", true,
         "z has no maximum: it grows without end from (0, 2) in direction (0, 1)"},
        {unbounded, max32, "(2, 0)", false,
         "(2, 0) satisfies every condition and z = 6 there, but z has no maximum: it grows "
         "without end from (0, 2) in direction (0, 1)"},
        {empty, max32, "infeasible", true, "no point satisfies every condition"},
        {empty, max32, "(1, 1)", false,
         "(1, 1) breaks condition 1: 1 + 1 = 2 < 8; no point satisfies every condition"},
        {textbook, max35, "infeasible", false,
         "The problem is not infeasible: the optimum is (2, 6), z = 36"},
        {lecture, integer, "(2, 1)", true,
         "(2, 1) is optimal: it satisfies every condition and z = 8 there, the maximum"},
        {lecture, integer, "(2.5, 0)", false,
         "(2.5, 0) satisfies every condition, but it is not a point of whole numbers; the "
         "optimum is (2, 1), z = 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Claim);
        const TClaimRead read = ReadClaim(c.Claim);
        // An assertion and not an expectation, because the next line dereferences the claim.
        ASSERT_TRUE(read.Claim) << read.Error;
        const TVerdict v = CheckAnswer(c.Conds, c.Target, Solve(c.Conds, c.Target), *read.Claim);
        EXPECT_EQ(v.Right, c.Right);
        EXPECT_EQ(v.Reason, c.Reason);
    }
    // In turn: nothing at all, one coordinate missing, an unknown variable, a word for a number,
    // and one coordinate too many.
    for (const char* bad : {"", "x1=1", "x3=1, x2=1", "x1=one, x2=2", "(1, 2, 3)"})
        EXPECT_FALSE(ReadClaim(bad).Claim) << bad;
    // A file's names.
    const TClaimRead named = ReadClaim("chairs=2, tables=6", {"chairs", "tables"});
    ASSERT_TRUE(named.Claim);
    EXPECT_EQ(named.Claim->Point, (TExactPoint{Whole(2), Whole(6)}));
}

// The promises of every kind, checked again on the solved problem rather than trusted.
TEST(Exercises, PromisesHoldOnTenThousandSeeds) {
    const TExerciseKind kinds[] = {TExerciseKind::Unique,     TExerciseKind::Degenerate,
                                   TExerciseKind::Edge,       TExerciseKind::Unbounded,
                                   TExerciseKind::Infeasible, TExerciseKind::Integer};
    // Broken promises are counted by kind and message instead of reported for each seed, so one
    // fault that hits thousands of seeds gives one line.
    std::map<std::string, int> failures;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        TExerciseMix mix;
        // The kind repeats every 6 seeds and Equal every 5. As 5 and 6 share no factor, each kind
        // meets both settings within any 30 seeds in a row.
        mix.Kinds = {kinds[seed % 6]};
        mix.Equal = seed % 5 == 0;
        const std::vector<TExercise> made = MakeExercises(1, seed, mix);
        ASSERT_EQ(made.size(), 1u);
        const TExercise& e = made[0];
        const TSolution s = Solve(e.Conds, e.Target);
        auto fail = [&](const char* what) {
            ++failures[std::string(ExerciseKindName(e.Kind)) + ": " + what];
        };
        for (const TCondition& c : e.Conds)
            if (std::abs(c.X1) > ExerciseMaxCoefficient ||
                std::abs(c.X2) > ExerciseMaxCoefficient || (c.X1 == 0 && c.X2 == 0) ||
                std::abs(c.Rhs) > 200)
                fail("coefficients");
        // The target must be in whole numbers, hence the denominator of 1, with both coefficients
        // from -18 to 18.
        if (e.Target.Den != 1 || e.Target.C1 < -18 || e.Target.C1 > 18 || e.Target.C2 < -18 ||
            e.Target.C2 > 18)
            fail("target");
        // Only the size is limited from above: x1 >= 0 and x2 >= 0 belong to every problem, so a
        // vertex has no negative coordinate.
        for (const TExactPoint& v : s.Region.Vertices)
            for (const TFraction& f : {v.X1, v.X2})
                if (f.Den > ExerciseMaxDen || Compare(f, Whole(ExerciseMaxCoordinate)) > 0)
                    fail("vertex");
        // The best value of the table and where it is reached, from the values themselves.
        std::size_t atBest = 0;
        // Empty until the first value is seen, which then counts as better than nothing. An empty
        // region leaves atBest at 0.
        std::optional<TFraction> best;
        for (const TFraction& z : s.Optimum.Values) {
            const int c = best ? Compare(z, *best) : 1;
            if (!best || (e.Target.Minimize ? c < 0 : c > 0))
                best = z, atBest = 1;
            else if (c == 0)
                ++atBest;
        }
        const auto sides = s.Region.Vertices.size();
        // A corner count from 3 to 6 is part of the promise, so a polygon with more sides fails as
        // well.
        const bool polygon = s.Region.Kind == TRegionKind::Polygon && sides >= 3 && sides <= 6;
        switch (e.Kind) {
        case TExerciseKind::Unique:
        case TExerciseKind::Integer:
        case TExerciseKind::Degenerate:
            // A segment is accepted besides a polygon, since a condition with an equals sign
            // leaves at most a piece of a line.
            if (!(polygon || s.Region.Kind == TRegionKind::Segment)) fail("region");
            // Checked in two ways that must agree: the number of vertices that tie for the best
            // value, and the kind the solver reports.
            if (atBest != 1 || s.Optimum.Kind != TOptimumKind::Vertex) fail("unique optimum");
            if (e.Kind == TExerciseKind::Degenerate && !s.Sensitivity->Degenerate)
                fail("degenerate");
            // A whole-number exercise is worth setting only if the ordinary optimum doesn't
            // already answer it. So a whole-number optimum must exist, and the best vertex must
            // have at least one fractional coordinate: (5/2, 3) passes, (2, 3) fails.
            if (e.Kind == TExerciseKind::Integer &&
                (!s.Integer || s.Integer->Status != TIntegerStatus::Optimal ||
                 (IsWhole(s.Region.Vertices[s.Optimum.Optimal[0]].X1) &&
                  IsWhole(s.Region.Vertices[s.Optimum.Optimal[0]].X2))))
                fail("integer");
            break;
        case TExerciseKind::Edge:
            // Two tying vertices are the two ends of one side, so every point between them is
            // optimal too.
            if (!polygon || atBest != 2 || s.Optimum.Kind != TOptimumKind::Edge) fail("edge");
            break;
        case TExerciseKind::Unbounded:
            // An unbounded region alone isn't enough, because z may still have a best value on it;
            // both must be unbounded.
            if (s.Region.Kind != TRegionKind::Unbounded ||
                s.Optimum.Kind != TOptimumKind::Unbounded)
                fail("unbounded");
            break;
        case TExerciseKind::Infeasible:
            if (s.Region.Kind != TRegionKind::Empty) fail("infeasible");
            break;
        }
    }
    // GoogleTest evaluates what is streamed only when the expectation fails, so the list is built
    // only then.
    EXPECT_TRUE(failures.empty()) << [&] {
        std::string s;
        for (const auto& [what, n] : failures)
            s += what + " x" + std::to_string(n) + "\n";
        return s;
    }();
}

TEST(Exercises, SameSeedSameProblemsAndTheMixIsRead) {
    TExerciseMix mix;
    // An empty string means the mix was read; any other result is the error text.
    ASSERT_EQ(ReadExerciseMix("min,ge,edge,integer", mix), "");
    // Naming only one of a pair switches the other off: "min" excludes max, and "ge" excludes
    // "<=".
    EXPECT_FALSE(mix.Max);
    EXPECT_TRUE(mix.Min);
    EXPECT_FALSE(mix.LessEqual);
    EXPECT_TRUE(mix.GreaterEqual);
    EXPECT_EQ(mix.Kinds, (std::vector{TExerciseKind::Edge, TExerciseKind::Integer}));
    EXPECT_NE(ReadExerciseMix("max,sideways", mix), "");
    const auto a = MakeExercises(12, 7, {}), b = MakeExercises(12, 7, {}),
               c = MakeExercises(12, 8, {});
    auto same = [](const std::vector<TExercise>& x, const std::vector<TExercise>& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].Conds != y[i].Conds || !(x[i].Target == y[i].Target)) return false;
        return x.size() == y.size();
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
    // Max and Min both come up in the default mix.
    int mins = 0;
    // Minimize is a bool and adds 0 or 1. With 12 exercises, a count strictly between 0 and 12
    // means that both directions occur.
    for (const TExercise& e : a)
        mins += e.Target.Minimize;
    EXPECT_GT(mins, 0);
    EXPECT_LT(mins, 12);
}

} // namespace
} // namespace tesselo

namespace tesselo::testing {
namespace {

// A zoomed view saved as TikZ shows the part of the plane the view shows, as the picture does:
// the axes' box is the view's, every line drawn stays inside it, and the lines that cross it are
// drawn between its edges; outside a view, the box starts at the origin.
TEST(TikzPicture, AViewShowsItsPart) {
    const std::vector<TCondition> conds = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    const TTarget target{3, 5, false, false, 1};
    TTikzOptions o;
    // The order is x1 from, x1 to, x2 from, x2 to, as the axis limits expected below show.
    o.View = TViewWindow{1, 3, 5, 7};
    const std::string tikz = TikzPicture(conds, target, Solve(conds, target), PlainNames(), o);
    EXPECT_NE(tikz.find("xmin=1, xmax=3, ymin=5, ymax=7,"), std::string::npos) << tikz;
    // 2x2 = 12 across the whole box, 3x1 + 2x2 = 18 from x2 = 7 down to x2 = 5; x1 = 4 misses it.
    EXPECT_NE(tikz.find("(1,6) -- (3,6) node"), std::string::npos) << tikz;
    // On 3x1 + 2x2 = 18, x2 = 7 gives x1 = 4/3 and x2 = 5 gives x1 = 8/3, both inside the view
    // from 1 to 3. The line is therefore cut at the top and bottom edges and not at the sides.
    EXPECT_NE(tikz.find("(1.333333,7) -- (2.666667,5) node"), std::string::npos) << tikz;
    EXPECT_EQ(tikz.find("(4,"), std::string::npos) << tikz;
    const std::regex point(R"(\(([-0-9.e]+),([-0-9.e]+)\))");
    for (auto it = std::sregex_iterator(tikz.begin(), tikz.end(), point);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        // Only points before the end of the axis are held to the view. The position counts from
        // the start of the whole text, so it can be compared with what find returns.
        if (std::size_t((*it).position()) > tikz.find("\\end{axis}")) break;
        EXPECT_TRUE(x >= 1 - 1e-9 && x <= 3 + 1e-9 && y >= 5 - 1e-9 && y <= 7 + 1e-9)
            << (*it)[0] << " lies outside the view";
    }
    // A view reaching left of the axis shows the quadrant only; no view, the whole problem.
    o.View = TViewWindow{-2, 3, -1, 7};
    EXPECT_NE(TikzPicture(conds, target, Solve(conds, target), PlainNames(), o)
                  .find("xmin=0, xmax=3, ymin=0, ymax=7,"),
              std::string::npos);
    o.View.reset();
    EXPECT_NE(TikzPicture(conds, target, Solve(conds, target), PlainNames(), o).find("xmin=0,"),
              std::string::npos);
}

// Each condition's and each vertex's number on the TikZ picture lies within the axis box, which
// clips whatever crosses its edge: a condition's, up to "(99)" in \scriptsize (0.7 cm by 0.35
// cm with its padding), held from where the picture puts it, on the side its anchor says.
TEST(TikzPicture, NumbersStayInsideTheBox) {
    std::vector<TExercise> problems = {
        {{Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)}, TTarget{3, 5, false, false, 1}, {}}};
    TExerciseMix mix;
    ASSERT_EQ(ReadExerciseMix("unique,degenerate,edge,unbounded,infeasible,integer,eq,le,ge", mix),
              "");
    for (TExercise& e : MakeExercises(100, 2027, mix))
        problems.push_back(std::move(e));
    // Groups: 1 the width in centimetres, 2 and 3 the upper limits of the axes. The lower limits
    // must be 0, which the box checks below build on.
    const std::regex axis(R"(width=([0-9.]+)cm, height=[0-9.]+cm,\n  xmin=0, xmax=([0-9.]+), )"
                          R"(ymin=0, ymax=([0-9.]+),)");
    // Groups: 1 to 4 the two ends of the line, 5 the end that carries the number, 6 and 7 the
    // anchor, 8 the condition's number.
    const std::regex number(R"(\(([-0-9.e]+),([-0-9.e]+)\) -- \(([-0-9.e]+),([-0-9.e]+)\) )"
                            R"(node\[pos=([01]), anchor=(north|south) (east|west), )"
                            R"(font=\\scriptsize, text=[^\]]*\] \{\((\d+)\)\})");
    // Groups: 1 and 2 the anchor, 3 and 4 the point, 5 the vertex's number.
    const std::regex vertex(R"(\\node\[anchor=(north|south) (east|west), text=[^,]*, )"
                            R"(font=\\tiny, inner sep=1.5pt\] at \(([-0-9.e]+),([-0-9.e]+)\) )"
                            R"(\{(\d+)\})");
    int numbers = 0, vertices = 0;
    for (std::size_t k = 0; k < problems.size(); ++k) {
        const TExercise& e = problems[k];
        const std::string tikz =
            TikzPicture(e.Conds, e.Target, Solve(e.Conds, e.Target), PlainNames(), {});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(tikz, m, axis)) << tikz;
        const double cm = std::stod(m[1]), X = std::stod(m[2]), Y = std::stod(m[3]);
        // Converts centimetres on paper to units of the axes: X units fill cm centimetres. With X
        // = 10 on 8 cm, a label 0.7 cm wide covers 0.875 units.
        const double w = 0.7 * X / cm, h = 0.35 * X / cm; // the axes have one scale
        for (auto it = std::sregex_iterator(tikz.begin(), tikz.end(), number);
             it != std::sregex_iterator(); ++it, ++numbers) {
            const std::smatch& n = *it;
            // In TikZ pos=1 places the node at the second end of the line and pos=0 at the first.
            const bool end = n[5] == "1";
            const double x = std::stod(n[end ? 3 : 1]), y = std::stod(n[end ? 4 : 2]);
            // The anchor names the corner of the label that sits on the point, so the label
            // spreads the opposite way: east puts it to the left of the point and north below it.
            const double left = n[7] == "east" ? x - w : x, bottom = n[6] == "north" ? y - h : y;
            const std::string where = "problem " + std::to_string(k) + ", condition " + n[8].str() +
                                      " at (" + n[end ? 3 : 1].str() + ", " + n[end ? 4 : 2].str() +
                                      ") " + n[6].str() + " " + n[7].str();
            EXPECT_GE(left, -1e-9) << where;
            EXPECT_LE(left + w, X + 1e-9) << where;
            EXPECT_GE(bottom, -1e-9) << where;
            EXPECT_LE(bottom + h, Y + 1e-9) << where;
        }
        // The vertices' numbers in \tiny, up to three digits: 0.35 cm by 0.3 cm.
        const double vw = 0.35 * X / cm, vh = 0.3 * X / cm;
        for (auto it = std::sregex_iterator(tikz.begin(), tikz.end(), vertex);
             it != std::sregex_iterator(); ++it, ++vertices) {
            const std::smatch& n = *it;
            const double x = std::stod(n[3]), y = std::stod(n[4]);
            const double left = n[2] == "east" ? x - vw : x, bottom = n[1] == "north" ? y - vh : y;
            const std::string where = "problem " + std::to_string(k) + ", vertex " + n[5].str() +
                                      " at (" + n[3].str() + ", " + n[4].str() + ") " + n[1].str() +
                                      " " + n[2].str();
            EXPECT_GE(left, -1e-9) << where;
            EXPECT_LE(left + vw, X + 1e-9) << where;
            EXPECT_GE(bottom, -1e-9) << where;
            EXPECT_LE(bottom + vh, Y + 1e-9) << where;
        }
    }
    // Every problem's lines were numbered, and the vertices of those with a region: the
    // patterns matched what the writer writes.
    EXPECT_GE(numbers, int(problems.size()) * 2);
    EXPECT_GE(vertices, int(problems.size()) * 2);
}

} // namespace
} // namespace tesselo::testing
