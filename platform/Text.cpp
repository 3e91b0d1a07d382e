// Text output on a bitmap: glyphs come from Qt, painted straight onto the bitmap's pixels.
#include "BitmapImage.h"
#include "Canvas.h"
#include "GuiRuntime.h"
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <optional>
#include <string>
#include <unordered_map>

namespace tesselo {

namespace {

QFont ToQFont(const TFont& f) {
    EnsureGuiRuntime();
    QFont font(QString::fromStdString(f.Face));
    font.setPixelSize(std::max(f.PixelHeight, 1));
    font.setBold(f.Bold);
    font.setStyleStrategy(f.Smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

// The metrics of the font last measured: labels are measured many times in one font, and
// building a font and its metrics costs microseconds each time. The font itself is kept with
// them for painting: a picture writes hundreds of labels. Each thread keeps its own, since a
// long drawing is made off the window's thread while the window's own picture may be drawing
// text too (a sweep's label). The GUI thread's go when the application does, before Qt's fonts
// are torn down; another thread's when it ends.
struct TFontCache {
    std::optional<QFontMetrics> Metrics;
    std::optional<QFont> QtFont;
    TFont Font;
};
thread_local TFontCache last;

const QFontMetrics& MetricsOf(const TFont& f) {
    if (!last.Metrics || last.Font.Face != f.Face || last.Font.PixelHeight != f.PixelHeight ||
        last.Font.Bold != f.Bold || last.Font.Smooth != f.Smooth) {
        const bool first = !last.Metrics;
        last.QtFont.emplace(ToQFont(f)); // makes sure the application exists
        last.Metrics.emplace(*last.QtFont);
        if (first && QThread::currentThread() == QCoreApplication::instance()->thread())
            qAddPostRoutine([] {
                last.Metrics.reset();
                last.QtFont.reset();
            });
        last.Font = f;
    }
    return *last.Metrics;
}

} // namespace

// The widths measured, by font and text: a what-if update measures the same thousand vertex
// numbers again, and shaping each took a tenth of its time. Kept per thread, as the fonts are,
// and emptied when it grows past a picture's worth of labels.
thread_local std::unordered_map<std::string, int> widths;

int TCanvas::TextWidth(std::string_view text) const {
    const QFontMetrics& m = MetricsOf(Font);
    std::string key = Font.Face;
    key += '\0';
    key += std::to_string(Font.PixelHeight);
    key += Font.Bold ? 'b' : 'n';
    key += Font.Smooth ? 's' : 'n';
    key += text;
    if (const auto it = widths.find(key); it != widths.end()) return it->second;
    const int w = m.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    if (widths.size() >= 16384) widths.clear();
    widths.emplace(std::move(key), w);
    return w;
}

int TCanvas::TextHeight(std::string_view) const {
    return MetricsOf(Font).height();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    const TTextAt one{x, y, text};
    TextOut(std::span<const TTextAt>(&one, 1));
}

// One painter for all the texts: the plain picture of 100,000 vertices writes as many numbers
// in a row, and a painter and a measure for each took half of its time.
void TCanvas::TextOut(std::span<const TTextAt> texts) {
    if (texts.empty()) return;
    const QFontMetrics& m = MetricsOf(Font);
    const QFont& font = *last.QtFont;
    const int h = m.height();
    std::optional<QImage> image;
    std::optional<QPainter> painter;
    for (const TTextAt& t : texts) {
        const int x = t.X, y = t.Y;
        const QString s = QString::fromUtf8(t.Text.data(), qsizetype(t.Text.size()));
        const int w = t.Width >= 0 ? t.Width : m.horizontalAdvance(s);
        if (Recorder != nullptr) {
            TShape shape = Shape(TShapeKind::Text, {x, y});
            shape.Font = Font;
            shape.Text = t.Text;
            shape.TextWidth = w;
            shape.TextHeight = h;
            shape.Ascent = m.ascent();
            Record(std::move(shape));
        }
        // Text that would not touch the bitmap is not painted at all.
        if (bitmap_->Empty() || x >= bitmap_->Width() || y >= bitmap_->Height() ||
            std::int64_t{x} + w <= 0 || std::int64_t{y} + h <= 0)
            continue;
        if (Brush.Style() != TBrushStyle::Clear) {
            const TColor box = Brush.Color(); // a patterned brush has white as its colour
            TBrush plain;
            plain.SetColor(box);
            // Straight into the pixels, which the raster painter draws on without a copy.
            for (int yy = std::max(y, 0); yy < std::min(y + h, bitmap_->Height()); ++yy)
                plain.FillSpan(bitmap_->Row(yy), yy, std::max(x, 0),
                               std::min(x + w, bitmap_->Width()));
        }
        if (!painter) {
            image.emplace(ImageOf(*bitmap_));
            painter.emplace(&*image);
            painter->setFont(font);
            painter->setPen(QColor::fromRgb(0xFF000000u | Font.Color));
        }
        painter->drawText(x, y + m.ascent(), s);
    }
}

} // namespace tesselo
