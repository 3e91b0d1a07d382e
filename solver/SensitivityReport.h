#pragma once
// The sensitivity part of the report: the same cells for the report's text, the report window's
// table, the clipboard and the tool's --ranges.
#include "Sensitivity.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tesselo {

// One condition's row: number, condition, slack, binding, shadow price, right-hand-side range.
struct TSensitivityRow {
    std::string Number, Condition, Slack, Binding, ShadowPrice, RhsRange;
    friend bool operator==(const TSensitivityRow&, const TSensitivityRow&) = default;
};

struct TSensitivityTable {
    // Empty when there is an analysis; otherwise why there is none, for the person.
    std::string Reason;
    std::string Vertex; // "(2, 6)"
    bool Degenerate = false;
    // The optimum is a whole edge (or a ray) and Vertex one end of it: the analysis holds for
    // that end, and the other end's may differ.
    bool EdgeEnd = false;
    std::vector<TSensitivityRow> Rows;
    std::string C1Range, C2Range, Ratio, ReducedX1, ReducedX2;
    // The variables' names, in the conditions and the reduced costs.
    TVariableNames Names;
};

// An exact number with its decimal when it is not whole: "3/2 (1.50)", "-4", "∞".
std::string FractionCell(const TFraction& f, char separator);
// "[12, 24]", "[2, ∞)", "(-∞, 0]".
std::string RangeCell(const std::optional<TFraction>& low, const std::optional<TFraction>& high,
                      char separator);

TSensitivityTable SensitivityTable(const std::vector<TCondition>& conds, const TExactRegion& region,
                                   const TExactOptimum& optimum,
                                   const std::optional<TSensitivity>& sensitivity,
                                   const TTarget& target, char separator,
                                   const TVariableNames& names = PlainNames());

// The table as report lines: a heading, one aligned line per condition, the target's ranges and
// the reduced costs; or the heading and the reason.
std::vector<std::string> SensitivityLines(const TSensitivityTable& table);

// The same lines as SensitivityLines of the SensitivityTable, each ending in a newline, handed to
// write a few at a time without the table: what a million rows need is one block's text.
void WriteSensitivityLines(const std::vector<TCondition>& conds, const TExactRegion& region,
                           const TExactOptimum& optimum,
                           const std::optional<TSensitivity>& sensitivity, const TTarget& target,
                           char separator, const TVariableNames& names,
                           const std::function<void(std::string_view)>& write);

} // namespace tesselo
