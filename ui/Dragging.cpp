#include "Dragging.h"
#include <QMouseEvent>
#include <QWidget>

namespace tesselo {

TWindowDrag::TWindowDrag(QWidget* window) : QObject(window), window_(window) {}

void TWindowDrag::Watch(QWidget* control) {
    Watch(control, control);
}

void TWindowDrag::Watch(QWidget* control, QWidget* reporter) {
    reporter->setMouseTracking(true); // moves without a button reach the handler too
    reporter->installEventFilter(this);
    reporters_.emplace_back(reporter, control);
}

void TWindowDrag::FormMouseMove(bool leftButton, int x, int y) {
    if (leftButton) {
        if (!Dragging) {
            Dragging = true;
            DragX = x;
            DragY = y;
        }
        window_->move(window_->x() + x - DragX, window_->y() + y - DragY);
    } else if (Dragging) {
        Dragging = false;
    }
}

bool TWindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return false;
    for (const auto& [reporter, control] : reporters_) {
        if (reporter != watched) continue;
        const auto* e = static_cast<QMouseEvent*>(event);
        // A move that a control leaves to its parent reaches the parent as a copy at the same
        // screen position: only the control under the pointer reports it. Any repeat at the
        // same position with the same buttons could only move the window by nothing.
        const int buttons = int(e->buttons());
        if (e->globalPosition() == lastGlobal_ && buttons == lastButtons_) break;
        lastGlobal_ = e->globalPosition();
        lastButtons_ = buttons;
        const QPoint p = reporter->mapTo(control->window(), e->position().toPoint()) -
                         control->mapTo(control->window(), QPoint(0, 0));
        FormMouseMove(e->buttons().testFlag(Qt::LeftButton), p.x(), p.y());
        break;
    }
    return false; // the control handles the move as usual
}

} // namespace tesselo
