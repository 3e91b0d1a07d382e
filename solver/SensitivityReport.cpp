#include "SensitivityReport.h"
#include "NumberText.h"
#include "Translate.h"
#include <algorithm>

namespace tesselo {

namespace {

// The column width of a cell as a person sees it: "∞" and "≤" are one character, three bytes.
std::size_t Width(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Pad(const std::string& s, std::size_t width) {
    return s + std::string(width > Width(s) ? width - Width(s) : 0, ' ');
}

std::string RateCell(const TConditionSensitivity& c, char separator) {
    if (const auto price = c.ShadowPrice()) return FractionCell(*price, separator);
    // A degenerate vertex: the rate for an increase and the rate for a decrease differ, and no
    // single number is true for both.
    auto side = [&](const std::optional<TFraction>& f) {
        return f ? FractionCell(*f, separator) : Tr("Sensitivity", "none");
    };
    return Fill(Tr("Sensitivity", "up %1, down %2"),
                {side(c.ShadowPriceUp), side(c.ShadowPriceDown)});
}

} // namespace

std::string FractionCell(const TFraction& f, char separator) {
    if (f.Den == 1) return f.Text();
    return f.Text() + " (" + FixedText(f.ToDouble(), 2, separator) + ")";
}

std::string RangeCell(const std::optional<TFraction>& low, const std::optional<TFraction>& high,
                      char separator) {
    return (low ? "[" + FractionCell(*low, separator) : std::string("(-∞")) + ", " +
           (high ? FractionCell(*high, separator) + "]" : std::string("∞)"));
}

TSensitivityTable SensitivityTable(const std::vector<TCondition>& conds, const TExactRegion& region,
                                   const TExactOptimum& optimum,
                                   const std::optional<TSensitivity>& sensitivity,
                                   const TTarget& target, char separator,
                                   const TVariableNames& names) {
    TSensitivityTable t;
    t.Names = names;
    if (!sensitivity) {
        t.Reason = NoSensitivityReason(optimum, target);
        return t;
    }
    const TSensitivity& s = *sensitivity;
    const TExactPoint& v = region.Vertices[s.Vertex];
    t.Vertex = "(" + v.X1.Text() + ", " + v.X2.Text() + ")";
    t.Degenerate = s.Degenerate;
    t.Rows.reserve(s.ConditionCount());
    for (std::size_t i = 0; i < s.ConditionCount(); ++i) {
        const TConditionSensitivity c = s.Condition(i);
        const TCondition& k = conds[i];
        t.Rows.push_back({"(" + std::to_string(i + 1) + ")",
                          LinearText(k.X1, k.X2, " ", names) + " " + RelationText(k.Rel) + " " +
                              std::to_string(k.Rhs),
                          FractionCell(c.Slack, separator),
                          c.Binding ? Tr("Sensitivity", "yes") : Tr("Sensitivity", "no"),
                          RateCell(c, separator), RangeCell(c.RhsLow, c.RhsHigh, separator)});
    }
    t.C1Range = RangeCell(s.C1Low, s.C1High, separator);
    t.C2Range = RangeCell(s.C2Low, s.C2High, separator);
    if (s.Cone)
        t.Ratio = Fill(Tr("Sensitivity", "from %1 : %2 to %3 : %4"),
                       {std::to_string(s.Cone->From.DX1), std::to_string(s.Cone->From.DX2),
                        std::to_string(s.Cone->To.DX1), std::to_string(s.Cone->To.DX2)});
    else
        t.Ratio = Tr("Sensitivity", "any");
    auto reduced = [&](const std::optional<TFraction>& f) {
        return f ? FractionCell(*f, separator)
                 : Tr("Sensitivity", "none (the variable cannot grow)");
    };
    t.ReducedX1 = reduced(s.ReducedCostX1);
    t.ReducedX2 = reduced(s.ReducedCostX2);
    return t;
}

std::vector<std::string> SensitivityLines(const TSensitivityTable& t) {
    std::vector<std::string> lines{Tr("Sensitivity", "Sensitivity:")};
    if (!t.Reason.empty()) {
        lines.push_back(" " + t.Reason);
        return lines;
    }
    lines.push_back(
        Fill(t.Degenerate ? Tr("Sensitivity", " at the vertex %1, degenerate: a shadow price may "
                                              "differ for an increase and a decrease of the "
                                              "right-hand side")
                          : Tr("Sensitivity", " at the vertex %1"),
             {t.Vertex}));
    const TSensitivityRow head{"",
                               Tr("Sensitivity", "condition"),
                               Tr("Sensitivity", "slack"),
                               Tr("Sensitivity", "binding"),
                               Tr("Sensitivity", "shadow price"),
                               Tr("Sensitivity", "rhs range")};
    // Each column as wide as its widest cell, the heading's included.
    std::size_t wn = Width(head.Number), wc = Width(head.Condition), ws = Width(head.Slack);
    std::size_t wb = Width(head.Binding), wp = Width(head.ShadowPrice);
    for (const TSensitivityRow& r : t.Rows) {
        wn = std::max(wn, Width(r.Number));
        wc = std::max(wc, Width(r.Condition));
        ws = std::max(ws, Width(r.Slack));
        wb = std::max(wb, Width(r.Binding));
        wp = std::max(wp, Width(r.ShadowPrice));
    }
    auto line = [&](const TSensitivityRow& r) {
        return " " + Pad(r.Number, wn) + " " + Pad(r.Condition, wc) + "  " + Pad(r.Slack, ws) +
               "  " + Pad(r.Binding, wb) + "  " + Pad(r.ShadowPrice, wp) + "  " + r.RhsRange;
    };
    lines.push_back(line(head));
    for (const TSensitivityRow& r : t.Rows)
        lines.push_back(line(r));
    lines.push_back(Fill(Tr("Sensitivity", " c1 range (c2 fixed): %1"), {t.C1Range}));
    lines.push_back(Fill(Tr("Sensitivity", " c2 range (c1 fixed): %1"), {t.C2Range}));
    lines.push_back(Fill(Tr("Sensitivity", " c1 : c2 keeping the vertex optimal: %1"), {t.Ratio}));
    if (t.Names.Plain())
        lines.push_back(Fill(Tr("Sensitivity", " reduced cost of x1: %1; of x2: %2"),
                             {t.ReducedX1, t.ReducedX2}));
    else
        lines.push_back(Fill(Tr("Sensitivity", " reduced cost of %1: %2; of %3: %4"),
                             {t.Names.Name1, t.ReducedX1, t.Names.Name2, t.ReducedX2}));
    return lines;
}

} // namespace tesselo
