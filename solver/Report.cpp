#include "Decimal.h"
#include "Solver.h"
#include <cmath>
#include <cstdio>

namespace tesselo {

const char* const NoFeasibleText = "Nincs lehetséges megoldás.";
const char* const UnboundedText = "A célfüggvény felülről nem korlátos, nincs optimális megoldás.";
const char* const UnboundedMinText =
    "A célfüggvény alulról nem korlátos, nincs optimális megoldás.";

std::string VertexLine(double x1, double x2, char separator) {
    std::string s = " {x1=";
    s += FormatFixed2(x1, separator);
    s += "   ;   x2=";
    s += FormatFixed2(x2, separator);
    s += "}";
    return s;
}

namespace {

std::string LineOf(const TExactPoint& v, char separator) {
    return VertexLine(v.X1.ToDouble(), v.X2.ToDouble(), separator);
}

} // namespace

std::vector<std::string> ReportLines(const TExactRegion& region, const TExactOptimum& optimum,
                                     const TTarget& target, char separator) {
    if (region.Kind == TRegionKind::Empty) return {NoFeasibleText};
    std::vector<std::string> lines{"Lehetséges megoldások:"};
    for (const TExactPoint& v : region.Vertices)
        lines.push_back(LineOf(v, separator));
    lines.emplace_back();
    if (optimum.Kind == TOptimumKind::Unbounded) {
        lines.emplace_back(target.Minimize ? UnboundedMinText : UnboundedText);
        return lines;
    }
    lines.emplace_back("Optimális megoldás:");
    // The optimal vertex, or both ends of an optimal edge (the one end of an optimal ray).
    for (std::size_t i : optimum.Optimal)
        lines.push_back(LineOf(region.Vertices[i], separator));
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

std::string ReportTableText(const std::vector<TReportRow>& rows) {
    // Fractions as text and their decimals as numbers, so a spreadsheet can compute with them.
    std::string s = "vertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TReportRow& r = rows[i];
        auto decimal = [](double v) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.10g", v);
            return std::string(buf);
        };
        s += std::to_string(i) + "\t" + r.X1 + "\t" + r.X2 + "\t" + r.Z + "\t" +
             decimal(r.X1Value) + "\t" + decimal(r.X2Value) + "\t" + decimal(r.ZValue) + "\t" +
             (r.Optimal ? "yes" : "") + "\n";
    }
    return s;
}

TBitmap MakeBrickPattern() {
    constexpr TColor mortar = RGB(254, 166, 1), brick = RGB(198, 255, 198);
    TBitmap b(16, 16, brick);
    for (int y = 0; y < 16; ++y) {
        if (y % 4 == 3) {
            for (int x = 0; x < 16; ++x)
                b.SetPixel(x, y, mortar);
            continue;
        }
        // The joints shift from course to course: columns 0, 4, 1, 5 (and 8 further on).
        static constexpr int joint[4] = {0, 4, 1, 5};
        const int c = joint[y / 4];
        b.SetPixel(c, y, mortar);
        b.SetPixel(c + 8, y, mortar);
    }
    return b;
}

} // namespace tesselo
