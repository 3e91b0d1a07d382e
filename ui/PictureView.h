#pragma once
// The picture of the drawing page as a widget of its own: it paints the picture the solver
// drew, a point marked on it and, while a new picture is being made, what is being done; it
// says when the layout gives it another size. Whatever the mouse, the wheel or the keys do to
// the picture belongs here.
#include "Bitmap.h"
#include "Frame.h"
#include "Pointing.h"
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
    const TBitmap* Shown() const { return picture_; }
    // The frame the picture was drawn in (problem units to the picture's pixels), or none when
    // the last drawing found no room for one and left the picture white.
    void SetFrame(const std::optional<TFrame>& frame);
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

    // The pointer. Every place is in the picture's own pixels (the window's times the ratio).
    // What lies under a pixel: the window knows the problem drawn.
    std::function<TPointed(TPixelPoint at)> PointAtPixel;
    // The pointer moved over the picture (not dragging), or left it.
    std::function<void(const TPointed& at)> OnHover;
    std::function<void()> OnLeave;
    // A click (a press and a release without a drag) on a vertex, a line or the background.
    std::function<void(const TPointed& at)> OnClick;
    // A condition's line dragged from `from` to `to`; final when it is let go.
    std::function<void(std::size_t condition, TPixelPoint from, TPixelPoint to, bool final)>
        OnLineDrag;
    // The view asked for: zoomed (the wheel, + and -), moved (dragging the background, the
    // arrows), or none, the whole problem (Home, View > Fit).
    std::function<void(const std::optional<TViewWindow>& view)> OnView;
    // PageUp / PageDown with a condition picked: its line a step further (+1) or back (-1).
    std::function<void(int steps)> OnStep;

    // The wheel's and the keys' zoom about a pixel of the picture (above 1: closer), held
    // between MinZoom and MaxZoom of the whole problem's scale; and a move by a pixel distance.
    void ZoomAbout(TPixelPoint at, double factor);
    void Pan(double dx, double dy);
    void Fit();
    // How much the wheel zooms a notch, and a key.
    static constexpr double ZoomStep = 1.25;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    const TBitmap* picture_ = nullptr;
    std::optional<TFrame> frame_;
    // The frame last asked for or drawn, whichever came last: the next step starts there, also
    // while a large picture is still being drawn off the window's thread.
    std::optional<TFrame> current_;
    double fitScale_ = 0; // pixels per unit of the whole problem's picture
    // A press and what it turns into once the pointer moves: a pan or a line's drag.
    enum class TGesture { None, Pressed, Panning, DraggingLine };
    TGesture gesture_ = TGesture::None;
    TPixelPoint pressAt_;
    std::optional<TFrame> pressFrame_;
    std::optional<std::size_t> grabbed_;
    TPixelPoint PixelOf(QPointF widgetPoint) const;
    void AskFrame(const TFrame& frame);
    qreal ratio_ = 1;
    QString busy_;
    std::optional<QPointF> mark_;
};

} // namespace tesselo
