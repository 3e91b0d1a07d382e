#include "VectorFile.h"
#include "GuiRuntime.h"
#include "ShapePainter.h"
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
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
bool Paint(QPaintDevice& device, const TShapeList& list) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PaintShapes(painter, list, QRectF(0, 0, list.Width, list.Height));
    return painter.end();
}

// SVG from Qt's generator has no tiled fills: each patterned brush is painted in a stand-in
// colour that no shape uses, and the written file fills with an SVG pattern instead, the tile
// as rectangles of its colour runs, tiled from the picture's top-left corner as the raster
// surface tiles it. The region stays one outline with its brick fill.
struct TStandIn {
    QString Fill; // the stand-in colour as the generator writes it, "#010203"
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
            standIns.push_back({ToQColor(next).name(), *tile});
            it = standIns.end() - 1;
        }
        s.Brush.SetColor(ToColor(QColor(it->Fill)));
    }
    return standIns;
}

QString PatternText(const TStandIn& k, int id) {
    const TBitmap& t = k.Tile;
    QString text = QString("<pattern id=\"fill%1\" patternUnits=\"userSpaceOnUse\" x=\"0\" "
                           "y=\"0\" width=\"%2\" height=\"%3\">\n")
                       .arg(id)
                       .arg(t.Width())
                       .arg(t.Height());
    // The commonest colour as the ground, then each row's runs of the others.
    std::map<TColor, int> count;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            ++count[t.Pixel(x, y)];
    const TColor ground =
        std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    auto rect = [&](int x, int y, int w, int h, TColor c) {
        text += QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                    .arg(x)
                    .arg(y)
                    .arg(w)
                    .arg(h)
                    .arg(ToQColor(c).name());
    };
    rect(0, 0, t.Width(), t.Height(), ground);
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width();) {
            int end = x + 1;
            while (end < t.Width() && t.Pixel(end, y) == t.Pixel(x, y))
                ++end;
            if (t.Pixel(x, y) != ground) rect(x, y, end - x, 1, t.Pixel(x, y));
            x = end;
        }
    return text + "</pattern>\n";
}

QByteArray WithPatterns(const QByteArray& svg, const std::vector<TStandIn>& standIns) {
    if (standIns.empty()) return svg;
    QString text = QString::fromUtf8(svg);
    QString defs;
    for (std::size_t i = 0; i < standIns.size(); ++i) {
        defs += PatternText(standIns[i], int(i + 1));
        text.replace(QString("fill=\"%1\"").arg(standIns[i].Fill),
                     QString("fill=\"url(#fill%1)\"").arg(i + 1));
    }
    text.replace("</defs>", defs + "</defs>");
    return text.toUtf8();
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
    TShapeList plain = list;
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
        if (!Paint(svg, plain)) return {};
    }
    return WithPatterns(bytes, standIns).toStdString();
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
        if (!Paint(pdf, list)) return {};
    }
    return bytes.toStdString();
}

} // namespace tesselo
