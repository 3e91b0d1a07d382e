/*
 * Turns a problem that is already solved into the text of a worked solution, in plain text,
 * Markdown or LaTeX; nothing is optimized again here, though small regions are rebuilt to explain
 * an empty one. WorkedSolution checks the number of conditions, then a worker walks through lines,
 * vertices, target values, optimum, sensitivity and whole numbers, appending each part to one
 * document writer. Sentences get their words and formulas through a shared TMathText, so the
 * writer receives text already in the chosen format. Arithmetic stays in exact fractions
 * throughout, so the printed steps agree with the solution's own vertices.
 */
#include "WorkedSolution.h"
#include "Target.h"
#include "Translate.h"
#include <algorithm>

namespace tesselo {

// The ending decides, and case counts: "a.md" gives Markdown, but "a.MD" matches nothing and falls
// through to plain text, as does a path with no ending at all.
TTextFormat TextFormatOf(const std::string& path) {
    // The size test must come first: for a path shorter than the ending the unsigned subtraction
    // would wrap round, and compare throws when its start lies beyond the string.
    auto ends = [&](const std::string& e) {
        return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".md") || ends(".markdown")) return TTextFormat::Markdown;
    if (ends(".tex")) return TTextFormat::Latex;
    return TTextFormat::Plain;
}

// An empty string means the count is accepted, the limit itself included. WorkedSolution uses the
// same text as its exception's message, so a caller can ask here first and show the reason without
// catching anything.
std::string TooManyForWorked(std::size_t conditions) {
    if (conditions <= WorkedConditionLimit) return {};
    return Fill(Tr("Worked", "a worked solution is written for up to %1 conditions; this problem "
                             "has %2"),
                {std::to_string(WorkedConditionLimit), std::to_string(conditions)});
}

namespace {

// The parts of a text in the chosen format: headings, paragraphs, lines of formulas and a
// table. What goes in is already in that format (TMathText's formulas and words).
class TDocWriter {
  public:
    explicit TDocWriter(TTextFormat format) : f_(format) {}

    // Levels outside the supported range are brought into it rather than refused: in Markdown and
    // LaTeX a level of 0 acts as 1 and a level of 6 as 4. Plain text has just two looks, '=' for
    // level 1 or less and '-' below that.
    void Heading(int level, const std::string& text) {
        switch (f_) {
        case TTextFormat::Plain:
            // The underline is as long as the display width, not the byte count: an accented
            // letter takes two bytes in UTF-8 and would make the rule too long.
            out_ += text + "\n" + std::string(DisplayWidth(text), level <= 1 ? '=' : '-') + "\n\n";
            break;
        case TTextFormat::Markdown:
            out_ += std::string(std::size_t(std::clamp(level, 1, 4)), '#') + " " + text + "\n\n";
            break;
        case TTextFormat::Latex: {
            static const char* const commands[] = {"section", "subsection", "subsubsection",
                                                   "paragraph"};
            // The clamp also keeps the index inside the four commands: level 2 reads commands[1]
            // and gives "\subsection*". The starred form leaves out LaTeX's own numbers, which
            // would stand beside the numbers already in the step headings.
            out_ +=
                std::string("\\") + commands[std::clamp(level, 1, 4) - 1] + "*{" + text + "}\n\n";
            break;
        }
        }
    }

    void Paragraph(const std::string& text) { out_ += text + "\n\n"; }

    // Formulas one under the other, as a computation is written.
    void Formulas(const std::vector<std::string>& lines) {
        // Nothing at all is written for an empty list, so no bare environment or stray blank line
        // appears in the document.
        if (lines.empty()) return;
        // gather* is itself math mode, so the lines must come without the wrapping that M gives a
        // formula inside a sentence. The row break goes between lines and not after the last one,
        // where it would open an empty row.
        if (f_ == TTextFormat::Latex) {
            out_ += "\\begin{gather*}\n";
            for (std::size_t i = 0; i < lines.size(); ++i)
                out_ += "  " + lines[i] + (i + 1 < lines.size() ? " \\\\\n" : "\n");
            out_ += "\\end{gather*}\n\n";
            return;
        }
        // Four spaces make the block preformatted code in Markdown, which keeps its line breaks
        // and leaves signs such as * alone; in plain text they are simply an indent.
        for (const std::string& line : lines)
            out_ += "    " + line + "\n";
        out_ += "\n";
    }

    // The head must not be empty, and every row needs as many cells as the head: the plain layout
    // indexes rows by the head's columns, and the LaTeX column list is computed from the head's
    // size less one.
    void Table(const std::vector<std::string>& head,
               const std::vector<std::vector<std::string>>& rows) {
        switch (f_) {
        case TTextFormat::Plain: {
            // Each column becomes as wide as its widest cell, the head's included. The widths must
            // be complete before the first line is written, since the padding is a subtraction of
            // unsigned numbers that relies on no cell being wider than its column.
            std::vector<std::size_t> widths(head.size());
            for (std::size_t c = 0; c < head.size(); ++c) {
                widths[c] = DisplayWidth(head[c]);
                for (const auto& r : rows)
                    widths[c] = std::max(widths[c], DisplayWidth(r[c]));
            }
            auto line = [&](const std::vector<std::string>& cells) {
                std::string s = "  ";
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    s += cells[c];
                    // The last cell gets neither padding nor separator, so lines do not end in
                    // spaces.
                    if (c + 1 < cells.size())
                        s += std::string(widths[c] - DisplayWidth(cells[c]), ' ') + " | ";
                }
                out_ += s + "\n";
            };
            line(head);
            std::string rule = "  ";
            // "-+-" is as long as the " | " between cells, so each plus sign stands under a bar.
            // Widths of 6 and 4 give six dashes, "-+-" and four dashes.
            for (std::size_t c = 0; c < widths.size(); ++c)
                rule += std::string(widths[c], '-') + (c + 1 < widths.size() ? "-+-" : "");
            out_ += rule + "\n";
            for (const auto& r : rows)
                line(r);
            out_ += "\n";
            break;
        }
        case TTextFormat::Markdown: {
            auto line = [&](const std::vector<std::string>& cells) {
                std::string s = "|";
                for (const std::string& c : cells)
                    s += " " + c + " |";
                out_ += s + "\n";
            };
            line(head);
            out_ += "|";
            // The first column, which holds the vertex numbers, is centred and the others keep the
            // default alignment; the LaTeX table does the same with its "c" and "l" columns.
            for (std::size_t c = 0; c < head.size(); ++c)
                out_ += c == 0 ? ":-:|" : "---|";
            out_ += "\n";
            for (const auto& r : rows)
                line(r);
            out_ += "\n";
            break;
        }
        case TTextFormat::Latex: {
            // One centred column, then a left-aligned one for each further heading: three headings
            // give "cll".
            out_ += "\\begin{center}\n\\begin{tabular}{c" + std::string(head.size() - 1, 'l') +
                    "}\n\\hline\n";
            auto line = [&](const std::vector<std::string>& cells) {
                std::string s;
                for (std::size_t c = 0; c < cells.size(); ++c)
                    s += (c ? " & " : "") + cells[c];
                out_ += s + " \\\\\n";
            };
            line(head);
            out_ += "\\hline\n";
            for (const auto& r : rows)
                line(r);
            out_ += "\\hline\n\\end{tabular}\n\\end{center}\n\n";
            break;
        }
        }
    }

    std::string Text() const { return out_; }

  private:
    TTextFormat f_;
    std::string out_;
};

// A line of the picture: a condition's (Index from 0) or an axis's.
struct TLine {
    int Index = 0; // the condition's index, or AxisX1 / AxisX2
    // The line A·x1 + B·x2 = R, without the condition's relation. A and B must not both be 0, or
    // it is no line.
    std::int64_t A = 0, B = 0, R = 0;
};
// The axes' marks are negative so that they cannot be taken for a condition's index, which starts
// at 0.
constexpr int AxisX1 = -1; // x2 = 0, the x1 axis
constexpr int AxisX2 = -2; // x1 = 0, the x2 axis

// Compares the slopes by cross product, without a division: (1, 2) and (2, 4) are parallel because
// 1·4 = 2·2. R is not looked at, so two copies of one line count as parallel too. The products of
// 64-bit numbers are formed in 128 bits, where they cannot overflow.
bool Parallel(const TLine& p, const TLine& q) {
    return TInt128(p.A) * q.B == TInt128(q.A) * p.B;
}

// Writes one solution. The conditions, target and solution are held by reference and must outlive
// the object. The text gathers in doc_, so Write is meant to be called once: a second call would
// append the whole text again.
class TWorker {
  public:
    TWorker(std::span<const TCondition> conds, const TTarget& target, const TSolution& solution,
            const TVariableNames& names, const TWorkedOptions& options)
        : conds_(conds), target_(target), s_(solution), options_(options),
          m_(options.Format, names), doc_(options.Format) {}

    // The headings carry fixed step numbers, so the calls must keep this order. With an empty
    // region there are no vertices to list or evaluate, and the text goes from step 1 straight to
    // step 4, where infeasibility is stated. The whole-number part depends on the solution having
    // an integer answer, not on the target's flag.
    std::string Write() {
        const int top = options_.Level;
        doc_.Heading(top, W(Tr("Worked", "Worked solution")));
        if (options_.Statement) doc_.Paragraph(ProblemStatement(conds_, target_, m_));
        Lines(top + 1);
        if (s_.Region.Kind != TRegionKind::Empty) {
            Vertices(top + 1);
            Values(top + 1);
        }
        Optimum(top + 1);
        if (options_.Sensitivity) Sensitivity(top + 1);
        if (s_.Integer) Integer(top + 1);
        doc_.Paragraph(Fill(W(Tr("Worked", "Answer: %1.")), {AnswerText(target_, s_, m_)}));
        return doc_.Text();
    }

  private:
    std::span<const TCondition> conds_;
    const TTarget& target_;
    const TSolution& s_;
    TWorkedOptions options_;
    TMathText m_;
    TDocWriter doc_;

    // A sentence's words in the format; its formulas go in through Fill and M.
    std::string W(const std::string& words) const { return m_.Words(words); }
    // For text inside a sentence. Words are converted by W before Fill puts the formulas in, so a
    // formula's markup does not pass through the conversion meant for words. Formulas that go to
    // TDocWriter::Formulas skip this wrapping.
    std::string M(const std::string& formula) const { return m_.Math(formula); }
    std::string N(const TFraction& v) const { return m_.Number(v); }
    // The arrow between two steps of a computation. It is used inside formula lines, so the LaTeX
    // form can rely on math mode.
    std::string Then() const {
        return options_.Format == TTextFormat::Latex      ? " \\;\\Rightarrow\\; "
               : options_.Format == TTextFormat::Markdown ? "  ⇒  "
                                                          : "  =>  ";
    }
    // The target's coefficients are stored as whole numbers over one common denominator: C1 = 3
    // with Den = 2 stands for 3/2. Calculations and table entries must take them from here rather
    // than read C1 and C2 directly. Any argument but 1 gives the second coefficient.
    TFraction C(int which) const {
        return Div(Whole(which == 1 ? target_.C1 : target_.C2), Whole(target_.Den));
    }

    std::string Equation(const TLine& l) const {
        return m_.Linear(Whole(l.A), Whole(l.B)) + " = " + std::to_string(l.R);
    }

    // The axis of one variable is where the other is 0, so the x1 axis is named with variable 1
    // but shown with the equation x2 = 0. Conditions are shown counted from 1, so Index 0 becomes
    // line (1).
    std::string LineName(const TLine& l) const {
        if (l.Index == AxisX1)
            return Fill(W(Tr("Worked", "the %1 axis %2")), {M(m_.Variable(1)), M(Equation(l))});
        if (l.Index == AxisX2)
            return Fill(W(Tr("Worked", "the %1 axis %2")), {M(m_.Variable(2)), M(Equation(l))});
        return Fill(W(Tr("Worked", "line (%1) %2")), {std::to_string(l.Index + 1), M(Equation(l))});
    }

    // Conditions are numbered from 1 in the text, whereas vertices are numbered from 0; this is
    // for conditions alone.
    std::string Number(std::size_t i) const { return "(" + std::to_string(i + 1) + ")"; }

    // Step 1: each condition's line, where it meets the axes, and the side its test point keeps.
    void Lines(int level) {
        doc_.Heading(level, W(Tr("Worked", "1. The conditions' lines and the sides they keep")));
        for (std::size_t i = 0; i < conds_.size(); ++i)
            doc_.Paragraph(Number(i) + " " + M(m_.Condition(conds_[i])) + ": " +
                           LineText(conds_[i]) + " " + SideText(conds_[i]));
        doc_.Paragraph(Fill(W(Tr("Worked", "%1 and %2 keep the first quadrant.")),
                            {M(m_.Variable(1) + " " + m_.Relation(RelGreaterEqual) + " 0"),
                             M(m_.Variable(2) + " " + m_.Relation(RelGreaterEqual) + " 0")}));
        doc_.Paragraph(RegionText());
    }

    // The order of the cases matters. Both coefficients 0 goes first because there is no line to
    // describe, then lines through the origin, whose two intercepts would be the same point. The
    // cases after that divide by a coefficient, and each does so only once it is known not to be
    // 0.
    std::string LineText(const TCondition& c) const {
        const TLine l{0, c.X1, c.X2, c.Rhs};
        const std::string eq = M(Equation(l));
        if (c.X1 == 0 && c.X2 == 0)
            return W(Tr("Worked", "it names no line, since both coefficients are 0."));
        // The second point is (b, -a), or (-b, a) when b is negative, and either satisfies a·x1 +
        // b·x2 = 0. For 2·x1 - 3·x2 = 0 it is (3, 2), since 6 - 6 = 0. An upright line uses (0, 1)
        // instead. Coefficients are widened to 64 bits before they are negated.
        if (c.Rhs == 0) {
            // Through the origin: a second point with x1 > 0 shows its direction.
            const TExactPoint second = c.X2 == 0 ? TExactPoint{Whole(0), Whole(1)}
                                       : c.X2 > 0
                                           ? TExactPoint{Whole(c.X2), Whole(-std::int64_t{c.X1})}
                                           : TExactPoint{Whole(-std::int64_t{c.X2}), Whole(c.X1)};
            return Fill(W(Tr("Worked", "the line %1 passes through the origin %2 and %3.")),
                        {eq, M(m_.Point({Whole(0), Whole(0)})), M(m_.Point(second))});
        }
        // An upright line has one intercept: 2·x1 = 6 meets the x1 axis at (3, 0). The other
        // intercept would need a division by 0.
        if (c.X2 == 0)
            return Fill(W(Tr("Worked", "the line %1 meets the %2 axis at %3 and runs parallel to "
                                       "the %4 axis, so it has no %4 intercept.")),
                        {eq, M(m_.Variable(1)), M(m_.Point({MakeFraction(c.Rhs, c.X1), Whole(0)})),
                         M(m_.Variable(2))});
        if (c.X1 == 0)
            return Fill(W(Tr("Worked", "the line %1 meets the %2 axis at %3 and runs parallel to "
                                       "the %4 axis, so it has no %4 intercept.")),
                        {eq, M(m_.Variable(2)), M(m_.Point({Whole(0), MakeFraction(c.Rhs, c.X2)})),
                         M(m_.Variable(1))});
        // Both coefficients are non-zero here, so both divisions are valid: 3·x1 + 2·x2 = 18 gives
        // (6, 0) and (0, 9). An intercept may be negative and so lie outside the first quadrant.
        return Fill(W(Tr("Worked", "the line %1 meets the %2 axis at %3 and the %4 axis at %5.")),
                    {eq, M(m_.Variable(1)), M(m_.Point({MakeFraction(c.Rhs, c.X1), Whole(0)})),
                     M(m_.Variable(2)), M(m_.Point({Whole(0), MakeFraction(c.Rhs, c.X2)}))});
    }

    std::string SideText(const TCondition& c) const {
        // Without variables the condition reads "0 <= 5" or the like and is true or false
        // everywhere alike, so testing it at the origin settles it for the whole plane.
        if (c.X1 == 0 && c.X2 == 0) {
            const bool holds = Satisfies(c, {Whole(0), Whole(0)});
            const std::string says = M("0 " + m_.Relation(c.Rel) + " " + std::to_string(c.Rhs));
            return holds
                       ? Fill(W(Tr("Worked", "%1 holds everywhere: it cuts nothing.")), {says})
                       : Fill(W(Tr("Worked", "%1 holds nowhere: no point satisfies it.")), {says});
        }
        if (c.Rel == RelEqual)
            return W(Tr("Worked", "Only the points of the line itself are kept."));
        // The origin, unless the line passes through it.
        const TExactPoint test = c.Rhs != 0  ? TExactPoint{Whole(0), Whole(0)}
                                 : c.X1 != 0 ? TExactPoint{Whole(1), Whole(0)}
                                             : TExactPoint{Whole(0), Whole(1)};
        // The test point is never on the line: with a right-hand side other than 0 the origin
        // misses it, and otherwise the point picks out a single non-zero coefficient. So the test
        // really decides between the two sides.
        const TFraction lhs = LinearAt(c.X1, c.X2, test);
        const std::string sum = m_.Sum({{Whole(c.X1), 0, test.X1}, {Whole(c.X2), 0, test.X2}});
        // When the sum already prints as its own value the "= value" part is dropped, which avoids
        // lines such as "0 = 0 <= 4".
        const std::string check = M((sum == N(lhs) ? sum : sum + " = " + N(lhs)) + " " +
                                    m_.Relation(c.Rel) + " " + std::to_string(c.Rhs));
        // Which way that is: below or above a line that is not upright, else left or right.
        const bool upper = c.Rel == RelGreaterEqual;
        // A negative coefficient turns the side round. In x1 - 2·x2 <= 4 the coefficient of x2 is
        // negative and the relation is not >=, so the two tests agree and the answer is above: x2
        // >= (x1 - 4) / 2. For an upright line the sign of x1's coefficient decides between right
        // and left in the same way.
        const std::string where = c.X2 != 0
                                      ? ((c.X2 > 0) == upper ? W(Tr("Worked", "above the line"))
                                                             : W(Tr("Worked", "below the line")))
                                      : ((c.X1 > 0) == upper ? W(Tr("Worked", "right of the line"))
                                                             : W(Tr("Worked", "left of the line")));
        const std::string point = M(m_.Point(test));
        // Both sentences use the same side word, because it names the kept side itself and does
        // not depend on how the test came out.
        return Satisfies(c, test)
                   ? Fill(W(Tr("Worked", "Test point %1: %2 holds, so the side with %1 is kept "
                                         "(%3).")),
                          {point, check, where})
                   : Fill(W(Tr("Worked", "Test point %1: %2 fails, so the side away from %1 is "
                                         "kept (%3).")),
                          {point, check, where});
    }

    std::string RegionText() const {
        const TExactRegion& r = s_.Region;
        const std::string n = std::to_string(r.Vertices.size());
        switch (r.Kind) {
        case TRegionKind::Empty:
            return W(Tr("Worked", "No point lies on every kept side: the feasible region is "
                                  "empty.")) +
                   " " + EmptyWhy();
        case TRegionKind::Point:
            return Fill(W(Tr("Worked", "The kept sides meet in a single point, %1: the feasible "
                                       "region is that point.")),
                        {M(m_.Point(r.Vertices[0]))});
        case TRegionKind::Segment:
            return Fill(W(Tr("Worked", "The kept sides leave a segment from %1 to %2: the "
                                       "feasible region.")),
                        {M(m_.Point(r.Vertices[0])), M(m_.Point(r.Vertices[1]))});
        case TRegionKind::Polygon:
            return Fill(W(Tr("Worked", "The kept sides leave a bounded polygon of %1 vertices: the "
                                       "feasible region.")),
                        {n});
        // The vertices run from the one where the first ray starts to the one where the other
        // starts, so the rays belong to vertex 0 and the last vertex. With a single vertex both
        // rays leave from vertex 0.
        case TRegionKind::Unbounded:
            return Fill(W(Tr("Worked", "The kept sides leave an unbounded region of %1 vertices: "
                                       "from vertex 0 it runs to infinity in the direction %2, "
                                       "from vertex %4 in the direction %3.")),
                        {n, M(m_.Direction(r.InRay)), M(m_.Direction(r.OutRay)),
                         std::to_string(r.Vertices.size() - 1)});
        }
        return {};
    }

    // Why the region is empty: a condition that no point of the first quadrant satisfies, or
    // two that have no point in common there. Pairs are looked for on up to 60 conditions.
    std::string EmptyWhy() const {
        // Single conditions are tried before pairs: any pair that contains an impossible condition
        // is empty too, and would wrongly lay the blame on two.
        for (std::size_t i = 0; i < conds_.size(); ++i)
            if (ExactRegion({conds_[i]}).Kind == TRegionKind::Empty)
                return Fill(W(Tr("Worked", "Condition %1 alone leaves no point with %2.")),
                            {Number(i), M(m_.Variable(1) + ", " + m_.Variable(2) + " " +
                                          m_.Relation(RelGreaterEqual) + " 0")});
        // Each pair costs a region of its own, at most 60·59/2 = 1770 of them. The search stops at
        // the first pair that leaves nothing, so the pair named is the earliest in the list, not
        // necessarily the only one.
        if (conds_.size() <= 60)
            for (std::size_t i = 0; i < conds_.size(); ++i)
                for (std::size_t j = i + 1; j < conds_.size(); ++j)
                    if (ExactRegion({conds_[i], conds_[j]}).Kind == TRegionKind::Empty)
                        return Fill(W(Tr("Worked", "Conditions %1 and %2 alone already leave no "
                                                   "point in common in the first quadrant.")),
                                    {Number(i), Number(j)});
        return W(Tr("Worked", "No two conditions alone exclude each other; all of them together "
                              "leave no point."));
    }

    // Conditions come first and the axes last. VertexLines takes the first line that fits, so
    // where a condition runs along an axis the condition is the one named. The comparison is
    // exact, with no tolerance, and conditions without a line are left out, since they have no
    // direction.
    std::vector<TLine> LinesThrough(const TExactPoint& v) const {
        std::vector<TLine> lines;
        for (std::size_t i = 0; i < conds_.size(); ++i) {
            const TCondition& c = conds_[i];
            if ((c.X1 != 0 || c.X2 != 0) && LinearAt(c.X1, c.X2, v) == Whole(c.Rhs))
                lines.push_back({int(i), c.X1, c.X2, c.Rhs});
        }
        if (v.X2.Num == 0) lines.push_back({AxisX1, 0, 1, 0});
        if (v.X1.Num == 0) lines.push_back({AxisX2, 1, 0, 0});
        return lines;
    }

    // The two lines that meet at vertex i: those of the edges arriving and leaving when the
    // region has them, else any two through it that cross.
    std::pair<TLine, TLine> VertexLines(std::size_t i) const {
        const TExactRegion& r = s_.Region;
        const std::vector<TLine> through = LinesThrough(r.Vertices[i]);
        // Finds the first line that runs along d, or any line when d is empty, skipping those
        // parallel to the given one. A line runs along d when A·DX1 + B·DX2 = 0: x1 + 2·x2 = 14
        // fits the direction (-2, 1), as -2 + 2 = 0.
        auto along = [&](std::optional<TDirection> d,
                         const TLine* notParallelTo) -> std::optional<TLine> {
            for (const TLine& l : through) {
                if (notParallelTo && Parallel(l, *notParallelTo)) continue;
                if (!d || TInt128(l.A) * d->DX1 + TInt128(l.B) * d->DX2 == 0) return l;
            }
            return std::nullopt;
        };
        std::optional<TDirection> in, out;
        // Vertex i is reached by the edge leaving vertex i - 1; vertex 0 has none before it, so
        // the region stores its arriving direction separately. Both ends of a segment share its
        // one direction and leave the second line open, and a single point leaves both open.
        if (r.Kind == TRegionKind::Polygon || r.Kind == TRegionKind::Unbounded) {
            in = i == 0 ? r.Arriving : r.Leaving[i - 1];
            out = r.Leaving[i];
        } else if (r.Kind == TRegionKind::Segment) {
            in = r.Leaving[0];
        }
        std::optional<TLine> first = along(in, nullptr);
        if (!first) first = along(std::nullopt, nullptr);
        // The second line must cross the first, even at a degenerate vertex or where a condition
        // is repeated. SolveSteps depends on it: parallel lines would make its determinant 0.
        std::optional<TLine> second = along(out, &*first);
        if (!second) second = along(std::nullopt, &*first);
        // Both results are used unchecked, so this may be called only for a point where at least
        // two crossing lines meet, among the conditions' lines and the axes.
        return {*first, *second};
    }

    // The steps that solve line p for the variable it holds alone (p.A or p.B is 0).
    std::string Single(const TLine& p, int& variable, TFraction& value) const {
        // Exactly one of A and B must be non-zero. The variable and its value are also handed
        // back, for SolveSteps to substitute into the other line.
        variable = p.B == 0 ? 1 : 2;
        const std::int64_t a = p.B == 0 ? p.A : p.B;
        value = MakeFraction(p.R, a);
        const std::string var = m_.Variable(variable);
        // With a coefficient of 1 the equation is already the answer. Otherwise both forms are
        // shown: 2·x1 = 8, then x1 = 4.
        if (a == 1) return var + " = " + N(value);
        return Equation(p) + Then() + var + " = " + N(value);
    }

    // The 2x2 system of lines p and q solved step by step, as formulas.
    std::vector<std::string> SolveSteps(const TLine& p, const TLine& q) const {
        // Lines p and q must cross. When one of them holds a single variable, which is so for both
        // axes, its value is found first and substituted; otherwise x2 is eliminated.
        std::vector<std::string> steps;
        const bool pSingle = p.A == 0 || p.B == 0, qSingle = q.A == 0 || q.B == 0;
        if (pSingle || qSingle) {
            const TLine& s = pSingle ? p : q;
            const TLine& o = pSingle ? q : p;
            int var = 0;
            TFraction val;
            steps.push_back(Single(s, var, val));
            // The other line does not hold the variable just found, so it holds only the remaining
            // one, and the two are solved separately, as for x1 = 4 and x2 = 3. Substituting here
            // would print a useless term with coefficient 0.
            if ((var == 1 ? o.A : o.B) == 0) {
                int var2 = 0;
                TFraction val2;
                steps.push_back(Single(o, var2, val2));
                return steps;
            }
            steps.push_back(Substitute(o, var, val));
            return steps;
        }
        // Elimination of x2: q.B·(p) - p.B·(q).
        steps.push_back(Equation(p));
        steps.push_back(Equation(q));
        // For x1 + 2·x2 = 14 and 3·x1 + x2 = 17: d = 1·1 - 3·2 = -5 and r = 14·1 - 17·2 = -20, so
        // x1 = 4, and the first line then gives x2 = 5. The 128-bit products keep the elimination
        // exact, and d is not 0 because the lines cross.
        const TInt128 d = TInt128(p.A) * q.B - TInt128(q.A) * p.B; // below 2^63 in size
        const TInt128 r = TInt128(p.R) * q.B - TInt128(q.R) * p.B;
        const TFraction x1 = MakeFraction(r, d);
        // The multipliers and the lines' numbers: "2·(1) - 1·(3)", a negative one in parentheses.
        auto times = [&](std::int64_t k, const TLine& l) {
            // An axis has a coefficient of 0 and was dealt with above, so both lines here are
            // conditions and Index + 1 is a number the reader has seen in step 1.
            const std::string n = std::to_string(k);
            return (k < 0 ? "(" + n + ")" : n) + m_.Times() + "(" + std::to_string(l.Index + 1) +
                   ")";
        };
        steps.push_back(times(q.B, p) + " - " + times(p.B, q) + ": " +
                        m_.Sum({{MakeFraction(d, 1), 1, {}}}) + " = " + Int128Text(r) + Then() +
                        m_.Variable(1) + " = " + N(x1));
        // p holds both variables at this point, so its coefficient of x2 is not 0 and can be
        // divided by.
        steps.push_back(Substitute(p, 1, x1));
        return steps;
    }

    // Line o with variable var set to val, solved for the other variable.
    std::string Substitute(const TLine& o, int var, const TFraction& val) const {
        // The coefficient of the variable still sought must not be 0, because the result is
        // divided by it; SolveSteps makes sure of that before calling.
        const std::int64_t known = var == 1 ? o.A : o.B, other = var == 1 ? o.B : o.A;
        const int otherVar = var == 1 ? 2 : 1;
        // The x1 term is written first whichever variable is known, so the line reads in the same
        // order as the equation it comes from.
        const std::string put = var == 1 ? m_.Sum({{Whole(known), 0, val}, {Whole(other), 2, {}}})
                                         : m_.Sum({{Whole(other), 1, {}}, {Whole(known), 0, val}});
        const TFraction rest = Sub(Whole(o.R), Mul(Whole(known), val));
        const TFraction result = Div(rest, Whole(other));
        std::string s = put + " = " + std::to_string(o.R);
        // Shows the term on its own before dividing: 3·x1 + 2·x2 = 18 with x1 = 2 gives 2·x2 = 12,
        // then x2 = 6. With a coefficient of 1 this step would repeat the result, so it is left
        // out.
        if (other != 1) s += Then() + m_.Sum({{Whole(other), otherVar, {}}}) + " = " + N(rest);
        return s + Then() + m_.Variable(otherVar) + " = " + N(result);
    }

    // Step 2: each vertex from its two lines.
    void Vertices(int level) {
        doc_.Heading(level, W(Tr("Worked", "2. The vertices")));
        const TExactRegion& r = s_.Region;
        for (std::size_t i = 0; i < r.Vertices.size(); ++i) {
            // The lines are worked out afresh for each vertex, and the same pair serves both the
            // sentence and the computation below it, so the names match the steps.
            const auto [p, q] = VertexLines(i);
            doc_.Paragraph(
                Fill(W(Tr("Worked", "Vertex %1 = %2 is where %3 meets %4:")),
                     {std::to_string(i), M(m_.Point(r.Vertices[i])), LineName(p), LineName(q)}));
            doc_.Formulas(SolveSteps(p, q));
        }
    }

    // Step 3: the target at every vertex.
    void Values(int level) {
        doc_.Heading(level, W(Tr("Worked", "3. The target at every vertex")));
        const TExactRegion& r = s_.Region;
        std::vector<std::vector<std::string>> rows;
        // The vertices are numbered from 0, as the picture, its readout and the report number
        // them, so that "vertex 3" is the same point in the text and on the picture.
        for (std::size_t i = 0; i < r.Vertices.size(); ++i) {
            const TExactPoint& v = r.Vertices[i];
            // Optimal holds indices into the region's vertices, so two rows are marked when a
            // whole edge is optimal. The mark is withheld for an unbounded target, where no vertex
            // is best.
            const bool best = std::find(s_.Optimum.Optimal.begin(), s_.Optimum.Optimal.end(), i) !=
                              s_.Optimum.Optimal.end();
            // Values runs parallel to the region's vertices, index for index. With a target 3·x1 +
            // 5·x2 the row of (2, 6) shows 3·2 + 5·6 = 36. Each row has three cells, as many as
            // the head.
            rows.push_back(
                {std::to_string(i), M(m_.Point(v)),
                 M(m_.Sum({{C(1), 0, v.X1}, {C(2), 0, v.X2}}) + " = " + N(s_.Optimum.Values[i])) +
                     (best && s_.Optimum.Kind != TOptimumKind::Unbounded
                          ? " " + W(Tr("Worked", "(optimal)"))
                          : "")});
        }
        doc_.Table({W(Tr("Worked", "vertex")),
                    M("(" + m_.Variable(1) + ", " + m_.Variable(2) + ")"),
                    M("z = " + m_.Target(target_))},
                   rows);
    }

    std::string Largest() const {
        return target_.Minimize ? W(Tr("Worked", "smallest")) : W(Tr("Worked", "largest"));
    }

    // How z changes per step along d: "3·0 + 5·1 = 5".
    std::string Gain(const TDirection& d, TFraction& change) const {
        // The target is linear, so the change depends on the direction alone and not on where the
        // ray starts. The change is also handed back as a fraction, beside the text.
        change = Add(Mul(C(1), Whole(d.DX1)), Mul(C(2), Whole(d.DX2)));
        return m_.Sum({{C(1), 0, Whole(d.DX1)}, {C(2), 0, Whole(d.DX2)}}) + " = " + N(change);
    }

    // Whether the target gains along d, in its own sense.
    bool Gains(const TFraction& change) const {
        return target_.Minimize ? change.Num < 0 : change.Num > 0;
    }

    std::string RaysText() const {
        const TExactRegion& r = s_.Region;
        std::string text;
        // Needs at least one vertex, as the last index is the size less one. A step is the
        // direction's whole-number vector added once, not a unit of length. Each sentence begins
        // with a space so that the result can follow other text directly.
        for (const auto& [vertex, d] :
             {std::pair{std::size_t(0), r.InRay}, std::pair{r.Vertices.size() - 1, r.OutRay}}) {
            TFraction change;
            const std::string gain = Gain(d, change);
            text += " " + Fill(W(Tr("Worked", "Along the ray from vertex %1 in the direction %2, z "
                                              "changes by %3 per step.")),
                               {std::to_string(vertex), M(m_.Direction(d)), M(gain)});
        }
        return text;
    }

    // Step 4: the optimum, and why.
    void Optimum(int level) {
        doc_.Heading(level, W(Tr("Worked", "4. The optimum")));
        const TExactRegion& r = s_.Region;
        const TExactOptimum& o = s_.Optimum;
        // This is about the region, not the target: an unbounded region can still have its best
        // value at a vertex, and the explanation must then speak of the rays.
        const bool unbounded = r.Kind == TRegionKind::Unbounded;
        switch (o.Kind) {
        case TOptimumKind::Infeasible:
            doc_.Paragraph(W(Tr("Worked", "With no feasible point there is no optimum: the problem "
                                          "is infeasible.")));
            return;
        case TOptimumKind::Unbounded:
            doc_.Paragraph(W(target_.Minimize
                                 ? Tr("Worked", "The region is unbounded and z decreases without "
                                                "end along one of its rays, so there is no "
                                                "minimum.")
                                 : Tr("Worked", "The region is unbounded and z increases without "
                                                "end along one of its rays, so there is no "
                                                "maximum.")) +
                           RaysText());
            return;
        case TOptimumKind::Vertex: {
            const std::size_t k = o.Optimal.front();
            std::string text = Fill(W(Tr("Worked", "The %1 value in the table is z = %2, at vertex "
                                                   "%3 only.")),
                                    {Largest(), M(N(*o.Value)), std::to_string(k)});
            // On an unbounded region a comparison of the vertices does not prove the optimum,
            // since z might still improve along a ray. The change along both rays is therefore
            // shown as the missing part of the argument.
            text += " " + (unbounded ? W(Tr("Worked", "The region is unbounded, but z does not "
                                                      "improve along its rays:")) +
                                           RaysText()
                                     : W(Tr("Worked", "On a bounded region the optimum lies at "
                                                      "a vertex, so it is this one.")));
            doc_.Paragraph(text);
            return;
        }
        case TOptimumKind::Edge: {
            // An optimal ray has one end, so only the first entry of Optimal is read here. The
            // text after this branch reads two, the ends of the edge.
            if (o.Ray) {
                TFraction change;
                const std::string gain = Gain(*o.Ray, change);
                doc_.Paragraph(Fill(W(Tr("Worked", "The %1 value in the table is z = %2, at vertex "
                                                   "%3, and along the ray from it in the direction "
                                                   "%4 z changes by %5: every point of that ray is "
                                                   "optimal.")),
                                    {Largest(), M(N(*o.Value)), std::to_string(o.Optimal[0]),
                                     M(m_.Direction(*o.Ray)), M(gain)}));
                return;
            }
            doc_.Paragraph(
                Fill(W(Tr("Worked", "The %1 value in the table, z = %2, is reached at "
                                    "vertices %3 and %4 alike: the level line %5 runs "
                                    "along the edge between them, and every point of "
                                    "that edge is optimal.")),
                     {Largest(), M(N(*o.Value)), std::to_string(o.Optimal[0]),
                      std::to_string(o.Optimal[1]), M(m_.Target(target_) + " = " + N(*o.Value))}));
            return;
        }
        }
    }

    // An empty end is infinite and gets a round bracket, a finite one belongs to the range and
    // gets a square one: from 3/2 without an upper end is "[3/2, ∞)", and with neither end "(-∞,
    // ∞)".
    std::string Range(const std::optional<TFraction>& lo,
                      const std::optional<TFraction>& hi) const {
        const std::string inf = options_.Format == TTextFormat::Latex ? "\\infty" : "∞";
        return (lo ? "[" + N(*lo) : "(-" + inf) + ", " + (hi ? N(*hi) + "]" : inf + ")");
    }

    void Sensitivity(int level) {
        doc_.Heading(level, W(Tr("Worked", "Sensitivity")));
        // Without an analysis the section still appears and gives the reason, so a reader who
        // asked for it is not left wondering; returning here also protects the dereference below.
        if (!s_.Sensitivity) {
            doc_.Paragraph(W(NoSensitivityReason(s_.Optimum, target_)));
            return;
        }
        const TSensitivity& t = *s_.Sensitivity;
        std::string text =
            Fill(W(Tr("Worked", "At the vertex %1:")), {M(m_.Point(s_.Region.Vertices[t.Vertex]))});
        if (t.Degenerate)
            text += " " + W(Tr("Worked", "more than two lines pass through it (a degenerate "
                                         "vertex), so a shadow price may differ up and down."));
        doc_.Paragraph(text);
        // Bounded by both counts, so that neither the analysis nor the list of conditions is read
        // past its end.
        for (std::size_t i = 0; i < t.ConditionCount() && i < conds_.size(); ++i) {
            const TConditionSensitivity c = t.Condition(i);
            std::string line = Number(i) + " " + M(m_.Condition(conds_[i])) + ": ";
            line += c.Binding ? W(Tr("Worked", "binding (slack 0)."))
                              : Fill(W(Tr("Worked", "not binding, slack %1.")), {M(N(c.Slack))});
            // The price is optional. When there is none, the line ends after the slack and no
            // range for the right-hand side is given.
            if (const auto price = c.ShadowPrice())
                line += " " + Fill(W(Tr("Worked", "Each unit more on its right-hand side changes "
                                                  "z by %1, while the right-hand side stays within "
                                                  "%2.")),
                                   {M(N(*price)), M(Range(c.RhsLow, c.RhsHigh))});
            doc_.Paragraph(line);
        }
        const bool latex = options_.Format == TTextFormat::Latex;
        const std::string c1 = latex ? "c_{1}" : "c1", c2 = latex ? "c_{2}" : "c2";
        // Each range holds for a change of one coefficient while the other stays fixed; the two do
        // not allow both to move at once.
        doc_.Paragraph(
            Fill(W(Tr("Worked", "The vertex stays optimal for %1 in %2 (with %3 fixed) "
                                "and for %3 in %4 (with %1 fixed).")),
                 {M(c1), M(Range(t.C1Low, t.C1High)), M(c2), M(Range(t.C2Low, t.C2High))}));
    }

    void Integer(int level) {
        doc_.Heading(level, W(Tr("Worked", "Whole numbers")));
        const TIntegerAnswer& a = *s_.Integer;
        // Only the optimal case goes on past the switch, where the point and its value are read
        // without a check.
        switch (a.Status) {
        case TIntegerStatus::Infeasible:
            doc_.Paragraph(W(Tr("Worked", "No point with whole numbers lies in the region.")));
            return;
        case TIntegerStatus::Unbounded:
            doc_.Paragraph(
                target_.Minimize
                    ? W(Tr("Worked", "Over whole numbers too the target has no minimum."))
                    : W(Tr("Worked", "Over whole numbers too the target has no maximum.")));
            return;
        case TIntegerStatus::Optimal:
            break;
        }
        std::string text =
            Fill(W(Tr("Worked", "In whole numbers the best point is %1, with z = %2, "
                                "read off the integer hull.")),
                 {M(m_.Point(*a.Point)), M(N(*a.Value))});
        if (s_.Optimum.Value) {
            // The subtraction is turned round for a minimum so that the gap is never negative:
            // whole-number points are a subset of the region and cannot beat its optimum. For a
            // maximum of 45/2 against 21 in whole numbers the gap is 3/2.
            const TFraction gap = target_.Minimize ? Sub(*a.Value, *s_.Optimum.Value)
                                                   : Sub(*s_.Optimum.Value, *a.Value);
            text += " " + (gap.Num == 0
                               ? W(Tr("Worked", "It reaches the LP optimum's value: the gap is 0."))
                               : Fill(W(Tr("Worked", "The LP optimum's value is z = %1: the "
                                                     "integrality gap is %2.")),
                                      {M(N(*s_.Optimum.Value)), M(N(gap))}));
        }
        doc_.Paragraph(text);
    }
};

} // namespace

// The answer in one phrase, without a full stop, so that a sentence can be built round it as Write
// does. Words and formulas come out in the format m was made for.
std::string AnswerText(const TTarget& target, const TSolution& s, const TMathText& m) {
    auto words = [&](const std::string& w) { return m.Words(w); };
    // When whole numbers are asked for and solved, their answer replaces that of the plain
    // problem. An unbounded whole-number result has no phrase of its own and goes on to the switch
    // below, which speaks for the problem without the whole-number demand.
    if (target.Integer && s.Integer) {
        const TIntegerAnswer& a = *s.Integer;
        if (a.Status == TIntegerStatus::Optimal)
            return m.Math(m.Point(*a.Point)) + ", " + m.Math("z = " + m.Number(*a.Value));
        if (a.Status == TIntegerStatus::Infeasible)
            return words(Tr("Worked", "infeasible: no point of whole numbers satisfies every "
                                      "condition"));
    }
    const TExactOptimum& o = s.Optimum;
    const TExactRegion& r = s.Region;
    switch (o.Kind) {
    case TOptimumKind::Infeasible:
        return words(Tr("Worked", "infeasible: no point satisfies every condition"));
    case TOptimumKind::Unbounded:
        return target.Minimize ? words(Tr("Worked", "unbounded: z has no minimum"))
                               : words(Tr("Worked", "unbounded: z has no maximum"));
    case TOptimumKind::Vertex:
        return m.Math(m.Point(r.Vertices[o.Optimal.front()])) + ", " +
               m.Math("z = " + m.Number(*o.Value));
    case TOptimumKind::Edge:
        // With a ray there is one end vertex and a direction to name; the sentence after this
        // needs a second optimal vertex.
        if (o.Ray)
            return Fill(
                words(Tr("Worked", "every point of the ray from %1 in the direction %2, %3")),
                {m.Math(m.Point(r.Vertices[o.Optimal[0]])), m.Math(m.Direction(*o.Ray)),
                 m.Math("z = " + m.Number(*o.Value))});
        return Fill(words(Tr("Worked", "every point of the segment from %1 to %2, %3")),
                    {m.Math(m.Point(r.Vertices[o.Optimal[0]])),
                     m.Math(m.Point(r.Vertices[o.Optimal[1]])),
                     m.Math("z = " + m.Number(*o.Value))});
    }
    // Reached only for a kind that the switch does not name, and then the answer is empty.
    return {};
}

// The result has no line break at its end, so the caller decides what follows; Write passes it to
// Paragraph, which adds the blank line. The conditions are numbered from 1, as the worked steps
// refer to them.
std::string ProblemStatement(std::span<const TCondition> conds, const TTarget& target,
                             const TMathText& m) {
    const std::string sense = target.Minimize ? "Min" : "Max";
    const std::string nonNegative =
        m.Variable(1) + ", " + m.Variable(2) + " " + m.Relation(RelGreaterEqual) + " 0";
    // The display and its array are already math mode, so formulas go in unwrapped and the sense
    // needs \text. Conditions fill the left column with their numbers, while the last row leaves
    // it blank, as the sign conditions carry no number.
    if (m.Format() == TTextFormat::Latex) {
        std::string s =
            "\\[\n\\begin{array}{rl}\n\\text{" + sense + "} & z = " + m.Target(target) + " \\\\\n";
        for (std::size_t i = 0; i < conds.size(); ++i)
            s += "(" + std::to_string(i + 1) + ") & " + m.Condition(conds[i]) + " \\\\\n";
        return s + " & " + nonNegative + "\n\\end{array}\n\\]";
    }
    std::string s = sense + " z = " + m.Target(target) + "\n";
    // Markdown would join plain lines into one paragraph, so the conditions become list items
    // there; plain text just indents them.
    const std::string indent = m.Format() == TTextFormat::Markdown ? "- " : "  ";
    for (std::size_t i = 0; i < conds.size(); ++i)
        s += indent + "(" + std::to_string(i + 1) + ") " + m.Condition(conds[i]) + "\n";
    return s + indent + nonNegative;
}

std::string WorkedSolution(std::span<const TCondition> conds, const TTarget& target,
                           const TSolution& solution, const TVariableNames& names,
                           const TWorkedOptions& options) {
    // The check runs before any work is done, so a refused problem costs nothing and no partial
    // text is returned. A caller that does not want the exception can test with TooManyForWorked
    // beforehand.
    if (const std::string many = TooManyForWorked(conds.size()); !many.empty())
        throw std::length_error(many);
    // The worker is a temporary that lives until Write has returned, so the references it holds to
    // the arguments stay valid throughout.
    return TWorker(conds, target, solution, names, options).Write();
}

} // namespace tesselo
