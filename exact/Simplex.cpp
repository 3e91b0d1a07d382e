#include "Simplex.h"
#include "Crossing.h"
#include "Cuts.h"
#include "Translate.h"
#include <algorithm>
#include <climits>
#include <cstdlib>

// Sizes. A standard row has |A|, |B|, |C| <= 2^31 (a condition's 32-bit numbers, negated at
// most once); an axis is the line 1·x1 + 0·x2 = 0. At most 2^24 rows (RunSimplex refuses more).
// - The basic solution, where two lines cross: x = (N1, N2) / D by Cramer's rule, |N1|, |N2|,
//   D <= 2·2^31·2^31 = 2^63.
// - A direction along a line: (-B, A), each at most 2^31; a line's rate along it, a·d, at most
//   2·2^31·2^31 = 2^63.
// - A basic variable's value: ±(C·D - A·N1 - B·N2) / D, numerator at most 3·2^31·2^63 < 2^96.
// - A tableau entry: (a·d) / rate, both at most 2^63. A ratio of the ratio test is the
//   entering variable's value where the kept line meets another: a value as above over that
//   crossing's denominator.
// - The ratio test compares crossings along one line by one coordinate: N·D' at most 2^126.
// - The target's rate along d: |C1|, |C2| <= 2^20 times 2^31, twice: 2^52. Phase I's: the sum
//   of a·d over the rows with an artificial, at most 2^24·2^63 = 2^87. Reduced costs are these
//   over rates of at most 2^63 and are compared by CompareFractions, which forms no product.
// - The target's value: (C1·N1 + C2·N2) / (D·Den), at most 2^84 over 2^93; Phase I's sum of the
//   artificials: at most 2^24 values of 2^96 over D, 2^120.
// - Duals: Cramer's rule on two normals and (C1, C2): 2^52 over 2^63, then over Den.
// Nothing is carried from pivot to pivot but the two lines and which variable each row has in
// the basis, so these bounds hold on every stop of any path.

namespace tesselo {

namespace {

using i128 = TInt128;

constexpr std::size_t RowLimit = std::size_t(1) << 24;

struct TLine {
    std::int64_t A = 0, B = 0, C = 0;
};

// A point N / D with D > 0.
using TPoint = TCrossing;

TExactPoint ToExact(const TPoint& p) {
    return {MakeFraction(p.N1, p.D), MakeFraction(p.N2, p.D)};
}

i128 FloorDiv(i128 n, i128 d) {
    i128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

// The pivot's move: let line Released go, keep the other, move along it by D so that the
// entering variable grows at Rate (> 0) per unit of t.
struct TMove {
    int Released = 0; // 0 or 1: which of the two lines goes
    int Entering = -1;
    std::int64_t D1 = 0, D2 = 0;
    i128 Rate = 1;
};

class TEngine {
  public:
    TEngine(std::span<const TCondition> conds, const TStandardForm& form, const TTarget& target,
            TLeavingTie tie)
        : Conds(conds), Form(form), Target(target), Tie(tie) {
        const std::size_t n = Form.Rows.size();
        BasicOf.assign(n, -1);
        Dropped.assign(Form.Variables.size(), 0);
        PositionOf.assign(Form.Variables.size(), -1);
        AtPosition.assign(n, -1);
        for (std::size_t i = 0; i < n; ++i) {
            // The origin's basis: the artificial where there is one, else the slack (surplus).
            const std::vector<int>& vars = Form.Rows[i].Variables;
            const int v = vars.back();
            BasicOf[i] = v;
            PositionOf[std::size_t(v)] = int(i);
            AtPosition[i] = v;
        }
        const int s = Target.Minimize ? -1 : 1;
        G1 = s * std::int64_t(Target.C1);
        G2 = s * std::int64_t(Target.C2);
        for (std::size_t i = 0; i < n; ++i)
            if (IsArtificial(BasicOf[i])) {
                const TStandardRow& r = Form.Rows[i];
                ArtA += r.A, ArtB += r.B, ArtC += r.C;
            }
    }

    // Another starting basis: the two lines tight, x1 (x2) basic where its axis is not one of
    // them, in the rows' places that the lines free.
    void Start(int l0, int l1) {
        Lines[0] = l0, Lines[1] = l1;
        std::vector<int> freed;
        for (const int l : {l0, l1})
            if (l >= 0) {
                const int v = BasicOf[std::size_t(l)];
                if (IsArtificial(v)) {
                    const TStandardRow& r = Form.Rows[std::size_t(l)];
                    ArtA -= r.A, ArtB -= r.B, ArtC -= r.C;
                }
                freed.push_back(PositionOf[std::size_t(v)]);
                PositionOf[std::size_t(v)] = -1;
                BasicOf[std::size_t(l)] = -1;
            }
        for (int j = 0; j < 2; ++j)
            if (IsBasic(j)) {
                PositionOf[std::size_t(j)] = freed.back();
                AtPosition[std::size_t(freed.back())] = j;
                freed.pop_back();
            }
    }

    TLine Line(int l) const {
        if (l == AxisX1) return {1, 0, 0};
        if (l == AxisX2) return {0, 1, 0};
        const TStandardRow& r = Form.Rows[std::size_t(l)];
        return {r.A, r.B, r.C};
    }

    TPoint Point() const { return Crossing(Line(Lines[0]), Line(Lines[1])); }

    // The variable that enters when line l goes: x1 for its axis, a row's slack or surplus;
    // -1 for an "=" row, which stays tight.
    int EnteringFor(int l) const {
        if (l == AxisX1) return 0;
        if (l == AxisX2) return 1;
        for (const int v : Form.Rows[std::size_t(l)].Variables)
            if (Form.Variables[std::size_t(v)].Kind != TVariableKind::Artificial) return v;
        return -1;
    }

    // The line a variable's leaving makes tight.
    int LineOf(int v) const {
        if (v < 2) return v == 0 ? AxisX1 : AxisX2;
        return Form.Variables[std::size_t(v)].Row;
    }

    bool IsArtificial(int v) const {
        return Form.Variables[std::size_t(v)].Kind == TVariableKind::Artificial;
    }

    std::optional<TMove> MoveFor(int released) const {
        TMove m;
        m.Released = released;
        const int gone = Lines[released];
        m.Entering = EnteringFor(gone);
        if (m.Entering < 0) return std::nullopt;
        const TLine k = Line(Lines[1 - released]);
        m.D1 = -k.B;
        m.D2 = k.A;
        if (gone < 0) {
            m.Rate = gone == AxisX1 ? m.D1 : m.D2;
        } else {
            const TLine p = Line(gone);
            const int sign = Form.Variables[std::size_t(m.Entering)].Sign;
            m.Rate = -sign * (i128(p.A) * m.D1 + i128(p.B) * m.D2);
        }
        if (m.Rate < 0) m.D1 = -m.D1, m.D2 = -m.D2, m.Rate = -m.Rate;
        return m;
    }

    // d(basic variable v)/dt along the move.
    i128 BasicRate(int v, const TMove& m) const {
        if (v == 0) return m.D1;
        if (v == 1) return m.D2;
        const TSimplexVariable& var = Form.Variables[std::size_t(v)];
        const TStandardRow& r = Form.Rows[std::size_t(var.Row)];
        return -var.Sign * (i128(r.A) * m.D1 + i128(r.B) * m.D2);
    }

    // The target's rate along the move, in the sense the method maximises: the target's own
    // (negated for a Min); Phase I: minus the artificials' sum.
    // Phase I's: minus the sum of -(A·d1 + B·d2) over the rows whose artificial is basic, from
    // the sums kept of those rows' coefficients (at most 2^24·2^31 = 2^55 each).
    i128 GainRate(const TMove& m) const {
        if (Phase == 2) return i128(G1) * m.D1 + i128(G2) * m.D2;
        return ArtA * m.D1 + ArtB * m.D2;
    }

    // The artificials' sum at p, over p.D: sum of C·D - A·N1 - B·N2 over their rows, below
    // 2^120.
    i128 ArtificialSum(const TPoint& p) const { return ArtC * p.D - ArtA * p.N1 - ArtB * p.N2; }

    // The basic variable's value at p, over p.D.
    i128 ValueNum(int v, const TPoint& p) const {
        if (v == 0) return p.N1;
        if (v == 1) return p.N2;
        const TSimplexVariable& var = Form.Variables[std::size_t(v)];
        const TStandardRow& r = Form.Rows[std::size_t(var.Row)];
        return var.Sign * (i128(r.C) * p.D - i128(r.A) * p.N1 - i128(r.B) * p.N2);
    }

    bool IsBasic(int v) const {
        if (v < 2)
            return Lines[0] != (v == 0 ? AxisX1 : AxisX2) && Lines[1] != (v == 0 ? AxisX1 : AxisX2);
        return BasicOf[std::size_t(Form.Variables[std::size_t(v)].Row)] == v;
    }

    // The improving moves in the order the rule prefers; empty at an optimum.
    std::optional<TMove> ChooseEntering(TPivotRule rule) const {
        std::optional<TMove> best;
        i128 bestGain = 0;
        for (int t = 0; t < 2; ++t) {
            const std::optional<TMove> m = MoveFor(t);
            if (!m || Dropped[std::size_t(m->Entering)]) continue;
            const i128 g = GainRate(*m);
            if (g <= 0) continue;
            if (!best) {
                best = m, bestGain = g;
                continue;
            }
            const bool lower = m->Entering < best->Entering;
            if (rule == TPivotRule::Bland) {
                if (lower) best = m, bestGain = g;
                continue;
            }
            const int c = CompareFractions(g, m->Rate, bestGain, best->Rate);
            if (c > 0 || (c == 0 && lower)) best = m, bestGain = g;
        }
        return best;
    }

    struct TBlock {
        int Leaving = -1;
        TPoint At;
    };

    // Which of the tied candidates goes.
    bool Prefer(int v, int than) const { return Tie == TLeavingTie::Lowest ? v < than : v > than; }

    // The ratio test: the first basic variable to reach 0 along the move; none when the move
    // is a ray.
    std::optional<TBlock> RatioTest(const TMove& m) const {
        const TLine kept = Line(Lines[1 - m.Released]);
        const bool byX1 = m.D1 != 0;
        const int dir = byX1 ? (m.D1 > 0 ? 1 : -1) : (m.D2 > 0 ? 1 : -1);
        std::optional<TBlock> best;
        auto consider = [&](int v, int line) {
            const TPoint at = Crossing(kept, Line(line));
            if (best) {
                // Along the move: the coordinate times dir, compared over both denominators.
                const i128 a = (byX1 ? at.N1 : at.N2) * best->At.D;
                const i128 b = (byX1 ? best->At.N1 : best->At.N2) * at.D;
                const int order = a == b ? 0 : (dir > 0 ? (a < b ? -1 : 1) : (a < b ? 1 : -1));
                if (order > 0 || (order == 0 && !Prefer(v, best->Leaving))) return;
            }
            best = TBlock{v, at};
        };
        for (int j = 0; j < 2; ++j) {
            const int axis = j == 0 ? AxisX1 : AxisX2;
            if (Lines[0] == axis || Lines[1] == axis) continue; // nonbasic
            if ((j == 0 ? m.D1 : m.D2) < 0) consider(j, axis);
        }
        for (std::size_t i = 0; i < BasicOf.size(); ++i) {
            const int v = BasicOf[i];
            if (v < 0) continue;
            const i128 rate = BasicRate(v, m);
            // An artificial still basic in Phase II is 0 and must stay so: any change stops.
            const bool blocks = Phase == 2 && IsArtificial(v) ? rate != 0 : rate < 0;
            if (blocks) consider(v, int(i));
        }
        return best;
    }

    void Pivot(int released, int entering, int leaving) {
        const int gone = Lines[released];
        if (gone >= 0) BasicOf[std::size_t(gone)] = entering;
        const int line = LineOf(leaving);
        if (leaving >= 2) {
            BasicOf[std::size_t(line)] = -1;
            if (IsArtificial(leaving)) {
                Dropped[std::size_t(leaving)] = 1;
                const TStandardRow& r = Form.Rows[std::size_t(line)];
                ArtA -= r.A, ArtB -= r.B, ArtC -= r.C;
            }
        }
        Lines[released] = line;
        const int pos = PositionOf[std::size_t(leaving)];
        PositionOf[std::size_t(entering)] = pos;
        PositionOf[std::size_t(leaving)] = -1;
        AtPosition[std::size_t(pos)] = entering;
    }

    // The released line for a given entering variable.
    int ReleasedFor(int entering) const { return EnteringFor(Lines[0]) == entering ? 0 : 1; }

    TFraction Value(const TPoint& p) const {
        // The target's value, its constant term included (TargetValue).
        if (Phase == 2)
            return TargetValue(MakeFraction(i128(Target.C1) * p.N1 + i128(Target.C2) * p.N2, p.D),
                               Target);
        return MakeFraction(ArtificialSum(p), p.D);
    }

    // Every basic artificial is at least 0, so one is positive when their sum is.
    bool AnyArtificialPositive(const TPoint& p) const { return ArtificialSum(p) > 0; }

    TSimplexStop Stop() const {
        TSimplexStop s;
        s.Phase = Phase;
        s.Lines[0] = Lines[0];
        s.Lines[1] = Lines[1];
        const TPoint p = Point();
        s.Point = ToExact(p);
        s.Value = Value(p);
        s.Feasible = !AnyArtificialPositive(p);
        if (Form.Method == TSimplexMethod::Dual)
            for (std::size_t v = 0; v < Form.Variables.size() && s.Feasible; ++v)
                if (IsBasic(int(v)) && ValueNum(int(v), p) < 0) s.Feasible = false;
        return s;
    }

    std::span<const TCondition> Conds;
    const TStandardForm& Form;
    TTarget Target;
    TLeavingTie Tie;
    std::int64_t G1 = 0, G2 = 0; // the target the method maximises
    int Phase = 2;
    int Lines[2] = {AxisX1, AxisX2};
    i128 ArtA = 0, ArtB = 0, ArtC = 0; // sums over the rows whose artificial is basic
    std::vector<int> BasicOf;          // per row: its basic variable, -1 when its line is tight
    std::vector<char> Dropped;         // per variable: an artificial that has left
    std::vector<int> PositionOf;       // per variable: its row in the tableau, -1 when nonbasic
    std::vector<int> AtPosition;       // per tableau row: the basic variable
};

std::string RowLabel(std::size_t i, std::span<const std::string> rowNames) {
    if (i < rowNames.size() && !rowNames[i].empty()) return "_" + rowNames[i];
    return std::to_string(i + 1);
}

void PrimalLoop(TEngine& e, TSimplexRun& run, TPivotRule rule) {
    for (;;) {
        TSimplexStop stop = e.Stop();
        // Phase I ends where the artificials' sum is 0, its least value, whatever the reduced
        // costs still say: pivots at w = 0 would only move between bases of the same point.
        const bool done = e.Phase == 1 && stop.Value.Num == 0;
        const std::optional<TMove> m = done ? std::nullopt : e.ChooseEntering(rule);
        if (!m) {
            run.Stops.push_back(stop);
            if (e.Phase == 1) {
                if (e.AnyArtificialPositive(e.Point())) run.Status = TSimplexStatus::Infeasible;
            } else {
                run.Status = TSimplexStatus::Optimal;
            }
            return;
        }
        const std::optional<TEngine::TBlock> b = e.RatioTest(*m);
        if (!b) {
            run.Stops.push_back(stop);
            run.Status = TSimplexStatus::Unbounded;
            const std::int64_t g = std::int64_t(
                BinaryGcd(std::uint64_t(std::llabs(m->D1)), std::uint64_t(std::llabs(m->D2))));
            run.Ray = TDirection{m->D1 / g, m->D2 / g};
            return;
        }
        stop.Entering = m->Entering;
        stop.Leaving = b->Leaving;
        stop.Degenerate = b->At == e.Point();
        run.Stops.push_back(stop);
        e.Pivot(m->Released, m->Entering, b->Leaving);
    }
}

void DualLoop(TEngine& e, TSimplexRun& run, TPivotRule rule) {
    for (;;) {
        TSimplexStop stop = e.Stop();
        const TPoint p = e.Point();
        // The leaving variable: the most negative basic one (Bland: the lowest negative one).
        int leaving = -1;
        i128 worst = 0;
        for (std::size_t v = 0; v < e.Form.Variables.size(); ++v) {
            if (!e.IsBasic(int(v))) continue;
            const i128 value = e.ValueNum(int(v), p); // all over p.D
            if (value >= 0) continue;
            const bool take =
                leaving < 0 ||
                (rule == TPivotRule::Bland
                     ? false
                     : (value < worst || (value == worst && !e.Prefer(int(v), leaving))));
            if (take) leaving = int(v), worst = value;
        }
        if (leaving < 0) {
            run.Stops.push_back(stop);
            run.Status = TSimplexStatus::Optimal;
            return;
        }
        // The entering variable: of the two lines, the one whose going keeps every reduced
        // cost from improving once the leaving variable's line is tight (the dual ratio test;
        // with two candidates, the one that passes is the smallest ratio).
        const int newLine = e.LineOf(leaving);
        std::optional<TMove> chosen;
        for (int t = 0; t < 2; ++t) {
            const std::optional<TMove> m = e.MoveFor(t);
            if (!m || e.BasicRate(leaving, *m) <= 0) continue;
            TEngine trial = e;
            trial.Lines[t] = newLine;
            bool dualFeasible = true;
            for (int u = 0; u < 2 && dualFeasible; ++u) {
                const std::optional<TMove> n = trial.MoveFor(u);
                if (n && trial.GainRate(*n) > 0) dualFeasible = false;
            }
            if (!dualFeasible) continue;
            if (!chosen || m->Entering < chosen->Entering) chosen = m;
        }
        if (!chosen) {
            run.Stops.push_back(stop);
            run.Status = TSimplexStatus::Infeasible;
            return;
        }
        stop.Entering = chosen->Entering;
        stop.Leaving = leaving;
        run.Stops.push_back(stop);
        e.Pivot(chosen->Released, chosen->Entering, leaving);
        stop.Degenerate = e.Point() == p;
        run.Stops.back().Degenerate = stop.Degenerate;
    }
}

// The engine as it stands at stop k of the run: the pivots before it replayed.
TEngine Replay(std::span<const TCondition> conds, const TSimplexRun& run, std::size_t k) {
    TEngine e(conds, run.Form, run.Target, TLeavingTie::Lowest);
    e.Phase = run.Form.NeedsPhaseOne && run.Form.Method == TSimplexMethod::Primal ? 1 : 2;
    if (run.StartLines[0] != AxisX1 || run.StartLines[1] != AxisX2)
        e.Start(run.StartLines[0], run.StartLines[1]);
    for (std::size_t i = 0; i < k && i < run.Stops.size(); ++i) {
        const TSimplexStop& s = run.Stops[i];
        if (s.Entering) e.Pivot(e.ReleasedFor(*s.Entering), *s.Entering, *s.Leaving);
    }
    if (k < run.Stops.size()) e.Phase = run.Stops[k].Phase;
    return e;
}

} // namespace

int CompareFractions(TInt128 n1, TInt128 d1, TInt128 n2, TInt128 d2) {
    for (;;) {
        const i128 q1 = FloorDiv(n1, d1), q2 = FloorDiv(n2, d2);
        if (q1 != q2) return q1 < q2 ? -1 : 1;
        const i128 r1 = n1 - q1 * d1, r2 = n2 - q2 * d2; // 0 <= r < d
        if (r1 == 0 || r2 == 0) return r1 == r2 ? 0 : r1 == 0 ? -1 : 1;
        // r1/d1 < r2/d2 exactly when d2/r2 < d1/r1: the same question, on smaller numbers.
        const i128 m1 = d2, e1 = r2, m2 = d1, e2 = r1;
        n1 = m1, d1 = e1, n2 = m2, d2 = e2;
    }
}

TStandardForm StandardForm(std::span<const TCondition> conds, TSimplexMethod method,
                           std::span<const std::string> rowNames) {
    TStandardForm f;
    f.Method = method;
    f.Variables.push_back({"x1", TVariableKind::Decision, -1, 1});
    f.Variables.push_back({"x2", TVariableKind::Decision, -1, 1});
    f.Rows.reserve(conds.size());
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TCondition& c = conds[i];
        TStandardRow r{c.X1, c.X2, c.Rhs, c.Rel, false, {}};
        if (r.Rel != RelGreaterEqual && r.Rel != RelEqual) r.Rel = RelLessEqual;
        const std::string label = RowLabel(i, rowNames);
        auto add = [&](const char* prefix, TVariableKind kind, int sign) {
            r.Variables.push_back(int(f.Variables.size()));
            f.Variables.push_back({prefix + label, kind, int(i), sign});
        };
        if (method == TSimplexMethod::Dual) {
            if (r.Rel == RelGreaterEqual) {
                r.A = -r.A, r.B = -r.B, r.C = -r.C, r.Negated = true;
                add("e", TVariableKind::Surplus, 1);
            } else if (r.Rel == RelLessEqual) {
                add("s", TVariableKind::Slack, 1);
            } else {
                add("a", TVariableKind::Artificial, 1);
            }
        } else {
            // Right-hand sides at least 0; a ">= 0" is written "<= 0", which the origin meets
            // with its slack basic at 0 and no artificial.
            if (r.C < 0 || (r.C == 0 && r.Rel == RelGreaterEqual)) {
                r.A = -r.A, r.B = -r.B, r.C = -r.C, r.Negated = true;
                if (r.Rel != RelEqual)
                    r.Rel = r.Rel == RelLessEqual ? RelGreaterEqual : RelLessEqual;
            }
            if (r.Rel == RelLessEqual) {
                add("s", TVariableKind::Slack, 1);
            } else if (r.Rel == RelGreaterEqual) {
                add("e", TVariableKind::Surplus, -1);
                add("a", TVariableKind::Artificial, 1);
                f.NeedsPhaseOne = true;
            } else {
                add("a", TVariableKind::Artificial, 1);
                f.NeedsPhaseOne = true;
            }
        }
        f.Rows.push_back(std::move(r));
    }
    return f;
}

TSimplexRun RunSimplex(std::span<const TCondition> conds, const TTarget& target,
                       TSimplexMethod method, TPivotRule rule, TLeavingTie tie,
                       std::span<const std::string> rowNames) {
    TSimplexRun run;
    run.Rule = rule;
    run.Target = target;
    if (conds.size() > RowLimit) {
        run.Status = TSimplexStatus::Unsupported;
        return run;
    }
    run.Form = StandardForm(conds, method, rowNames);
    TEngine e(conds, run.Form, target, tie);
    if (method == TSimplexMethod::Dual) {
        for (const TStandardRow& r : run.Form.Rows)
            if (r.Rel == RelEqual) {
                run.Status = TSimplexStatus::Unsupported;
                return run;
            }
        if (e.G1 > 0 || e.G2 > 0) {
            run.Status = TSimplexStatus::NotDualFeasible;
            return run;
        }
        DualLoop(e, run, rule);
        return run;
    }
    if (run.Form.NeedsPhaseOne) {
        e.Phase = 1;
        PrimalLoop(e, run, rule);
        run.PhaseOneStops = run.Stops.size();
        if (run.Status == TSimplexStatus::Infeasible) return run;
        e.Phase = 2;
    }
    PrimalLoop(e, run, rule);
    return run;
}

TSimplexRun RunDualSimplexFrom(std::span<const TCondition> conds, const TTarget& target, int l0,
                               int l1, std::span<const std::string> rowNames) {
    TSimplexRun run;
    run.Target = target;
    run.StartLines[0] = l0;
    run.StartLines[1] = l1;
    if (conds.size() > RowLimit) {
        run.Status = TSimplexStatus::Unsupported;
        return run;
    }
    run.Form = StandardForm(conds, TSimplexMethod::Dual, rowNames);
    for (const TStandardRow& r : run.Form.Rows)
        if (r.Rel == RelEqual) {
            run.Status = TSimplexStatus::Unsupported;
            return run;
        }
    TEngine e(conds, run.Form, target, TLeavingTie::Lowest);
    e.Start(l0, l1);
    DualLoop(e, run, TPivotRule::Dantzig);
    return run;
}

TTableau TableauAt(std::span<const TCondition> conds, const TSimplexRun& run, std::size_t k) {
    TTableau t;
    if (k >= run.Stops.size()) return t;
    const TSimplexStop& stop = run.Stops[k];
    const TEngine e = Replay(conds, run, k);
    t.Phase = stop.Phase;
    t.Entering = stop.Entering;
    t.Leaving = stop.Leaving;
    const std::size_t nv = run.Form.Variables.size(), n = run.Form.Rows.size();
    std::vector<int> column(nv, -1);
    for (std::size_t v = 0; v < nv; ++v)
        if (!e.Dropped[v]) {
            column[v] = int(t.Columns.size());
            t.Columns.push_back(int(v));
        }
    const TPoint p = e.Point();
    t.Basic = e.AtPosition;
    t.Entries.assign(n, std::vector<TFraction>(t.Columns.size()));
    t.Rhs.resize(n);
    t.ReducedCosts.assign(t.Columns.size(), TFraction{});
    t.Value = e.Value(p);
    for (std::size_t r = 0; r < n; ++r) {
        const int v = t.Basic[r];
        t.Rhs[r] = MakeFraction(e.ValueNum(v, p), p.D);
        t.Entries[r][std::size_t(column[std::size_t(v)])] = {1, 1};
    }
    // The two lines' columns.
    std::optional<TMove> moves[2];
    for (int u = 0; u < 2; ++u) {
        const std::optional<TMove> m = e.MoveFor(u);
        if (!m || e.Dropped[std::size_t(m->Entering)]) continue;
        moves[u] = m;
        const std::size_t c = std::size_t(column[std::size_t(m->Entering)]);
        for (std::size_t r = 0; r < n; ++r)
            t.Entries[r][c] = MakeFraction(-e.BasicRate(t.Basic[r], *m), m->Rate);
        // c_j - z_j in the target's own sense: its rate; Phase I: w's, which is minus the gain.
        const i128 gain = e.GainRate(*m);
        t.ReducedCosts[c] = e.Phase == 2 ? MakeFraction((run.Target.Minimize ? -gain : gain),
                                                        m->Rate * run.Target.Den)
                                         : MakeFraction(-gain, m->Rate);
    }
    // A surplus beside its row's basic artificial: raising it raises the artificial.
    for (std::size_t i = 0; i < n; ++i) {
        const int a = e.BasicOf[i];
        if (a < 0 || !e.IsArtificial(a)) continue;
        for (const int v : run.Form.Rows[i].Variables)
            if (v != a && !e.IsBasic(v)) {
                const std::size_t c = std::size_t(column[std::size_t(v)]);
                t.Entries[std::size_t(e.PositionOf[std::size_t(a)])][c] = {-1, 1};
                t.ReducedCosts[c] = e.Phase == 1 ? TFraction{1, 1} : TFraction{};
            }
    }
    t.Ratios.assign(n, std::nullopt);
    if (stop.Entering) {
        for (int u = 0; u < 2; ++u) {
            if (!moves[u] || moves[u]->Entering != *stop.Entering) continue;
            const TMove& m = *moves[u];
            const TLine kept = e.Line(e.Lines[1 - u]);
            const TLine gone = e.Line(e.Lines[u]);
            for (std::size_t r = 0; r < n; ++r) {
                const int v = t.Basic[r];
                if (e.BasicRate(v, m) >= 0) continue; // entry <= 0: no ratio
                const TPoint at = Crossing(kept, e.Line(e.LineOf(v)));
                // The entering variable's value where v reaches 0.
                i128 q;
                if (m.Entering < 2) {
                    q = m.Entering == 0 ? at.N1 : at.N2;
                } else {
                    const int sign = run.Form.Variables[std::size_t(m.Entering)].Sign;
                    q = sign * (i128(gone.C) * at.D - i128(gone.A) * at.N1 - i128(gone.B) * at.N2);
                }
                t.Ratios[r] = MakeFraction(q, at.D);
            }
        }
    }
    t.DualRatios.assign(t.Columns.size(), std::nullopt);
    if (run.Form.Method == TSimplexMethod::Dual && stop.Leaving)
        for (int u = 0; u < 2; ++u) {
            if (!moves[u]) continue;
            const i128 change = e.BasicRate(*stop.Leaving, *moves[u]);
            if (change <= 0) continue; // entry >= 0
            const i128 gain = e.GainRate(*moves[u]);
            t.DualRatios[std::size_t(column[std::size_t(moves[u]->Entering)])] =
                MakeFraction(gain < 0 ? -gain : gain, change * run.Target.Den);
        }
    return t;
}

namespace {

std::string Pad(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

// "+ 3/2 x2", "- x2" after the first term; "3/2 x2", "-x2" as the first.
void AppendTerm(std::string& out, const TFraction& f, const std::string& name, bool first) {
    if (f.Num == 0) return;
    const bool negative = f.Num < 0;
    const TFraction m{negative ? -f.Num : f.Num, f.Den};
    if (first)
        out += negative ? "-" : "";
    else
        out += negative ? " - " : " + ";
    if (!(m.Num == 1 && m.Den == 1)) out += m.Text() + " ";
    out += name;
}

} // namespace

std::vector<std::string> StandardFormLines(const TSimplexRun& run) {
    std::vector<std::string> lines;
    const TTarget& t = run.Target;
    std::string z = std::string(t.Minimize ? Tr("Simplex", "Min") : Tr("Simplex", "Max")) + " z = ";
    const std::size_t start = z.size();
    AppendTerm(z, MakeFraction(t.C1, t.Den), "x1", true);
    AppendTerm(z, MakeFraction(t.C2, t.Den), "x2", z.size() == start);
    lines.push_back(z);
    if (run.Form.NeedsPhaseOne && run.Form.Method == TSimplexMethod::Primal) {
        std::string w = Tr("Simplex", "Min") + " w = ";
        bool first = true;
        for (const TSimplexVariable& v : run.Form.Variables)
            if (v.Kind == TVariableKind::Artificial) {
                AppendTerm(w, {1, 1}, v.Name, first);
                first = false;
            }
        lines.push_back(w);
    }
    for (const TStandardRow& r : run.Form.Rows) {
        std::string line;
        AppendTerm(line, {r.A, 1}, "x1", true);
        AppendTerm(line, {r.B, 1}, "x2", line.empty());
        for (const int v : r.Variables) {
            const TSimplexVariable& var = run.Form.Variables[std::size_t(v)];
            AppendTerm(line, {var.Sign, 1}, var.Name, line.empty());
        }
        lines.push_back(line + " = " + std::to_string(r.C));
    }
    std::string all;
    for (const TSimplexVariable& v : run.Form.Variables)
        all += (all.empty() ? "" : ", ") + v.Name;
    lines.push_back(all + " >= 0");
    return lines;
}

std::vector<std::string> DictionaryLines(const TSimplexRun& run, const TTableau& t) {
    std::vector<std::string> lines;
    auto nameOf = [&](int v) { return run.Form.Variables[std::size_t(v)].Name; };
    std::vector<std::size_t> nonbasic;
    for (std::size_t c = 0; c < t.Columns.size(); ++c)
        if (std::find(t.Basic.begin(), t.Basic.end(), t.Columns[c]) == t.Basic.end())
            nonbasic.push_back(c);
    for (std::size_t r = 0; r < t.Basic.size(); ++r) {
        std::string line = nameOf(t.Basic[r]) + " = " + t.Rhs[r].Text();
        for (const std::size_t c : nonbasic) {
            const TFraction& a = t.Entries[r][c];
            AppendTerm(line, {-a.Num, a.Den}, nameOf(t.Columns[c]), false);
        }
        lines.push_back(line);
    }
    std::string z = std::string(t.Phase == 1 ? "w" : "z") + " = " + t.Value.Text();
    for (const std::size_t c : nonbasic)
        AppendTerm(z, t.ReducedCosts[c], nameOf(t.Columns[c]), false);
    lines.push_back(z);
    return lines;
}

std::vector<std::string> TableauLines(const TSimplexRun& run, const TTableau& t) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> head{Tr("Simplex", "basic")};
    for (const int v : t.Columns)
        head.push_back(run.Form.Variables[std::size_t(v)].Name);
    head.push_back(Tr("Simplex", "rhs"));
    head.push_back(Tr("Simplex", "ratio"));
    cells.push_back(head);
    for (std::size_t r = 0; r < t.Basic.size(); ++r) {
        std::vector<std::string> row{run.Form.Variables[std::size_t(t.Basic[r])].Name};
        for (const TFraction& f : t.Entries[r])
            row.push_back(f.Text());
        row.push_back(t.Rhs[r].Text());
        row.push_back(t.Ratios.size() > r && t.Ratios[r] ? t.Ratios[r]->Text() : "");
        cells.push_back(row);
    }
    std::vector<std::string> last{t.Phase == 1 ? "w: cj-zj" : "z: cj-zj"};
    for (const TFraction& f : t.ReducedCosts)
        last.push_back(f.Text());
    last.push_back(t.Value.Text());
    last.push_back("");
    cells.push_back(last);
    std::vector<std::size_t> width(head.size(), 0);
    for (const auto& row : cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += (c ? "  " : "") + (c == 0 ? row[c] + std::string(width[c] - row[c].size(), ' ')
                                              : Pad(row[c], width[c]));
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<TDualAnswer> DualAnswer(std::span<const TCondition> conds, const TSimplexRun& run) {
    if (run.Status != TSimplexStatus::Optimal || run.Stops.empty()) return std::nullopt;
    const TSimplexStop& last = run.Stops.back();
    TDualAnswer d;
    d.Y.assign(conds.size(), TFraction{});
    // The normals in the conditions' own orientation; an axis's is (1, 0) or (0, 1) with the
    // variable's reduced cost as its weight.
    auto normal = [&](int l) -> std::pair<std::int64_t, std::int64_t> {
        if (l == AxisX1) return {1, 0};
        if (l == AxisX2) return {0, 1};
        return {conds[std::size_t(l)].X1, conds[std::size_t(l)].X2};
    };
    const auto [a1, a2] = normal(last.Lines[0]);
    const auto [b1, b2] = normal(last.Lines[1]);
    const i128 det = i128(a1) * b2 - i128(a2) * b1;
    const i128 c1 = run.Target.C1, c2 = run.Target.C2;
    const TFraction l0 = MakeFraction(c1 * b2 - c2 * b1, det * run.Target.Den);
    const TFraction l1 = MakeFraction(i128(a1) * c2 - i128(a2) * c1, det * run.Target.Den);
    d.ReducedCost1 = d.ReducedCost2 = TFraction{};
    // rhs·y summed over the two lines, over their common denominator det·Den: at most
    // 2·2^31·2^52 over 2^93.
    const i128 numer[2] = {c1 * b2 - c2 * b1, i128(a1) * c2 - i128(a2) * c1};
    i128 num = 0;
    const TFraction lambda[2] = {l0, l1};
    for (int u = 0; u < 2; ++u) {
        const int l = last.Lines[u];
        TDualAnswer::TConeTerm term;
        term.Line = l;
        if (l < 0) {
            (l == AxisX1 ? d.ReducedCost1 : d.ReducedCost2) = lambda[u];
            term.Normal1 = l == AxisX1 ? -1 : 0;
            term.Normal2 = l == AxisX2 ? -1 : 0;
            term.Weight = {-lambda[u].Num, lambda[u].Den};
        } else {
            d.Y[std::size_t(l)] = lambda[u];
            term.Normal1 = conds[std::size_t(l)].X1;
            term.Normal2 = conds[std::size_t(l)].X2;
            term.Weight = lambda[u];
            num += i128(conds[std::size_t(l)].Rhs) * numer[u];
        }
        d.Cone.push_back(term);
    }
    d.Value = TargetValue(MakeFraction(num, det), run.Target); // its constant included
    d.Primal = last.Point;
    // Slacks at the vertex, over the crossing's denominator.
    TEngine e(conds, run.Form, run.Target, TLeavingTie::Lowest);
    e.Lines[0] = last.Lines[0];
    e.Lines[1] = last.Lines[1];
    // The vertex in the conditions' own lines (the standard rows may be negated).
    const TPoint p = e.Point();
    d.Slacks.reserve(conds.size());
    for (const TCondition& c : conds) {
        const i128 ax = i128(c.X1) * p.N1 + i128(c.X2) * p.N2;
        const i128 r = i128(c.Rhs) * p.D;
        const i128 s = c.Rel == RelGreaterEqual ? ax - r : c.Rel == RelEqual ? 0 : r - ax;
        d.Slacks.push_back(MakeFraction(s, p.D));
    }
    return d;
}

std::vector<std::string> DualProblemLines(std::span<const TCondition> conds, const TTarget& target,
                                          std::span<const std::string> rowNames,
                                          const TVariableNames& names) {
    std::vector<std::string> lines;
    auto y = [&](std::size_t i) { return "y" + RowLabel(i, rowNames); };
    std::string goal = target.Minimize ? Tr("Simplex", "Max") : Tr("Simplex", "Min");
    goal += " ";
    bool first = true;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        if (conds[i].Rhs == 0) continue;
        AppendTerm(goal, {conds[i].Rhs, 1}, y(i), first);
        first = false;
    }
    if (first) goal += "0";
    lines.push_back(goal);
    const char* rel = target.Minimize ? "<=" : ">=";
    for (int j = 0; j < 2; ++j) {
        std::string line;
        bool f = true;
        for (std::size_t i = 0; i < conds.size(); ++i) {
            const std::int32_t a = j == 0 ? conds[i].X1 : conds[i].X2;
            if (a == 0) continue;
            AppendTerm(line, {a, 1}, y(i), f);
            f = false;
        }
        if (f) line += "0";
        const TFraction c = MakeFraction(j == 0 ? target.C1 : target.C2, target.Den);
        line += std::string(" ") + rel + " " + c.Text() + "   (" +
                (j == 0 ? names.Name1 : names.Name2) + ")";
        lines.push_back(line);
    }
    // The signs: for a Max, "<=" conditions have y >= 0, ">=" ones y <= 0; a Min the other way.
    std::string nonneg, nonpos, free;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const std::uint8_t r = conds[i].Rel;
        std::string& to = r == RelEqual                                 ? free
                          : ((r == RelGreaterEqual) == target.Minimize) ? nonneg
                                                                        : nonpos;
        to += (to.empty() ? "" : ", ") + y(i);
    }
    if (!nonneg.empty()) lines.push_back(nonneg + " >= 0");
    if (!nonpos.empty()) lines.push_back(nonpos + " <= 0");
    if (!free.empty()) lines.push_back(Fill(Tr("Simplex", "%1 free"), {free}));
    return lines;
}

std::optional<TDualPlane> DualPlane(std::span<const TCondition> conds, const TTarget& target,
                                    TDualPlaneRefusal* refusal) {
    auto refuse = [&](TDualPlaneRefusal why) -> std::optional<TDualPlane> {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    if (refusal) *refusal = TDualPlaneRefusal::None;
    if (conds.size() != 2) return refuse(TDualPlaneRefusal::NotTwoConditions);
    TDualPlane d;
    std::int64_t b[2] = {0, 0}, a[2][2] = {{0, 0}, {0, 0}}; // a[i][j]: row i, variable j
    for (std::size_t i = 0; i < 2; ++i) {
        const TCondition& c = conds[i];
        if (c.Rel == RelEqual) return refuse(TDualPlaneRefusal::FreeVariable);
        // y_i >= 0 for a Max's "<=" and a Min's ">=", else y_i <= 0, drawn as -y_i.
        d.Negated[i] = (c.Rel == RelGreaterEqual) != target.Minimize;
        const std::int64_t s = d.Negated[i] ? -1 : 1;
        b[i] = s * c.Rhs;
        a[i][0] = s * c.X1;
        a[i][1] = s * c.X2;
        if (b[i] > TargetLimit || b[i] < -TargetLimit) return refuse(TDualPlaneRefusal::TooLarge);
    }
    d.Target.C1 = std::int32_t(b[0]);
    d.Target.C2 = std::int32_t(b[1]);
    d.Target.Minimize = !target.Minimize;
    d.Target.ConstNum = target.ConstNum;
    d.Target.ConstDen = target.ConstDen;
    const std::int64_t c[2] = {target.C1, target.C2};
    for (int j = 0; j < 2; ++j) {
        // Den·(a1j·y1 + a2j·y2) >= C_j (Max primal) or <= (Min): |Den·a| <= 2^30·2^31.
        const std::int64_t p = target.Den * a[0][j], q = target.Den * a[1][j];
        if (p > INT32_MAX || p < -INT32_MAX || q > INT32_MAX || q < -INT32_MAX)
            return refuse(TDualPlaneRefusal::TooLarge);
        TCondition row;
        row.X1 = std::int32_t(p);
        row.X2 = std::int32_t(q);
        row.Rel = target.Minimize ? RelLessEqual : RelGreaterEqual;
        row.Rhs = std::int32_t(c[j]);
        d.Conds.push_back(row);
    }
    return d;
}

// The cut of Chvátal and Gomory from the row of basic variable v = beta - sum a_j·q_j (q_j
// the nonbasic variables): v + sum floor(a_j)·q_j <= floor(beta) holds at every whole point,
// since its left side is whole there, and it cuts off the vertex, where the q_j are 0 and v is
// beta. In x1 and x2 every variable is u·x + w with whole u and w (x_j itself; a slack
// sign·(C - A·x1 - B·x2)), so the cut has whole coefficients: u_v + sum floor(a_j)·u_j and
// floor(beta) - w_v - sum floor(a_j)·w_j. Sizes: a_j <= 2^63 (an entry), its floor times a
// coefficient of 2^31 is 2^94, three of them below 2^96; floor(beta) below 2^96. The cut is
// divided by the coefficients' divisor (its right side rounded down: a stronger cut, still
// valid for whole points) and kept when it fits in 32 bits.
std::optional<TGomoryCut> FractionalCut(std::span<const TCondition> conds, const TSimplexRun& run,
                                        bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (run.Status != TSimplexStatus::Optimal || run.Stops.empty()) return std::nullopt;
    const TEngine e = Replay(conds, run, run.Stops.size() - 1);
    const TPoint p = e.Point();
    // The basic variable with the largest fractional part (all values share p.D); of equals,
    // the lowest.
    int source = -1;
    i128 bestRest = 0;
    for (std::size_t v = 0; v < run.Form.Variables.size(); ++v) {
        if (!e.IsBasic(int(v))) continue;
        const i128 n = e.ValueNum(int(v), p);
        const i128 rest = n - FloorDiv(n, p.D) * p.D;
        if (rest > bestRest) source = int(v), bestRest = rest;
    }
    if (source < 0) return std::nullopt;
    struct TAffine {
        i128 U1 = 0, U2 = 0, W = 0;
    };
    auto affine = [&](int v) {
        if (v < 2) return v == 0 ? TAffine{1, 0, 0} : TAffine{0, 1, 0};
        const TSimplexVariable& var = run.Form.Variables[std::size_t(v)];
        const TStandardRow& r = run.Form.Rows[std::size_t(var.Row)];
        return TAffine{-var.Sign * i128(r.A), -var.Sign * i128(r.B), var.Sign * i128(r.C)};
    };
    TGomoryCut cut;
    cut.Source = run.Form.Variables[std::size_t(source)].Name;
    const i128 beta = e.ValueNum(source, p);
    cut.SourceValue = MakeFraction(beta, p.D);
    cut.F0 = MakeFraction(bestRest, p.D);
    cut.CutOff = ToExact(p);
    const TAffine s = affine(source);
    i128 g1 = s.U1, g2 = s.U2, h = FloorDiv(beta, p.D) - s.W;
    for (int u = 0; u < 2; ++u) {
        const std::optional<TMove> m = e.MoveFor(u);
        if (!m || e.Dropped[std::size_t(m->Entering)]) continue;
        const i128 an = -e.BasicRate(source, *m), ad = m->Rate; // the entry a_j = an / ad
        const i128 fl = FloorDiv(an, ad);
        const TAffine q = affine(m->Entering);
        g1 += fl * q.U1, g2 += fl * q.U2, h -= fl * q.W;
        cut.Nonbasic.push_back(run.Form.Variables[std::size_t(m->Entering)].Name);
        cut.F.push_back(MakeFraction(an - fl * ad, ad));
    }
    const i128 g = i128(Gcd(Magnitude(g1), Magnitude(g2)));
    if (g == 0) return std::nullopt;
    g1 /= g, g2 /= g, h = FloorDiv(h, g);
    const i128 lo = INT32_MIN, hi = INT32_MAX;
    if (g1 < lo || g1 > hi || g2 < lo || g2 > hi || h < lo || h > hi) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    cut.Line.X1 = std::int32_t(g1);
    cut.Line.X2 = std::int32_t(g2);
    cut.Line.Rel = RelLessEqual;
    cut.Line.Rhs = std::int32_t(h);
    return cut;
}

} // namespace tesselo
