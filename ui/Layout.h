#pragma once
#include <vector>

namespace tesselo {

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

// A box of outer size (w, h) beside the main window, never over it: to its right, left, below
// or above (in that order), the first spot inside the screen's available area that covers
// none of the other windows in avoid. When no such spot exists, the spot inside the area (at
// one of those sides or in a corner) that covers the least of the main window, then of the
// others.
TCorner PlaceBeside(const TRect& main, int w, int h, const TRect& screen,
                    const std::vector<TRect>& avoid);

} // namespace tesselo
