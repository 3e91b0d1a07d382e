#pragma once
// The simplex method on a two-variable linear program, exactly: the standard form with a slack,
// or a surplus and an artificial, variable per condition; Phase I when the origin is not
// feasible; every pivot with its basic solution, entering and leaving variables; Dantzig's rule
// or Bland's; the dual simplex method for a problem whose origin is dual feasible; the tableau
// (or dictionary) at every stop, built when asked. Nothing here decides in floating point.
//
// In two variables a basis is two tight lines: of the n + 2 lines (the conditions and the two
// axes) the two whose variables are nonbasic. Every other condition has its slack (surplus,
// artificial) basic, and x1 (x2) is basic unless its axis is one of the two. The basic solution
// is where the two lines cross; a pivot lets one of them go, moves along the other and stops at
// the first line the basic variables meet there. Every number of a stop is worked out afresh
// from the conditions and the two lines, never carried from pivot to pivot, so no entry grows
// with the length of the path (the sizes are bounded in Simplex.cpp).
#include "Exact.h"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

enum class TPivotRule {
    Dantzig, // the largest reduced cost enters; of equals, the lower variable
    Bland,   // the lowest variable with an improving reduced cost enters
};

// Of variables that leave at the same point (a degenerate vertex), the lowest goes (as both
// rules say); Highest is there for the tests that try to make the method cycle.
enum class TLeavingTie { Lowest, Highest };

enum class TSimplexMethod { Primal, Dual };

enum class TVariableKind { Decision, Slack, Surplus, Artificial };

struct TSimplexVariable {
    std::string Name; // "x1", "s1", "e2", "a2"; after a file's row "s_cap"
    TVariableKind Kind = TVariableKind::Decision;
    int Row = -1; // the standard form's row (= the condition) of a slack, surplus or artificial
    int Sign = 1; // its coefficient there: +1, or -1 for a surplus
};

// One condition in standard form: A·x1 + B·x2 (+ its variables) = C. The primal method makes C
// at least 0, negating the condition when needed (Negated); the dual method writes every
// condition as "<=" with any sign of C, a ">=" negated.
struct TStandardRow {
    std::int64_t A = 0, B = 0, C = 0;
    std::uint8_t Rel = 0; // of A·x1 + B·x2 to C before the variables: RelLessEqual, ...
    bool Negated = false;
    std::vector<int> Variables; // its slack; or surplus, artificial; or artificial
};

struct TStandardForm {
    TSimplexMethod Method = TSimplexMethod::Primal;
    std::vector<TStandardRow> Rows; // one per condition, in the conditions' order
    // x1, x2, then each row's own in the rows' order: the order Bland's rule and every tie go by.
    std::vector<TSimplexVariable> Variables;
    bool NeedsPhaseOne = false; // some row has an artificial variable
};

// Line l of the picture: -1 is x1 = 0, -2 is x2 = 0, i >= 0 the condition's (row's) line.
constexpr int AxisX1 = -1, AxisX2 = -2;

enum class TSimplexStatus { Optimal, Unbounded, Infeasible, NotDualFeasible, Unsupported };

// The basis at one stop and the pivot that leaves it.
struct TSimplexStop {
    int Phase = 2;                   // 1 or 2; the dual method's stops are 2
    int Lines[2] = {AxisX1, AxisX2}; // the two tight lines (see above)
    TExactPoint Point;               // the basic solution (outside the region during Phase I)
    bool Feasible = true;            // the point lies in the region
    TFraction Value;                 // the target's value there (Phase I: the artificials' sum)
    // The pivot from this basis: none at the last stop of a phase.
    std::optional<int> Entering, Leaving; // variable indices
    bool Degenerate = false; // the pivot moves no point: the next stop has the same one
};

struct TSimplexRun {
    TStandardForm Form;
    TPivotRule Rule = TPivotRule::Dantzig;
    TSimplexStatus Status = TSimplexStatus::Optimal;
    std::vector<TSimplexStop> Stops;      // from the origin's basis to the last one, in order
    std::size_t PhaseOneStops = 0;        // how many of them belong to Phase I
    std::optional<TDirection> Ray;        // Unbounded: the direction the target gains along
    int StartLines[2] = {AxisX1, AxisX2}; // the first basis: the origin's, unless given
    TTarget Target;
    std::size_t Pivots() const {
        return Stops.empty() ? 0 : Stops.size() - 1 - (PhaseOneStops ? 1 : 0);
    }
};

// rowNames: the conditions' names from a file ("" for none), or empty; a slack is then named
// after its row ("s_cap"), otherwise after the condition's number ("s3").
TStandardForm StandardForm(std::span<const TCondition> conds, TSimplexMethod method,
                           std::span<const std::string> rowNames = {});

// The primal two-phase method from the origin's basis, or the dual simplex method. The dual
// method needs a target that no move along an axis improves at the origin (a Min with c1, c2 >=
// 0, or a Max with both <= 0) and no "=" condition: otherwise the status says so and there are
// no stops. At most 2^24 conditions (the sizes in Simplex.cpp rest on it): more are refused as
// Unsupported.
TSimplexRun RunSimplex(std::span<const TCondition> conds, const TTarget& target,
                       TSimplexMethod method = TSimplexMethod::Primal,
                       TPivotRule rule = TPivotRule::Dantzig, TLeavingTie tie = TLeavingTie::Lowest,
                       std::span<const std::string> rowNames = {});

// The dual simplex method from the basis of lines l0 and l1, which must cross and make a basis
// that no move improves: an optimal basis after a condition is added (a cut), whose new slack
// may be negative. No "=" condition (Unsupported otherwise).
TSimplexRun RunDualSimplexFrom(std::span<const TCondition> conds, const TTarget& target, int l0,
                               int l1, std::span<const std::string> rowNames = {});

// The tableau at stop k: a row per condition (its basic variable, in the positions the pivots
// gave them), a column per variable (artificials that have left are gone), the right-hand
// sides and the target's row (c_j - z_j, in the target's own sense; Phase I: of w, the sum of
// the artificials, minimised). O(conditions × variables): for showing small problems.
struct TTableau {
    int Phase = 2;
    std::vector<int> Columns;                    // variable indices
    std::vector<int> Basic;                      // per row, the basic variable
    std::vector<std::vector<TFraction>> Entries; // [row][column]
    std::vector<TFraction> Rhs;                  // per row, the basic variable's value
    std::vector<TFraction> ReducedCosts;         // per column, c_j - z_j (0 for basic ones)
    TFraction Value;                             // z (Phase I: w)
    std::optional<int> Entering, Leaving;        // as in the stop
    // The ratio test of the entering column, per row: rhs / entry where the entry is > 0
    // (the dual method: reduced cost / entry of the leaving row, per column, where < 0).
    std::vector<std::optional<TFraction>> Ratios;
    std::vector<std::optional<TFraction>> DualRatios;
};

TTableau TableauAt(std::span<const TCondition> conds, const TSimplexRun& run, std::size_t stop);

// The standard form written out: the target ("Max z = 3 x1 + 5 x2"; Phase I's "Min w = a1 +
// a2" after it when there is one), a line per row with its variables, and the signs.
std::vector<std::string> StandardFormLines(const TSimplexRun& run);

// The dictionary of the same stop: each basic variable = its value + the nonbasic ones times
// their coefficients; z = value + reduced costs times the nonbasic ones. Read off the tableau.
std::vector<std::string> DictionaryLines(const TSimplexRun& run, const TTableau& t);
// The tableau as lines of a table with the basic variables down the left.
std::vector<std::string> TableauLines(const TSimplexRun& run, const TTableau& t);

// The dual of the problem, its optimum and complementary slackness, read off the simplex's
// last basis (or the exact optimum: the two agree, as the tests check).
struct TDualAnswer {
    // One dual variable per condition, y_i, with the sign its condition's relation gives it:
    // for a Max, y_i >= 0 on "<=", <= 0 on ">=", free on "="; for a Min the other way.
    std::vector<TFraction> Y;             // at the optimum: the shadow prices
    TFraction Value;                      // sum of rhs_i · y_i = the primal optimum
    TFraction ReducedCost1, ReducedCost2; // c_j - sum a_ij y_i
    std::vector<TFraction> Slacks;        // each condition's slack at the primal optimum
    TExactPoint Primal;                   // the primal optimal vertex
    // The optimality cone: the target's gradient (c1, c2) = the sum of Weight times Normal over
    // the binding lines of the basis (a condition's (a1, a2); an axis's -(1, 0) or -(0, 1)).
    struct TConeTerm {
        int Line = AxisX1;
        std::int64_t Normal1 = 0, Normal2 = 0;
        TFraction Weight;
    };
    std::vector<TConeTerm> Cone;
};

// Empty unless the run ended Optimal.
std::optional<TDualAnswer> DualAnswer(std::span<const TCondition> conds, const TSimplexRun& run);

// "Min 4y1 + 12y2 + 18y3", "y1 + 3y3 >= 3", ..., "y1, y2, y3 >= 0": the dual written out, the
// variables y named after the conditions (y_cap after a file's row cap).
std::vector<std::string> DualProblemLines(std::span<const TCondition> conds, const TTarget& target,
                                          std::span<const std::string> rowNames = {},
                                          const TVariableNames& names = PlainNames());

// The dual of a problem of exactly two conditions as a problem of its own in y1, y2, for the
// same graphical method: Min b1·y1 + b2·y2 (Max for a Min) with one condition per variable,
// Den·(a1j·y1 + a2j·y2) >= C_j (<= for a Min). A dual variable that must be <= 0 (a ">=" in a
// Max, a "<=" in a Min) is drawn as its negative, -y_i >= 0: Negated says so, and its
// condition's numbers are negated in the conditions and the target. The target's constant
// stays, so the optimal values agree.
struct TDualPlane {
    std::vector<TCondition> Conds;
    TTarget Target;
    bool Negated[2] = {false, false};
};

enum class TDualPlaneRefusal { None, NotTwoConditions, FreeVariable, TooLarge };

// Empty, with why in refusal, unless conds has exactly two conditions, none "=" (its dual
// variable would be free, outside the quadrant the method draws), and the numbers fit:
// |b_i| within the target's limits, Den·a_ij within 32 bits.
std::optional<TDualPlane> DualPlane(std::span<const TCondition> conds, const TTarget& target,
                                    TDualPlaneRefusal* refusal = nullptr);

// Exact order of n1/d1 and n2/d2 (d1, d2 > 0) without forming a product: -1, 0 or 1. Euclid's
// steps on the two fractions, so any 128-bit values compare.
int CompareFractions(TInt128 n1, TInt128 d1, TInt128 n2, TInt128 d2);

} // namespace tesselo
