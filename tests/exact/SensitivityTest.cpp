// Sensitivity analysis: textbook problems with known prices and ranges; on seeded random
// problems (degenerate vertices, optimal edges, "=" conditions and lower-dimensional regions
// among them) every claimed rate and range held against the definitions by solving the changed
// problem again exactly; and agreement with glpsol --ranges on problems whose optimal vertex is
// unique and not degenerate.
#include "Sensitivity.h"
#include "Cases.h"
#include "TempDir.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

using TRate = std::optional<TFraction>;

// A rate as the tables write it: "none" when there is none.
std::string RateText(const TRate& f) {
    return f ? f->Text() : "none";
}
// A range's end: "inf" or "-inf" for an unbounded one.
std::string EndText(const TRate& f) {
    return f ? f->Text() : "inf";
}
std::string LowText(const TRate& f) {
    return f ? f->Text() : "-inf";
}

std::string PointText(const TExactPoint& p) {
    return p.X1.Text() + "," + p.X2.Text();
}

// ---- Textbook problems ---------------------------------------------------------------------

struct TRowWant {
    const char *Slack, *Up, *Down, *Low, *High;
    bool Binding;
};

struct TBook {
    const char* Name;
    std::vector<TCondition> Conds;
    TTarget Target;
    const char* Vertex;
    bool Degenerate;
    std::vector<TRowWant> Rows;
    const char *C1Low, *C1High, *C2Low, *C2High, *Rc1, *Rc2;
};

const TBook Books[] = {
    {"max 3x1 + 5x2, the classic",
     {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)},
     {3, 5, false},
     "2,6",
     false,
     {{"2", "0", "0", "2", "inf", false},
      {"0", "3/2", "3/2", "6", "18", true},
      {"0", "1", "1", "12", "24", true}},
     "0",
     "15/2",
     "2",
     "inf",
     "0",
     "0"},
    {"diet: min 4x1 + 3x2 over three requirements",
     {Ge(2, 1, 10), Ge(1, 1, 7), Ge(1, 3, 9)},
     {4, 3, true},
     "3,4",
     false,
     {{"0", "1", "1", "7", "13", true},
      {"0", "2", "2", "29/5", "10", true},
      {"6", "0", "0", "-inf", "15", false}},
     "3",
     "6",
     "2",
     "4",
     "0",
     "0"},
    {"an \"=\" condition: the region is a segment",
     {Eq(1, 1, 5), Le(0, 1, 3), Le(1, -1, 3)},
     {2, 3, false},
     "2,3",
     false,
     {{"0", "2", "2", "3", "9", true},
      {"0", "1", "1", "1", "5", true},
      {"4", "0", "0", "-1", "inf", false}},
     "-inf",
     "3",
     "2",
     "inf",
     "0",
     "0"},
    // x1 + x2 <= 8 also passes through (2, 6): loosening 3x1 + 2x2 <= 18 gains nothing, since
    // the new line stops the vertex at once, but tightening it costs 1 per unit.
    {"degenerate: four lines through the optimum",
     {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18), Le(1, 1, 8)},
     {3, 5, false},
     "2,6",
     true,
     {{"2", "0", "0", "2", "inf", false},
      {"0", "1", "3/2", "6", "16", true},
      {"0", "0", "1", "12", "inf", true},
      {"0", "0", "3", "6", "inf", true}},
     "0",
     "15/2",
     "2",
     "inf",
     "0",
     "0"},
    // The edge from (4, 3) to (2, 6): (4, 3) is named first. x1 <= 4 binds there, but the value
    // holds until it passes the edge's other end; the edge's own line moves the value 1 for 1
    // from the origin up to 24, where x1 <= 4 and 2x2 <= 12 stop it.
    {"optimal edge, the target parallel to 3x1 + 2x2 <= 18",
     {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)},
     {3, 2, false},
     "4,3",
     false,
     {{"0", "0", "0", "2", "inf", true},
      {"6", "0", "0", "6", "inf", false},
      {"0", "1", "1", "0", "24", true}},
     "3",
     "inf",
     "0",
     "2",
     "0",
     "0"},
    {"x2 kept at 0: its reduced cost",
     {Le(1, 1, 5), Le(1, 0, 3)},
     {4, -2, false},
     "3,0",
     false,
     {{"2", "0", "0", "3", "inf", false}, {"0", "4", "4", "0", "5", true}},
     "0",
     "inf",
     "-inf",
     "0",
     "0",
     "-2"},
    // A region of one point: x1 + x2 <= 0 can only be loosened; x1 and x2 cannot be forced up.
    {"a region of one point",
     {Le(1, 1, 0)},
     {1, 2, false},
     "0,0",
     true,
     {{"0", "2", "none", "0", "inf", true}},
     "-inf",
     "inf",
     "-inf",
     "inf",
     "none",
     "none"},
};

TEST(SensitivityTextbookTest, KnownPricesAndRanges) {
    for (const TBook& k : Books) {
        SCOPED_TRACE(k.Name);
        const TExactRegion region = ExactRegion(k.Conds);
        const TExactOptimum optimum = ExactOptimum(region, k.Target);
        const std::optional<TSensitivity> s = Sensitivity(k.Conds, region, optimum, k.Target);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(PointText(region.Vertices[s->Vertex]), k.Vertex);
        EXPECT_EQ(s->Degenerate, k.Degenerate);
        ASSERT_EQ(s->ConditionCount(), k.Rows.size());
        for (std::size_t i = 0; i < k.Rows.size(); ++i) {
            SCOPED_TRACE("condition " + std::to_string(i + 1));
            const TConditionSensitivity got = s->Condition(i);
            const TRowWant& want = k.Rows[i];
            EXPECT_EQ(got.Slack.Text(), want.Slack);
            EXPECT_EQ(got.Binding, want.Binding);
            EXPECT_EQ(RateText(got.ShadowPriceUp), want.Up);
            EXPECT_EQ(RateText(got.ShadowPriceDown), want.Down);
            EXPECT_EQ(LowText(got.RhsLow), want.Low);
            EXPECT_EQ(EndText(got.RhsHigh), want.High);
        }
        EXPECT_EQ(LowText(s->C1Low), k.C1Low);
        EXPECT_EQ(EndText(s->C1High), k.C1High);
        EXPECT_EQ(LowText(s->C2Low), k.C2Low);
        EXPECT_EQ(EndText(s->C2High), k.C2High);
        EXPECT_EQ(RateText(s->ReducedCostX1), k.Rc1);
        EXPECT_EQ(RateText(s->ReducedCostX2), k.Rc2);
    }
}

// The price is one number where both directions agree, and none where they differ.
TEST(SensitivityTextbookTest, OnePriceOnlyWhereBothDirectionsAgree) {
    const std::vector<TCondition> degenerate = Books[3].Conds;
    const TTarget t = Books[3].Target;
    const TExactRegion region = ExactRegion(degenerate);
    const auto s = Sensitivity(degenerate, region, ExactOptimum(region, t), t);
    ASSERT_TRUE(s.has_value());
    const std::string want[] = {"0", "none", "none", "none"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(RateText(s->Condition(i).ShadowPrice()), want[i]) << "condition " << i + 1;
}

TEST(SensitivityTextbookTest, TargetConeOfTheClassic) {
    const TBook& k = Books[0];
    const TExactRegion region = ExactRegion(k.Conds);
    const auto s = Sensitivity(k.Conds, region, ExactOptimum(region, k.Target), k.Target);
    ASSERT_TRUE(s.has_value() && s->Cone.has_value());
    // c1 : c2 from 3 : 2 (the line 3x1 + 2x2 = 18) round to 0 : 1 (the line 2x2 = 12).
    EXPECT_EQ(s->Cone->From, (TDirection{3, 2}));
    EXPECT_EQ(s->Cone->To, (TDirection{0, 1}));
}

TEST(SensitivityTextbookTest, NoneWithoutAnOptimum) {
    struct Case {
        std::vector<TCondition> Conds;
        TTarget Target;
        const char* Reason;
    } cases[] = {
        {{Le(1, 1, -1)}, {1, 1, false}, "no sensitivity: the problem has no feasible point"},
        {{Ge(1, 1, 2)}, {1, 1, false}, "no sensitivity: the target grows without bound"},
        {{Ge(1, 1, 2)}, {-1, 0, true}, "no sensitivity: the target falls without bound"},
    };
    for (const Case& c : cases) {
        const TExactRegion region = ExactRegion(c.Conds);
        const TExactOptimum optimum = ExactOptimum(region, c.Target);
        EXPECT_FALSE(Sensitivity(c.Conds, region, optimum, c.Target).has_value()) << c.Reason;
        EXPECT_EQ(NoSensitivityReason(optimum, c.Target), c.Reason);
    }
    const TExactRegion region = ExactRegion(Books[0].Conds);
    EXPECT_EQ(NoSensitivityReason(ExactOptimum(region, Books[0].Target), Books[0].Target), "");
}

// Conditions without x terms never bind; their right-hand side may not pass 0 the wrong way.
TEST(SensitivityTextbookTest, ConditionsWithoutXTerms) {
    const std::vector<TCondition> conds = {Le(1, 0, 4), Le(0, 1, 5), Le(0, 0, 3),
                                           Ge(0, 0, 0), Eq(0, 0, 0), Make(0, 0, 9, 0)};
    const TTarget t{1, 1, false};
    const TExactRegion region = ExactRegion(conds);
    const auto s = Sensitivity(conds, region, ExactOptimum(region, t), t);
    ASSERT_TRUE(s.has_value());
    struct Want {
        const char *Slack, *Up, *Down, *Low, *High;
    } want[] = {{"3", "0", "0", "0", "inf"},
                {"0", "none", "0", "-inf", "0"},
                {"0", "none", "none", "0", "0"},
                {"0", "0", "none", "0", "inf"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const TConditionSensitivity got = s->Condition(i + 2);
        SCOPED_TRACE("condition " + std::to_string(i + 3));
        EXPECT_FALSE(got.Binding);
        EXPECT_EQ(got.Slack.Text(), want[i].Slack);
        EXPECT_EQ(RateText(got.ShadowPriceUp), want[i].Up);
        EXPECT_EQ(RateText(got.ShadowPriceDown), want[i].Down);
        EXPECT_EQ(LowText(got.RhsLow), want[i].Low);
        EXPECT_EQ(EndText(got.RhsHigh), want[i].High);
    }
    EXPECT_FALSE(s->Degenerate);
}

// ---- The definitions, checked by solving the changed problem again ---------------------------

using Q = mpq_class;
mpz_class Big(TInt128 v) {
    const TUInt128 m = Magnitude(v);
    mpz_class r = static_cast<unsigned long>(m >> 64);
    r <<= 64;
    r += static_cast<unsigned long>(m & ~0ul);
    return v < 0 ? mpz_class(-r) : r;
}

Q ToQ(const TFraction& f) {
    Q q(Big(f.Num), Big(f.Den));
    q.canonicalize();
    return q;
}

bool Fits(const mpz_class& v, long limit = INT32_MAX) {
    return v >= -limit && v <= limit;
}

// One problem and its analysis, and the changed problems solved again with ExactRegion and
// ExactOptimum (themselves held against a plain reference in ExactTest.cpp). A changed
// right-hand side t = p/q stays whole by multiplying its condition through by q.
struct TProblem {
    std::vector<TCondition> Conds;
    TTarget Target;
    TExactRegion Region;
    TExactOptimum Optimum;
    TSensitivity S;
    Q Value;            // the optimal value
    bool Unfit = false; // a change did not fit 32 bits

    // The optimal value with conditions `extra` added (or with conds[i]'s right-hand side t):
    // none when nothing is feasible.
    std::optional<Q> Solve(const std::vector<TCondition>& conds, std::string& fail) const {
        const TExactOptimum o = ExactOptimum(ExactRegion(conds), Target);
        if (o.Kind == TOptimumKind::Infeasible) return std::nullopt;
        if (!o.Value) fail = "a changed right-hand side made the problem unbounded";
        return o.Value ? std::optional<Q>(ToQ(*o.Value)) : std::nullopt;
    }
    std::optional<Q> WithRhs(std::size_t i, const Q& t, std::string& fail) {
        std::vector<TCondition> conds = Conds;
        const mpz_class p = t.get_num(), q = t.get_den();
        TCondition& c = conds[i];
        const mpz_class x1 = q * c.X1, x2 = q * c.X2;
        if (!Fits(p) || !Fits(x1) || !Fits(x2)) {
            Unfit = true;
            return std::nullopt;
        }
        c = Make(std::int32_t(x1.get_si()), std::int32_t(x2.get_si()), c.Rel,
                 std::int32_t(p.get_si()));
        return Solve(conds, fail);
    }
    // Whether the vertex is optimal for the target c1·x1 + c2·x2 (same sense), scaled whole.
    bool OptimalFor(const Q& c1, const Q& c2) {
        const mpz_class den = lcm(c1.get_den(), c2.get_den());
        const Q w1 = c1 * den, w2 = c2 * den;
        if (!Fits(w1.get_num(), TargetLimit) || !Fits(w2.get_num(), TargetLimit)) {
            Unfit = true;
            return false;
        }
        const TTarget t{std::int32_t(w1.get_num().get_si()), std::int32_t(w2.get_num().get_si()),
                        Target.Minimize};
        const TExactOptimum o = ExactOptimum(Region, t);
        const TExactPoint& v = Region.Vertices[S.Vertex];
        return o.Value && ToQ(*o.Value) == w1 * ToQ(v.X1) + w2 * ToQ(v.X2);
    }
};

// One side of conds[i]'s right-hand side r (dir +1 above, -1 below): the value moves at `rate`
// all the way to `limit` and not past it; with no rate, any step that way is infeasible.
std::string CheckRhsSide(TProblem& p, std::size_t i, int dir, const TRate& rate,
                         const TRate& limit) {
    const Q r = p.Conds[i].Rhs;
    std::string fail;
    auto at = [&](const Q& t) { return p.WithRhs(i, t, fail); };
    const char* side = dir > 0 ? "above" : "below";
    auto onLine = [&](const Q& t) {
        const std::optional<Q> v = at(t);
        return v && *v == p.Value + ToQ(*rate) * (t - r);
    };
    std::ostringstream m;
    if (!rate) {
        if (!limit || ToQ(*limit) != r)
            m << "no rate " << side << ", yet the range goes on";
        else if (at(r + dir * Q(1, 1000000)))
            m << "no rate " << side << ", yet a step is feasible";
    } else if (!limit) {
        for (const Q& step : {Q(1), Q(1000)})
            if (!onLine(r + dir * step)) m << "rate " << rate->Text() << " fails " << side;
    } else {
        const Q end = ToQ(*limit);
        if ((end - r) * dir <= 0)
            m << "the range " << side << " is empty";
        else if (!onLine((r + end) / 2) || !onLine(end))
            m << "rate " << rate->Text() << " fails before " << end.get_str();
        else if (onLine(end + dir))
            m << "rate " << rate->Text() << " still holds past " << end.get_str();
    }
    if (!fail.empty()) return fail;
    return m.str();
}

// The target's coefficient (1 or 2) ranges: the vertex optimal at both ends (or far out for an
// unbounded one) and not past them.
std::string CheckTargetRange(TProblem& p, int which, const TRate& low, const TRate& high) {
    const Q c1 = p.Target.C1, c2 = p.Target.C2;
    auto optimalAt = [&](const Q& c) {
        return which == 1 ? p.OptimalFor(c, c2) : p.OptimalFor(c1, c);
    };
    const Q c = which == 1 ? c1 : c2;
    const std::string name = "c" + std::to_string(which);
    if (high ? !optimalAt(ToQ(*high)) || optimalAt(ToQ(*high) + 1) : !optimalAt(c + 1000))
        return name + "'s upper end " + EndText(high) + " is wrong";
    if (low ? !optimalAt(ToQ(*low)) || optimalAt(ToQ(*low) - 1) : !optimalAt(c - 1000))
        return name + "'s lower end " + LowText(low) + " is wrong";
    return {};
}

std::string CheckCone(TProblem& p) {
    if (!p.S.Cone)
        return p.Region.Kind == TRegionKind::Point ? "" : "no cone for a region of more points";
    const TDirection f = p.S.Cone->From, t = p.S.Cone->To;
    // Just clockwise of From and just counterclockwise of To lie outside.
    if (!p.OptimalFor(f.DX1, f.DX2) || !p.OptimalFor(t.DX1, t.DX2)) return "a cone end fails";
    if (p.OptimalFor(100 * f.DX1 + f.DX2, 100 * f.DX2 - f.DX1) ||
        p.OptimalFor(100 * t.DX1 - t.DX2, 100 * t.DX2 + t.DX1))
        return "the cone reaches too far";
    return {};
}

// Forcing x_j up to 1/1000000 moves the value at the reduced cost, or is infeasible.
std::string CheckReducedCost(TProblem& p, int j, const TRate& rc) {
    std::vector<TCondition> conds = p.Conds;
    conds.push_back(j == 1 ? Ge(1000000, 0, 1) : Ge(0, 1000000, 1));
    std::string fail;
    const std::optional<Q> v = p.Solve(conds, fail);
    if (!fail.empty()) return fail;
    if (!rc) return v ? "x" + std::to_string(j) + " can be forced up" : "";
    if (!v || (*v - p.Value) * 1000000 != ToQ(*rc))
        return "x" + std::to_string(j) + "'s reduced cost " + rc->Text() + " is wrong";
    return {};
}

// A check whose changed problems did not all fit 32 bits proves nothing: its finding is dropped.
template <class F> std::string Guarded(TProblem& p, F&& check) {
    const bool before = p.Unfit;
    p.Unfit = false;
    std::string m = check();
    if (p.Unfit) m.clear();
    p.Unfit = p.Unfit || before;
    return m;
}

std::string CheckRow(TProblem& p, std::size_t i) {
    const TCondition& c = p.Conds[i];
    const TConditionSensitivity row = p.S.Condition(i);
    const TExactPoint& v = p.Region.Vertices[p.S.Vertex];
    const Q ax = Q(c.X1) * ToQ(v.X1) + Q(c.X2) * ToQ(v.X2);
    const Q slack = c.Rel == RelEqual          ? Q(0)
                    : c.Rel == RelGreaterEqual ? Q(ax - c.Rhs)
                                               : Q(c.Rhs - ax);
    if (ToQ(row.Slack) != slack) return "slack " + row.Slack.Text();
    if (row.Binding != (slack == 0 && (c.X1 != 0 || c.X2 != 0))) return "binding is wrong";
    const TRate up = row.ShadowPriceUp, down = row.ShadowPriceDown;
    if (row.ShadowPrice() != (up && down ? (*up == *down ? up : std::nullopt) : up ? up : down))
        return "the one price is " + RateText(row.ShadowPrice());
    std::string m = Guarded(p, [&] { return CheckRhsSide(p, i, 1, up, row.RhsHigh); });
    if (m.empty()) m = Guarded(p, [&] { return CheckRhsSide(p, i, -1, down, row.RhsLow); });
    return m;
}

std::string CheckAll(TProblem& p) {
    const TExactPoint& v = p.Region.Vertices[p.S.Vertex];
    int through = (v.X1.Num == 0) + (v.X2.Num == 0);
    for (std::size_t i = 0; i < p.Conds.size(); ++i) {
        const std::string m = CheckRow(p, i);
        if (!m.empty()) return "condition " + std::to_string(i + 1) + ": " + m;
        through += p.S.Condition(i).Binding;
    }
    if (p.S.Degenerate != (through > 2)) return "degenerate is wrong";
    std::string m = Guarded(p, [&] { return CheckTargetRange(p, 1, p.S.C1Low, p.S.C1High); });
    if (m.empty()) m = Guarded(p, [&] { return CheckTargetRange(p, 2, p.S.C2Low, p.S.C2High); });
    if (m.empty()) m = Guarded(p, [&] { return CheckCone(p); });
    if (m.empty()) m = CheckReducedCost(p, 1, p.S.ReducedCostX1);
    if (m.empty()) m = CheckReducedCost(p, 2, p.S.ReducedCostX2);
    return m;
}

std::string ProblemText(const std::vector<TCondition>& conds, const TTarget& t) {
    std::ostringstream s;
    s << (t.Minimize ? "min " : "max ") << t.C1 << "x1 + " << t.C2 << "x2;";
    for (const TCondition& c : conds)
        s << " " << c.X1 << "x1 + " << c.X2 << "x2 " << (c.Rel > 2 ? "(rel " : "")
          << (c.Rel > 2 ? std::to_string(c.Rel) + ")" : RelationText(c.Rel)) << " " << c.Rhs << ";";
    return s.str();
}

// Conditions round a lattice point, many of them through it, so that several lines meet at
// vertices; "=" conditions through it, relations that cut as "<=", and conditions without x
// terms now and then.
std::vector<TCondition> AnchoredProblem(TRng& rng, int size) {
    const std::int64_t p = Uniform(rng, 0, 4), q = Uniform(rng, 0, 4);
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 6));
    while (int(v.size()) < n) {
        TCondition c = Make(std::int32_t(Uniform(rng, -size, size)),
                            std::int32_t(Uniform(rng, -size, size)), RelLessEqual, 0);
        const std::int64_t at = std::int64_t{c.X1} * p + std::int64_t{c.X2} * q;
        const auto how = Uniform(rng, 0, 19);
        c.Rhs = std::int32_t(how < 8 ? at : at + Uniform(rng, -3 * size, 3 * size));
        if (how == 19) c.Rhs = std::int32_t(Uniform(rng, -2 * size, 2 * size)); // anywhere
        const auto rel = Uniform(rng, 0, 19);
        if (rel < 2) {
            c.Rel = RelEqual;
            if (how != 19) c.Rhs = std::int32_t(at);
        } else {
            c.Rel = c.Rhs > at || (c.Rhs == at && rel % 2) ? RelLessEqual : RelGreaterEqual;
            if (c.Rel == RelLessEqual && rel == 19) c.Rel = 7; // cuts as "<="
        }
        if (c.X1 == 0 && c.X2 == 0) c.Rhs = c.Rel == RelGreaterEqual ? -std::abs(c.Rhs) : 0;
        v.push_back(c);
    }
    return v;
}

TEST(SensitivityReferenceTest, EveryRateAndRangeHoldsWhenSolvedAgain) {
    struct TFamily {
        const char* Name;
        std::uint64_t Seed;
        int Count, Size, TargetSize;
    } families[] = {
        {"small round a point", 31, 4000, 3, 3},
        {"larger round a point", 32, 1500, 12, 20},
    };
    int degenerate = 0, edges = 0, equal = 0, oneSided = 0, unfit = 0, checked = 0;
    for (const TFamily& f : families) {
        TRng rng(f.Seed);
        int failures = 0;
        for (int i = 0; i < f.Count && failures < 5; ++i) {
            TProblem p;
            p.Conds = AnchoredProblem(rng, f.Size);
            p.Target = RandomTarget(rng, f.TargetSize);
            p.Region = ExactRegion(p.Conds);
            p.Optimum = ExactOptimum(p.Region, p.Target);
            const auto s = Sensitivity(p.Conds, p.Region, p.Optimum, p.Target);
            const bool optimal = p.Optimum.Value.has_value();
            if (s.has_value() != optimal) {
                ++failures;
                ADD_FAILURE() << f.Name << " #" << i << ": sensitivity "
                              << (optimal ? "missing" : "without an optimum") << " for "
                              << ProblemText(p.Conds, p.Target);
            }
            if (!s || !optimal) continue;
            p.S = *s;
            p.Value = ToQ(*p.Optimum.Value);
            const std::string m = CheckAll(p);
            ++checked;
            degenerate += p.S.Degenerate;
            edges += p.Optimum.Kind == TOptimumKind::Edge;
            unfit += p.Unfit;
            for (std::size_t k = 0; k < p.Conds.size(); ++k) {
                equal += p.Conds[k].Rel == RelEqual;
                const TConditionSensitivity row = p.S.Condition(k);
                oneSided += row.ShadowPriceUp.has_value() != row.ShadowPriceDown.has_value();
            }
            if (m.empty()) continue;
            ++failures;
            ADD_FAILURE() << f.Name << " #" << i << ": " << m << "\n  "
                          << ProblemText(p.Conds, p.Target);
        }
    }
    // The cases the analysis treats apart all came up, and few checks were left out.
    EXPECT_GT(degenerate, checked / 10);
    EXPECT_GT(edges, checked / 20);
    EXPECT_GT(equal, checked / 10);
    EXPECT_GT(oneSided, 20);
    EXPECT_LT(unfit, checked / 50);
}

// ---- Against glpsol --ranges -----------------------------------------------------------------

// One row or column of glpsol's sensitivity report: the entries of its two lines.
struct TGlpkEntry {
    std::string Status; // BS, NL, NU, NS
    double Marginal = 0, RangeLow = 0, RangeHigh = 0, CoefLow = 0, CoefHigh = 0;
};

// "." is 0, "+Inf" and "-Inf" the infinities.
double Number(const std::string& s) {
    if (s == ".") return 0;
    if (s == "+Inf") return HUGE_VAL;
    if (s == "-Inf") return -HUGE_VAL;
    return std::strtod(s.c_str(), nullptr);
}

// Rows, then columns, in the order of the report. A first line reads: number, name, status,
// activity, slack or cost, lower bound, activity range's low end, cost range's low end, value
// at the break point (and the limiting variable); the second: marginal, upper bound, activity
// range's high end, cost range's high end, ...
bool ParseRanges(const std::string& path, std::vector<TGlpkEntry>& rows,
                 std::vector<TGlpkEntry>& cols) {
    std::ifstream in(path);
    std::vector<TGlpkEntry>* into = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Row name") != std::string::npos) into = &rows;
        if (line.find("Column name") != std::string::npos) into = &cols;
        std::istringstream first(line);
        std::vector<std::string> a;
        for (std::string w; first >> w;)
            a.push_back(w);
        if (!into || a.size() < 9 || a[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string next;
        if (!std::getline(in, next)) return false;
        std::istringstream second(next);
        std::vector<std::string> b;
        for (std::string w; second >> w;)
            b.push_back(w);
        if (b.size() < 4) return false;
        TGlpkEntry e;
        e.Status = a[2];
        e.RangeLow = Number(a[6]);
        e.CoefLow = Number(a[7]);
        e.Marginal = Number(b[0]);
        e.RangeHigh = Number(b[2]);
        e.CoefHigh = Number(b[3]);
        into->push_back(e);
    }
    return true;
}

// glpsol prints six figures: equal to that, or both the same infinity.
bool Near(double printed, const TRate& exact, double infinity) {
    if (!exact) return printed == infinity;
    const double x = exact->ToDouble();
    return std::fabs(printed - x) <= 1e-5 * std::max(1.0, std::fabs(x));
}

std::string Compare(const std::vector<TCondition>& conds, const TSensitivity& s,
                    const std::vector<TGlpkEntry>& rows, const std::vector<TGlpkEntry>& cols) {
    if (rows.size() != conds.size() || cols.size() != 2) return "report not read";
    std::ostringstream m;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TConditionSensitivity r = s.Condition(i);
        const TGlpkEntry& g = rows[i];
        const std::string name = "c" + std::to_string(i);
        if ((g.Status == "BS") == r.Binding) m << name << " status " << g.Status << "; ";
        if (!Near(g.Marginal, r.ShadowPrice(), NAN))
            m << name << " marginal " << g.Marginal << "; ";
        if (g.Status != "BS" &&
            (!Near(g.RangeLow, r.RhsLow, -HUGE_VAL) || !Near(g.RangeHigh, r.RhsHigh, HUGE_VAL)))
            m << name << " range " << g.RangeLow << " .. " << g.RangeHigh << " against "
              << LowText(r.RhsLow) << " .. " << EndText(r.RhsHigh) << "; ";
    }
    const TRate lows[] = {s.C1Low, s.C2Low}, highs[] = {s.C1High, s.C2High};
    const TRate costs[] = {s.ReducedCostX1, s.ReducedCostX2};
    for (int j = 0; j < 2; ++j) {
        const TGlpkEntry& g = cols[std::size_t(j)];
        if (!Near(g.CoefLow, lows[j], -HUGE_VAL) || !Near(g.CoefHigh, highs[j], HUGE_VAL))
            m << "x" << j + 1 << " cost range " << g.CoefLow << " .. " << g.CoefHigh << " against "
              << EndText(lows[j]) << " .. " << EndText(highs[j]) << "; ";
        if (!Near(g.Marginal, costs[j], NAN))
            m << "x" << j + 1 << " marginal " << g.Marginal << " against " << RateText(costs[j])
              << "; ";
    }
    return m.str();
}

// Conditions that all hold at a lattice point, with coefficients up to `size`.
std::vector<TCondition> GlpkProblem(TRng& rng, int size) {
    const std::int64_t p = Uniform(rng, 0, 6), q = Uniform(rng, 0, 6);
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 2, 7));
    while (int(v.size()) < n) {
        TCondition c = Make(std::int32_t(Uniform(rng, -size, size)),
                            std::int32_t(Uniform(rng, -size, size)), RelLessEqual, 0);
        if (c.X1 == 0 && c.X2 == 0) continue;
        const std::int64_t at = std::int64_t{c.X1} * p + std::int64_t{c.X2} * q;
        c.Rhs = std::int32_t(at + Uniform(rng, -2 * size, 2 * size));
        const auto r = Uniform(rng, 0, 19);
        c.Rel = r == 0 ? RelEqual : c.Rhs >= at ? RelLessEqual : RelGreaterEqual;
        if (c.Rel == RelEqual) c.Rhs = std::int32_t(at);
        v.push_back(c);
    }
    return v;
}

// Random problems with a unique, non-degenerate optimal vertex, compared with glpsol --ranges
// until `count` agree. With decimals, the target is C1 / Den, C2 / Den for a Den whose decimals
// end, written so in the LP file: every shadow price, reduced cost and target range is then
// glpsol's for that target, the whole numerators' divided by Den.
void SameRangesAsGlpsol(std::uint64_t seed, int count, bool decimals) {
    if (!HaveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
    TempDir dir;
    const std::string lpPath = dir.File("p.lp"), rangesPath = dir.File("r.txt");
    TRng rng(seed);
    int compared = 0, failures = 0, withAxis = 0, withEqual = 0;
    for (int i = 0; compared < count && i < 20000 && failures < 5; ++i) {
        const int size = i % 2 ? 9 : 60;
        const std::vector<TCondition> conds = GlpkProblem(rng, size);
        TTarget t = RandomTarget(rng, size);
        static constexpr std::int32_t Dens[] = {2, 4, 5, 8, 10, 16, 20, 25, 40, 100, 1000};
        if (decimals) t.Den = Dens[Uniform(rng, 0, std::size(Dens) - 1)];
        const TExactRegion region = ExactRegion(conds);
        const TExactOptimum optimum = ExactOptimum(region, t);
        if (optimum.Kind != TOptimumKind::Vertex) continue;
        const auto s = Sensitivity(conds, region, optimum, t);
        if (!s || s->Degenerate) continue;
        std::ofstream(lpPath) << LpText(conds, t);
        std::remove(rangesPath.c_str());
        // glpsol removes each file it writes before writing it: only files of our own folder.
        const std::string cmd =
            "glpsol --nopresol --lp '" + lpPath + "' --ranges '" + rangesPath + "' >/dev/null 2>&1";
        std::vector<TGlpkEntry> rows, cols;
        if (std::system(cmd.c_str()) != 0 || !ParseRanges(rangesPath, rows, cols)) {
            ++failures;
            ADD_FAILURE() << "glpsol failed on\n" << LpText(conds, t);
            continue;
        }
        ++compared;
        const TExactPoint& v = region.Vertices[s->Vertex];
        withAxis += v.X1.Num == 0 || v.X2.Num == 0;
        for (const TCondition& c : conds)
            withEqual += c.Rel == RelEqual;
        const std::string m = Compare(conds, *s, rows, cols);
        if (m.empty()) continue;
        ++failures;
        std::ifstream report(rangesPath);
        std::stringstream text;
        text << report.rdbuf();
        ADD_FAILURE() << m << "\nfor\n" << LpText(conds, t) << text.str();
    }
    EXPECT_EQ(compared, count);
    EXPECT_GT(withAxis, count / 10); // a variable at its bound: a reduced cost other than 0
    EXPECT_GT(withEqual, count / 20);
}

TEST(SensitivityGlpkTest, SameRangesAsGlpsolAtUniqueVertices) {
    SameRangesAsGlpsol(41, 400, false);
}

TEST(SensitivityGlpkTest, SameRangesAsGlpsolForDecimalTargets) {
    SameRangesAsGlpsol(43, 200, true);
}

} // namespace
