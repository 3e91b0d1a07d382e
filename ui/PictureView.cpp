#include "PictureView.h"
#include "BitmapImage.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tesselo {

TPictureView::TPictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
    // The pointer's place is read without a press; the keys zoom and move the picture once it
    // has the keyboard (a click; the window puts it in its Tab chain).
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void TPictureView::SetFrame(const std::optional<TFrame>& frame) {
    frame_ = frame;
    current_ = frame;
    // The whole problem's scale, from which the zoom is held within its bounds.
    if (frame && !frame->View) fitScale_ = frame->PixelDistance(1);
}

TPixelPoint TPictureView::PixelOf(QPointF p) const {
    return {p.x() * ratio_, p.y() * ratio_};
}

void TPictureView::AskFrame(const TFrame& frame) {
    current_ = frame;
    if (OnView) OnView(ViewOf(frame));
}

void TPictureView::ZoomAbout(TPixelPoint at, double factor) {
    if (!current_ || !(factor > 0)) return;
    const double scale = current_->PixelDistance(1);
    const double fit = fitScale_ > 0 ? fitScale_ : scale;
    // Held within the bounds: the factor that reaches the bound, and no step past it.
    const double wanted = std::clamp(scale * factor, fit * MinZoom, fit * MaxZoom);
    if (!(scale > 0) || wanted == scale) return;
    AskFrame(ZoomedAbout(*current_, at, wanted / scale));
}

void TPictureView::Pan(double dx, double dy) {
    if (current_) AskFrame(Panned(*current_, dx, dy));
}

void TPictureView::Fit() {
    if (OnView) OnView(std::nullopt);
}

void TPictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !current_) {
        QWidget::mousePressEvent(event);
        return;
    }
    gesture_ = TGesture::Pressed;
    pressAt_ = PixelOf(event->position());
    pressFrame_ = current_;
    grabbed_.reset();
    if (PointAtPixel) {
        const TPointed at = PointAtPixel(pressAt_);
        if (!at.Vertex && at.Condition) grabbed_ = at.Condition;
    }
    event->accept();
}

void TPictureView::mouseMoveEvent(QMouseEvent* event) {
    const TPixelPoint at = PixelOf(event->position());
    if (gesture_ == TGesture::None) {
        if (!PointAtPixel) return;
        const TPointed pointed = PointAtPixel(at);
        // A vertex is read and clicked, a line also dragged.
        setCursor(pointed.Vertex      ? Qt::PointingHandCursor
                  : pointed.Condition ? Qt::OpenHandCursor
                                      : Qt::ArrowCursor);
        if (OnHover) OnHover(pointed);
        return;
    }
    // A press becomes a drag once the pointer has moved a few pixels of the window.
    if (gesture_ == TGesture::Pressed) {
        const double moved = std::hypot(at.X - pressAt_.X, at.Y - pressAt_.Y) / ratio_;
        if (moved < QApplication::startDragDistance()) return;
        gesture_ = grabbed_ ? TGesture::DraggingLine : TGesture::Panning;
        setCursor(Qt::ClosedHandCursor);
    }
    if (gesture_ == TGesture::DraggingLine) {
        if (OnLineDrag) OnLineDrag(*grabbed_, pressAt_, at, false);
    } else if (pressFrame_) {
        // From the frame at the press, by the whole way the pointer went: no drift of rounding.
        AskFrame(Panned(*pressFrame_, at.X - pressAt_.X, at.Y - pressAt_.Y));
    }
}

void TPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || gesture_ == TGesture::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const TGesture gesture = std::exchange(gesture_, TGesture::None);
    const TPixelPoint at = PixelOf(event->position());
    unsetCursor();
    if (gesture == TGesture::DraggingLine) {
        if (OnLineDrag) OnLineDrag(*grabbed_, pressAt_, at, true);
        // The readout of the line as it now stands.
        if (PointAtPixel && OnHover) OnHover(PointAtPixel(at));
    } else if (gesture == TGesture::Pressed && OnClick && PointAtPixel) {
        OnClick(PointAtPixel(pressAt_));
    }
    grabbed_.reset();
    event->accept();
}

void TPictureView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (gesture_ == TGesture::None && OnLeave) OnLeave();
}

void TPictureView::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel (120 eighths of a degree) is one step; a touchpad's smaller deltas
    // are parts of one.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    ZoomAbout(PixelOf(event->position()), std::pow(ZoomStep, notches));
    event->accept();
}

void TPictureView::keyPressEvent(QKeyEvent* event) {
    const TPixelPoint middle{width() * ratio_ / 2, height() * ratio_ / 2};
    // The arrows move the picture an eighth of its size, as a drag would the other way: the
    // right arrow shows what lies to the right.
    const double stepX = width() * ratio_ / 8, stepY = height() * ratio_ / 8;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomAbout(middle, ZoomStep);
        break;
    case Qt::Key_Minus:
        ZoomAbout(middle, 1 / ZoomStep);
        break;
    case Qt::Key_Home:
        Fit();
        break;
    case Qt::Key_Left:
        Pan(stepX, 0);
        break;
    case Qt::Key_Right:
        Pan(-stepX, 0);
        break;
    case Qt::Key_Up:
        Pan(0, stepY);
        break;
    case Qt::Key_Down:
        Pan(0, -stepY);
        break;
    case Qt::Key_PageUp:
        if (OnStep) OnStep(1);
        break;
    case Qt::Key_PageDown:
        if (OnStep) OnStep(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TPictureView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TPictureView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
    // With the keyboard: a dotted frame round the picture, as the style draws a focus.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (busy_.isEmpty()) return;
    painter.fillRect(rect(), QColor(255, 255, 255, 200));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, busy_);
}

} // namespace tesselo
