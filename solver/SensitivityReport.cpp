#include "SensitivityReport.h"
#include "MathText.h"
#include "NumberText.h"
#include "Processors.h"
#include "Report.h"
#include "Translate.h"
#include <algorithm>
#include <exception>
#include <thread>

namespace tesselo {

namespace {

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
    return ValueCell(f, separator);
}

std::string RangeCell(const std::optional<TFraction>& low, const std::optional<TFraction>& high,
                      char separator) {
    return (low ? "[" + FractionCell(*low, separator) : std::string("(-∞")) + ", " +
           (high ? FractionCell(*high, separator) + "]" : std::string("∞)"));
}

namespace {

// The words of the binding column, translated once rather than for every row.
struct TBindingWords {
    std::string Yes = Tr("Sensitivity", "yes"), No = Tr("Sensitivity", "no");
};

// Row i's cells, written over r's (whose strings keep their room from row to row).
void RowCells(const TCondition& k, std::size_t i, const TConditionSensitivity& c, char separator,
              const TVariableNames& names, const TBindingWords& words, TSensitivityRow& r) {
    r.Number.assign("(").append(std::to_string(i + 1)).append(")");
    r.Condition.assign(LinearText(k.X1, k.X2, " ", names))
        .append(" ")
        // A relation byte that is none of the three cuts as "<=", and is shown so.
        .append(RelationText(k.Rel == RelGreaterEqual || k.Rel == RelEqual ? k.Rel : RelLessEqual))
        .append(" ")
        .append(std::to_string(k.Rhs));
    r.Slack = FractionCell(c.Slack, separator);
    r.Binding = c.Binding ? words.Yes : words.No;
    r.ShadowPrice = RateCell(c, separator);
    r.RhsRange = RangeCell(c.RhsLow, c.RhsHigh, separator);
}

// Everything but the rows.
TSensitivityTable TableWithoutRows(const TExactRegion& region, const TExactOptimum& optimum,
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
    t.EdgeEnd = optimum.Kind == TOptimumKind::Edge;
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

TSensitivityRow HeadRow() {
    return {"",
            Tr("Sensitivity", "condition"),
            Tr("Sensitivity", "slack"),
            Tr("Sensitivity", "binding"),
            Tr("Sensitivity", "shadow price"),
            Tr("Sensitivity", "rhs range")};
}

// Each column as wide as its widest cell, the heading's included.
struct TColumnWidths {
    std::size_t Number = 0, Condition = 0, Slack = 0, Binding = 0, ShadowPrice = 0;
    void Fit(const TSensitivityRow& r) {
        Number = std::max(Number, DisplayWidth(r.Number));
        Condition = std::max(Condition, DisplayWidth(r.Condition));
        Slack = std::max(Slack, DisplayWidth(r.Slack));
        Binding = std::max(Binding, DisplayWidth(r.Binding));
        ShadowPrice = std::max(ShadowPrice, DisplayWidth(r.ShadowPrice));
    }
};

void AppendPadded(std::string& line, const std::string& s, std::size_t width) {
    line += s;
    if (const std::size_t w = DisplayWidth(s); width > w) line.append(width - w, ' ');
}

// A row's aligned line, written over line.
void AlignedLine(const TSensitivityRow& r, const TColumnWidths& w, std::string& line) {
    line.assign(" ");
    AppendPadded(line, r.Number, w.Number);
    line += ' ';
    AppendPadded(line, r.Condition, w.Condition);
    line += "  ";
    AppendPadded(line, r.Slack, w.Slack);
    line += "  ";
    AppendPadded(line, r.Binding, w.Binding);
    line += "  ";
    AppendPadded(line, r.ShadowPrice, w.ShadowPrice);
    line += "  ";
    line += r.RhsRange;
}

// The lines above the rows: the heading and the vertex, or the heading and the reason.
std::vector<std::string> LinesAbove(const TSensitivityTable& t) {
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
    if (t.EdgeEnd)
        lines.push_back(Tr("Sensitivity", " this vertex is one end of the optimal edge: what "
                                          "follows holds for this end, the other end's differs"));
    return lines;
}

// The lines below the rows: the target's ranges and the reduced costs.
std::vector<std::string> LinesBelow(const TSensitivityTable& t) {
    std::vector<std::string> lines;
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

} // namespace

TSensitivityTable SensitivityTable(const std::vector<TCondition>& conds, const TExactRegion& region,
                                   const TExactOptimum& optimum,
                                   const std::optional<TSensitivity>& sensitivity,
                                   const TTarget& target, char separator,
                                   const TVariableNames& names) {
    TSensitivityTable t = TableWithoutRows(region, optimum, sensitivity, target, separator, names);
    if (!sensitivity) return t;
    const TSensitivity& s = *sensitivity;
    t.Rows.resize(s.ConditionCount());
    const TBindingWords words;
    for (std::size_t i = 0; i < s.ConditionCount(); ++i)
        RowCells(conds[i], i, s.Condition(i), separator, names, words, t.Rows[i]);
    return t;
}

std::vector<std::string> SensitivityLines(const TSensitivityTable& t) {
    std::vector<std::string> lines = LinesAbove(t);
    if (!t.Reason.empty()) return lines;
    const TSensitivityRow head = HeadRow();
    TColumnWidths widths;
    widths.Fit(head);
    for (const TSensitivityRow& r : t.Rows)
        widths.Fit(r);
    lines.emplace_back();
    AlignedLine(head, widths, lines.back());
    for (const TSensitivityRow& r : t.Rows) {
        lines.emplace_back();
        AlignedLine(r, widths, lines.back());
    }
    for (std::string& line : LinesBelow(t))
        lines.push_back(std::move(line));
    return lines;
}

namespace {

// f(part, begin, end) for parts of [0, count) on threads of their own (part 0 on the caller's):
// as many parts as processors, none below a few thousand rows. The first exception thrown is
// passed on once all are done. A plain fork and join: the layers below the windows use no Qt
// Concurrent (the windows' jobs are ui/OffThread.h), and the tool's JSON rows are a pipeline of
// another shape (tools/JsonWriter.cpp).
void InParts(std::size_t count, std::size_t parts,
             const std::function<void(std::size_t, std::size_t, std::size_t)>& f) {
    std::vector<std::exception_ptr> errors(parts);
    auto run = [&](std::size_t t) {
        try {
            f(t, count * t / parts, count * (t + 1) / parts);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> pool;
        for (std::size_t t = 1; t < parts; ++t)
            pool.emplace_back(run, t);
        run(0);
    }
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

} // namespace

void WriteSensitivityLines(const std::vector<TCondition>& conds, const TExactRegion& region,
                           const TExactOptimum& optimum,
                           const std::optional<TSensitivity>& sensitivity, const TTarget& target,
                           char separator, const TVariableNames& names,
                           const std::function<void(std::string_view)>& write) {
    const TSensitivityTable t =
        TableWithoutRows(region, optimum, sensitivity, target, separator, names);
    std::string text;
    auto lines = [&](const std::vector<std::string>& some) {
        text.clear();
        for (const std::string& line : some)
            text.append(line).append("\n");
        write(text);
    };
    lines(LinesAbove(t));
    if (!sensitivity) return;
    const TSensitivity& s = *sensitivity;
    const TSensitivityRow head = HeadRow();
    TColumnWidths widths;
    widths.Fit(head);
    // The rows are worked out twice, once for the columns' widths and once to be written, one
    // at a time into the same strings, and both passes are shared out among the processors in
    // ranges of rows (each row depends on its condition only). A million rows took 2.2 s and
    // 600 MB stored as a table first.
    const std::size_t count = s.ConditionCount();
    const TBindingWords words;
    const std::size_t parts = std::clamp<std::size_t>(
        std::min<std::size_t>(std::size_t(UsableProcessors()), count / 4096), 1, 16);
    std::vector<TColumnWidths> found(parts, widths);
    InParts(count, parts, [&](std::size_t part, std::size_t begin, std::size_t end) {
        TSensitivityRow row;
        for (std::size_t i = begin; i < end; ++i) {
            RowCells(conds[i], i, s.Condition(i), separator, names, words, row);
            found[part].Fit(row);
        }
    });
    for (const TColumnWidths& w : found) {
        widths.Number = std::max(widths.Number, w.Number);
        widths.Condition = std::max(widths.Condition, w.Condition);
        widths.Slack = std::max(widths.Slack, w.Slack);
        widths.Binding = std::max(widths.Binding, w.Binding);
        widths.ShadowPrice = std::max(widths.ShadowPrice, w.ShadowPrice);
    }
    std::string line;
    AlignedLine(head, widths, line);
    lines({line});
    // Then blocks of rows, each block's text made in parts side by side and written in order:
    // a block's text (about 100 bytes a row, 1.6 MB) is all that is held.
    constexpr std::size_t BlockRows = 1 << 14;
    std::vector<std::string> texts(parts);
    for (std::size_t from = 0; from < count; from += BlockRows) {
        const std::size_t rows = std::min(BlockRows, count - from);
        InParts(rows, rows < 4096 ? 1 : parts,
                [&](std::size_t part, std::size_t begin, std::size_t end) {
                    TSensitivityRow row;
                    std::string aligned;
                    std::string& out = texts[part];
                    out.clear();
                    for (std::size_t i = from + begin; i < from + end; ++i) {
                        RowCells(conds[i], i, s.Condition(i), separator, names, words, row);
                        AlignedLine(row, widths, aligned);
                        out.append(aligned).append("\n");
                    }
                });
        for (std::size_t part = 0; part < (rows < 4096 ? 1 : parts); ++part)
            write(texts[part]);
    }
    lines(LinesBelow(t));
}

} // namespace tesselo
