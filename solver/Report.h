#pragma once
// The report of the graphical method: the vertices as possible solutions, then the optimal
// vertex or edge, or why there is none; and the same vertices as a table of exact values.
// Every decimal here goes through NumberText, with the separator the caller gives.
#include "Solve.h"
#include <functional>
#include <string>
#include <vector>

namespace tesselo {

// One vertex of the report's table: exact fractions and their decimals.
struct TReportRow {
    std::string X1, X2, Z; // "7/2"
    double X1Value = 0, X2Value = 0, ZValue = 0;
    // The two decimals as the report writes them, decided exactly (HundredthsText): "3.50".
    std::string X1Shown, X2Shown, ZShown;
    bool Optimal = false;
    friend bool operator==(const TReportRow&, const TReportRow&) = default;
};

extern const char* const NoFeasibleText;
extern const char* const UnboundedText;    // a maximum that does not exist
extern const char* const UnboundedMinText; // a minimum that does not exist

// The report's lines one by one, for a caller that prints them as they come: the same lines
// as ReportLines, without holding a million of them at once.
// The vertices name the variables by names.
void ForEachReportLine(const TExactRegion& region, const TExactOptimum& optimum,
                       const TTarget& target, char separator,
                       const std::function<void(const std::string&)>& line,
                       const TVariableNames& names = PlainNames());
std::vector<std::string> ReportLines(const TExactRegion& region, const TExactOptimum& optimum,
                                     const TTarget& target, char separator,
                                     const TVariableNames& names = PlainNames());
std::vector<TReportRow> ReportRows(const TExactRegion& region, const TExactOptimum& optimum);
// " {x1=3.50   ;   x2=0.00}": a vertex line of the report, its two decimals decided exactly
// (HundredthsText); with a file's names " {chairs=2.00   ;   tables=6.00}".
std::string VertexLine(const TExactPoint& v, char separator,
                       const TVariableNames& names = PlainNames());

// The decimal separator of every report, in both languages and whatever the locale: a point,
// as the method's reports have always been written. The separator parameters here stay for
// callers that format a number for a field a person types in.
constexpr char ReportSeparator = '.';

// "(1, 0)": a direction as the report writes it.
std::string DirectionText(const TDirection& d);

// A value of z: "36", or a fraction with its two decimals, "165/4 (41.25)".
std::string ValueCell(const TFraction& f, char separator);

// A cell of the report window's table: a whole number alone, a fraction with its two decimals
// as the report writes them (TReportRow's shown texts), "7/2  (3.50)".
std::string ReportCellText(const std::string& exact, const std::string& shown);
// The table as tab-separated lines under a heading line, for a spreadsheet: the fractions as
// text, the decimals as numbers of up to ten digits.
// The columns of x1 and x2 are headed by names.
std::string ReportTableText(const std::vector<TReportRow>& rows, char separator,
                            const TVariableNames& names = PlainNames());

} // namespace tesselo
