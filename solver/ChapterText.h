#pragma once
// The next chapter's words, the same for the tool's text and the window's pane: a simplex
// stop's heading, its ratio test and pivot, how a run ends, and the parametric table. Cells
// and lines as plain text; the tool joins a table's cells with tabs, the window makes HTML.
#include "Cuts.h"
#include "MixedInteger.h"
#include "Parametric.h"
#include "Simplex.h"
#include "WhatIf.h" // PointText
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// A parameter range: c1 or c2 (Which 1, 2), or condition Row's right-hand side (Which 0).
struct TParametricRange {
    int Which = 1;
    std::size_t Row = 0; // from 0
    TFraction Low, High;
};

// "condition 3", or "x1 = 0" for an axis.
std::string LineName(int line, const TVariableNames& names);
// "The simplex method (Dantzig's rule):", ...
std::string SimplexTitle(bool dualMethod, bool bland);
// Why the run has no stops (not dual feasible, "=" rows for the dual method, too many rows),
// or empty.
std::string SimplexRefusal(const TSimplexRun& run, bool dualMethod);
// "Stop 2: basic solution (0, 6), z = 30; tight: x1 = 0, condition 2".
std::string SimplexStopHeading(const TSimplexRun& run, std::size_t stop,
                               const TVariableNames& names);
// "   ratio test: s2 6, s3 9" (the dual method's "dual ratio test"), or empty at a last stop.
std::string RatioTestText(const TSimplexRun& run, const TTableau& t);
// "   x2 enters, s2 leaves" (and that it is degenerate), or empty.
std::string PivotText(const TSimplexRun& run, std::size_t stop);
// After Phase I's last stop, that Phase II starts from its basis; otherwise empty.
std::string PhaseEndText(const TSimplexRun& run, std::size_t stop);
// "Optimal after 2 pivots: (2, 6), z = 36.", unbounded or infeasible.
std::string SimplexEndText(const TSimplexRun& run, bool dualMethod);

// A table's header and rows as cells.
struct TTextTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};
// A translated header written with tabs, as cells.
std::vector<std::string> TabbedCells(const std::string& tabbed);

// Condition i's dual variable: y3, or y_cap after a file's row cap.
std::string DualVariableName(std::span<const std::string> rowNames, std::size_t i);

// The dual read off the simplex's last basis: the problem written out; the optimum with the
// shadow prices (or why there is none); complementary slackness, condition by condition and
// variable by variable; the optimality cone.
struct TDualText {
    std::vector<std::string> Problem;
    std::string Optimum;
    bool Solved = false;
    TTextTable Slackness, ReducedCosts;
    std::string Cone;
};
TDualText DualText(std::span<const TCondition> conds, const TTarget& target,
                   std::span<const std::string> rowNames, const TVariableNames& names,
                   const TSimplexRun& run);

// Gomory's cuts in words: the LP optimum, each cut with where it comes from and what it
// leaves, and how the loop ends.
struct TCutsText {
    std::string First;
    std::vector<std::pair<std::string, std::string>> Cuts;
    std::string End;
};
TCutsText CutsText(const TCutLoop& loop, const TVariableNames& names);

// Branch and bound on one variable in words: its title, a line per node, its end, and a word
// when the tree stopped early (else empty).
struct TMixedText {
    std::string Title;
    std::vector<std::string> Nodes;
    std::string End, Early;
};
TMixedText MixedText(const TMixedAnswer& answer, const TVariableNames& names);

// The parametric analysis as a table: its title, the header's cells, a row per piece, and the
// breakpoints' line. Bases are named in their own column up to `basisLimit` conditions.
struct TParametricTable {
    std::string Title;
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
    std::string Breakpoints;
    std::string Parameter; // "c1", "c2", "b3"
};
TParametricTable ParametricTable(std::span<const TCondition> conds, const TTarget& target,
                                 std::span<const std::string> rowNames, const TVariableNames& names,
                                 const TParametricRange& range, std::size_t basisLimit);
// The basis of a right-hand side's piece: every variable but the two tight lines'.
std::vector<std::string> BasisNames(std::span<const TCondition> conds,
                                    std::span<const std::string> rowNames, const TRhsPiece& piece);

} // namespace tesselo
