#include "ShapePainter.h"
#include "BitmapImage.h"
#include "Canvas.h"
#include "GuiRuntime.h"
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tesselo {

namespace {

QColor ToQColor(TColor c, int alpha = 255) {
    return QColor(int(c >> 16 & 0xFFu), int(c >> 8 & 0xFFu), int(c & 0xFFu), alpha);
}

// The middle of a pixel.
QPointF Middle(TPoint p) {
    return {p.X + 0.5, p.Y + 0.5};
}

QPen ThinPen(const TPen& pen) {
    QPen q(ToQColor(pen.Color), 1.0);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

// The brushes of one painting, one for each pattern tile however many shapes it fills: a PDF
// writer keeps one image for the brick pattern of the region and of each of 100,000 vertex
// circles (Qt's PDF engine shares an image among brushes by its cache key) where a fresh copy
// for each made 100,000 images, 139 MB.
class TBrushes {
  public:
    QBrush Of(const TBrush& brush) {
        if (!brush.Fills()) return Qt::NoBrush;
        // A pattern is tiled from the picture's top-left corner, as the raster surface tiles
        // it.
        if (const TBitmap* tile = brush.PatternTile()) {
            const QImage image = ImageOf(*tile);
            for (const auto& [known, made] : patterns_)
                if (known == image) return made;
            const QImage copy = image.copy();
            patterns_.emplace_back(copy, QBrush(copy));
            return patterns_.back().second;
        }
        return QBrush(ToQColor(brush.Color()));
    }

  private:
    std::vector<std::pair<QImage, QBrush>> patterns_;
};

// The box between two corners, the right and bottom edges excluded, as the canvas takes it.
struct TBox {
    int Left, Top, Right, Bottom;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

TBox BoxOf(TPoint a, TPoint b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// The box's outline pixels' middles: the rectangle a stroke one unit wide follows.
QRectF OutlineRect(const TBox& b) {
    return {b.Left + 0.5, b.Top + 0.5, double(b.Right - b.Left - 1), double(b.Bottom - b.Top - 1)};
}

// The part of the segment within the picture with a margin (Liang and Barsky), so that far
// ends held at the 32-bit range never reach a device that stores them.
std::optional<std::pair<QPointF, QPointF>> Clipped(QPointF a, QPointF b, int w, int h) {
    double lo = 0, hi = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    auto side = [&](double p, double q) { // p·t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
        return lo <= hi;
    };
    constexpr double margin = 4;
    if (!side(-dx, a.x() + margin) || !side(dx, w + margin - a.x()) || !side(-dy, a.y() + margin) ||
        !side(dy, h + margin - a.y()))
        return std::nullopt;
    return std::pair{QPointF(a.x() + lo * dx, a.y() + lo * dy),
                     QPointF(a.x() + hi * dx, a.y() + hi * dy)};
}

void PaintLine(QPainter& painter, const TShape& s, int w, int h, bool dashesAsLines) {
    const auto seg = Clipped(Middle(s.A), Middle(s.B), w, h);
    if (!seg) return;
    QPen pen = ThinPen(s.Pen);
    if (s.Kind == TShapeKind::DashedLine) {
        // The raster dash counts steps along the longer axis; along the line itself a dash of
        // d steps is d·length/steps long. Both ends are painted: the caps reach half a pixel.
        pen.setCapStyle(Qt::SquareCap);
        const double dx = double(s.B.X) - s.A.X, dy = double(s.B.Y) - s.A.Y;
        const double steps = std::max(std::fabs(dx), std::fabs(dy));
        if (!s.Dash.Solid() && steps > 0 && dashesAsLines) {
            // The dashes within the clipped part, each from where its run starts along the
            // whole line to where it ends, as one path of separate lines.
            const double length = std::hypot(dx, dy), along = length / steps;
            const double ux = dx / length, uy = dy / length;
            const double start =
                std::hypot(seg->first.x() - (s.A.X + 0.5), seg->first.y() - (s.A.Y + 0.5));
            const double stop =
                std::hypot(seg->second.x() - (s.A.X + 0.5), seg->second.y() - (s.A.Y + 0.5));
            const double period = s.Dash.Period() * along;
            QPainterPath path;
            for (double from = std::floor(start / period) * period; from < stop; from += period) {
                double at = from;
                for (int r = 0; r < s.Dash.Count; ++r) {
                    const double run = s.Dash.Runs[r] * along;
                    const double a = std::max(at, start), b = std::min(at + run, stop);
                    if (r % 2 == 0 && b > a) {
                        path.moveTo(s.A.X + 0.5 + ux * a, s.A.Y + 0.5 + uy * a);
                        path.lineTo(s.A.X + 0.5 + ux * b, s.A.Y + 0.5 + uy * b);
                    }
                    at += run;
                }
            }
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            return;
        }
        if (!s.Dash.Solid() && steps > 0) {
            const double along = std::hypot(dx, dy) / steps;
            QList<qreal> pattern;
            for (int i = 0; i < s.Dash.Count; ++i)
                pattern << std::max(s.Dash.Runs[i] * along, 0.01);
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(pattern);
            // The pattern starts where the whole line starts, not where the clip begins.
            pen.setDashOffset(
                std::hypot(seg->first.x() - (s.A.X + 0.5), seg->first.y() - (s.A.Y + 0.5)));
        }
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(seg->first, seg->second);
}

QPolygonF PolygonOf(const std::vector<TPoint>& points) {
    QPolygonF poly;
    poly.reserve(qsizetype(points.size()));
    for (const TPoint& p : points)
        poly << Middle(p);
    return poly;
}

void PaintText(QPainter& painter, const TShape& s, int w, int h) {
    // Text the raster surface would not paint is left out here too.
    if (s.A.X >= w || s.A.Y >= h || std::int64_t{s.A.X} + s.TextWidth <= 0 ||
        std::int64_t{s.A.Y} + s.TextHeight <= 0)
        return;
    if (s.Brush.Fills())
        painter.fillRect(QRectF(s.A.X, s.A.Y, s.TextWidth, s.TextHeight),
                         ToQColor(s.Brush.Color()));
    QFont font(QString::fromStdString(s.Font.Face));
    font.setPixelSize(std::max(s.Font.PixelHeight, 1));
    font.setBold(s.Font.Bold);
    painter.setFont(font);
    painter.setPen(ToQColor(s.Font.Color));
    painter.drawText(QPointF(s.A.X, s.A.Y + s.Ascent),
                     QString::fromUtf8(s.Text.data(), qsizetype(s.Text.size())));
}

// Both wedges of the cone as polygons reaching past the picture: the turn from From to To
// (counter-clockwise with y up, so clockwise on the picture) in short steps, and its mirror.
void PaintTint(QPainter& painter, const TShape& s, int w, int h) {
    const TCone& c = s.Cone;
    const double from = std::atan2(c.FromY, c.FromX), to = std::atan2(c.ToY, c.ToX);
    const double cross = c.FromX * c.ToY - c.FromY * c.ToX;
    const double dot = c.FromX * c.ToX + c.FromY * c.ToY;
    double turn = to - from;
    if (cross == 0)
        turn = dot < 0 ? std::numbers::pi : 0; // a half plane, or a ray with no area
    else if (turn < 0)
        turn += 2 * std::numbers::pi;
    if (turn == 0) return;
    const double reach = 2.0 * (w + h + std::fabs(c.ApexX) + std::fabs(c.ApexY));
    painter.setPen(Qt::NoPen);
    // One part in four of the shade over the picture, as the raster surface mixes it.
    painter.setBrush(ToQColor(s.Shade, 64));
    for (const double mirror : {0.0, std::numbers::pi}) {
        QPolygonF wedge;
        wedge << QPointF(c.ApexX, c.ApexY);
        constexpr int parts = 32;
        for (int i = 0; i <= parts; ++i) {
            const double a = from + mirror + turn * i / parts;
            wedge << QPointF(c.ApexX + reach * std::cos(a), c.ApexY - reach * std::sin(a));
        }
        painter.drawPolygon(wedge);
    }
}

void PaintShape(QPainter& painter, const TShape& s, int w, int h, TBrushes& brushes,
                bool dashesAsLines) {
    switch (s.Kind) {
    case TShapeKind::Line:
    case TShapeKind::DashedLine:
        PaintLine(painter, s, w, h, dashesAsLines);
        break;
    case TShapeKind::Polyline:
    case TShapeKind::Polygon: {
        if (s.Points.empty()) return;
        const QPolygonF poly = PolygonOf(s.Points);
        painter.setPen(ThinPen(s.Pen));
        if (s.Kind == TShapeKind::Polyline) {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(poly);
        } else {
            painter.setBrush(brushes.Of(s.Brush));
            painter.drawPolygon(poly, Qt::OddEvenFill);
        }
        break;
    }
    case TShapeKind::Rectangle:
    case TShapeKind::Ellipse: {
        const TBox b = BoxOf(s.A, s.B);
        if (b.Empty()) return;
        painter.setPen(ThinPen(s.Pen));
        painter.setBrush(brushes.Of(s.Brush));
        if (s.Kind == TShapeKind::Rectangle)
            painter.drawRect(OutlineRect(b));
        else
            painter.drawEllipse(OutlineRect(b));
        break;
    }
    case TShapeKind::FillRect: {
        const TBox b = BoxOf(s.A, s.B);
        if (b.Empty() || !s.Brush.Fills()) return;
        const QRectF r = QRectF(b.Left, b.Top, double(b.Right - b.Left), double(b.Bottom - b.Top))
                             .intersected(QRectF(0, 0, w, h));
        painter.fillRect(r, brushes.Of(s.Brush));
        break;
    }
    case TShapeKind::Text:
        PaintText(painter, s, w, h);
        break;
    case TShapeKind::Tint:
        PaintTint(painter, s, w, h);
        break;
    }
}

// Whether each shape is painted: not when the same shape comes again later, which paints the
// same pixels over whatever lay between. 1,000,000 vertex circles at 800 x 600 land on a few
// thousand places, and the SVG of them took 749 MB. Tints mix with what lies under them, so
// each one counts.
std::vector<bool> PaintedOnce(const std::vector<TShape>& shapes) {
    struct THash {
        std::size_t operator()(const TShape* s) const {
            std::size_t h = std::size_t(s->Kind);
            auto mix = [&](std::uint64_t v) { h = (h ^ v) * 0x100000001B3u; };
            for (const TPoint& p : {s->A, s->B})
                mix(std::uint64_t(std::uint32_t(p.X)) << 32 | std::uint32_t(p.Y));
            mix(s->Points.size());
            if (!s->Points.empty())
                mix(std::uint64_t(std::uint32_t(s->Points.front().X)) << 32 |
                    std::uint32_t(s->Points.front().Y));
            mix(s->Pen.Color);
            mix(s->Brush.Color());
            mix(std::hash<std::string>()(s->Text));
            return h;
        }
    };
    struct TEqual {
        bool operator()(const TShape* a, const TShape* b) const { return *a == *b; }
    };
    std::unordered_set<const TShape*, THash, TEqual> later;
    std::vector<bool> painted(shapes.size(), true);
    for (std::size_t i = shapes.size(); i-- > 0;)
        if (shapes[i].Kind != TShapeKind::Tint) painted[i] = later.insert(&shapes[i]).second;
    return painted;
}

// Whether each shape shows on the picture at all: drawn on a raster of shape numbers, each
// shape in the colour of its own number, a shape that no pixel ends with lies wholly under
// the shapes after it. Tints and smooth text mix with what lies under them: they always show
// and hide nothing. The 1,000,000 condition lines of a picture of as many sides at 800 x 600
// are 200,000 different lines, and 190,000 of them are under later ones (375 MB of SVG); the
// raster costs a drawing of the picture, which a picture of a few hundred shapes does not
// need, so it is only made for many.
constexpr std::size_t ManyShapes = 2000;

// The steps of a line within the picture that its pen paints: all of a solid line's, the
// painted runs' share of a dashed one's.
double PaintedSteps(const TShape& s, int w, int h) {
    const auto seg = Clipped(Middle(s.A), Middle(s.B), w, h);
    if (!seg) return 0;
    const double steps = std::max(std::fabs(seg->second.x() - seg->first.x()),
                                  std::fabs(seg->second.y() - seg->first.y()));
    if (s.Kind != TShapeKind::DashedLine || s.Dash.Solid() || s.Dash.Period() <= 0) return steps;
    int painted = 0;
    for (int r = 0; r < s.Dash.Count; r += 2)
        painted += std::max(s.Dash.Runs[r], 0);
    return steps * painted / s.Dash.Period();
}

// Shape numbers stay below this one, which marks a pixel no shape painted.
constexpr TColor NoShape = 0xFFFFFFu;

// Leaves out of painted the shapes that lie wholly under later ones; with scattered, also the
// lines that do not show in nine tenths of the pixels they paint, whose pixels that show it
// gets instead (0: none, else 0xFF000000 | colour). A line partly under others is painted
// smooth, a little beside its pixels, and the lines under it that were left out would show
// as white specks beside it; as pixels, the lines that cross each other everywhere on such a
// picture are the raster's own.
void KeepShown(const TShapeList& list, std::vector<bool>& painted,
               std::vector<std::uint32_t>* scattered) {
    const std::vector<TShape>& shapes = list.Shapes;
    if (shapes.size() <= ManyShapes || shapes.size() >= NoShape) return;
    TBitmap numbers(list.Width, list.Height, NoShape);
    TCanvas canvas(numbers);
    std::vector<bool> always(shapes.size(), false);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!painted[i]) continue;
        const TShape& s = shapes[i];
        if (s.Kind == TShapeKind::Tint || (s.Kind == TShapeKind::Text && s.Font.Smooth)) {
            always[i] = true;
            continue;
        }
        const auto number = TColor(i);
        canvas.Pen.Color = number;
        canvas.Brush = s.Brush;
        if (s.Brush.Fills()) canvas.Brush.SetColor(number); // a pattern is opaque too
        if (s.Kind == TShapeKind::Text) {
            canvas.Font = s.Font;
            canvas.Font.Color = number;
        }
        canvas.Draw(s);
    }
    std::vector<std::uint32_t> shown(shapes.size(), 0); // pixels, up to 2^32 - 1
    for (int y = 0; y < numbers.Height(); ++y) {
        const std::uint32_t* row = numbers.Row(y);
        for (int x = 0; x < numbers.Width(); ++x)
            if (const TColor n = row[x] & 0xFFFFFFu; n != NoShape && shown[n] != UINT32_MAX)
                ++shown[n];
    }
    std::vector<bool> asPixels(shapes.size(), false);
    bool anyAsPixels = false;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        painted[i] = painted[i] && (shown[i] > 0 || always[i]);
        const TShape& s = shapes[i];
        if (scattered != nullptr && painted[i] &&
            (s.Kind == TShapeKind::Line || s.Kind == TShapeKind::DashedLine) &&
            10.0 * shown[i] < 9.0 * PaintedSteps(s, list.Width, list.Height))
            asPixels[i] = anyAsPixels = true, painted[i] = false;
    }
    if (scattered == nullptr || !anyAsPixels) return;
    scattered->assign(std::size_t(list.Width) * std::size_t(list.Height), 0);
    for (int y = 0; y < numbers.Height(); ++y) {
        const std::uint32_t* row = numbers.Row(y);
        for (int x = 0; x < numbers.Width(); ++x)
            if (const TColor n = row[x] & 0xFFFFFFu; n != NoShape && asPixels[n])
                (*scattered)[std::size_t(y) * std::size_t(list.Width) + std::size_t(x)] =
                    0xFF000000u | shapes[n].Pen.Color;
    }
}

} // namespace

TShapeList ShapesShown(const TShapeList& list, std::vector<std::uint32_t>* scattered) {
    if (scattered != nullptr) scattered->clear();
    std::vector<bool> painted = PaintedOnce(list.Shapes);
    KeepShown(list, painted, scattered);
    TShapeList shown{list.Width, list.Height, {}};
    for (std::size_t i = 0; i < list.Shapes.size(); ++i)
        if (painted[i]) shown.Shapes.push_back(list.Shapes[i]);
    return shown;
}

void PaintShapes(QPainter& painter, const TShapeList& list, const QRectF& area, bool dashesAsLines,
                 bool allShown) {
    if (list.Width <= 0 || list.Height <= 0) return;
    EnsureGuiRuntime();
    const int w = list.Width, h = list.Height;
    const double scale = std::min(area.width() / w, area.height() / h);
    painter.save();
    painter.translate(area.x() + (area.width() - scale * w) / 2,
                      area.y() + (area.height() - scale * h) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(QRectF(0, 0, w, h));
    TBrushes brushes;
    std::vector<bool> painted(list.Shapes.size(), true);
    if (!allShown) {
        painted = PaintedOnce(list.Shapes);
        KeepShown(list, painted, nullptr);
    }
    for (std::size_t i = 0; i < list.Shapes.size(); ++i)
        if (painted[i]) PaintShape(painter, list.Shapes[i], w, h, brushes, dashesAsLines);
    painter.restore();
}

} // namespace tesselo
