/*
 * Puts finished solver answers into translated sentences and table cells, so that two front ends
 * can share one wording. The functions keep no state: they take answer structures, choose a
 * template by status and fill in exact fractions. For a simplex run, ask for the refusal first,
 * then walk the stops by index for heading, ratio test, pivot and phase end, and close with the
 * end text, which reads the last stop. The dual and parametric parts call the solver themselves
 * before they write. Indices count from 0 inside and from 1 in the text.
 */
#include "ChapterText.h"
#include "IntegerReport.h"
#include "Translate.h"

namespace tesselo {

namespace {

const std::string& VarName(const TSimplexRun& run, int v) {
    return run.Form.Variables[std::size_t(v)].Name;
}

// A piece of a parametric range without an optimal vertex: why there is none.
std::string NoOptimumText(TPieceKind kind) {
    // Whatever is not Unbounded reads as infeasible here, so callers must deal with a Vertex piece
    // before they ask.
    return kind == TPieceKind::Unbounded ? Tr("Chapter", "none: unbounded")
                                         : Tr("Chapter", "none: no feasible point");
}

std::string OptionalPointText(const std::optional<TExactPoint>& p) {
    // A missing point still yields a cell, an empty one, so the later cells of the row stay under
    // their headers.
    return p ? PointText(*p) : "";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& part : parts)
        s += (s.empty() ? "" : ", ") + part;
    return s;
}

// a·b exactly, or "not 0" when a product of both ends would leave 128 bits (never at an
// optimum, where one of the two is 0).
std::string ProductText(const TFraction& a, const TFraction& b) {
    // The zero test comes before the multiplication, so 0 times a huge fraction is still "0" and
    // does not reach the overflow branch.
    if (a.Num == 0 || b.Num == 0) return "0";
    TInt128 n, d;
    // Numerators and denominators are multiplied as they stand: 3/2 and 4/3 go on as 12/6. Both
    // factors are nonzero by now, so "not 0" stays true when the exact product does not fit.
    if (__builtin_mul_overflow(a.Num, b.Num, &n) || __builtin_mul_overflow(a.Den, b.Den, &d))
        return Tr("Chapter", "not 0");
    return MakeFraction(n, d).Text();
}

std::string CutLineText(const TCondition& c, const TVariableNames& names) {
    return LinearText(c.X1, c.X2, " ", names) + " <= " + std::to_string(c.Rhs);
}

// The cut in its nonbasic variables. F and Nonbasic run in parallel: F = 1/2, 0, 1/4 over s1, s2,
// s3 with F0 = 1/2 gives "1/2 s1 + 1/4 s3 >= 1/2". If no coefficient is left, the left side is
// written as 0.
std::string CutFromText(const TGomoryCut& c) {
    std::string s;
    for (std::size_t j = 0; j < c.F.size(); ++j)
        if (c.F[j].Num != 0) s += (s.empty() ? "" : " + ") + c.F[j].Text() + " " + c.Nonbasic[j];
    return (s.empty() ? "0" : s) + " >= " + c.F0.Text();
}

} // namespace

// Leading spaces go, but only before the first cell: "   condition\tslack" gives "condition" and
// "slack". They let one translated string carry the indent of the text form and still serve as
// cells.
std::vector<std::string> TabbedCells(const std::string& tabbed) {
    std::vector<std::string> cells;
    std::size_t from = tabbed.find_first_not_of(' ');
    // An empty text or one of spaces alone has no cells, not one empty cell.
    if (from == std::string::npos) return cells;
    for (;;) {
        const std::size_t tab = tabbed.find('\t', from);
        // Without a further tab the count is npos, which makes substr take the rest of the string.
        cells.push_back(tabbed.substr(from, tab == std::string::npos ? tab : tab - from));
        if (tab == std::string::npos) return cells;
        // After a closing tab this equals the string's length, which substr still accepts, so
        // "a\t" gives "a" and an empty cell.
        from = tab + 1;
    }
}

// The list of row names may be shorter than the conditions or have gaps; both fall back to the
// number. With names "cap" and "", the indices 0, 1, 2 give y_cap, y2, y3.
std::string DualVariableName(std::span<const std::string> rowNames, std::size_t i) {
    return i < rowNames.size() && !rowNames[i].empty() ? "y_" + rowNames[i]
                                                       : "y" + std::to_string(i + 1);
}

// The dual problem is written out in both outcomes. The tables and the cone are filled only when
// there is a dual optimum, which Solved tells the caller.
TDualText DualText(std::span<const TCondition> conds, const TTarget& target,
                   std::span<const std::string> rowNames, const TVariableNames& names,
                   const TSimplexRun& run) {
    TDualText t;
    t.Problem = DualProblemLines(conds, target, rowNames, names);
    // No answer means the primal has no optimum. An unbounded primal rules out a dual feasible
    // point, since such a point would bound it. An infeasible primal leaves the dual infeasible or
    // unbounded, so that text says no more than "no optimum".
    const std::optional<TDualAnswer> d = DualAnswer(conds, run);
    if (!d) {
        t.Optimum =
            run.Status == TSimplexStatus::Unbounded
                ? Tr("Chapter", " The primal is unbounded: the dual has no feasible point.")
                : Tr("Chapter", " The primal has no feasible point: the dual has no optimum.");
        return t;
    }
    t.Solved = true;
    std::string ys;
    for (std::size_t i = 0; i < d->Y.size(); ++i)
        ys += (i ? ", " : "") + DualVariableName(rowNames, i) + " = " + d->Y[i].Text();
    // The primal value comes from the run's last stop and the dual value from the dual answer, so
    // the sentence sets two separately held numbers side by side. Stops must not be empty here.
    t.Optimum = Fill(Tr("Chapter", " Dual optimum (the shadow prices): %1; value %2 = the primal "
                                   "optimum %3."),
                     {ys, d->Value.Text(), run.Stops.back().Value.Text()});
    // Complementary slackness: at an optimum a condition with slack left has dual value 0, so the
    // last column shows 0. Slack 3 with dual value 0 is such a row.
    t.Slackness.Header =
        TabbedCells(Tr("Chapter", "   condition\tslack\tdual value\tslack x dual"));
    for (std::size_t i = 0; i < d->Y.size(); ++i)
        t.Slackness.Rows.push_back({std::to_string(i + 1), d->Slacks[i].Text(), d->Y[i].Text(),
                                    ProductText(d->Slacks[i], d->Y[i])});
    // The same check from the other side: a variable above 0 must have reduced cost 0.
    t.ReducedCosts.Header =
        TabbedCells(Tr("Chapter", "   variable\tvalue\treduced cost\tvalue x reduced cost"));
    const TExactPoint& x = d->Primal;
    const TFraction r[2] = {d->ReducedCost1, d->ReducedCost2};
    const TFraction v[2] = {x.X1, x.X2};
    for (int j = 0; j < 2; ++j)
        t.ReducedCosts.Rows.push_back({j == 0 ? names.Name1 : names.Name2, v[j].Text(), r[j].Text(),
                                       ProductText(v[j], r[j])});
    // The target's coefficients are whole numbers over one common denominator, so they are divided
    // before printing: C1 = 3, C2 = 5, Den = 2 gives "(3/2, 5/2) =".
    std::string cone = "(" + MakeFraction(target.C1, target.Den).Text() + ", " +
                       MakeFraction(target.C2, target.Den).Text() + ") =";
    bool first = true;
    // Writes the target's vector as a weighted sum of the normals of the tight lines. For target
    // (3, 5), weights 3/2 and 1 on (0, 2) and (3, 2) give (0, 3) + (3, 2) = (3, 5).
    for (const auto& term : d->Cone) {
        cone += (first ? " " : " + ") + term.Weight.Text() + "·(" + std::to_string(term.Normal1) +
                ", " + std::to_string(term.Normal2) + ")";
        first = false;
    }
    t.Cone = Fill(Tr("Chapter", " Optimality cone at %1: %2"), {PointText(x), cone});
    return t;
}

TCutsText CutsText(const TCutLoop& loop, const TVariableNames& names) {
    TCutsText t;
    // FirstValue is read on the strength of FirstOptimum alone, so the two must be set together.
    // Without them First stays empty.
    if (loop.FirstOptimum)
        t.First = Fill(Tr("Chapter", " LP optimum %1, z = %2"),
                       {PointText(*loop.FirstOptimum), loop.FirstValue->Text()});
    for (std::size_t i = 0; i < loop.Steps.size(); ++i) {
        const TCutStep& s = loop.Steps[i];
        std::string cut =
            Fill(Tr("Chapter", " Cut %1, from the row of %2 = %3: %4, in x1 and x2: %5"),
                 {std::to_string(i + 1), s.Cut.Source, s.Cut.SourceValue.Text(), CutFromText(s.Cut),
                  CutLineText(s.Cut.Line, names)});
        // Stays empty when the cut leaves no new optimum; the pair is still stored, and End then
        // says how the loop finished. A step's Value must be set whenever its Optimum is.
        std::string result;
        if (s.Optimum)
            result = Fill(Tr("Chapter", "   it removes %1; the new LP optimum is %2, z = %3"),
                          {PointText(s.Cut.CutOff), PointText(*s.Optimum), s.Value->Text()});
        t.Cuts.push_back({cut, result});
    }
    // There is no default case, so a new kind of end needs its own text here, or End stays empty.
    // The Integer case reads Point and Value, which must both be set. Its cut count is 0 when no
    // step was needed.
    switch (loop.End) {
    case TCutsEnd::Integer:
        t.End =
            Fill(Tr("Chapter", "Whole optimum %1, z = %2, after %3 cuts."),
                 {PointText(*loop.Point), loop.Value->Text(), std::to_string(loop.Steps.size())});
        break;
    case TCutsEnd::Infeasible:
        t.End = Tr("Chapter", "No point with whole numbers lies in the region.");
        break;
    case TCutsEnd::Unbounded:
        t.End = Tr("Chapter", "The LP relaxation has no optimum: the cuts need one.");
        break;
    case TCutsEnd::LimitReached:
        // The number is the limit itself, not the count of recorded steps.
        t.End = Fill(Tr("Chapter", "The cuts stop after %1 without a whole optimum (the limit)."),
                     {std::to_string(GomoryCutLimit)});
        break;
    case TCutsEnd::TooLarge:
        t.End = Tr("Chapter", "The next cut needs numbers beyond 32 bits: the cuts stop here.");
        break;
    }
    return t;
}

TMixedText MixedText(const TMixedAnswer& a, const TVariableNames& names) {
    TMixedText t;
    // Variable 1 means the first variable and whatever else the second; the other one is the
    // variable left free.
    const std::string& name = a.Variable == 1 ? names.Name1 : names.Name2;
    const std::string& other = a.Variable == 1 ? names.Name2 : names.Name1;
    t.Title =
        Fill(Tr("Chapter", "%1 whole, %2 any number: branch and bound on %1:"), {name, other});
    // NodeText gets the whole list with an index, not a single node.
    for (std::size_t i = 0; i < a.Tree.Nodes.size(); ++i)
        t.Nodes.push_back(NodeText(a.Tree.Nodes, i, names));
    // Optimal promises both Point and Value. What is neither Optimal nor Unbounded ends as "no
    // point".
    if (a.Status == TIntegerStatus::Optimal)
        t.End = Fill(Tr("Chapter", "Optimum with %1 whole: %2, z = %3."),
                     {name, PointText(*a.Point), a.Value->Text()});
    else if (a.Status == TIntegerStatus::Unbounded)
        t.End = Tr("Chapter", "The LP relaxation is unbounded: no optimum.");
    else
        t.End = Fill(Tr("Chapter", "No point of the region has %1 whole."), {name});
    // Early is set beside End and does not replace it, so a reader sees the status together with
    // the warning that the tree was not finished.
    if (a.Tree.Cut)
        t.Early =
            Tr("Chapter", "The tree stopped early (its node limit, or a bound beyond 32 bits).");
    return t;
}

// A line is either an axis constant or a condition's index, so the axes are tested before the
// index is turned into a number: index 2 becomes "condition 3".
std::string LineName(int l, const TVariableNames& names) {
    if (l == AxisX1) return names.Name1 + " = 0";
    if (l == AxisX2) return names.Name2 + " = 0";
    return Fill(Tr("Chapter", "condition %1"), {std::to_string(l + 1)});
}

// The pivot rule is named for the primal method alone; bland has no effect when dualMethod is set.
std::string SimplexTitle(bool dualMethod, bool bland) {
    return dualMethod ? Tr("Chapter", "The dual simplex method:")
                      : (bland ? Tr("Chapter", "The simplex method (Bland's rule):")
                               : Tr("Chapter", "The simplex method (Dantzig's rule):"));
}

// An empty result means the run has stops to show. Unsupported has one status but two causes, so
// the method decides the wording: an "=" condition for the dual method, too many conditions for
// the primal.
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
    // The phase is named only if the run had a Phase I; otherwise "Phase II" would puzzle a reader
    // who saw no first phase.
    std::string head =
        run.PhaseOneStops == 0
            ? Fill(Tr("Chapter", "Stop %1: basic solution %2"),
                   {std::to_string(k + 1), PointText(s.Point)})
            : Fill(Tr("Chapter", "Stop %1 (Phase %2): basic solution %3"),
                   {std::to_string(k + 1), s.Phase == 1 ? "I" : "II", PointText(s.Point)});
    // The dual simplex method moves through basic solutions outside the region until it reaches a
    // feasible one, so this is a normal state there.
    if (!s.Feasible) head += Tr("Chapter", ", outside the region");
    head += (s.Phase == 1 ? ", w = " : ", z = ") + s.Value.Text();
    head += Fill(Tr("Chapter", "; tight: %1, %2"),
                 {LineName(s.Lines[0], names), LineName(s.Lines[1], names)});
    return head;
}

// The two methods choose in opposite order. The primal method has its entering variable and
// compares rows to find the leaving one; the dual method has its leaving row and compares columns
// to find the entering one. Hence the names come from Basic or from Columns. Entries without a
// ratio took no part and are skipped.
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
    // With an entering variable but no row to limit it there is nothing to compare, so the line is
    // left out.
    return ratios.empty() ? "" : Fill(Tr("Chapter", "   ratio test: %1"), {ratios});
}

std::string PivotText(const TSimplexRun& run, std::size_t k) {
    const TSimplexStop& s = run.Stops[k];
    // Leaving is read without a test of its own, so a stop that sets Entering must set Leaving as
    // well.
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

// Call it only for a run that was not refused, since it reads the last stop before it looks at the
// status.
std::string SimplexEndText(const TSimplexRun& run, bool dualMethod) {
    const TSimplexStop& last = run.Stops.back();
    switch (run.Status) {
    case TSimplexStatus::Optimal:
        return Fill(Tr("Chapter", "Optimal after %1 pivots: %2, z = %3."),
                    {std::to_string(run.Pivots()), PointText(last.Point), last.Value.Text()});
    case TSimplexStatus::Unbounded:
        // An unbounded run must carry its Ray.
        return Fill(Tr("Chapter", "No optimum: the target improves without bound along (%1, %2)."),
                    {std::to_string(run.Ray->DX1), std::to_string(run.Ray->DX2)});
    // Taken for infeasible runs. In the primal method the last stop belongs to Phase I, so its
    // Value is w, and a w above 0 proves that no point meets the conditions.
    default:
        return dualMethod ? Tr("Chapter", "No feasible point: the leaving row has no entering "
                                          "variable.")
                          : Fill(Tr("Chapter", "No feasible point: Phase I ends with w = %1 > 0."),
                                 {last.Value.Text()});
    }
}

// At a vertex the variables of the two tight lines are nonbasic and the rest are basic. With two
// unnamed <= conditions and a piece tight on x1 = 0 and condition 2, the names are x2 and s1.
std::vector<std::string> BasisNames(std::span<const TCondition> conds,
                                    std::span<const std::string> rowNames, const TRhsPiece& piece) {
    // As a simplex stop has them; an "=" row's artificial stays basic at 0 where its line is
    // not one of the two.
    const TStandardForm form = StandardForm(conds, TSimplexMethod::Primal, rowNames);
    const bool tight[2] = {piece.Lines[0] == AxisX1 || piece.Lines[1] == AxisX1,
                           piece.Lines[0] == AxisX2 || piece.Lines[1] == AxisX2};
    std::vector<std::string> names;
    // The first two variables of the standard form are x1 and x2; one whose axis is not tight is
    // basic.
    for (int j = 0; j < 2; ++j)
        if (!tight[j]) names.push_back(form.Variables[std::size_t(j)].Name);
    for (std::size_t i = 0; i < form.Rows.size(); ++i) {
        // A row whose line is tight has its own variable at 0 and nonbasic, so it adds no name.
        if (piece.Lines[0] == int(i) || piece.Lines[1] == int(i)) continue;
        const std::vector<int>& vars = form.Rows[i].Variables;
        // Starts from the row's last variable and moves to a non-artificial one if the row has it,
        // so an artificial is named only where the row offers nothing else.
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
    // Start of each piece in order, gathered by both branches for the breakpoint line at the end.
    std::vector<TFraction> breaks;
    if (range.Which == 0) {
        const TRhsParametricAnswer a =
            ParametricRhs(conds, target, range.Row, range.Low, range.High);
        const std::string b = "b" + std::to_string(range.Row + 1);
        t.Parameter = b;
        t.Title = Fill(Tr("Chapter", "Parametric analysis: the right-hand side %1 of condition %2 "
                                     "from %3 to %4:"),
                       {b, std::to_string(range.Row + 1), range.Low.Text(), range.High.Text()});
        // One flag governs both the extra header cell and the extra row cell; testing them apart
        // could shift the columns.
        const bool basis = conds.size() <= basisLimit;
        t.Header =
            TabbedCells(Fill(Tr("Chapter", "   %1 from\tto\ttight\toptimal point at the start\tat "
                                           "the end\toptimal value\tshadow price"),
                             {b}) +
                        (basis ? Tr("Chapter", "\tbasis") : ""));
        for (const TRhsPiece& piece : a.Pieces) {
            std::vector<std::string> row{piece.From.Text(), piece.To.Text()};
            // A piece without a vertex gets a short row: its two ends and the reason in the third
            // cell.
            if (piece.Kind == TPieceKind::Vertex) {
                row.push_back(LineName(piece.Lines[0], names) + ", " +
                              LineName(piece.Lines[1], names));
                row.push_back(OptionalPointText(piece.PointFrom));
                row.push_back(OptionalPointText(piece.PointTo));
                // Within a piece the optimal value is linear in the right-hand side, and its slope
                // is the shadow price, hence the next cell. Slope 3/2 and intercept 18 give "3/2
                // b2 + 18", which is 36 at b2 = 12.
                row.push_back(piece.Slope.Text() + " " + b + " + " + piece.Intercept.Text());
                row.push_back(piece.Slope.Text());
                if (basis) row.push_back(Joined(BasisNames(conds, rowNames, piece)));
            } else {
                row.push_back(NoOptimumText(piece.Kind));
            }
            t.Rows.push_back(row);
            breaks.push_back(piece.From);
        }
    } else {
        const TParametricAnswer a =
            ParametricTarget(conds, target, range.Which, range.Low, range.High);
        const std::string c = range.Which == 1 ? "c1" : "c2";
        t.Parameter = c;
        // The coefficient that stays put is the other one, divided by the target's common
        // denominator as the reader knows it.
        const TFraction fixed = MakeFraction(range.Which == 1 ? target.C2 : target.C1, target.Den);
        t.Title = Fill(
            Tr("Chapter", "Parametric analysis: %1 from %2 to %3, %4 = %5:"),
            {c, range.Low.Text(), range.High.Text(), range.Which == 1 ? "c2" : "c1", fixed.Text()});
        t.Header = TabbedCells(
            Fill(Tr("Chapter",
                    "   %1 from\tto\toptimal vertex\toptimal value\tat the start\tat the end"),
                 {c}));
        for (const TParametricPiece& piece : a.Pieces) {
            std::vector<std::string> row{piece.From.Text(), piece.To.Text()};
            if (piece.Kind == TPieceKind::Vertex) {
                row.push_back(PointText(*piece.Point));
                row.push_back(piece.Slope.Text() + " " + c + " + " + piece.Intercept.Text());
                // An end of a vertex piece may have no value; the empty cell keeps the last column
                // in its place.
                row.push_back(piece.ValueFrom ? piece.ValueFrom->Text() : "");
                row.push_back(piece.ValueTo ? piece.ValueTo->Text() : "");
            } else {
                row.push_back(NoOptimumText(piece.Kind));
            }
            t.Rows.push_back(row);
            breaks.push_back(piece.From);
        }
    }
    std::string line;
    // Begins at 1 because the first piece starts where the range does, which is no change of
    // piece. Pieces from 0, 6 and 18 give "6, 18"; one piece or none gives "none".
    for (std::size_t i = 1; i < breaks.size(); ++i)
        line += (line.empty() ? "" : ", ") + breaks[i].Text();
    t.Breakpoints =
        Fill(Tr("Chapter", " Breakpoints: %1"), {line.empty() ? Tr("Chapter", "none") : line});
    return t;
}

} // namespace tesselo
