#pragma once
// The next chapter's words, the same for the tool's text and the window's pane: a simplex
// stop's heading, its ratio test and pivot, how a run ends, and the parametric table. Cells
// and lines as plain text; the tool joins a table's cells with tabs, the window makes HTML.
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
