/*
 * Turns one linear problem in two variables into the extra answers the options ask for: simplex
 * runs, the dual, Gomory cuts, a mixed-integer search and a parametric range. The two parsers turn
 * option text into values and throw std::invalid_argument on bad input. PrintChapter writes the
 * answers as console text, AddChapterMembers as JSON members and WriteChapterPictures as PNG
 * files. These three share no results: each calls the solvers again, so a change to a solver call
 * has to be repeated in the matching branches. Lines and conditions count from 0 inside and from 1
 * in what the user sees, and a negative line number stands for an axis.
 */
#include "ChapterOutput.h"
#include "ChapterPicture.h"
#include "ChapterText.h"
#include "ConsoleText.h"
#include "Cuts.h"
#include "ExactJson.h"
#include "FileIo.h"
#include "GraphicalMethod.h"
#include "IntegerReport.h"
#include "MixedInteger.h"
#include "Parametric.h"
#include "Simplex.h"
#include "Target.h"
#include "Translate.h"
#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace tesselo {

namespace {

// Tableaux of more conditions than this are left out of the text (each has a row per condition
// and a column per variable: quadratic in the conditions); the pivots are printed all the same.
constexpr std::size_t TableauLimit = 40;

// Returns a reference into run.Form, so the run must outlive the result. The index is not checked
// and must come from the same run.
const std::string& VarName(const TSimplexRun& run, int v) {
    return run.Form.Variables[std::size_t(v)].Name;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QJsonObject PointJson(const TExactPoint& p) {
    return {{"x1", FractionJson(p.X1)}, {"x2", FractionJson(p.X2)}};
}

// A missing point becomes JSON null, so the key stays in the object and a reader can tell "no
// point" from an unknown field.
QJsonValue OptionalPoint(const std::optional<TExactPoint>& p) {
    return p ? QJsonValue(PointJson(*p)) : QJsonValue();
}

QJsonArray Texts(const std::vector<std::string>& lines) {
    QJsonArray a;
    for (const std::string& l : lines)
        a.append(Q(l));
    return a;
}

// Gives the fraction as one string, as the other tableau entries are written, or null when there
// is none, such as a row without a ratio.
QJsonValue OptionalText(const std::optional<TFraction>& f) {
    return f ? QJsonValue(Q(f->Text())) : QJsonValue();
}

// The switch has no default, so a compiler can warn when a new status lacks a name; the empty
// string after it is reached just by a value outside the listed ones.
const char* StatusName(TSimplexStatus s) {
    switch (s) {
    case TSimplexStatus::Optimal:
        return "optimal";
    case TSimplexStatus::Unbounded:
        return "unbounded";
    case TSimplexStatus::Infeasible:
        return "infeasible";
    case TSimplexStatus::NotDualFeasible:
        return "not_dual_feasible";
    case TSimplexStatus::Unsupported:
        return "unsupported";
    }
    return "";
}

// The text, the JSON and the path pictures all get their run here, with the same pivot rule and
// the same tie rule. That keeps stop k the same tableau in the text, the JSON and the picture
// numbered k + 1.
TSimplexRun Run(const TChapterOptions& o, const TChapterProblem& p, bool dualMethod) {
    return RunSimplex(p.Conds, p.Target, dualMethod ? TSimplexMethod::Dual : TSimplexMethod::Primal,
                      o.Bland ? TPivotRule::Bland : TPivotRule::Dantzig, TLeavingTie::Lowest,
                      p.RowNames);
}

// Runs the method once, then walks its stops in order: heading, tableau, ratio test, pivot, end of
// phase. A refused run prints its title and the reason and nothing more.
void PrintSimplex(const TChapterOptions& o, const TChapterProblem& p, bool dualMethod) {
    const TSimplexRun run = Run(o, p, dualMethod);
    // Some of the text functions return an empty string when a stop has nothing to say; skipping
    // it here avoids blank lines.
    auto print = [](const std::string& line) {
        if (!line.empty()) std::cout << ConsoleText(line) << '\n';
    };
    print(SimplexTitle(dualMethod, o.Bland));
    // Tested before the standard form and the stops are used, since a refused run may have none to
    // show. The return passes on the lambda's void result.
    if (const std::string refusal = SimplexRefusal(run, dualMethod); !refusal.empty())
        return print(refusal);
    print(Tr("Chapter", " Standard form:"));
    for (const std::string& l : StandardFormLines(run))
        print("   " + l);
    // The limit is inclusive: 40 conditions still get their tableaux, 41 get the note below
    // instead. SimplexJson applies the same test.
    const bool tables = p.Conds.size() <= TableauLimit;
    if (!tables)
        print(Fill(Tr("Chapter", " (tableaux left out: more than %1 conditions)"),
                   {std::to_string(TableauLimit)}));
    for (std::size_t k = 0; k < run.Stops.size(); ++k) {
        print(SimplexStopHeading(run, k, p.Names));
        if (tables) {
            // The tableau is worked out again for stop k from the conditions and the run, so only
            // one is held at a time. The ratio test reads it too and is therefore left out along
            // with it.
            const TTableau t = TableauAt(p.Conds, run, k);
            for (const std::string& l :
                 o.Dictionary ? DictionaryLines(run, t) : TableauLines(run, t))
                print("   " + l);
            print(RatioTestText(run, t));
        }
        print(PivotText(run, k));
        print(PhaseEndText(run, k));
    }
    print(SimplexEndText(run, dualMethod));
}

// The JSON counterpart of PrintSimplex. A refused run still gives an object: the status tells why,
// and the stops are whatever the run holds.
QJsonObject SimplexJson(const TChapterOptions& o, const TChapterProblem& p, bool dualMethod) {
    const TSimplexRun run = Run(o, p, dualMethod);
    QJsonObject j;
    j["method"] = dualMethod ? "dual" : "primal";
    j["rule"] = o.Bland ? "bland" : "dantzig";
    j["status"] = StatusName(run.Status);
    // A run without stops gives an empty array, and StandardFormLines is not called for it.
    j["standard_form"] =
        Texts(run.Stops.empty() ? std::vector<std::string>{} : StandardFormLines(run));
    QJsonArray vars;
    for (const TSimplexVariable& v : run.Form.Variables)
        vars.append(Q(v.Name));
    j["variables"] = vars;
    const bool tables = p.Conds.size() <= TableauLimit;
    QJsonArray stops;
    for (std::size_t k = 0; k < run.Stops.size(); ++k) {
        const TSimplexStop& s = run.Stops[k];
        QJsonObject st{
            {"phase", s.Phase},
            {"point", PointJson(s.Point)},
            {"feasible", s.Feasible},
            {"value", FractionJson(s.Value)},
            {"degenerate", s.Degenerate},
            {"tight", QJsonArray{s.Lines[0] < 0 ? QJsonValue(s.Lines[0] == AxisX1 ? "x1" : "x2")
                                                : QJsonValue(s.Lines[0] + 1),
                                 s.Lines[1] < 0 ? QJsonValue(s.Lines[1] == AxisX1 ? "x1" : "x2")
                                                : QJsonValue(s.Lines[1] + 1)}},
            {"entering", s.Entering ? QJsonValue(Q(VarName(run, *s.Entering))) : QJsonValue()},
            {"leaving", s.Leaving ? QJsonValue(Q(VarName(run, *s.Leaving))) : QJsonValue()}};
        // Past the limit the "tableau" and "dictionary" keys are absent rather than null; the
        // other fields of the stop are written all the same.
        if (tables) {
            const TTableau t = TableauAt(p.Conds, run, k);
            QJsonArray cols, rows, reduced;
            for (const int c : t.Columns)
                cols.append(Q(VarName(run, c)));
            // Basic, Entries, Rhs and Ratios run in parallel, one element per row, so the index r
            // has to be valid in all four.
            for (std::size_t r = 0; r < t.Basic.size(); ++r) {
                QJsonArray entries;
                for (const TFraction& f : t.Entries[r])
                    entries.append(Q(f.Text()));
                rows.append(QJsonObject{{"basic", Q(VarName(run, t.Basic[r]))},
                                        {"entries", entries},
                                        {"rhs", Q(t.Rhs[r].Text())},
                                        {"ratio", OptionalText(t.Ratios[r])}});
            }
            // Collected for both methods because the loop over the columns is shared, but written
            // only for the dual method, which picks the entering column by these ratios.
            QJsonArray dualRatios;
            for (std::size_t c = 0; c < t.Columns.size(); ++c) {
                reduced.append(Q(t.ReducedCosts[c].Text()));
                dualRatios.append(OptionalText(t.DualRatios[c]));
            }
            QJsonObject tab{{"columns", cols},
                            {"rows", rows},
                            {"reduced_costs", reduced},
                            {"value", Q(t.Value.Text())}};
            if (dualMethod) tab["dual_ratios"] = dualRatios;
            st["tableau"] = tab;
            if (o.Dictionary) st["dictionary"] = Texts(DictionaryLines(run, t));
        }
        stops.append(st);
    }
    j["stops"] = stops;
    // The cast picks the double constructor of QJsonValue; a double holds whole numbers exactly up
    // to 2^53.
    j["pivots"] = double(run.Pivots());
    if (run.Ray)
        j["ray"] = QJsonObject{{"dx1", double(run.Ray->DX1)}, {"dx2", double(run.Ray->DX2)}};
    return j;
}

// Takes the name from the row names by the condition's index, so the axes of the dual's picture
// carry the name that belongs to that condition.
std::string DualName(const TChapterProblem& p, std::size_t i) {
    return DualVariableName(p.RowNames, i);
}

// Indents the first cell by three spaces and puts a tab before each later one. An empty first cell
// still works: {"", "a"} gives three spaces, then a tab and "a", because the indent has already
// made the string non-empty.
void PrintTable(const TTextTable& t) {
    auto joined = [](const std::vector<std::string>& cells) {
        std::string s;
        for (const std::string& c : cells)
            s += (s.empty() ? "   " : "\t") + c;
        return s;
    };
    std::cout << ConsoleText(joined(t.Header)) << '\n';
    for (const std::vector<std::string>& row : t.Rows)
        std::cout << ConsoleText(joined(row)) << '\n';
}

// Takes no options: the dual is read off a primal run with Dantzig's rule, whatever rule was
// chosen for the simplex text. DualJson makes the same call, so both report the same optimum.
void PrintDual(const TChapterProblem& p) {
    auto print = [](const std::string& line) { std::cout << ConsoleText(line) << '\n'; };
    const TSimplexRun run = RunSimplex(p.Conds, p.Target, TSimplexMethod::Primal,
                                       TPivotRule::Dantzig, TLeavingTie::Lowest, p.RowNames);
    const TDualText d = DualText(p.Conds, p.Target, p.RowNames, p.Names, run);
    print(Tr("Chapter", "The dual problem:"));
    for (const std::string& l : d.Problem)
        print("   " + l);
    print(d.Optimum);
    // Without an optimum there are no multipliers to multiply out, so the text ends with the line
    // that says so.
    if (!d.Solved) return;
    print(Tr("Chapter", " Complementary slackness (each product is 0):"));
    PrintTable(d.Slackness);
    PrintTable(d.ReducedCosts);
    print(d.Cone);
}

// The problem and the status are always written. The remaining keys appear only when DualAnswer
// gives a value, so a reader should look at "status" before asking for "y" or "cone".
QJsonObject DualJson(const TChapterProblem& p) {
    QJsonObject j;
    j["problem"] = Texts(DualProblemLines(p.Conds, p.Target, p.RowNames, p.Names));
    const TSimplexRun run = RunSimplex(p.Conds, p.Target, TSimplexMethod::Primal,
                                       TPivotRule::Dantzig, TLeavingTie::Lowest, p.RowNames);
    const std::optional<TDualAnswer> d = DualAnswer(p.Conds, run);
    j["status"] = StatusName(run.Status);
    if (!d) return j;
    QJsonArray y, slacks, cone;
    // Y and Slacks are parallel, one entry per condition; the loop takes its length from Y, so
    // Slacks must not be shorter.
    for (std::size_t i = 0; i < d->Y.size(); ++i) {
        y.append(FractionJson(d->Y[i]));
        slacks.append(FractionJson(d->Slacks[i]));
    }
    for (const auto& t : d->Cone)
        cone.append(QJsonObject{{"normal", QJsonArray{double(t.Normal1), double(t.Normal2)}},
                                {"weight", FractionJson(t.Weight)},
                                {"line", t.Line < 0 ? QJsonValue(t.Line == AxisX1 ? "x1" : "x2")
                                                    : QJsonValue(t.Line + 1)}});
    j["y"] = y;
    j["value"] = FractionJson(d->Value);
    j["slacks"] = slacks;
    j["reduced_costs"] = QJsonArray{FractionJson(d->ReducedCost1), FractionJson(d->ReducedCost2)};
    j["primal"] = PointJson(d->Primal);
    j["cone"] = cone;
    return j;
}

// Uses the same cut limit and row names as CutsJson and the cut pictures, so the cut numbered n is
// the same one in all three.
void PrintCuts(const TChapterProblem& p) {
    auto print = [](const std::string& line) {
        if (!line.empty()) std::cout << ConsoleText(line) << '\n';
    };
    const TCutsText t =
        CutsText(GomoryCuts(p.Conds, p.Target, GomoryCutLimit, p.RowNames), p.Names);
    print(Tr("Chapter", "Gomory's fractional cuts:"));
    print(t.First);
    for (const auto& [cut, result] : t.Cuts) {
        print(cut);
        print(result);
    }
    print(t.End);
}

QJsonObject CutsJson(const TChapterProblem& p) {
    const TCutLoop loop = GomoryCuts(p.Conds, p.Target, GomoryCutLimit, p.RowNames);
    // Indexed by the numeric value of loop.End, so the order must follow the enumerators. An
    // enumerator added or moved there needs the same change here, or the index gives a wrong name
    // or runs past the end.
    static const char* const ends[] = {"integer", "infeasible", "unbounded", "limit_reached",
                                       "too_large"};
    QJsonArray cuts;
    for (const TCutStep& s : loop.Steps) {
        QJsonArray f;
        // F[j] is the fraction that goes with the variable Nonbasic[j]; the two lists are read by
        // the same index.
        for (std::size_t j = 0; j < s.Cut.F.size(); ++j)
            f.append(QJsonObject{{"variable", Q(s.Cut.Nonbasic[j])},
                                 {"fraction", FractionJson(s.Cut.F[j])}});
        cuts.append(QJsonObject{{"source", Q(s.Cut.Source)},
                                {"source_value", FractionJson(s.Cut.SourceValue)},
                                {"f0", FractionJson(s.Cut.F0)},
                                {"terms", f},
                                {"line", QJsonObject{{"a1", double(s.Cut.Line.X1)},
                                                     {"a2", double(s.Cut.Line.X2)},
                                                     {"rhs", double(s.Cut.Line.Rhs)}}},
                                {"cut_off", PointJson(s.Cut.CutOff)},
                                {"optimum", OptionalPoint(s.Optimum)},
                                {"value", OptionalJson(s.Value)}});
    }
    return {{"end", ends[int(loop.End)]},
            {"limit", double(GomoryCutLimit)},
            {"lp_optimum", OptionalPoint(loop.FirstOptimum)},
            {"lp_value", OptionalJson(loop.FirstValue)},
            {"cuts", cuts},
            {"point", OptionalPoint(loop.Point)},
            {"value", OptionalJson(loop.Value)}};
}

// Prints the search tree as an indented list, in the order of the nodes. The texts and the tree's
// nodes share an index, which is how each text finds its depth.
void PrintMixed(const TChapterProblem& p, int variable) {
    auto print = [](const std::string& line) {
        if (!line.empty()) std::cout << ConsoleText(line) << '\n';
    };
    const TMixedAnswer a = MixedIntegerOptimum(p.Conds, p.Target, variable);
    const TMixedText t = MixedText(a, p.Names);
    print(t.Title);
    // The indent is 2 + 2 * depth spaces: the root at depth 0 gets 2, a node at depth 3 gets 8.
    for (std::size_t i = 0; i < t.Nodes.size(); ++i)
        print(std::string(std::size_t(2 + 2 * a.Tree.Nodes[i].Depth), ' ') + t.Nodes[i]);
    print(t.End);
    print(t.Early);
}

QJsonObject MixedJson(const TChapterProblem& p, int variable) {
    const TMixedAnswer a = MixedIntegerOptimum(p.Conds, p.Target, variable);
    // Indexed by the numeric value of a.Status, so it must be kept in the enumerators' order.
    static const char* const statuses[] = {"optimal", "infeasible", "unbounded"};
    QJsonArray nodes;
    for (std::size_t i = 0; i < a.Tree.Nodes.size(); ++i) {
        const TBranchNode& n = a.Tree.Nodes[i];
        QJsonArray bounds;
        for (const TBranchBound& b : n.Bounds)
            bounds.append(Q(BoundText(b)));
        nodes.append(QJsonObject{{"bounds", bounds},
                                 {"text", Q(NodeText(a.Tree.Nodes, i))},
                                 {"bound", OptionalJson(n.Bound)},
                                 {"lp_optimum", OptionalPoint(n.LpOptimum)},
                                 {"depth", n.Depth},
                                 {"parent", n.Parent}});
    }
    return {{"variable", variable == 1 ? "x1" : "x2"},
            {"status", statuses[int(a.Status)]},
            {"point", OptionalPoint(a.Point)},
            {"value", OptionalJson(a.Value)},
            {"nodes", nodes},
            {"tree_cut", a.Tree.Cut}};
}

// Writes the optimum as a function of one condition's right-hand side, piece by piece.
// ParametricJson comes here when range.Which is 0.
QJsonObject RhsParametricJson(const TChapterProblem& p, const TParametricRange& range) {
    const TRhsParametricAnswer a =
        ParametricRhs(p.Conds, p.Target, range.Row, range.Low, range.High);
    // Indexed by the numeric value of piece.Kind; ParametricJson has the same list, and the two
    // have to change together.
    static const char* const kinds[] = {"vertex", "unbounded", "infeasible"};
    auto line = [](int l) {
        return l < 0 ? QJsonValue(l == AxisX1 ? "x1" : "x2") : QJsonValue(l + 1);
    };
    QJsonArray pieces;
    for (const TRhsPiece& piece : a.Pieces) {
        QJsonObject j{{"kind", kinds[int(piece.Kind)]},
                      {"from", FractionJson(piece.From)},
                      {"to", FractionJson(piece.To)}};
        // Basis, points and prices have a meaning only where the optimum is a vertex. The other
        // kinds leave these keys out, whereas the pieces of ParametricJson keep theirs and write
        // null.
        if (piece.Kind == TPieceKind::Vertex) {
            QJsonArray basis;
            for (const std::string& name : BasisNames(p.Conds, p.RowNames, piece))
                basis.append(Q(name));
            j["tight"] = QJsonArray{line(piece.Lines[0]), line(piece.Lines[1])};
            j["basis"] = basis;
            j["condition_tight"] = piece.Tight;
            j["point_from"] = OptionalPoint(piece.PointFrom);
            j["point_to"] = OptionalPoint(piece.PointTo);
            j["shadow_price"] = FractionJson(piece.Slope);
            j["intercept"] = FractionJson(piece.Intercept);
            j["value_from"] = OptionalJson(piece.ValueFrom);
            j["value_to"] = OptionalJson(piece.ValueTo);
        }
        pieces.append(j);
    }
    return {{"parameter", "rhs"},
            {"condition", double(range.Row + 1)},
            {"from", FractionJson(range.Low)},
            {"to", FractionJson(range.High)},
            {"pieces", pieces}};
}

// Takes both sorts of range: ParametricTable gets the range whole and chooses by it. Rows use the
// indent and tabs of PrintTable, and TableauLimit is passed on as the limit for the table.
void PrintParametric(const TChapterProblem& p, const TParametricRange& range) {
    auto print = [](const std::string& line) { std::cout << ConsoleText(line) << '\n'; };
    const TParametricTable t =
        ParametricTable(p.Conds, p.Target, p.RowNames, p.Names, range, TableauLimit);
    print(t.Title);
    auto joined = [](const std::vector<std::string>& cells) {
        std::string s;
        for (const std::string& c : cells)
            s += (s.empty() ? "   " : "\t") + c;
        return s;
    };
    print(joined(t.Header));
    for (const std::vector<std::string>& row : t.Rows)
        print(joined(row));
    print(t.Breakpoints);
}

// Which is 0 for a right-hand side and 1 or 2 for the target's coefficient c1 or c2. The test for
// 0 must come first, because ParametricTarget is meant for 1 and 2.
QJsonObject ParametricJson(const TChapterProblem& p, const TParametricRange& range) {
    if (range.Which == 0) return RhsParametricJson(p, range);
    const TParametricAnswer a =
        ParametricTarget(p.Conds, p.Target, range.Which, range.Low, range.High);
    static const char* const kinds[] = {"vertex", "unbounded", "infeasible"};
    QJsonArray pieces;
    // Slope and intercept are plain fractions, not optionals, so the presence of the point decides
    // whether they are written or replaced by null.
    for (const TParametricPiece& piece : a.Pieces)
        pieces.append(QJsonObject{
            {"kind", kinds[int(piece.Kind)]},
            {"from", FractionJson(piece.From)},
            {"to", FractionJson(piece.To)},
            {"vertex", OptionalPoint(piece.Point)},
            {"slope", piece.Point ? QJsonValue(FractionJson(piece.Slope)) : QJsonValue()},
            {"intercept", piece.Point ? QJsonValue(FractionJson(piece.Intercept)) : QJsonValue()},
            {"value_from", OptionalJson(piece.ValueFrom)},
            {"value_to", OptionalJson(piece.ValueTo)}});
    return {{"parameter", range.Which == 1 ? "c1" : "c2"},
            {"from", FractionJson(range.Low)},
            {"to", FractionJson(range.High)},
            {"pieces", pieces}};
}

// Reads one end of the range. Any status but Number throws with the offending text in the message,
// so a range is never built from a half-read value.
TFraction Bound(const std::string& text, char separator) {
    const TCoefficientRead read = ReadCoefficient(text, separator);
    if (read.Status != TCoefficientStatus::Number)
        throw std::invalid_argument(Fill(
            Tr("Chapter", "--parametric: not a number within the target's limits: %1"), {text}));
    return MakeFraction(read.Value.Num, read.Value.Den);
}

} // namespace

// Splits at the colons. For "rhs:2:0:10" the first colon is at 3 and the last at 7; the one
// between, at 5, ends the number 2, so Row is 1, Low reads "0" and High reads "10". Throws
// std::invalid_argument on a wrong shape, a bad number or an empty range. Whether the condition
// exists is left to CheckParametric.
TParametricRange ParseParametric(const std::string& value, char separator) {
    const std::string expected =
        Tr("Chapter", "--parametric: expected c1:LO:HI, c2:LO:HI or rhs:N:LO:HI: %1");
    // No colon gives npos, and a single one makes both searches meet, as in "c1:5". Past this test
    // a < b holds, which the substr lengths below rely on.
    const auto a = value.find(':'), b = value.rfind(':');
    if (a == std::string::npos || a == b) throw std::invalid_argument(Fill(expected, {value}));
    TParametricRange s;
    const std::string which = value.substr(0, a);
    std::size_t low = a + 1;
    if (which == "c1") {
        s.Which = 1;
    } else if (which == "c2") {
        s.Which = 2;
    } else if (which == "rhs") {
        // rhs:N:LO:HI, N a condition's number from 1.
        s.Which = 0;
        const auto n = value.find(':', a + 1);
        // The search cannot fail, since the last colon lies after a. Finding that last one means a
        // part is missing: in "rhs:1:5" both are at 5.
        if (n == b) throw std::invalid_argument(Fill(expected, {value}));
        const std::string number = value.substr(a + 1, n - a - 1);
        std::size_t row = 0;
        // from_chars takes no sign or leading space for an unsigned type and ignores the locale.
        // It stops quietly at the first other character, so "2x" is caught only by comparing end
        // with the end of the text; a number too large shows in error.
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), row);
        if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
            row == 0)
            throw std::invalid_argument(
                Fill(Tr("Chapter", "--parametric: not a condition's number: %1"), {number}));
        // Zero has been refused above, so the subtraction cannot wrap round to a huge index.
        s.Row = row - 1;
        low = n + 1;
    } else {
        throw std::invalid_argument(Fill(expected, {value}));
    }
    // low is at most b in all three forms, so the length cannot wrap. With nothing between the
    // colons it is 0 and Bound gets an empty text.
    s.Low = Bound(value.substr(low, b - low), separator);
    s.High = Bound(value.substr(b + 1), separator);
    // Equal ends are refused as well, so code that takes the range can count on Low < High.
    if (CompareFractions(s.Low.Num, s.Low.Den, s.High.Num, s.High.Den) >= 0)
        throw std::invalid_argument(
            Fill(Tr("Chapter", "--parametric: LO must be below HI: %1"), {value}));
    return s;
}

// The second half of the check on a range, for when the problem is known. An empty string means
// the range fits; for c1 and c2 Row plays no part. With 3 conditions, Row 2 passes and Row 3 gives
// the message about condition 4.
std::string CheckParametric(const TParametricRange& range, std::size_t conditions) {
    if (range.Which != 0 || range.Row < conditions) return {};
    return Fill(Tr("Chapter", "--parametric: there is no condition %1 (the problem has %2)"),
                {std::to_string(range.Row + 1), std::to_string(conditions)});
}

// Accepts the fixed names x1 and x2 as well as the problem's own, compared exactly, case included.
// Returns 1 or 2, which leaves 0 free to mean that no variable was asked for.
int ParseMixed(const std::string& value, const TVariableNames& names) {
    if (value == "x1" || value == names.Name1) return 1;
    if (value == "x2" || value == names.Name2) return 2;
    throw std::invalid_argument(Fill(Tr("Chapter", "--mixed: not x1 or x2: %1"), {value}));
}

// Returns 0 when no mixed answer is wanted. The option wins over the file, and a target with
// Integer set gives 0 whatever MarkedAlone holds.
int MixedVariable(const TChapterOptions& o, const TChapterProblem& p) {
    // A file that marks one variable alone asks for the same answer.
    return o.Mixed ? o.Mixed : p.Target.Integer ? 0 : p.Target.MarkedAlone;
}

// Prints the parts in a fixed order, whatever the order of the options. The mixed text follows the
// option alone, while the JSON and the pictures ask MixedVariable. The flush sends the text out
// before anything written later by another route.
void PrintChapter(const TChapterOptions& o, const TChapterProblem& p) {
    if (o.Simplex) PrintSimplex(o, p, false);
    if (o.DualSimplex) PrintSimplex(o, p, true);
    if (o.Dual) PrintDual(p);
    if (o.Cuts) PrintCuts(p);
    if (o.Mixed) PrintMixed(p, o.Mixed);
    if (o.Parametric) PrintParametric(p, *o.Parametric);
    std::cout.flush();
}

// Adds one named member per part asked for; nothing is solved until the writer calls the function
// stored with it. Those calls can come after this function has returned, so the lambdas hold their
// own copies of the options and the problem, where references could dangle.
void AddChapterMembers(std::vector<TJsonWriter::TMember>& m, const TChapterOptions& o,
                       const TChapterProblem& p) {
    using TPart = TJsonWriter&;
    if (o.Simplex) m.push_back({"simplex", [o, p](TPart w) { w.Value(SimplexJson(o, p, false)); }});
    if (o.DualSimplex)
        m.push_back({"dual_simplex", [o, p](TPart w) { w.Value(SimplexJson(o, p, true)); }});
    if (o.Dual) m.push_back({"dual", [p](TPart w) { w.Value(DualJson(p)); }});
    if (o.Cuts) m.push_back({"cuts", [p](TPart w) { w.Value(CutsJson(p)); }});
    if (const int v = MixedVariable(o, p); v == 1 || v == 2)
        m.push_back({"mixed", [v, p](TPart w) { w.Value(MixedJson(p, v)); }});
    if (o.Parametric)
        m.push_back({"parametric", [o, p](TPart w) { w.Value(ParametricJson(p, *o.Parametric)); }});
}

// Writes each picture asked for into dir, which gets a "/" and the file name appended. A file that
// fails to save is reported on the error stream and the rest are still tried; the result is false
// if at least one failed.
bool WriteChapterPictures(const TChapterOptions& o, const TChapterProblem& p,
                          const TGraphicalMethod& solver, const std::string& dir) {
    bool ok = true;
    auto save = [&](const TBitmap& b, const std::string& name) {
        const std::string path = dir + "/" + name;
        // Only TIoError is handled here; any other exception leaves the function and ends the
        // remaining pictures.
        try {
            SaveBytes(path, b.PngBytes());
        } catch (const TIoError& e) {
            std::cerr << "tesselo-solve: " << FileErrorLine(TFileAction::Save, path, e) << '\n';
            ok = false;
        }
    };
    for (const bool dualMethod : {false, true}) {
        if (!(dualMethod ? o.DualSimplex : o.Simplex)) continue;
        const TSimplexRun run = Run(o, p, dualMethod);
        for (std::size_t k = 0; k < run.Stops.size(); ++k) {
            // Each stop starts again from the solver's picture, and DrawSimplexPath gets all stops
            // with the index k, so it can draw the way up to that point. Files count from 1: k = 0
            // of the primal run gives simplex-1.png.
            TBitmap b = solver.Picture();
            TCanvas canvas(b);
            DrawSimplexPath(canvas, solver.Frame(), run.Stops, k);
            save(b, std::string(dualMethod ? "dual-simplex-" : "simplex-") + std::to_string(k + 1) +
                        ".png");
        }
    }
    if (o.Dual) {
        const TSimplexRun run = Run(o, p, false);
        // A problem without a dual answer has no cone to draw, so dual.png is left out without
        // counting as a failure.
        if (const std::optional<TDualAnswer> d = DualAnswer(p.Conds, run)) {
            TBitmap b = solver.Picture();
            TCanvas canvas(b);
            DrawOptimalityCone(canvas, solver.Frame(), *d, p.Target);
            save(b, "dual.png");
        }
    }
    // A Negated flag puts a minus before the axis name, so a variable y1 would be labelled -y1.
    // The picture takes the solver's extras and size to match the others, and either empty
    // optional means no file.
    if (o.Dual) {
        // The dual's own picture, by the same method, when it has two variables.
        if (const std::optional<TDualPlane> plane = DualPlane(p.Conds, p.Target))
            if (const std::optional<TBitmap> b = DualPicture(
                    *plane, solver.Extras(), (plane->Negated[0] ? "-" : "") + DualName(p, 0),
                    (plane->Negated[1] ? "-" : "") + DualName(p, 1), solver.Picture().Width(),
                    solver.Picture().Height()))
                save(*b, "dual-problem.png");
    }
    if (const int v = MixedVariable(o, p); v == 1 || v == 2) {
        const TMixedAnswer a = MixedIntegerOptimum(p.Conds, p.Target, v);
        const TExactRegion region = ExactRegion(p.Conds);
        TBitmap lines = solver.Picture();
        TCanvas canvas(lines);
        DrawWholeLines(canvas, solver.Frame(), region, v);
        // Number 0 shows the whole-number lines before any branching, so the tree's nodes can
        // start at 1: node i goes to the file numbered i + 1.
        save(lines, "mixed-0.png");
        for (std::size_t i = 0; i < a.Tree.Nodes.size(); ++i) {
            TBitmap b = solver.Picture();
            TCanvas c(b);
            DrawMixedNode(c, solver.Frame(), p.Conds, a.Tree, i, v);
            save(b, "mixed-" + std::to_string(i + 1) + ".png");
        }
    }
    if (o.Parametric) {
        const TParametricRange& r = *o.Parametric;
        // Both kinds of answer are turned into the same plot pieces, so a single drawing function
        // serves them.
        const std::vector<TPlotPiece> pieces =
            r.Which == 0 ? PlotPieces(ParametricRhs(p.Conds, p.Target, r.Row, r.Low, r.High))
                         : PlotPieces(ParametricTarget(p.Conds, p.Target, r.Which, r.Low, r.High));
        // Starts from an empty bitmap of the solver's size rather than from its picture, because
        // the plot has the parameter as its axis and not the plane of x1 and x2. The label counts
        // from 1: Row 1 gives "b2", Which 2 gives "c2".
        TBitmap b(solver.Picture().Width(), solver.Picture().Height());
        TCanvas canvas(b);
        DrawParametricPlot(canvas, pieces,
                           r.Which == 0 ? "b" + std::to_string(r.Row + 1)
                                        : "c" + std::to_string(r.Which));
        save(b, "parametric.png");
    }
    if (o.Cuts) {
        const TCutLoop loop = GomoryCuts(p.Conds, p.Target, GomoryCutLimit, p.RowNames);
        for (std::size_t i = 0; i < loop.Steps.size(); ++i) {
            TBitmap b = solver.Picture();
            TCanvas canvas(b);
            // Relies on loop.Conditions holding the problem's own conditions first and then the
            // cuts in step order. With 3 conditions and i = 2 the span covers 5: the problem and
            // the two earlier cuts, but not the cut being drawn. The span only views the vector,
            // so loop must stay alive and unchanged.
            const std::span<const TCondition> before(loop.Conditions.data(), p.Conds.size() + i);
            // The cuts so far as lines too, then this one with the piece it removes.
            for (std::size_t j = 0; j < i; ++j)
                DrawGomoryCut(
                    canvas, solver.Frame(),
                    std::span<const TCondition>(loop.Conditions.data(), p.Conds.size() + j),
                    loop.Steps[j].Cut);
            // Drawn last so that the current cut lies on top of the earlier ones.
            DrawGomoryCut(canvas, solver.Frame(), before, loop.Steps[i].Cut);
            save(b, "cut-" + std::to_string(i + 1) + ".png");
        }
    }
    return ok;
}

} // namespace tesselo
