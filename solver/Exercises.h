#pragma once
// Fresh exercises for the graphical method, of the kind a textbook prints: small whole
// coefficients, a region whose vertices are whole numbers or simple fractions, an answer that
// is what the teacher asked for (a unique optimum, a degenerate one, a whole optimal edge, an
// unbounded or an infeasible problem, one in whole numbers). The same seed gives the same
// problems on every machine: the engine is std::mt19937_64, whose output the C++ standard
// fixes, and the draws from it are our own (the standard distributions differ between
// libraries).
#include "Solve.h"
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tesselo {

enum class TExerciseKind { Unique, Degenerate, Edge, Unbounded, Infeasible, Integer };

// What the sheet may hold: the senses and relations that may appear, and the kinds of
// answer, given to the problems in turn (problem k gets Kinds[k % Kinds.size()]). A kind
// brings the relations it needs whatever the mix says: a bounded region needs a "<=", a
// minimum away from the origin a ">=", an infeasible problem both.
struct TExerciseMix {
    bool Max = true, Min = true;
    bool LessEqual = true, GreaterEqual = true, Equal = false;
    std::vector<TExerciseKind> Kinds = {TExerciseKind::Unique};
    friend bool operator==(const TExerciseMix&, const TExerciseMix&) = default;
};

// Reads "max,min,le,ge,eq,unique,degenerate,edge,unbounded,infeasible,integer" (any of them,
// comma-separated): the senses, relations and kinds named, each group defaulting as
// TExerciseMix does when none of it is named. Returns what is wrong, or empty.
std::string ReadExerciseMix(const std::string& text, TExerciseMix& mix);

struct TExercise {
    std::vector<TCondition> Conds;
    TTarget Target;
    TExerciseKind Kind = TExerciseKind::Unique;
};

// The promises every exercise keeps (what the key and a test rely on):
constexpr int ExerciseMaxCoefficient = 6; // |a|, |b| of a condition; the target's 1 to 9
constexpr int ExerciseMaxDen = 4;         // every vertex's denominators
constexpr int ExerciseMaxCoordinate = 20; // every vertex within 0 to 20 on both axes
constexpr int ExerciseMinSides = 3, ExerciseMaxSides = 6; // a polygon region's vertices

// count exercises from seed, in the mix.
std::vector<TExercise> MakeExercises(int count, std::uint64_t seed, const TExerciseMix& mix);

// The kind's name as the mix writes it, "edge".
const char* ExerciseKindName(TExerciseKind kind);

} // namespace tesselo
