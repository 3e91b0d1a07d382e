#pragma once
// Window rectangles for the placement rules of Layout.h.
#include "Layout.h"
#include <QRect>
#include <QWidget>

namespace tesselo {

inline TRect RectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The outer size of a window that may not have been shown yet, when the window system has not
// told its frame: the frame of the window beside it is taken as the likely one.
inline QSize OuterSize(const QWidget* w, const QWidget* framed) {
    if (w->frameGeometry().size() != w->size()) return w->frameGeometry().size();
    return w->size() + framed->frameGeometry().size() - framed->size();
}

} // namespace tesselo
