#include "TikzPicture.h"
#include "Frame.h"
#include "MathText.h"
#include "Renderer.h"
#include "Translate.h"
#include "WorkedSolution.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace tesselo {

namespace {

// A coordinate for pgfplots: fixed notation, at most six decimals, no exponent (pgfplots reads
// both, but a person reading the code reads this one).
std::string Dec(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string At(double x, double y) {
    return "(" + Dec(x) + "," + Dec(y) + ")";
}

std::string At(const TExactPoint& p) {
    return At(p.X1.ToDouble(), p.X2.ToDouble());
}

std::string ColorName(TColor c) {
    static const char* const hex = "0123456789abcdef";
    std::string s = "tesselo-";
    for (int shift = 20; shift >= 0; shift -= 4)
        s += hex[(c >> shift) & 15];
    return s;
}

std::string DefineColor(TColor c) {
    return "\\definecolor{" + ColorName(c) + "}{RGB}{" + std::to_string((c >> 16) & 255) + "," +
           std::to_string((c >> 8) & 255) + "," + std::to_string(c & 255) + "}\n";
}

// The part of the plane the picture shows: 0 to X on x1 and 0 to Y on x2, each a fraction
// N / D with D a power of ten, so that the box is two conditions D·x <= N of their own and
// the region is clipped to it exactly.
// The box the axes show: [L1, N1] / D1 by [L2, N2] / D2 in problem units, exact, so that the
// region can be clipped to it exactly. L1 and L2 are 0 but for a zoomed or panned view.
struct TBox {
    std::int32_t L1 = 0, N1 = 1, D1 = 1, L2 = 0, N2 = 1, D2 = 1;
    double X0() const { return double(L1) / D1; }
    double Y0() const { return double(L2) / D2; }
    double X() const { return double(N1) / D1; }
    double Y() const { return double(N2) / D2; }
    double Width() const { return X() - X0(); }
    double Height() const { return Y() - Y0(); }
};

// [low, high] as l/d to n/d: d a power of ten giving at least ten steps across, l rounded
// down and n up, so that the side holds what was asked. False when the numerators do not fit
// 32 bits (a view far out, or zoomed far in).
bool BoxSide(double low, double high, std::int32_t& l, std::int32_t& n, std::int32_t& d) {
    d = 1;
    double units = high - low;
    if (!(units > 0) || !std::isfinite(units)) units = 1, high = low + 1;
    while (units * d < 10 && d < 1000000)
        d *= 10;
    const double lo = std::floor(low * d + 1e-9), hi = std::ceil(high * d - 1e-9);
    if (!(lo >= 0) || !(hi <= double(INT32_MAX)) || !(hi > lo)) return false;
    l = std::int32_t(lo);
    n = std::int32_t(hi);
    return true;
}

// The box a w x h picture of the problem shows, with the frame ChooseFrame picks for it; or
// the part of the first quadrant a view shows, as the picture drawn in that view clips it.
TBox ChooseBox(std::span<const TCondition> conds, const TSolution& s, int w, int h,
               const std::optional<TViewWindow>& view) {
    TBox box;
    if (view && BoxSide(std::max(0.0, view->X1Low), view->X1High, box.L1, box.N1, box.D1) &&
        BoxSide(std::max(0.0, view->X2Low), view->X2High, box.L2, box.N2, box.D2))
        return box;
    std::vector<double> extents;
    for (const TExactPoint& v : s.Region.Vertices)
        extents.push_back(std::max(v.X1.ToDouble(), v.X2.ToDouble()));
    const bool bounded =
        s.Region.Kind == TRegionKind::Polygon || s.Region.Kind == TRegionKind::Segment;
    TFrame f;
    if (!ChooseFrame(conds, extents, bounded, w, h, f))
        ChooseFrame(conds, extents, bounded, 418, 282, f);
    box = TBox{};
    BoxSide(0, f.Units(f.W - f.Ox), box.L1, box.N1, box.D1);
    BoxSide(0, f.Units(f.H - f.Oy), box.L2, box.N2, box.D2);
    return box;
}

// The part of a·x1 + b·x2 = r within the box, in problem units; nothing when it misses it.
std::optional<std::pair<std::pair<double, double>, std::pair<double, double>>>
SegmentInBox(double a, double b, double r, const TBox& box) {
    const double X0 = box.X0(), X = box.X(), Y0 = box.Y0(), Y = box.Y();
    std::vector<std::pair<double, double>> points;
    const double eps = 1e-9 * std::max({1.0, X, Y});
    auto add = [&](double x, double y) {
        if (x < X0 - eps || x > X + eps || y < Y0 - eps || y > Y + eps) return;
        for (const auto& p : points)
            if (std::abs(p.first - x) <= eps && std::abs(p.second - y) <= eps) return;
        points.push_back({std::clamp(x, X0, X), std::clamp(y, Y0, Y)});
    };
    if (b != 0) {
        add(X0, (r - a * X0) / b);
        add(X, (r - a * X) / b);
    }
    if (a != 0) {
        add((r - b * Y0) / a, Y0);
        add((r - b * Y) / a, Y);
    }
    if (points.size() < 2) return std::nullopt;
    std::sort(points.begin(), points.end());
    return std::pair{points.front(), points.back()};
}

std::string Segment(const std::pair<std::pair<double, double>, std::pair<double, double>>& s) {
    return At(s.first.first, s.first.second) + " -- " + At(s.second.first, s.second.second);
}

// Where a condition's number goes on its line, as the picture puts it (PlaceConditionNumbers):
// at the end farther from the origin (the axes have one scale, so units measure as the
// picture's pixels do), on the side of the box's middle, so that it stays inside the box,
// which clips whatever crosses its edge.
std::string NumberPlace(const std::pair<std::pair<double, double>, std::pair<double, double>>& s,
                        const TBox& box) {
    const bool second =
        std::hypot(s.second.first, s.second.second) > std::hypot(s.first.first, s.first.second);
    const auto [x, y] = second ? s.second : s.first;
    return std::string("pos=") + (second ? "1" : "0") +
           ", anchor=" + (y > (box.Y0() + box.Y()) / 2 ? "north " : "south ") +
           (x > (box.X0() + box.X()) / 2 ? "east" : "west");
}

// The axis with its box, size and numbers; grid for an empty grid to draw on.
// The axis box's width on the page, in cm: a tall problem keeps to the page (16 cm high at
// most), the axes' scale being the same both ways.
double AxisWidthCm(const TBox& box, const TTikzOptions& o) {
    const double height = o.WidthCm * box.Height() / box.Width();
    return height > 16 ? o.WidthCm * 16 / height : o.WidthCm;
}

std::string AxisStart(const TBox& box, const TVariableNames& names, const TTikzOptions& o,
                      bool grid, const TMathText& m) {
    const double width = o.WidthCm;
    double height = width * box.Height() / box.Width();
    const double scale = AxisWidthCm(box, o) / width;
    std::string s = "\\begin{axis}[\n  axis lines=left, scale only axis,\n";
    s += "  width=" + Dec(width * scale) + "cm, height=" + Dec(height * scale) + "cm,\n";
    s += "  xmin=" + Dec(box.X0()) + ", xmax=" + Dec(box.X()) + ", ymin=" + Dec(box.Y0()) +
         ", ymax=" + Dec(box.Y()) + ",\n";
    s += "  xlabel={$" + m.Variable(1) + "$}, ylabel={$" + m.Variable(2) + "$},\n";
    s += "  every axis x label/.style={at={(ticklabel* cs:1)}, anchor=north west},\n";
    s += "  every axis y label/.style={at={(ticklabel* cs:1)}, anchor=south east},\n";
    s += "  tick label style={font=\\scriptsize}, clip=true,\n";
    if (!o.Show.AxisNumbers && !grid) s += "  xticklabels={}, yticklabels={},\n";
    if (grid) {
        // A line at every whole unit when there are few enough, else at the ticks.
        s += "  grid=both, minor tick num=1, grid style={gray!40}, minor grid style={gray!20},\n";
    }
    if (o.Show.Legend && !grid)
        s += "  legend pos=north east, legend cell align=left,\n"
             "  legend style={font=\\scriptsize, fill=white, fill opacity=0.9, text opacity=1},\n";
    (void)names;
    return s + "]\n";
}

} // namespace

std::string TikzPreamble() {
    return "\\usepackage{pgfplots}\n"
           "\\pgfplotsset{compat=1.16}\n"
           "\\usetikzlibrary{patterns}\n";
}

std::string LatexDocument(const std::string& body) {
    return "\\documentclass[a4paper]{article}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage[utf8]{inputenc}\n"
           "\\usepackage{lmodern}\n"
           "\\usepackage{amsmath}\n" +
           TikzPreamble() +
           // The same source gives the same PDF, byte for byte: no creation date, no trailer id
           // made from the time and the file's name.
           "\\ifdefined\\pdftrailerid\\pdftrailerid{}\\pdfinfoomitdate=1\\pdfsuppressptexinfo=-"
           "1\\fi\n"
           "\\setlength{\\parindent}{0pt}\\setlength{\\parskip}{0.6em}\n"
           "\\begin{document}\n" +
           body + "\\end{document}\n";
}

std::string TikzPicture(std::span<const TCondition> conds, const TTarget& target,
                        const TSolution& s, const TVariableNames& names, const TTikzOptions& o) {
    const TMathText m(TTextFormat::Latex, names);
    const TBox box = ChooseBox(conds, s, o.W, o.H, o.View);
    const double X0 = box.X0(), X = box.X(), Y0 = box.Y0(), Y = box.Y();
    const double ptPerPixel = o.WidthCm * 28.4527559 / std::max(1, o.W);
    std::string out = "% The graphical method's picture, from Tesselo. Needs:\n";
    {
        std::string preamble = TikzPreamble();
        for (std::size_t at = 0, nl; (nl = preamble.find('\n', at)) != std::string::npos;
             at = nl + 1)
            out += "%   " + preamble.substr(at, nl - at) + "\n";
    }
    out += "\\begin{tikzpicture}\n";
    const std::size_t lines = std::min(conds.size(), TikzLineLimit);
    std::map<TColor, bool> colors;
    for (std::size_t i = 0; i < lines; ++i)
        colors[ConditionColor(i)] = true;
    for (TColor c : {MortarColor, BrickColor, IntegerColor, TColor(clRed), LevelLineStyle().Color,
                     OptimalEdgeStyle().Color, IntegerHullStyle().Color})
        colors[c] = true;
    for (const auto& [c, used] : colors)
        out += DefineColor(c);
    out += AxisStart(box, names, o, false, m);

    // The legend first: the target, then the conditions in their colours and dashes.
    // Every line in the picture's own style (Decorations.h): colour, dash runs on and off in
    // turn, and width, a pixel of the picture being ptPerPixel points here.
    auto lineStyle = [&](const TLineStyle& l) {
        std::string pattern = "solid";
        if (!l.Dash.Solid()) {
            pattern = "dash pattern=";
            for (int r = 0; r < l.Dash.Count; ++r)
                pattern += std::string(r == 0 ? "" : " ") + (r % 2 == 0 ? "on " : "off ") +
                           Dec(l.Dash.Runs[r] * ptPerPixel) + "pt";
        }
        return ColorName(l.Color) + ", " + pattern + ", line width=" + Dec(0.7 * l.Width) + "pt";
    };
    auto style = [&](std::size_t i) { return lineStyle(ConditionStyle(i)); };
    if (o.Show.Legend) {
        const std::string sense = target.Minimize ? Tr("Picture", "Min") : Tr("Picture", "Max");
        out += "\\addlegendimage{empty legend}\n\\addlegendentry{" + m.Words(sense) +
               " $z = " + m.Target(target) + "$}\n";
        for (std::size_t i = 0; i < std::min(conds.size(), TikzLegendLimit); ++i)
            out += "\\addlegendimage{" + style(i) + "}\n\\addlegendentry{\\color{" +
                   ColorName(ConditionColor(i)) + "}" + ConditionNumberText(i) + " $" +
                   m.Condition(conds[i]) + "$}\n";
        if (conds.size() > TikzLegendLimit)
            out += "\\addlegendimage{empty legend}\n\\addlegendentry{" +
                   m.Words(Fill(Tr("Picture", "... and %1 more conditions"),
                                {std::to_string(conds.size() - TikzLegendLimit)})) +
                   "}\n";
    }

    // The region, clipped to the box exactly: its vertices are the region's own and the box's
    // corners, and an edge on the box's far sides (or, in a view, its near sides off the axes)
    // is not the region's and is left unoutlined.
    std::vector<TCondition> clipped(conds.begin(), conds.end());
    clipped.push_back({0, box.D1, RelLessEqual, box.N1});
    clipped.push_back({box.D2, 0, RelLessEqual, box.N2});
    if (box.L1 > 0) clipped.push_back({0, box.D1, RelGreaterEqual, box.L1});
    if (box.L2 > 0) clipped.push_back({box.D2, 0, RelGreaterEqual, box.L2});
    const TExactRegion shown = ExactRegion(clipped);
    const TFraction farX = MakeFraction(box.N1, box.D1), farY = MakeFraction(box.N2, box.D2);
    const TFraction nearX = MakeFraction(box.L1, box.D1), nearY = MakeFraction(box.L2, box.D2);
    auto onSomeLine = [&](const TExactPoint& a, const TExactPoint& b) {
        for (const TCondition& c : conds)
            if ((c.X1 != 0 || c.X2 != 0) && LinearAt(c.X1, c.X2, a) == Whole(c.Rhs) &&
                LinearAt(c.X1, c.X2, b) == Whole(c.Rhs))
                return true;
        return false;
    };
    const std::string brick = ColorName(BrickColor), mortar = ColorName(MortarColor);
    if (shown.Kind == TRegionKind::Polygon) {
        std::string path;
        for (const TExactPoint& v : shown.Vertices)
            path += At(v) + " -- ";
        out += "\\fill[" + brick + "] " + path + "cycle;\n";
        out += "\\fill[pattern=bricks, pattern color=" + mortar + "] " + path + "cycle;\n";
        for (std::size_t i = 0; i < shown.Vertices.size(); ++i) {
            const TExactPoint& a = shown.Vertices[i];
            const TExactPoint& b = shown.Vertices[(i + 1) % shown.Vertices.size()];
            const bool onBox = (a.X1 == farX && b.X1 == farX) || (a.X2 == farY && b.X2 == farY) ||
                               (box.L1 > 0 && a.X1 == nearX && b.X1 == nearX) ||
                               (box.L2 > 0 && a.X2 == nearY && b.X2 == nearY);
            if (!onBox || onSomeLine(a, b))
                out += "\\draw[line width=1.6pt] " + At(a) + " -- " + At(b) + ";\n";
        }
    } else if (shown.Kind == TRegionKind::Segment) {
        out += "\\draw[line width=1.6pt] " + At(shown.Vertices[0]) + " -- " +
               At(shown.Vertices[1]) + ";\n";
    } else if (shown.Kind == TRegionKind::Point) {
        out += "\\fill " + At(shown.Vertices[0]) + " circle[radius=2pt];\n";
    }

    if (o.Show.ConditionLines || !o.Show.Any())
        for (std::size_t i = 0; i < lines; ++i) {
            const TCondition& c = conds[i];
            if (c.X1 == 0 && c.X2 == 0) continue;
            const auto seg = SegmentInBox(c.X1, c.X2, c.Rhs, box);
            if (!seg) continue;
            out += "\\draw[" + style(i) + "] " + Segment(*seg) + " node[" + NumberPlace(*seg, box) +
                   ", font=\\scriptsize, text=" + ColorName(ConditionColor(i)) + "] {" +
                   ConditionNumberText(i) + "};\n";
        }

    // The integer points, their hull and the integer optimum.
    if (s.Integer) {
        const TLatticePoints points =
            IntegerPointsIn(s.Region, std::int64_t(std::ceil(X0)), std::int64_t(std::floor(X)),
                            std::int64_t(std::ceil(Y0)), std::int64_t(std::floor(Y)), 2500);
        const std::string blue = ColorName(IntegerColor);
        for (const TLatticePoint& p : points.Points)
            out += "\\fill[" + blue + "] " + At(double(p.X1), double(p.X2)) +
                   " circle[radius=0.9pt];\n";
        const TIntegerHull& hull = s.Integer->Hull;
        if (hull.Kind == TRegionKind::Polygon || hull.Kind == TRegionKind::Segment) {
            std::string path;
            for (const TExactPoint& v : hull.Vertices)
                path += At(v) + " -- ";
            out += "\\draw[" + lineStyle(IntegerHullStyle()) + "] " + path +
                   (hull.Kind == TRegionKind::Polygon ? "cycle" : At(hull.Vertices.front())) +
                   ";\n";
        }
        if (s.Integer->Point)
            out += "\\fill[" + blue + "] " + At(*s.Integer->Point) +
                   " circle[radius=2.2pt] node[anchor=north west, text=" + blue +
                   ", font=\\scriptsize\\bfseries] {$z = " + m.Number(*s.Integer->Value) + "$};\n";
    }

    // The vertices' numbers, red and from 0 as on the picture: outside the region, away from the
    // middle of its vertices, but turned back where the number would cross the box's edge, which
    // clips it (a number of three digits in \\tiny with its padding: under 0.4 cm each way).
    const std::string red = ColorName(clRed);
    const double room = 0.4 * box.Width() / AxisWidthCm(box, o);
    double cx = 0, cy = 0;
    for (const TExactPoint& v : s.Region.Vertices)
        cx += v.X1.ToDouble(), cy += v.X2.ToDouble();
    if (!s.Region.Vertices.empty()) {
        cx /= double(s.Region.Vertices.size());
        cy /= double(s.Region.Vertices.size());
    }
    // The optimum's value is written beside its vertex (below): on the side with room for it,
    // right and above when there is, and the vertex's number then on the other side.
    const TExactOptimum& opt = s.Optimum;
    const bool valueShown = o.Show.OptimumLine && opt.Value.has_value();
    std::string value;
    if (valueShown) {
        value = "$z = " + m.Number(*opt.Value) + "$";
        if (opt.Kind == TOptimumKind::Edge) {
            value = m.Words(Fill(Tr("Picture", "%1 on the whole edge"), {"@"}));
            value.replace(value.find('@'), 1, "$z = " + m.Number(*opt.Value) + "$");
        }
    }
    // The value's width, about 0.22 cm a character in \\bfseries (the formula's markup not
    // counted), and its height, in units.
    std::size_t shownChars = 0;
    for (std::size_t k = 0; k < value.size(); ++k)
        if (value[k] == '\\')
            while (k + 1 < value.size() && std::isalpha(static_cast<unsigned char>(value[k + 1])))
                ++k;
        else if (value[k] != '$' && value[k] != '{' && value[k] != '}')
            ++shownChars;
    const double unitsPerCm = box.Width() / AxisWidthCm(box, o);
    const std::size_t valueAt = valueShown ? opt.Optimal.front() : SIZE_MAX;
    bool valueRight = true, valueAbove = true;
    if (valueShown) {
        const TExactPoint& v = s.Region.Vertices[valueAt];
        valueRight = v.X1.ToDouble() + 0.22 * double(shownChars) * unitsPerCm <= X;
        valueAbove = v.X2.ToDouble() + 0.5 * unitsPerCm <= Y;
    }
    for (std::size_t i = 0; i < s.Region.Vertices.size() && i < 200; ++i) {
        const TExactPoint& v = s.Region.Vertices[i];
        const double x = v.X1.ToDouble(), y = v.X2.ToDouble();
        if (x > X || y > Y || x < X0 || y < Y0) continue;
        bool right = x + room > X ? false : x - room < X0 ? true : x >= cx;
        const bool above = y + room > Y ? false : y - room < Y0 ? true : y >= cy;
        if (i == valueAt && right == valueRight && above == valueAbove &&
            (valueRight ? x - room >= X0 : x + room <= X))
            right = !valueRight;
        out += std::string("\\node[anchor=") + (above ? "south " : "north ") +
               (right ? "west" : "east") + ", text=" + red + ", font=\\tiny, inner sep=1.5pt] at " +
               At(v) + " {" + std::to_string(i) + "};\n";
    }

    // The optimum: the level line through it and its value; an edge drawn along; a ray's arrow.
    if (valueShown) {
        const double z = opt.Value->ToDouble() * target.Den;
        if (const auto seg = SegmentInBox(target.C1, target.C2, z, box))
            out += "\\draw[" + lineStyle(LevelLineStyle()) + "] " + Segment(*seg) + ";\n";
        const TExactPoint& v = s.Region.Vertices[opt.Optimal.front()];
        const bool edge = opt.Kind == TOptimumKind::Edge;
        if (edge && !opt.Ray)
            out += "\\draw[" + lineStyle(OptimalEdgeStyle()) + "] " + At(v) + " -- " +
                   At(s.Region.Vertices[opt.Optimal[1]]) + ";\n";
        out += "\\fill[" + red + "] " + At(v) +
               " circle[radius=1.8pt] node[anchor=" + (valueAbove ? "south " : "north ") +
               (valueRight ? "west" : "east") + ", text=" + red +
               ", font=\\bfseries, fill=white, fill opacity=0.8, text opacity=1, inner "
               "sep=1pt] {" +
               value + "};\n";
    } else if (opt.Kind == TOptimumKind::Unbounded && o.Show.OptimumLine) {
        const TExactRegion& r = s.Region;
        const std::int64_t g1 = target.Minimize ? -std::int64_t{target.C1} : target.C1;
        const std::int64_t g2 = target.Minimize ? -std::int64_t{target.C2} : target.C2;
        const bool in = TInt128(g1) * r.InRay.DX1 + TInt128(g2) * r.InRay.DX2 > 0;
        const TExactPoint& from = in ? r.Vertices.front() : r.Vertices.back();
        const TDirection d = in ? r.InRay : r.OutRay;
        const double len = std::hypot(double(d.DX1), double(d.DX2)),
                     reach = 0.3 * std::min(box.Width(), box.Height());
        const double x = from.X1.ToDouble(), y = from.X2.ToDouble();
        out += "\\draw[" + red + ", line width=1.2pt, -latex] " + At(x, y) + " -- " +
               At(x + d.DX1 / len * reach, y + d.DX2 / len * reach) +
               " node[anchor=south west, text=" + red + ", font=\\bfseries] {" +
               m.Words(Tr("Picture", "unbounded")) + "};\n";
    } else if (opt.Kind == TOptimumKind::Infeasible) {
        out += "\\node[text=" + red + ", font=\\bfseries] at " + At((X0 + X) / 2, (Y0 + Y) / 2) +
               " {" + m.Words(Tr("Picture", "no feasible point")) + "};\n";
    }
    out += "\\end{axis}\n\\end{tikzpicture}\n";
    return out;
}

std::string TikzGrid(std::span<const TCondition> conds, const TSolution& s,
                     const TVariableNames& names, const TTikzOptions& o) {
    const TMathText m(TTextFormat::Latex, names);
    const TBox box = ChooseBox(conds, s, o.W, o.H, o.View);
    return "\\begin{tikzpicture}\n" + AxisStart(box, names, o, true, m) +
           "\\addplot[draw=none] coordinates {(0,0)};\n\\end{axis}\n\\end{tikzpicture}\n";
}

std::string HandoutDocument(std::span<const TCondition> conds, const TTarget& target,
                            const TSolution& s, const TVariableNames& names,
                            const TTikzOptions& picture, bool sensitivity) {
    const TMathText m(TTextFormat::Latex, names);
    std::string body = "\\section*{" + m.Words(Tr("Tex", "The problem")) + "}\n\n" +
                       ProblemStatement(conds, target, m) + "\n\n\\begin{center}\n" +
                       TikzPicture(conds, target, s, names, picture) + "\\end{center}\n\n";
    TWorkedOptions worked;
    worked.Format = TTextFormat::Latex;
    worked.Sensitivity = sensitivity;
    worked.Statement = false;
    body += WorkedSolution(conds, target, s, names, worked);
    return LatexDocument(body);
}

} // namespace tesselo
