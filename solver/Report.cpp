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

std::string VertexLine(double x1, double x2, char separator, const TVariableNames& names) {
    std::string s = " {" + names.Name1 + "=";
    s += FixedText(x1, 2, separator);
    s += "   ;   " + names.Name2 + "=";
    s += FixedText(x2, 2, separator);
    s += "}";
    return s;
}

namespace {

std::string LineOf(const TExactPoint& v, char separator, const TVariableNames& names) {
    return VertexLine(v.X1.ToDouble(), v.X2.ToDouble(), separator, names);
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
    line("");
    if (optimum.Kind == TOptimumKind::Unbounded) {
        line(Tr("Report", target.Minimize ? UnboundedMinText : UnboundedText));
        return;
    }
    line(Tr("Report", "Optimális megoldás:"));
    // The optimal vertex, or both ends of an optimal edge (the one end of an optimal ray).
    for (std::size_t i : optimum.Optimal)
        line(LineOf(region.Vertices[i], separator, names));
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
        if (i < optimum.Values.size()) {
            r.Z = optimum.Values[i].Text();
            r.ZValue = optimum.Values[i].ToDouble();
        }
        for (std::size_t k : optimum.Optimal)
            r.Optimal = r.Optimal || k == i;
        rows.push_back(r);
    }
    return rows;
}

std::string ReportCellText(const std::string& exact, double value, char separator) {
    if (exact.find('/') == std::string::npos) return exact;
    return exact + "  (" + FixedText(value, 2, separator) + ")";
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
