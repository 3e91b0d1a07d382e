/*
 * Judges a claimed answer to a two-variable linear program against a solution worked out
 * beforehand, and says why it is right or wrong. ReadClaim turns the text into a claim or an
 * error; CheckAnswer takes the claim and returns a verdict with its reason. A point is tested in a
 * fixed order, conditions, whole numbers, stated value, unboundedness, optimal value, and the
 * first failure gives the reason. For an integer target with an integer answer at hand, that
 * answer decides; otherwise the linear one does. Numbers are compared as exact fractions.
 */
#include "CheckAnswer.h"
#include "MathText.h"
#include "Target.h"
#include "Translate.h"
#include <algorithm>
#include <cctype>

namespace tesselo {

namespace {

std::string Lower(std::string_view s) {
    std::string out;
    // The cast matters: tolower is undefined for a negative char, which bytes of UTF-8 text can
    // be.
    for (char c : s)
        out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trimmed(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    // Stops at a, so a text of blanks alone ends as an empty range and not a reversed one.
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return std::string(s.substr(a, b - a));
}

std::optional<TFraction> NumberOf(const std::string& text) {
    const TCoefficientRead read = ReadCoefficient(text);
    // Whatever does not read as a number, an empty text included, comes back as nothing, so
    // callers have one failure to handle.
    if (read.Status != TCoefficientStatus::Number) return std::nullopt;
    return MakeFraction(read.Value.Num, read.Value.Den);
}

// The parts of a claim between commas and semicolons; a parenthesised pair "(1, 3/2)" is one.
std::vector<std::string> Parts(const std::string& text) {
    // Separators count only at depth 0: "(1, 3/2), z = 5" gives "(1, 3/2)" and "z = 5".
    std::vector<std::string> parts;
    std::string part;
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if ((c == ',' || c == ';') && depth == 0) {
            parts.push_back(Trimmed(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is stored even when empty, so a trailing comma yields an empty part, which
    // ReadClaim then refuses.
    parts.push_back(Trimmed(part));
    return parts;
}

// Kept in the source language and only marked for translation, because ReadClaim accepts both this
// word and its translation.
const char* const InfeasibleWord = TESSELO_TR_NOOP("Check", "infeasible");
const char* const UnboundedWord = TESSELO_TR_NOOP("Check", "unbounded");

} // namespace

// On success Claim is set; otherwise Error says what could not be read. The text is lowered once
// at the start, so names and words match in either case.
TClaimRead ReadClaim(std::string_view text, const TVariableNames& names) {
    const std::string claim = Lower(Trimmed(text));
    TClaimRead read;
    for (const auto& [word, kind] : {std::pair{InfeasibleWord, TClaim::TKind::Infeasible},
                                     std::pair{UnboundedWord, TClaim::TKind::Unbounded}})
        if (claim == word || claim == Lower(Tr("Check", word))) {
            read.Claim = TClaim{kind, {}, {}};
            return read;
        }
    // Filled in the order of the parts; a name given twice keeps its last value.
    std::optional<TFraction> x1, x2, z;
    // An empty part would leave the message without a subject, so the whole text is quoted
    // instead.
    auto wrong = [&](const std::string& part) {
        read.Error = Fill(Tr("Check", "not a point, a value, \"infeasible\" or \"unbounded\": %1"),
                          {part.empty() ? Trimmed(text) : part});
        return read;
    };
    for (const std::string& part : Parts(claim)) {
        // The length test also keeps front and back off an empty part. The inside is split again
        // by the same rules and must give exactly two numbers.
        if (part.size() >= 2 && part.front() == '(' && part.back() == ')') {
            const std::vector<std::string> pair = Parts(part.substr(1, part.size() - 2));
            if (pair.size() != 2) return wrong(part);
            x1 = NumberOf(pair[0]);
            x2 = NumberOf(pair[1]);
            if (!x1 || !x2) return wrong(part);
            continue;
        }
        const auto eq = part.find('=');
        // A bare number is refused, so "3, 4" without parentheses is not taken for a point.
        if (eq == std::string::npos) return wrong(part);
        const std::string name = Trimmed(part.substr(0, eq));
        const std::optional<TFraction> value = NumberOf(Trimmed(part.substr(eq + 1)));
        if (!value) return wrong(part);
        // x1 and x2 work even when the problem names its variables otherwise. The names are tried
        // before "z", so a variable called z takes that part as its own value.
        if (name == Lower(names.Name1) || name == "x1")
            x1 = value;
        else if (name == Lower(names.Name2) || name == "x2")
            x2 = value;
        else if (name == "z")
            z = value;
        else
            return wrong(part);
    }
    // A value of z alone is not a claim; the point is needed, while z may be left out.
    if (!x1 || !x2) {
        read.Error = Fill(Tr("Check", "a point needs both %1 and %2: %3"),
                          {names.Name1, names.Name2, Trimmed(text)});
        return read;
    }
    read.Claim = TClaim{TClaim::TKind::Point, {*x1, *x2}, z};
    return read;
}

namespace {

// Holds references and a span into the caller's data, so it must not outlive the call that builds
// it.
struct TChecker {
    std::span<const TCondition> Conds;
    const TTarget& Target;
    const TSolution& Solution;
    TMathText Math;

    std::string Max() const {
        return Target.Minimize ? Tr("Check", "minimum") : Tr("Check", "maximum");
    }

    // The first condition the point breaks, with the computation: "condition 2: 2·3 + 2 = 8 >
    // 6", or x1 >= 0 and x2 >= 0 first; empty when it satisfies them all.
    std::string Broken(const TExactPoint& p) const {
        // The signs of the variables come before the numbered conditions, so a negative coordinate
        // is the reason given even if a condition fails too.
        for (int v = 1; v <= 2; ++v) {
            const TFraction& x = v == 1 ? p.X1 : p.X2;
            if (x.Num < 0)
                return Fill(Tr("Check", "%1 >= 0: %1 = %2 < 0"), {Math.Variable(v), x.Text()});
        }
        for (std::size_t i = 0; i < Conds.size(); ++i) {
            const TCondition& c = Conds[i];
            if (Satisfies(c, p)) continue;
            const TFraction lhs = LinearAt(c.X1, c.X2, p);
            // The condition is known to fail here, so for an inequality the two sides differ and
            // the comparison gives the sign to print; an "=" condition prints "≠" whichever side
            // is larger.
            const int s = Compare(lhs, Whole(c.Rhs));
            const std::string sum = Math.Sum({{Whole(c.X1), 0, p.X1}, {Whole(c.X2), 0, p.X2}});
            const char* sign = c.Rel == RelEqual ? "≠" : s > 0 ? ">" : "<";
            return Fill(Tr("Check", "condition %1: %2 = %3 %4 %5"),
                        {std::to_string(i + 1), sum, lhs.Text(), sign, std::to_string(c.Rhs)});
        }
        return {};
    }

    // Where the target gains without end: "from (0, 3) in direction (1, 0)".
    std::string Ray() const {
        const TExactRegion& r = Solution.Region;
        // The direction of improvement: a minimum improves against its coefficients. They are
        // widened to 64 bits before the minus, and the products below are taken in 128.
        const std::int64_t g1 = Target.Minimize ? -std::int64_t{Target.C1} : Target.C1;
        const std::int64_t g2 = Target.Minimize ? -std::int64_t{Target.C2} : Target.C2;
        auto gains = [&](TDirection d) { return TInt128(g1) * d.DX1 + TInt128(g2) * d.DX2 > 0; };
        // The region has two end rays, InRay at the first vertex and OutRay at the last. If the
        // first does not strictly gain, the second is taken untested, so call this only for an
        // unbounded problem.
        const bool in = gains(r.InRay);
        const TExactPoint& from = in ? r.Vertices.front() : r.Vertices.back();
        const TDirection d = in ? r.InRay : r.OutRay;
        return Fill(Tr("Check", "from %1 in direction %2"), {ShortPoint(from), Math.Direction(d)});
    }

    // The optimum the claim is measured against: the point and its value, or nothing when
    // there is none (an integer target's integer answer).
    std::optional<std::pair<TExactPoint, TFraction>> Best() const {
        if (Target.Integer && Solution.Integer) {
            const TIntegerAnswer& a = *Solution.Integer;
            if (a.Status != TIntegerStatus::Optimal) return std::nullopt;
            return std::pair{*a.Point, *a.Value};
        }
        const TExactOptimum& o = Solution.Optimum;
        if (!o.Value || o.Optimal.empty()) return std::nullopt;
        // Optimal holds indices into the region's vertices. With several optimal vertices the
        // first stands for them, as their values are equal.
        return std::pair{Solution.Region.Vertices[o.Optimal.front()], *o.Value};
    }

    bool Unbounded() const {
        if (Target.Integer && Solution.Integer)
            return Solution.Integer->Status == TIntegerStatus::Unbounded;
        return Solution.Optimum.Kind == TOptimumKind::Unbounded;
    }

    bool Infeasible() const {
        if (Target.Integer && Solution.Integer)
            return Solution.Integer->Status == TIntegerStatus::Infeasible;
        return Solution.Region.Kind == TRegionKind::Empty;
    }

    // What the problem's answer is, for a wrong claim of another kind.
    std::string Answer() const {
        // The order makes the last step possible: Best has an answer once infeasible and unbounded
        // are ruled out.
        if (Infeasible())
            return Target.Integer
                       ? Tr("Check", "no point of whole numbers satisfies every condition")
                       : Tr("Check", "no point satisfies every condition");
        if (Unbounded())
            return Fill(Tr("Check", "z has no %1: it grows without end %2"), {Max(), Ray()});
        const auto best = Best();
        return Fill(Tr("Check", "the optimum is %1, z = %2"),
                    {ShortPoint(best->first), ShortNumber(best->second)});
    }

    TVerdict Point(const TClaim& claim) const {
        const TExactPoint& p = claim.Point;
        const std::string at = ShortPoint(p);
        if (const std::string broken = Broken(p); !broken.empty()) {
            std::string reason = Fill(Tr("Check", "%1 breaks %2"), {at, broken});
            // Without this, the reader might look for another point although the region has none.
            if (Solution.Region.Kind == TRegionKind::Empty)
                reason += "; " + Tr("Check", "no point satisfies every condition");
            return {false, reason};
        }
        // Comes after the conditions, so the text may say that the point satisfies them.
        if (Target.Integer && (!IsWhole(p.X1) || !IsWhole(p.X2)))
            return {false, Fill(Tr("Check", "%1 satisfies every condition, but it is not a point "
                                            "of whole numbers; %2"),
                                {at, Answer()})};
        const TFraction z = TargetAt(Target, p);
        // A wrong z makes the claim wrong even if the point itself is optimal.
        if (claim.Value && *claim.Value != z)
            return {false,
                    Fill(Tr("Check", "%1 satisfies every condition, but z = %2 there, not %3"),
                         {at, ShortNumber(z), ShortNumber(*claim.Value)})};
        // Must precede the comparison with Best, which has no optimum to offer for an unbounded
        // problem.
        if (Unbounded())
            return {false,
                    Fill(Tr("Check", "%1 satisfies every condition and z = %2 there, but %3"),
                         {at, ShortNumber(z), Answer()})};
        const auto best = Best();
        // Compares values, not points, so a point inside an optimal edge is accepted as well as
        // the vertex that Best returns.
        if (best && best->second == z)
            return {true, Fill(Tr("Check", "%1 is optimal: it satisfies every condition and z = %2 "
                                           "there, the %3"),
                               {at, ShortNumber(z), Max()})};
        // best is read without a test: the point meets the conditions and the problem is bounded,
        // so an optimum exists.
        return {false,
                Fill(Tr("Check", "%1 satisfies every condition, but z = %2 there; %3 gives "
                                 "z = %4, the optimum"),
                     {at, ShortNumber(z), ShortPoint(best->first), ShortNumber(best->second)})};
    }

    TVerdict Check(const TClaim& claim) const {
        switch (claim.Kind) {
        case TClaim::TKind::Infeasible:
            // A right claim is answered with the same sentence that would correct a wrong one of
            // another kind.
            if (Infeasible()) return {true, Answer()};
            return {false, Fill(Tr("Check", "The problem is not infeasible: %1"), {Answer()})};
        case TClaim::TKind::Unbounded:
            if (Unbounded()) return {true, Answer()};
            return {false, Fill(Tr("Check", "The problem is not unbounded: %1"), {Answer()})};
        case TClaim::TKind::Point:
            break;
        }
        return Point(claim);
    }
};

} // namespace

TVerdict CheckAnswer(std::span<const TCondition> conds, const TTarget& target,
                     const TSolution& solution, const TClaim& claim, const TVariableNames& names) {
    // The checker lives for this one expression, which keeps its references valid. The braces fill
    // its fields in the order they are declared.
    return TChecker{conds, target, solution, TMathText(TTextFormat::Plain, names)}.Check(claim);
}

} // namespace tesselo
