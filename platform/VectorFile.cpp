#include "VectorFile.h"
#include "GuiRuntime.h"
#include "ShapePainter.h"
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace tesselo {

namespace {

QColor ToQColor(TColor c) {
    return QColor(int(c >> 16 & 0xFFu), int(c >> 8 & 0xFFu), int(c & 0xFFu));
}

TColor ToColor(const QColor& c) {
    return RGB(std::uint32_t(c.red()), std::uint32_t(c.green()), std::uint32_t(c.blue()));
}

bool EndsWith(std::string_view path, std::string_view ending) {
    if (path.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), path.end() - std::ptrdiff_t(ending.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// A picture is painted into memory first, so that a file that cannot be written is known and
// nothing half-written is left behind.
// The list is ShapesShown's.
bool Paint(QPaintDevice& device, const TShapeList& list, bool dashesAsLines = false) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PaintShapes(painter, list, QRectF(0, 0, list.Width, list.Height), dashesAsLines, true);
    return painter.end();
}

// SVG from Qt's generator is SVG Tiny 1.2 and has no tiled fills. The file written is plain
// SVG 1.1 that every renderer draws alike (librsvg, ImageMagick's own renderer, which knows no
// <pattern>, and a browser): each patterned brush is painted in a stand-in colour that no shape
// uses, and in the written file that colour becomes the tile's commonest one, with the tile's
// other pixels that fall inside the shape written after it as one path of pixel runs, tiled
// from the picture's top-left corner as the raster surface tiles it.
struct TStandIn {
    QString Fill;               // the stand-in colour as the generator writes it, "#010203"
    std::vector<TShape> Shapes; // the shapes painted with it, in order
    TBitmap Tile;
};

std::vector<TStandIn> PutStandIns(TShapeList& list) {
    std::set<TColor> used;
    for (const TShape& s : list.Shapes)
        used.insert({s.Pen.Color, s.Brush.Color(), s.Font.Color, s.Shade});
    std::vector<TStandIn> standIns;
    TColor next = RGB(1, 2, 3);
    for (TShape& s : list.Shapes) {
        const TBitmap* tile = s.Brush.PatternTile();
        if (tile == nullptr) continue;
        auto it = std::find_if(standIns.begin(), standIns.end(),
                               [&](const TStandIn& k) { return k.Tile == *tile; });
        if (it == standIns.end()) {
            while (used.count(next) != 0)
                ++next;
            used.insert(next);
            standIns.push_back({ToQColor(next).name(), {}, *tile});
            it = standIns.end() - 1;
        }
        it->Shapes.push_back(s);
        s.Brush.SetColor(ToColor(QColor(it->Fill)));
    }
    return standIns;
}

TColor Ground(const TBitmap& t) {
    std::map<TColor, int> count;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            ++count[t.Pixel(x, y)];
    return std::max_element(count.begin(), count.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The pixel spans [from, to) of row y that the shape fills: the pixels whose middles lie
// inside it (a polygon under the even-odd rule, a box, an ellipse in its box).
std::vector<std::pair<int, int>> Spans(const TShape& s, int y, int w) {
    std::vector<std::pair<int, int>> spans;
    const double my = y + 0.5;
    auto hold = [&](double v) { return int(std::clamp(std::ceil(v - 0.5), 0.0, double(w))); };
    if (s.Kind == TShapeKind::Polygon) {
        std::vector<double> xs;
        const std::vector<TPoint>& p = s.Points;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const double yi = p[i].Y + 0.5, yj = p[j].Y + 0.5;
            if ((yi > my) != (yj > my))
                xs.push_back(p[i].X + 0.5 + (my - yi) * (double(p[j].X) - p[i].X) / (yj - yi));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            spans.emplace_back(hold(xs[k]), hold(xs[k + 1]));
        return spans;
    }
    const int left = std::min(s.A.X, s.B.X), right = std::max(s.A.X, s.B.X);
    const int top = std::min(s.A.Y, s.B.Y), bottom = std::max(s.A.Y, s.B.Y);
    if (y < top || y >= bottom) return spans;
    if (s.Kind == TShapeKind::Ellipse) {
        const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
        const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
        const double t = 1 - (my - cy) * (my - cy) / (ry * ry);
        if (t <= 0 || rx <= 0) return spans;
        const double half = rx * std::sqrt(t);
        spans.emplace_back(hold(cx - half), hold(cx + half));
        return spans;
    }
    spans.emplace_back(std::clamp(left, 0, w), std::clamp(right, 0, w));
    return spans;
}

// The tile's pixels other than its ground within the shape, as one path of pixel runs.
QString TilePath(const TShape& s, const TBitmap& tile, TColor ground, int w, int h) {
    std::map<TColor, QString> paths;
    int top = 0, bottom = h;
    if (s.Kind == TShapeKind::Polygon && !s.Points.empty()) {
        top = bottom = s.Points.front().Y;
        for (const TPoint& p : s.Points)
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y + 1);
    } else {
        top = std::min(s.A.Y, s.B.Y), bottom = std::max(s.A.Y, s.B.Y);
    }
    top = std::clamp(top, 0, h), bottom = std::clamp(bottom, 0, h);
    const int tw = tile.Width(), th = tile.Height();
    for (int y = top; y < bottom; ++y)
        for (const auto& [from, to] : Spans(s, y, w))
            for (int x = from; x < to;) {
                const TColor c = tile.Pixel(x % tw, y % th);
                int end = x + 1;
                while (end < to && tile.Pixel(end % tw, y % th) == c)
                    ++end;
                if (c != ground) paths[c] += QString("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
                x = end;
            }
    QString text;
    for (const auto& [c, d] : paths)
        text +=
            QString("<path fill=\"%1\" stroke=\"none\" d=\"%2\"/>\n").arg(ToQColor(c).name(), d);
    return text;
}

// Qt's output made plain SVG 1.1: the version said as such, the Tiny-only attribute left out,
// and each stand-in's groups painted in the tile's ground with the tile's other pixels after
// each shape of the group.
QByteArray AsSvg11(const QByteArray& svg, const std::vector<TStandIn>& standIns, int w, int h) {
    QString text = QString::fromUtf8(svg);
    text.replace(" version=\"1.2\" baseProfile=\"tiny\"", " version=\"1.1\"");
    text.remove(QRegularExpression(" vector-effect=\"[a-z-]*\""));
    for (const TStandIn& k : standIns) {
        const TColor ground = Ground(k.Tile);
        const QString from = QString("fill=\"%1\"").arg(k.Fill);
        const QString to = QString("fill=\"%1\"").arg(ToQColor(ground).name());
        std::size_t next = 0; // the next of the stand-in's shapes
        for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at)) {
            text.replace(at, from.size(), to);
            // The group's own elements, each one shape, up to its end.
            const qsizetype close = text.indexOf("</g>", at);
            if (close < 0) break;
            qsizetype element = text.indexOf('<', text.indexOf('>', at) + 1);
            qsizetype copied = text.indexOf('>', at) + 1;
            QString body;
            while (element >= 0 && element < close && next < k.Shapes.size()) {
                const qsizetype end = text.indexOf('>', element) + 1;
                body += text.mid(copied, end - copied);
                body += TilePath(k.Shapes[next++], k.Tile, ground, w, h);
                copied = end;
                element = text.indexOf('<', end);
            }
            body += text.mid(copied, close - copied);
            const qsizetype bodyStart = text.indexOf('>', at) + 1;
            text.replace(bodyStart, close - bodyStart, body);
            at = bodyStart + body.size();
        }
    }
    return text.toUtf8();
}

// The pixels given (0: none, else 0xFF000000 | colour), row by row, as one path of runs for
// each colour, over everything else: they are the pixels the picture ends with there. Each
// run is a box one pixel high, its outline left open (a fill closes it) and begun from where
// the last one's ended, its bottom-left corner ("m7-1h3v1h-3"): a third fewer bytes than
// from the picture's corner. A move after a closed outline is taken from different points by
// different renderers (ImageMagick's own), and strokes through the rows' middles, shorter
// still, it leaves out.
std::string PixelRuns(const std::vector<std::uint32_t>& pixels, int w) {
    struct TPath {
        std::string D;
        std::int64_t X = 0, Y = 0; // where the last run ended: its bottom-left corner
    };
    std::map<std::uint32_t, TPath> paths;
    const std::size_t width = std::size_t(w);
    for (std::size_t y = 0; width > 0 && y < pixels.size() / width; ++y) {
        const std::uint32_t* row = pixels.data() + y * width;
        for (std::size_t x = 0; x < width;) {
            const std::uint32_t c = row[x];
            std::size_t end = x + 1;
            while (end < width && row[end] == c)
                ++end;
            if (c != 0) {
                TPath& p = paths[c];
                const std::string n = std::to_string(end - x);
                const std::int64_t dy = std::int64_t(y) - p.Y;
                p.D += (p.D.empty() ? 'M' : 'm') + std::to_string(std::int64_t(x) - p.X) +
                       (dy < 0 ? "" : " ") + std::to_string(dy) + 'h' + n + "v1h-" + n;
                p.X = std::int64_t(x), p.Y = std::int64_t(y) + 1;
            }
            x = end;
        }
    }
    std::string text;
    for (const auto& [c, p] : paths)
        text += "<path fill=\"" + ToQColor(c & 0xFFFFFFu).name().toStdString() +
                "\" stroke=\"none\" d=\"" + p.D + "\"/>\n";
    return text;
}

} // namespace

std::optional<TPictureFormat> PictureFormatOf(std::string_view path) {
    if (EndsWith(path, ".png")) return TPictureFormat::Png;
    if (EndsWith(path, ".svg")) return TPictureFormat::Svg;
    if (EndsWith(path, ".pdf")) return TPictureFormat::Pdf;
    return std::nullopt;
}

std::string SvgBytes(const TShapeList& list, const std::string& title) {
    if (list.Width <= 0 || list.Height <= 0) return {};
    EnsureGuiRuntime();
    // The stand-ins' shapes follow the painted ones one for one.
    std::vector<std::uint32_t> scattered;
    TShapeList plain = ShapesShown(list, &scattered);
    const std::vector<TStandIn> standIns = PutStandIns(plain);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(list.Width, list.Height));
        svg.setViewBox(QRect(0, 0, list.Width, list.Height));
        svg.setResolution(96);
        svg.setTitle(QString::fromStdString(title));
        // Dashes as lines of their own: ImageMagick's renderer draws dashed strokes solid.
        if (!Paint(svg, plain, true)) return {};
    }
    std::string svg = AsSvg11(bytes, standIns, list.Width, list.Height).toStdString();
    if (!scattered.empty()) {
        const std::size_t end = svg.rfind("</svg>");
        if (end == std::string::npos) return {};
        svg.insert(end, PixelRuns(scattered, list.Width));
    }
    return svg;
}

std::string PdfBytes(const TShapeList& list, const std::string& title) {
    if (list.Width <= 0 || list.Height <= 0) return {};
    EnsureGuiRuntime();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // The page is the picture, a point a pixel: a PDF page's size is whole points, so any
        // picture fits its page exactly. A reader scales it as it likes.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(list.Width, list.Height), QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromStdString(title));
        pdf.setCreator("Tesselo");
        if (!Paint(pdf, ShapesShown(list))) return {};
    }
    return bytes.toStdString();
}

} // namespace tesselo
