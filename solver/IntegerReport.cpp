/*
 * Turns a solved whole-number problem into report text: a heading, the optimum with its cost
 * against the LP, and one line per branch-and-bound node. A solution takes one of two routes, the
 * answer with one variable whole or the one with both whole, and both get their node lines from
 * the same function. The heading functions also feed the recogniser at the end, which builds their
 * texts once and compares report lines with them. Its texts are translated when it is constructed,
 * so it matches only lines written in that language.
 */
#include "IntegerReport.h"
#include "NumberText.h"
#include "Report.h"
#include "Translate.h"
#include <algorithm>

namespace tesselo {

namespace {

// "165/4 (41.25)", or "40" for a whole number.
std::string Cell(const TFraction& f, char separator) {
    return ValueCell(f, separator);
}

// A branched node must have its Split set, since it is dereferenced unchecked. Split holds the "at
// most" side, and the other side is derived from it: for x1 <= 2 the copy becomes x1 >= 3, as no
// whole number lies between the two.
std::string Reason(const TBranchNode& node, const TVariableNames& names) {
    switch (node.Status) {
    case TBranchStatus::Branched: {
        // A copy, so that the node's own bound stays as it is for the first half of the text.
        TBranchBound up = *node.Split;
        up.Upper = false;
        ++up.Value;
        return Fill(Tr("Integer", "branched, %1 | %2"),
                    {BoundText(*node.Split, names), BoundText(up, names)});
    }
    case TBranchStatus::PrunedByBound:
        return Tr("Integer", "pruned by bound");
    case TBranchStatus::Infeasible:
        return Tr("Integer", "pruned, no feasible point");
    case TBranchStatus::IntegerNewBest:
        return Tr("Integer", "integer, new best");
    case TBranchStatus::IntegerNotBetter:
        return Tr("Integer", "integer, not better");
    case TBranchStatus::Unbounded:
        return Tr("Integer", "not branched, the LP relaxation is unbounded");
    case TBranchStatus::Cut:
        return Tr("Integer", "not branched, a bound would lie beyond 32-bit conditions");
    }
    // Reached only by a status that none of the cases names.
    return "";
}

} // namespace

// The gap is read from the stored answer, not computed here; the LP value is only tested for being
// there.
std::optional<TFraction> IntegralityGap(const TSolution& solution) {
    if (!solution.Integer || !solution.Optimum.Value) return std::nullopt;
    return solution.Integer->Gap;
}

// The index counts from 0 and must be below nodes.size(), while the text counts from 1: i = 3
// among nine nodes reads "Node 4 of 9".
std::string NodeText(const std::vector<TBranchNode>& nodes, std::size_t i,
                     const TVariableNames& names) {
    const TBranchNode& node = nodes[i];
    std::string s = Fill(Tr("Integer", "Node %1 of %2: "),
                         {std::to_string(i + 1), std::to_string(nodes.size())});
    // A node without bounds restricts nothing, so words stand in for the empty list.
    if (node.Bounds.empty()) s += Tr("Integer", "the whole region");
    for (std::size_t k = 0; k < node.Bounds.size(); ++k)
        s += (k > 0 ? ", " : "") + BoundText(node.Bounds[k], names);
    // The LP part needs both the point and its value; a node lacking either goes straight from its
    // bounds to the reason.
    if (node.LpOptimum && node.Bound)
        s += Fill(Tr("Integer", "; LP optimum (%1, %2), z = %3"),
                  {node.LpOptimum->X1.Text(), node.LpOptimum->X2.Text(), node.Bound->Text()});
    return s + ": " + Reason(node, names);
}

namespace {

// The first line of the whole-number answer: its optimum's heading, or why there is none.
std::string Heading(TIntegerStatus status, bool minimize) {
    switch (status) {
    case TIntegerStatus::Optimal:
        return Tr("Integer", "Integer optimum:");
    case TIntegerStatus::Infeasible:
        return Tr("Integer", "No point with whole numbers lies in the region.");
    // Leaves the switch for the shared return, the one heading that depends on the direction of
    // the target.
    case TIntegerStatus::Unbounded:
        break;
    }
    return minimize ? Tr("Integer", "Over whole numbers too the target has no minimum.")
                    : Tr("Integer", "Over whole numbers too the target has no maximum.");
}

// The same with one variable alone whole, named name.
std::string MixedHeading(TIntegerStatus status, bool minimize, const std::string& name) {
    switch (status) {
    case TIntegerStatus::Optimal:
        return Fill(Tr("Integer", "Optimum with %1 alone whole:"), {name});
    case TIntegerStatus::Infeasible:
        return Fill(Tr("Integer", "No point of the region has %1 whole."), {name});
    case TIntegerStatus::Unbounded:
        break;
    }
    // These two texts hold no name, so TIntegerAnswerLines has to file them as whole lines.
    return minimize ? Tr("Integer", "With it whole too the target has no minimum.")
                    : Tr("Integer", "With it whole too the target has no maximum.");
}

// One variable alone whole: its optimum and the tree that found it.
std::vector<std::string> MixedLines(const TMixedAnswer& a, const TTarget& target, char separator,
                                    const TVariableNames& names) {
    std::vector<std::string> lines;
    lines.emplace_back();
    // Any value other than 1 selects the second name.
    const std::string& name = a.Variable == 1 ? names.Name1 : names.Name2;
    lines.push_back(MixedHeading(a.Status, target.Minimize, name));
    // An optimal status promises that Point and Value are set. The other variable may be a
    // fraction, so both coordinates are added in their exact form.
    if (a.Status == TIntegerStatus::Optimal)
        lines.push_back(VertexLine(*a.Point, separator, names) +
                        "   z = " + Cell(*a.Value, separator) + "   (" + a.Point->X1.Text() + ", " +
                        a.Point->X2.Text() + ")");
    lines.push_back(Fill(Tr("Integer", "Branch and bound on %1:"), {name}));
    for (std::size_t i = 0; i < a.Tree.Nodes.size(); ++i)
        lines.push_back(std::string(std::size_t(1 + 2 * a.Tree.Nodes[i].Depth), ' ') +
                        NodeText(a.Tree.Nodes, i, names));
    return lines;
}

} // namespace

std::vector<std::string> IntegerReportLines(const TSolution& solution, const TTarget& target,
                                            char separator, const TVariableNames& names) {
    // An answer with one variable whole goes first: when it is present, Integer is not looked at
    // and no gap line appears.
    if (solution.Mixed) return MixedLines(*solution.Mixed, target, separator, names);
    if (!solution.Integer) return {};
    const TIntegerAnswer& a = *solution.Integer;
    std::vector<std::string> lines;
    lines.emplace_back();
    lines.push_back(Heading(a.Status, target.Minimize));
    if (a.Status == TIntegerStatus::Optimal) {
        lines.push_back(VertexLine(*a.Point, separator, names) +
                        "   z = " + Cell(*a.Value, separator));
        // With Integer tested above and the LP value here, both conditions of IntegralityGap hold
        // before its result is dereferenced.
        if (solution.Optimum.Value)
            lines.push_back(Fill(Tr("Integer", " LP optimum z = %1, integrality gap %2"),
                                 {Cell(*solution.Optimum.Value, separator),
                                  Cell(*IntegralityGap(solution), separator)}));
    }
    // Without nodes the report ends here, so the note on a cut tree is left out too.
    if (a.Nodes.empty()) return lines;
    lines.emplace_back();
    lines.emplace_back(Tr("Integer", "Branch and bound:"));
    // Two blanks a level show the tree's shape; past TreeIndentLimit levels the indentation
    // stays and the depth is written as a number, so that a tree of a thousand nodes keeps
    // lines a person can read (two blanks a level made lines of over 1,000 characters).
    for (std::size_t i = 0; i < a.Nodes.size(); ++i) {
        const int depth = a.Nodes[i].Depth;
        // Depth 3 gives 7 blanks and depth 10 gives 21; depth 37 also gives 21, followed by
        // "[depth 37] ".
        std::string line(std::size_t(1 + 2 * std::min(depth, TreeIndentLimit)), ' ');
        if (depth > TreeIndentLimit)
            line += Fill(Tr("Integer", "[depth %1] "), {std::to_string(depth)});
        lines.push_back(line + NodeText(a.Nodes, i, names));
    }
    // Two causes share the flag and the node count tells them apart: at the limit or above it the
    // size is named, below it the 32-bit range.
    if (a.TreeCut)
        lines.push_back(a.Nodes.size() >= BranchNodeLimit
                            ? Fill(Tr("Integer", " The tree is shown up to its first %1 nodes; the "
                                                 "answer above came from the integer hull."),
                                   {std::to_string(BranchNodeLimit)})
                            : Tr("Integer", " The tree stops where a branch would leave the 32-bit "
                                            "conditions; the answer above came from the integer "
                                            "hull."));
    return lines;
}

TIntegerAnswerLines::TIntegerAnswerLines() {
    // Listed by hand: a status added to the enum must be added here too, or its headings go
    // unrecognised.
    constexpr TIntegerStatus all[] = {TIntegerStatus::Optimal, TIntegerStatus::Infeasible,
                                      TIntegerStatus::Unbounded};
    // A variable's name stands where the marker does: the line must start with what comes
    // before it and end with what follows it.
    const std::string marker = "\x01";
    for (const TIntegerStatus status : all)
        for (const bool minimize : {false, true}) {
            whole_.push_back(Heading(status, minimize));
            const std::string mixed = MixedHeading(status, minimize, marker);
            // In English the optimal heading splits into "Optimum with " and " alone whole:". A
            // heading without the marker is kept whole; repeats, such as one text for both
            // directions, do no harm.
            const std::size_t at = mixed.find(marker);
            if (at == std::string::npos)
                whole_.push_back(mixed);
            else
                named_.emplace_back(mixed.substr(0, at), mixed.substr(at + marker.size()));
        }
}

bool TIntegerAnswerLines::operator()(std::string_view line) const {
    for (const std::string& heading : whole_)
        if (line == heading) return true;
    // The strict comparison demands at least one character of name and keeps the two parts from
    // overlapping in a short line: with 13 characters on each side, a line needs 27 or more.
    for (const auto& [before, after] : named_)
        if (line.size() > before.size() + after.size() && line.starts_with(before) &&
            line.ends_with(after))
            return true;
    return false;
}

// Builds every heading anew for a single test; a loop over lines should keep one
// TIntegerAnswerLines instead.
bool IsIntegerAnswerLine(std::string_view line) {
    return TIntegerAnswerLines()(line);
}

} // namespace tesselo
