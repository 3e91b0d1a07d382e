#include "MathText.h"
#include "Target.h"
#include <climits>

namespace tesselo {

namespace {

// A file's variable name in LaTeX math: letters in italics, with the characters LaTeX treats
// specially escaped.
std::string LatexName(const std::string& name) {
    std::string s;
    for (char c : name) {
        if (c == '_' || c == '&' || c == '%' || c == '$' || c == '#' || c == '{' || c == '}')
            s += std::string("\\") + c;
        else if (c == '~' || c == '^' || c == '\\')
            s += "\\textasciitilde{}";
        else
            s += c;
    }
    return "\\mathit{" + s + "}";
}

TFraction Abs(const TFraction& v) {
    return v.Num < 0 ? Neg(v) : v;
}

} // namespace

TMathText::TMathText(TTextFormat format, const TVariableNames& names)
    : format_(format), names_(names) {}

std::string TMathText::Number(const TFraction& v) const {
    if (format_ != TTextFormat::Latex || v.Den == 1) return v.Text();
    const std::string sign = v.Num < 0 ? "-" : "";
    return sign + "\\tfrac{" + Int128Text(v.Num < 0 ? -v.Num : v.Num) + "}{" + Int128Text(v.Den) +
           "}";
}

std::string TMathText::Variable(int which) const {
    const std::string& name = which == 1 ? names_.Name1 : names_.Name2;
    if (format_ != TTextFormat::Latex) return name;
    if (names_.Plain()) return which == 1 ? "x_{1}" : "x_{2}";
    return LatexName(name);
}

std::string TMathText::Relation(std::uint8_t rel) const {
    static const char* const plain[] = {">=", "<=", "="};
    static const char* const markdown[] = {"≥", "≤", "="};
    static const char* const latex[] = {"\\ge", "\\le", "="};
    const std::size_t i = rel <= RelEqual ? rel : RelLessEqual;
    return format_ == TTextFormat::Latex      ? latex[i]
           : format_ == TTextFormat::Markdown ? markdown[i]
                                              : plain[i];
}

std::string TMathText::Times() const {
    return format_ == TTextFormat::Latex ? "\\cdot " : "·";
}

std::string TMathText::Point(const TExactPoint& p) const {
    return "(" + Number(p.X1) + ", " + Number(p.X2) + ")";
}

std::string TMathText::Direction(const TDirection& d) const {
    return "(" + std::to_string(d.DX1) + ", " + std::to_string(d.DX2) + ")";
}

std::string TMathText::Sum(const std::vector<TTerm>& terms) const {
    std::string s;
    bool first = true;
    // A file's name stands a blank after its coefficient, as the conditions write it.
    const std::string blank = names_.Plain() || format_ == TTextFormat::Latex ? "" : " ";
    for (const TTerm& t : terms) {
        if (t.Coef.Num == 0) continue;
        const bool negative = t.Coef.Num < 0;
        s += first ? (negative ? "-" : "") : (negative ? " - " : " + ");
        first = false;
        const TFraction c = Abs(t.Coef);
        const bool one = c == Whole(1);
        // A fraction as a coefficient stands in parentheses in plain text: "(3/2)x1".
        const std::string coef = one ? ""
                                 : c.Den != 1 && format_ != TTextFormat::Latex
                                     ? "(" + Number(c) + ")"
                                     : Number(c);
        if (t.Variable != 0) {
            s += coef + (coef.empty() ? "" : blank) + Variable(t.Variable);
        } else {
            const std::string value = Number(t.Value);
            const bool wrap =
                t.Value.Num < 0 || (t.Value.Den != 1 && format_ != TTextFormat::Latex && !one);
            s += coef + (one ? "" : Times()) + (wrap ? "(" + value + ")" : value);
        }
    }
    return first ? "0" : s;
}

std::string TMathText::Linear(const TFraction& a, const TFraction& b) const {
    return Sum({{a, 1, {}}, {b, 2, {}}});
}

std::string TMathText::Target(const TTarget& t) const {
    return Linear(Div(Whole(t.C1), Whole(t.Den)), Div(Whole(t.C2), Whole(t.Den)));
}

std::string TMathText::Condition(const TCondition& c) const {
    return Linear(Whole(c.X1), Whole(c.X2)) + " " + Relation(c.Rel) + " " + std::to_string(c.Rhs);
}

std::string TMathText::Math(const std::string& formula) const {
    return format_ == TTextFormat::Latex ? "$" + formula + "$" : formula;
}

std::string TMathText::Words(const std::string& text) const {
    if (format_ != TTextFormat::Latex) return text;
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // %1, %2, ... are Fill's places for formulas, not LaTeX comments.
        const bool place =
            c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        if (!place &&
            (c == '_' || c == '&' || c == '%' || c == '$' || c == '#' || c == '{' || c == '}'))
            s += std::string("\\") + c;
        else if (c == '~')
            s += "\\textasciitilde{}";
        else if (c == '^')
            s += "\\textasciicircum{}";
        else if (c == '\\')
            s += "\\textbackslash{}";
        else
            s += c;
    }
    return s;
}

std::string ShortNumber(const TFraction& v) {
    // The target's decimals (DecimalText), for a fraction of 64-bit ends: a person's claim
    // and a textbook's vertices always are.
    const TInt128 most = INT64_MAX;
    if (v.Num < -most || v.Num > most || v.Den > most) return v.Text();
    return DecimalText(TRational{std::int64_t(v.Num), std::int64_t(v.Den)}, 12).value_or(v.Text());
}

std::size_t DisplayWidth(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string ShortPoint(const TExactPoint& p) {
    return "(" + ShortNumber(p.X1) + ", " + ShortNumber(p.X2) + ")";
}

} // namespace tesselo
