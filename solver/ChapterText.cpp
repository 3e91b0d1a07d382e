#include "ChapterText.h"
#include "Translate.h"

namespace tesselo {

namespace {

const std::string& VarName(const TSimplexRun& run, int v) {
    return run.Form.Variables[std::size_t(v)].Name;
}

std::string OptionalPointText(const std::optional<TExactPoint>& p) {
    return p ? PointText(*p) : "";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& part : parts)
        s += (s.empty() ? "" : ", ") + part;
    return s;
}

std::vector<std::string> Cells(const std::string& tabbed) {
    std::vector<std::string> cells;
    std::size_t from = tabbed.find_first_not_of(' ');
    if (from == std::string::npos) return cells;
    for (;;) {
        const std::size_t tab = tabbed.find('\t', from);
        cells.push_back(tabbed.substr(from, tab == std::string::npos ? tab : tab - from));
        if (tab == std::string::npos) return cells;
        from = tab + 1;
    }
}

} // namespace

std::string LineName(int l, const TVariableNames& names) {
    if (l == AxisX1) return names.Name1 + " = 0";
    if (l == AxisX2) return names.Name2 + " = 0";
    return Fill(Tr("Chapter", "condition %1"), {std::to_string(l + 1)});
}

std::string SimplexTitle(bool dualMethod, bool bland) {
    return dualMethod ? Tr("Chapter", "The dual simplex method:")
                      : (bland ? Tr("Chapter", "The simplex method (Bland's rule):")
                               : Tr("Chapter", "The simplex method (Dantzig's rule):"));
}

std::string SimplexRefusal(const TSimplexRun& run, bool dualMethod) {
    if (run.Status == TSimplexStatus::NotDualFeasible)
        return Tr("Chapter",
                  " The dual simplex method starts where no variable's increase improves "
                  "the target (a Min with c1, c2 >= 0, or a Max with both <= 0); "
                  "this target does not: use --simplex.");
    if (run.Status == TSimplexStatus::Unsupported)
        return dualMethod ? Tr("Chapter", " The dual simplex method takes no \"=\" condition: use "
                                          "--simplex.")
                          : Tr("Chapter", " Too many conditions for the simplex method.");
    return {};
}

std::string SimplexStopHeading(const TSimplexRun& run, std::size_t k, const TVariableNames& names) {
    const TSimplexStop& s = run.Stops[k];
    std::string head =
        run.PhaseOneStops == 0
            ? Fill(Tr("Chapter", "Stop %1: basic solution %2"),
                   {std::to_string(k + 1), PointText(s.Point)})
            : Fill(Tr("Chapter", "Stop %1 (Phase %2): basic solution %3"),
                   {std::to_string(k + 1), s.Phase == 1 ? "I" : "II", PointText(s.Point)});
    if (!s.Feasible) head += Tr("Chapter", ", outside the region");
    head += (s.Phase == 1 ? ", w = " : ", z = ") + s.Value.Text();
    head += Fill(Tr("Chapter", "; tight: %1, %2"),
                 {LineName(s.Lines[0], names), LineName(s.Lines[1], names)});
    return head;
}

std::string RatioTestText(const TSimplexRun& run, const TTableau& t) {
    if (!t.Entering) return {};
    std::string ratios;
    if (run.Form.Method == TSimplexMethod::Dual) {
        for (std::size_t c = 0; c < t.Columns.size(); ++c)
            if (t.DualRatios[c])
                ratios += (ratios.empty() ? "" : ", ") + VarName(run, t.Columns[c]) + " " +
                          t.DualRatios[c]->Text();
        return ratios.empty() ? "" : Fill(Tr("Chapter", "   dual ratio test: %1"), {ratios});
    }
    for (std::size_t r = 0; r < t.Basic.size(); ++r)
        if (t.Ratios[r])
            ratios +=
                (ratios.empty() ? "" : ", ") + VarName(run, t.Basic[r]) + " " + t.Ratios[r]->Text();
    return ratios.empty() ? "" : Fill(Tr("Chapter", "   ratio test: %1"), {ratios});
}

std::string PivotText(const TSimplexRun& run, std::size_t k) {
    const TSimplexStop& s = run.Stops[k];
    if (!s.Entering) return {};
    return Fill(Tr("Chapter", "   %1 enters, %2 leaves"),
                {VarName(run, *s.Entering), VarName(run, *s.Leaving)}) +
           (s.Degenerate ? Tr("Chapter", " (degenerate: the point stays, the basis changes)") : "");
}

std::string PhaseEndText(const TSimplexRun& run, std::size_t k) {
    if (!run.PhaseOneStops || k + 1 != run.PhaseOneStops ||
        run.Status == TSimplexStatus::Infeasible)
        return {};
    return Tr("Chapter", "   Phase I ends with w = 0: the point lies in the region; Phase "
                         "II starts from its basis.");
}

std::string SimplexEndText(const TSimplexRun& run, bool dualMethod) {
    const TSimplexStop& last = run.Stops.back();
    switch (run.Status) {
    case TSimplexStatus::Optimal:
        return Fill(Tr("Chapter", "Optimal after %1 pivots: %2, z = %3."),
                    {std::to_string(run.Pivots()), PointText(last.Point), last.Value.Text()});
    case TSimplexStatus::Unbounded:
        return Fill(Tr("Chapter", "No optimum: the target improves without bound along (%1, %2)."),
                    {std::to_string(run.Ray->DX1), std::to_string(run.Ray->DX2)});
    default:
        return dualMethod ? Tr("Chapter", "No feasible point: the leaving row has no entering "
                                          "variable.")
                          : Fill(Tr("Chapter", "No feasible point: Phase I ends with w = %1 > 0."),
                                 {last.Value.Text()});
    }
}

std::vector<std::string> BasisNames(std::span<const TCondition> conds,
                                    std::span<const std::string> rowNames, const TRhsPiece& piece) {
    // As a simplex stop has them; an "=" row's artificial stays basic at 0 where its line is
    // not one of the two.
    const TStandardForm form = StandardForm(conds, TSimplexMethod::Primal, rowNames);
    const bool tight[2] = {piece.Lines[0] == AxisX1 || piece.Lines[1] == AxisX1,
                           piece.Lines[0] == AxisX2 || piece.Lines[1] == AxisX2};
    std::vector<std::string> names;
    for (int j = 0; j < 2; ++j)
        if (!tight[j]) names.push_back(form.Variables[std::size_t(j)].Name);
    for (std::size_t i = 0; i < form.Rows.size(); ++i) {
        if (piece.Lines[0] == int(i) || piece.Lines[1] == int(i)) continue;
        const std::vector<int>& vars = form.Rows[i].Variables;
        int v = vars.back();
        for (const int u : vars)
            if (form.Variables[std::size_t(u)].Kind != TVariableKind::Artificial) v = u;
        names.push_back(form.Variables[std::size_t(v)].Name);
    }
    return names;
}

TParametricTable ParametricTable(std::span<const TCondition> conds, const TTarget& target,
                                 std::span<const std::string> rowNames, const TVariableNames& names,
                                 const TParametricRange& range, std::size_t basisLimit) {
    TParametricTable t;
    std::vector<TFraction> breaks;
    if (range.Which == 0) {
        const TRhsParametricAnswer a =
            ParametricRhs(conds, target, range.Row, range.Low, range.High);
        const std::string b = "b" + std::to_string(range.Row + 1);
        t.Parameter = b;
        t.Title = Fill(Tr("Chapter", "Parametric analysis: the right-hand side %1 of condition %2 "
                                     "from %3 to %4:"),
                       {b, std::to_string(range.Row + 1), range.Low.Text(), range.High.Text()});
        const bool basis = conds.size() <= basisLimit;
        t.Header = Cells(Fill(Tr("Chapter", "   %1 from\tto\ttight\toptimal point at the start\tat "
                                            "the end\toptimal value\tshadow price"),
                              {b}) +
                         (basis ? Tr("Chapter", "\tbasis") : ""));
        for (const TRhsPiece& piece : a.Pieces) {
            std::vector<std::string> row{piece.From.Text(), piece.To.Text()};
            if (piece.Kind == TPieceKind::Vertex) {
                row.push_back(LineName(piece.Lines[0], names) + ", " +
                              LineName(piece.Lines[1], names));
                row.push_back(OptionalPointText(piece.PointFrom));
                row.push_back(OptionalPointText(piece.PointTo));
                row.push_back(piece.Slope.Text() + " " + b + " + " + piece.Intercept.Text());
                row.push_back(piece.Slope.Text());
                if (basis) row.push_back(Joined(BasisNames(conds, rowNames, piece)));
            } else {
                row.push_back(piece.Kind == TPieceKind::Unbounded
                                  ? Tr("Chapter", "none: unbounded")
                                  : Tr("Chapter", "none: no feasible point"));
            }
            t.Rows.push_back(row);
            breaks.push_back(piece.From);
        }
    } else {
        const TParametricAnswer a =
            ParametricTarget(conds, target, range.Which, range.Low, range.High);
        const std::string c = range.Which == 1 ? "c1" : "c2";
        t.Parameter = c;
        const TFraction fixed = MakeFraction(range.Which == 1 ? target.C2 : target.C1, target.Den);
        t.Title = Fill(
            Tr("Chapter", "Parametric analysis: %1 from %2 to %3, %4 = %5:"),
            {c, range.Low.Text(), range.High.Text(), range.Which == 1 ? "c2" : "c1", fixed.Text()});
        t.Header = Cells(
            Fill(Tr("Chapter",
                    "   %1 from\tto\toptimal vertex\toptimal value\tat the start\tat the end"),
                 {c}));
        for (const TParametricPiece& piece : a.Pieces) {
            std::vector<std::string> row{piece.From.Text(), piece.To.Text()};
            if (piece.Kind == TPieceKind::Vertex) {
                row.push_back(PointText(*piece.Point));
                row.push_back(piece.Slope.Text() + " " + c + " + " + piece.Intercept.Text());
                row.push_back(piece.ValueFrom ? piece.ValueFrom->Text() : "");
                row.push_back(piece.ValueTo ? piece.ValueTo->Text() : "");
            } else {
                row.push_back(piece.Kind == TPieceKind::Unbounded
                                  ? Tr("Chapter", "none: unbounded")
                                  : Tr("Chapter", "none: no feasible point"));
            }
            t.Rows.push_back(row);
            breaks.push_back(piece.From);
        }
    }
    std::string line;
    for (std::size_t i = 1; i < breaks.size(); ++i)
        line += (line.empty() ? "" : ", ") + breaks[i].Text();
    t.Breakpoints =
        Fill(Tr("Chapter", " Breakpoints: %1"), {line.empty() ? Tr("Chapter", "none") : line});
    return t;
}

} // namespace tesselo
