#pragma once
// The picture of the drawing page as a widget of its own: it paints the picture the solver
// drew, a point marked on it and, while a new picture is being made, what is being done; it
// says when the layout gives it another size. Whatever the mouse, the wheel or the keys do to
// the picture belongs here.
#include "Bitmap.h"
#include "Frame.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace tesselo {

class TPictureView : public QWidget {
  public:
    explicit TPictureView(QWidget* parent);

    // The picture shown, painted as it stands at every paint (the solver's own; it outlives the
    // view); nullptr: none.
    void SetPicture(const TBitmap* picture);
    // The frame the picture was drawn in (problem units to the picture's pixels), or none when
    // the last drawing found no room for one and left the picture white.
    void SetFrame(const std::optional<TFrame>& frame) { frame_ = frame; }
    const std::optional<TFrame>& Frame() const { return frame_; }
    // Device pixels of the picture per window pixel: the picture is drawn at the screen's own
    // resolution, so that a high-DPI screen or a projector shows sharp text.
    void SetPixelRatio(qreal ratio) { ratio_ = ratio; }
    qreal PixelRatio() const { return ratio_; }
    // What is being done while a new picture is made (the old one faded under it); empty: the
    // picture alone.
    void SetBusy(const QString& text);
    const QString& Busy() const { return busy_; }
    // A point marked on the picture, in its own pixels (a claimed answer being checked).
    void SetMark(const std::optional<QPointF>& mark);
    const std::optional<QPointF>& Mark() const { return mark_; }

    // The layout gave the picture another size: the window draws it again at that size.
    std::function<void()> OnResized;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const TBitmap* picture_ = nullptr;
    std::optional<TFrame> frame_;
    qreal ratio_ = 1;
    QString busy_;
    std::optional<QPointF> mark_;
};

} // namespace tesselo
