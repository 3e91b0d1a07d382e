#include "Exercises.h"
#include "Translate.h"
#include <algorithm>
#include <stdexcept>

namespace tesselo {

namespace {

const char* const KindNames[] = {"unique",    "degenerate", "edge",
                                 "unbounded", "infeasible", "integer"};

// A draw from lo to hi, both included. The remainder's bias (below 2^-50 for these ranges) is
// of no account for exercises; what counts is that every library draws the same number.
int Draw(std::mt19937_64& engine, int lo, int hi) {
    return lo + int(engine() % std::uint64_t(hi - lo + 1));
}

bool Chance(std::mt19937_64& engine, int inSix) {
    return Draw(engine, 1, 6) <= inSix;
}

bool NiceVertices(const TExactRegion& r) {
    for (const TExactPoint& v : r.Vertices)
        for (const TFraction& f : {v.X1, v.X2})
            if (f.Den > ExerciseMaxDen || f.Num < 0 || f.Num > ExerciseMaxCoordinate * f.Den)
                return false;
    return true;
}

bool PolygonOfSides(const TExactRegion& r) {
    const auto n = int(r.Vertices.size());
    return r.Kind == TRegionKind::Polygon && n >= ExerciseMinSides && n <= ExerciseMaxSides;
}

// Whether a solved problem keeps the promises of its kind; the generator's own test (the unit
// test checks the promises again from the exact core).
bool Keeps(const TExercise& e, const TSolution& s) {
    const TExactOptimum& o = s.Optimum;
    const bool segment = s.Region.Kind == TRegionKind::Segment;
    switch (e.Kind) {
    case TExerciseKind::Unique:
    case TExerciseKind::Degenerate:
    case TExerciseKind::Integer: {
        if (!(PolygonOfSides(s.Region) || segment) || !NiceVertices(s.Region)) return false;
        if (o.Kind != TOptimumKind::Vertex || !s.Sensitivity) return false;
        const TExactPoint& v = s.Region.Vertices[o.Optimal.front()];
        if (v.X1.Num == 0 && v.X2.Num == 0) return false; // the origin teaches nothing
        if (e.Kind == TExerciseKind::Degenerate) return s.Sensitivity->Degenerate;
        if (s.Sensitivity->Degenerate) return false;
        if (e.Kind == TExerciseKind::Integer)
            return (v.X1.Den != 1 || v.X2.Den != 1) && s.Integer &&
                   s.Integer->Status == TIntegerStatus::Optimal;
        return true;
    }
    case TExerciseKind::Edge:
        return PolygonOfSides(s.Region) && NiceVertices(s.Region) && o.Kind == TOptimumKind::Edge &&
               !o.Ray && o.Optimal.size() == 2;
    case TExerciseKind::Unbounded:
        return s.Region.Kind == TRegionKind::Unbounded && s.Region.Vertices.size() >= 2 &&
               s.Region.Vertices.size() <= 5 && NiceVertices(s.Region) &&
               o.Kind == TOptimumKind::Unbounded;
    case TExerciseKind::Infeasible:
        return s.Region.Kind == TRegionKind::Empty;
    }
    return false;
}

// A condition through a whole point of the grid, a·p + b·q = r with r > 0: the anchor's
// point (p0, q0), or a point drawn anew with each try when anchored is false.
TCondition Through(std::mt19937_64& engine, std::uint8_t rel, bool anchored, int p0, int q0) {
    for (;;) {
        const int p = anchored ? p0 : Draw(engine, 0, 8), q = anchored ? q0 : Draw(engine, 0, 8);
        int a = Draw(engine, 0, ExerciseMaxCoefficient),
            b = Draw(engine, 0, ExerciseMaxCoefficient);
        // Now and then a negative coefficient, as in x2 - x1 <= 2.
        if (Chance(engine, 1)) (Chance(engine, 3) ? a : b) = -Draw(engine, 1, 3);
        const int r = a * p + b * q;
        if ((a == 0 && b == 0) || r <= 0) continue;
        return {std::int32_t(b), std::int32_t(a), rel, std::int32_t(r)};
    }
}

TExercise Attempt(std::mt19937_64& engine, TExerciseKind kind, bool minimize,
                  const TExerciseMix& mix) {
    TExercise e;
    e.Kind = kind;
    e.Target.Minimize = minimize;
    e.Target.Integer = kind == TExerciseKind::Integer;
    const bool min = e.Target.Minimize;
    std::vector<std::uint8_t> pool;
    if (mix.LessEqual) pool.push_back(RelLessEqual);
    if (mix.GreaterEqual) pool.push_back(RelGreaterEqual);
    if (pool.empty()) pool.push_back(RelLessEqual);
    const int count = Draw(engine, 2, 4);
    // The relations a kind needs come first: a maximum is bounded by a "<=", a minimum is kept
    // from the origin by a ">="; an unbounded region has ">=" only (for a maximum) or lacks
    // the bound on one side; an infeasible one has both, one against the other.
    std::vector<std::uint8_t> rels;
    if (kind == TExerciseKind::Unbounded)
        rels = {RelGreaterEqual, RelGreaterEqual};
    else if (kind == TExerciseKind::Infeasible)
        rels = {RelGreaterEqual, RelLessEqual};
    else
        rels = {min ? RelGreaterEqual : RelLessEqual, RelLessEqual};
    while (int(rels.size()) < count)
        rels.push_back(kind == TExerciseKind::Unbounded
                           ? (Chance(engine, 2) ? RelLessEqual : RelGreaterEqual)
                           : pool[std::size_t(Draw(engine, 0, int(pool.size()) - 1))]);
    // A degenerate vertex: three lines through one point.
    const int p0 = Draw(engine, 1, 8), q0 = Draw(engine, 1, 8);
    for (std::size_t i = 0; i < rels.size(); ++i) {
        const bool anchored = kind == TExerciseKind::Degenerate && i < 3;
        e.Conds.push_back(Through(engine, rels[i], anchored, p0, q0));
    }
    if (kind == TExerciseKind::Degenerate && e.Conds.size() < 3)
        e.Conds.push_back(Through(engine, RelLessEqual, true, p0, q0));
    if (mix.Equal && kind == TExerciseKind::Unique && Chance(engine, 2))
        e.Conds.back().Rel = RelEqual;
    e.Target.C1 = Draw(engine, 1, 9);
    e.Target.C2 = Draw(engine, 1, 9);
    // A minimum runs away only where the target falls along a ray: one coefficient negative.
    if (kind == TExerciseKind::Unbounded && minimize)
        (Chance(engine, 3) ? e.Target.C1 : e.Target.C2) *= -1;
    if (kind == TExerciseKind::Edge) {
        // The level line along a condition's line: the target is a multiple of it.
        const TCondition& c = e.Conds[std::size_t(Draw(engine, 0, int(e.Conds.size()) - 1))];
        const int k = Draw(engine, 1, 2);
        e.Target.C1 = k * c.X1;
        e.Target.C2 = k * c.X2;
        if (e.Target.C1 == 0 && e.Target.C2 == 0) e.Target.C1 = 1;
    }
    const auto g = std::int32_t(Gcd(Magnitude(e.Target.C1), Magnitude(e.Target.C2)));
    if (g > 1 && kind != TExerciseKind::Edge) e.Target.C1 /= g, e.Target.C2 /= g;
    return e;
}

} // namespace

const char* ExerciseKindName(TExerciseKind kind) {
    return KindNames[int(kind)];
}

std::string ReadExerciseMix(const std::string& text, TExerciseMix& mix) {
    TExerciseMix m;
    bool sense = false, rel = false, kinds = false;
    std::string list = text + ",";
    for (std::size_t at = 0, comma; (comma = list.find(',', at)) != std::string::npos;
         at = comma + 1) {
        const std::string item = list.substr(at, comma - at);
        if (item.empty()) continue;
        if (item == "max" || item == "min") {
            if (!sense) m.Max = m.Min = false;
            sense = true;
            (item == "max" ? m.Max : m.Min) = true;
        } else if (item == "le" || item == "ge" || item == "eq") {
            if (!rel) m.LessEqual = m.GreaterEqual = m.Equal = false;
            rel = true;
            (item == "le" ? m.LessEqual : item == "ge" ? m.GreaterEqual : m.Equal) = true;
        } else if (const auto k = std::find(std::begin(KindNames), std::end(KindNames), item);
                   k != std::end(KindNames)) {
            if (!kinds) m.Kinds.clear();
            kinds = true;
            m.Kinds.push_back(TExerciseKind(k - std::begin(KindNames)));
        } else {
            return Fill(Tr("Exercises", "not max, min, le, ge, eq, unique, degenerate, edge, "
                                        "unbounded, infeasible or integer: %1"),
                        {item});
        }
    }
    mix = m;
    return {};
}

std::vector<TExercise> MakeExercises(int count, std::uint64_t seed, const TExerciseMix& mix) {
    std::mt19937_64 engine(seed);
    std::vector<TExercise> exercises;
    for (int k = 0; k < count; ++k) {
        const TExerciseKind kind = mix.Kinds[std::size_t(k) % mix.Kinds.size()];
        // The sense is drawn once for the problem: drawn with each attempt, the sense whose
        // attempts fail more often would seldom come up.
        const bool minimize = mix.Min && (!mix.Max || Chance(engine, 3));
        // Most draws keep the promises within a few dozen attempts; the bound only stops a
        // mix that could never keep them.
        for (int attempt = 0;; ++attempt) {
            if (attempt == 1000000)
                throw std::runtime_error(Fill(Tr("Exercises", "no %1 exercise found in this mix"),
                                              {ExerciseKindName(kind)}));
            TExercise e = Attempt(engine, kind, minimize, mix);
            const TSolution s = Solve(e.Conds, e.Target);
            if (!Keeps(e, s)) continue;
            exercises.push_back(std::move(e));
            break;
        }
    }
    return exercises;
}

} // namespace tesselo
