#pragma once
#include <vector>

namespace tesselo {

// Where the main window's controls go for an outer window width W and a page book of NW x NH,
// the halving truncating toward zero. Widths and heights the rules read but never set keep
// their design values (given as defaults).
struct TLayout {
    int NextButtonLeft, ListGroupWidth, ListGroupHeight, OperationsGroupLeft, OperationsGroupHeight;
    int TargetGroupTop, TargetGroupWidth, ListBoxWidth, ListBoxHeight;
    int RepaintButtonLeft, PauseButtonLeft, StepLabelLeft, StepSliderLeft, DetailLeft;
};

struct TDesignSizes {
    int TargetGroupHeight = 41;
    int OperationsGroupWidth = 105;
    int RepaintButtonWidth = 81;
    int PauseButtonWidth = 81;
    int DetailWidth = 57;
};

TLayout ComputeLayout(int w, int nw, int nh, int bottomPanelWidth, const TDesignSizes& d = {});

// The top-left corner that centres a window of outer size (w, h) on an outer frame at
// (left, top) of size (mainW, mainH), halves truncated.
struct TCorner {
    int Left, Top;
};
TCorner CentredOn(int left, int top, int mainW, int mainH, int w, int h);

// A rectangle on the desktop: outer frames of windows, the available area of a screen.
struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; } // one past the last column
    int Bottom() const { return Top + Height; }
    bool Contains(const TRect& r) const {
        return r.Left >= Left && r.Top >= Top && r.Right() <= Right() && r.Bottom() <= Bottom();
    }
    // The area both share, 0 when they do not meet.
    long long Overlap(const TRect& r) const;
};

// The report window of outer size (w, h): beside the main window's frame, right or else left,
// as near its top as the screen's available area allows, when the area has room there;
// otherwise over the picture (its rectangle on the desktop) at its right edge, where the
// region seldom reaches and the picture's controls stay clear, or at the area's left edge when
// that covers less of the main window; held inside the area.
TCorner PlaceReport(const TRect& main, int w, int h, const TRect& screen, const TRect& picture);

// A box of outer size (w, h) beside the main window, never over it: to its right, left, below
// or above (in that order), the first spot inside the screen's available area that covers
// none of the other windows in avoid. When no such spot exists, the spot inside the area (at
// one of those sides or in a corner) that covers the least of the main window, then of the
// others.
TCorner PlaceBeside(const TRect& main, int w, int h, const TRect& screen,
                    const std::vector<TRect>& avoid);

} // namespace tesselo
