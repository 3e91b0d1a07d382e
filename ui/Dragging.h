#pragma once
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <vector>

class QWidget;

namespace tesselo {

// Moves a window by the travel of the pointer while the left button is held over any of the
// controls it watches. The anchor (DragX, DragY) is taken on the first move with the button
// after a move without it, in the client coordinates of the control that reported the move.
class TWindowDrag : public QObject {
  public:
    explicit TWindowDrag(QWidget* window);

    // Watches a control; moves over `reporter` (a child, such as a spin box's text field or a
    // page of a page book) count as the control's own, in its coordinates.
    void Watch(QWidget* control);
    void Watch(QWidget* control, QWidget* reporter);

    // The handler itself, as a mouse-move event gives it.
    void FormMouseMove(bool leftButton, int x, int y);

    bool Dragging = false;
    int DragX = 0;
    int DragY = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::vector<std::pair<QWidget*, QWidget*>> reporters_; // reporter, control
    // The screen position and buttons of the move last handled.
    QPointF lastGlobal_{-1e9, -1e9};
    int lastButtons_ = -1;
};

} // namespace tesselo
