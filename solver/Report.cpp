#include "Report.h"
#include "NumberText.h"
#include "Translate.h"

namespace tesselo {

// The report's headings and sentences have always been these Hungarian ones: stored reports and
// callers rely on them, so they are the texts Tr translates from.
const char* const NoFeasibleText = TESSELO_TR_NOOP("Report", "Nincs lehetséges megoldás.");
const char* const UnboundedText =
    TESSELO_TR_NOOP("Report", "A célfüggvény felülről nem korlátos, nincs optimális megoldás.");
const char* const UnboundedMinText =
    TESSELO_TR_NOOP("Report", "A célfüggvény alulról nem korlátos, nincs optimális megoldás.");

std::string VertexLine(const TExactPoint& v, char separator, const TVariableNames& names) {
    std::string s = " {" + names.Name1 + "=";
    s += HundredthsText(v.X1, separator);
    s += "   ;   " + names.Name2 + "=";
    s += HundredthsText(v.X2, separator);
    s += "}";
    return s;
}

std::string DirectionText(const TDirection& d) {
    return "(" + std::to_string(d.DX1) + ", " + std::to_string(d.DX2) + ")";
}

std::string ValueCell(const TFraction& f, char separator) {
    if (f.Den == 1) return f.Text();
    return f.Text() + " (" + HundredthsText(f, separator) + ")";
}

namespace {

std::string LineOf(const TExactPoint& v, char separator, const TVariableNames& names) {
    return VertexLine(v, separator, names);
}

// The line that says a region is unbounded: its rays, the incoming one written as the way out
// from the first vertex, as the picture shows both.
std::string EndlessLine(const TExactRegion& region) {
    if (region.Vertices.size() == 1)
        return Fill(Tr("Report", "The region goes on without end: from its vertex in the "
                                 "directions %1 and %2."),
                    {DirectionText(region.InRay), DirectionText(region.OutRay)});
    return Fill(Tr("Report", "The region goes on without end: from the first vertex in the "
                             "direction %1, and from the last in the direction %2."),
                {DirectionText(region.InRay), DirectionText(region.OutRay)});
}

} // namespace

void ForEachReportLine(const TExactRegion& region, const TExactOptimum& optimum,
                       const TTarget& target, char separator,
                       const std::function<void(const std::string&)>& line,
                       const TVariableNames& names) {
    if (region.Kind == TRegionKind::Empty) {
        line(Tr("Report", NoFeasibleText));
        return;
    }
    line(Tr("Report", "Lehetséges megoldások:"));
    for (const TExactPoint& v : region.Vertices)
        line(LineOf(v, separator, names));
    if (region.Kind == TRegionKind::Unbounded) line(EndlessLine(region));
    line("");
    if (optimum.Kind == TOptimumKind::Unbounded) {
        line(Tr("Report", target.Minimize ? UnboundedMinText : UnboundedText));
    } else {
        line(Tr("Report", "Optimális megoldás:"));
        // The optimal vertex, or both ends of an optimal edge, or the one end of an optimal ray
        // and the ray from it.
        for (std::size_t i : optimum.Optimal)
            line(LineOf(region.Vertices[i], separator, names));
        if (optimum.Ray)
            line(Fill(Tr("Report", " and every point from it in the direction %1: an optimal ray"),
                      {DirectionText(*optimum.Ray)}));
        // The value of the optimum, as other solvers print it ("Objective: obj = 36").
        if (optimum.Value) {
            const std::string z = ValueCell(*optimum.Value, separator);
            line(optimum.Ray ? Fill(Tr("Report", " z = %1 on the whole optimal ray"), {z})
                 : optimum.Kind == TOptimumKind::Edge
                     ? Fill(Tr("Report", " z = %1 on the whole optimal edge"), {z})
                     : " z = " + z);
        }
    }
    // A file marked one variable alone integer: the optimum above is the LP relaxation's, and
    // the part with that variable alone whole follows (IntegerReportLines).
    if (target.MarkedAlone != 0 && !target.Integer)
        line(Fill(Tr("Report", "Only %1 is marked integer in the file: the optimum above is the "
                               "LP relaxation's, without whole numbers; the one with %1 alone "
                               "whole follows."),
                  {target.MarkedAlone == 1 ? names.Name1 : names.Name2}));
}

std::vector<std::string> ReportLines(const TExactRegion& region, const TExactOptimum& optimum,
                                     const TTarget& target, char separator,
                                     const TVariableNames& names) {
    std::vector<std::string> lines;
    ForEachReportLine(
        region, optimum, target, separator, [&lines](const std::string& s) { lines.push_back(s); },
        names);
    return lines;
}

std::vector<TReportRow> ReportRows(const TExactRegion& region, const TExactOptimum& optimum) {
    std::vector<TReportRow> rows;
    for (std::size_t i = 0; i < region.Vertices.size(); ++i) {
        const TExactPoint& v = region.Vertices[i];
        TReportRow r;
        r.X1 = v.X1.Text();
        r.X2 = v.X2.Text();
        r.X1Value = v.X1.ToDouble();
        r.X2Value = v.X2.ToDouble();
        r.X1Shown = HundredthsText(v.X1, ReportSeparator);
        r.X2Shown = HundredthsText(v.X2, ReportSeparator);
        if (i < optimum.Values.size()) {
            r.Z = optimum.Values[i].Text();
            r.ZValue = optimum.Values[i].ToDouble();
            r.ZShown = HundredthsText(optimum.Values[i], ReportSeparator);
        }
        for (std::size_t k : optimum.Optimal)
            r.Optimal = r.Optimal || k == i;
        rows.push_back(r);
    }
    return rows;
}

std::string ReportCellText(const std::string& exact, const std::string& shown) {
    if (exact.find('/') == std::string::npos) return exact;
    return exact + "  (" + shown + ")";
}

std::string ReportTableText(const std::vector<TReportRow>& rows, char separator,
                            const TVariableNames& names) {
    // Fractions as text and their decimals as numbers, so a spreadsheet can compute with them.
    std::string s =
        Tr("Report", "vertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal") + "\n";
    if (!names.Plain()) {
        // The heading as translated, with the columns' variables named as the file names them.
        s = Fill(
                Tr("Report", "vertex\t%1\t%2\tz\t%1 (decimal)\t%2 (decimal)\tz (decimal)\toptimal"),
                {names.Name1, names.Name2}) +
            "\n";
    }
    auto decimal = [separator](double v) { return SignificantText(v, 10, separator); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TReportRow& r = rows[i];
        s += std::to_string(i) + "\t" + r.X1 + "\t" + r.X2 + "\t" + r.Z + "\t" +
             decimal(r.X1Value) + "\t" + decimal(r.X2Value) + "\t" + decimal(r.ZValue) + "\t" +
             (r.Optimal ? Tr("Report", "yes") : "") + "\n";
    }
    return s;
}

} // namespace tesselo
