#pragma once
// The whole-number part of the report: the integer optimum beside the LP optimum, the
// integrality gap, and the branch-and-bound tree as an indented list of nodes. The same node
// texts are the stops of detail mode.
#include "Solve.h"
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesselo {

// |LP optimum - integer optimum|: how much the whole numbers cost. Nothing unless both exist.
std::optional<TFraction> IntegralityGap(const TSolution& solution);

// The deepest level of the branch-and-bound tree that the report indents; deeper nodes name
// their depth ("[depth 37] ").
constexpr int TreeIndentLimit = 10;

// "Node 4 of 9: x1 <= 2, x2 >= 4; LP optimum (2, 4), z = 42: integer, new best".
std::string NodeText(const std::vector<TBranchNode>& nodes, std::size_t i,
                     const TVariableNames& names = PlainNames());

// The lines that follow the report's own when the target asks for whole numbers; none when the
// solution holds no integer answer.
std::vector<std::string> IntegerReportLines(const TSolution& solution, const TTarget& target,
                                            char separator,
                                            const TVariableNames& names = PlainNames());

// Whether a line of the report is the first of its whole-number answer (the integer optimum's
// heading, or why there is none), in the language of the report: the report pane opens there,
// above the branch-and-bound tree.
bool IsIntegerAnswerLine(std::string_view line);
// The same test for many lines, its headings translated once: translating them again for each
// of a report's 100,000 lines held the window 80 ms.
class TIntegerAnswerLines {
  public:
    TIntegerAnswerLines();
    bool operator()(std::string_view line) const;

  private:
    std::vector<std::string> whole_;
    std::vector<std::pair<std::string, std::string>> named_; // before and after a name
};

} // namespace tesselo
