#include "PictureView.h"
#include "BitmapImage.h"
#include <QPainter>

namespace tesselo {

TPictureView::TPictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
}

void TPictureView::SetPicture(const TBitmap* picture) {
    picture_ = picture;
    update();
}

void TPictureView::SetBusy(const QString& text) {
    busy_ = text;
    update();
}

void TPictureView::SetMark(const std::optional<QPointF>& mark) {
    mark_ = mark;
    update();
}

void TPictureView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResized) OnResized();
}

void TPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_ && !picture_->Empty()) {
        QImage image = ImageOf(*picture_);
        image.setDevicePixelRatio(ratio_);
        painter.drawImage(0, 0, image);
    }
    if (mark_) {
        // A ring with a cross, in a colour and shape no line of the picture has.
        const QPointF at = *mark_ / ratio_;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(230, 120, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 7, 7);
        painter.drawLine(at - QPointF(10, 0), at + QPointF(10, 0));
        painter.drawLine(at - QPointF(0, 10), at + QPointF(0, 10));
    }
    if (busy_.isEmpty()) return;
    painter.fillRect(rect(), QColor(255, 255, 255, 200));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, busy_);
}

} // namespace tesselo
