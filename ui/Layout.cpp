/*
 * Works out window positions in plain integers, with no widget and no state kept. PlaceBeside
 * first tries the four exact spots around the main window; if none is free, it pushes those and
 * the screen's corners inside the area and compares what they cover. Right and bottom edges are
 * exclusive, so frames that only touch do not overlap.
 */
#include "Layout.h"
#include <algorithm>
#include <utility>

namespace tesselo {

// Two frames meeting at column 100 give w = 0 and so no area; a gap gives a negative w. The
// product is 64-bit, as two int sides can exceed int.
long long TRect::Overlap(const TRect& r) const {
    const long long w = std::min<long long>(Right(), r.Right()) - std::max(Left, r.Left);
    const long long h = std::min<long long>(Bottom(), r.Bottom()) - std::max(Top, r.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

namespace {

// The corner that puts (w, h) inside the area, moving it as little as possible; the area's
// top-left corner when the box is larger than the area.
TCorner Inside(TCorner at, int w, int h, const TRect& area) {
    // max is outermost so that the left edge wins: with an area from 0 to 800 and w = 1000, min
    // gives at most -200 and max brings it back to 0.
    at.Left = std::max(area.Left, std::min(at.Left, area.Right() - w));
    at.Top = std::max(area.Top, std::min(at.Top, area.Bottom() - h));
    return at;
}

} // namespace

TCorner PlaceBeside(const TRect& main, int w, int h, const TRect& screen,
                    const std::vector<TRect>& avoid) {
    const TCorner sides[] = {{main.Right(), main.Top},
                             {main.Left - w, main.Top},
                             {main.Left, main.Bottom()},
                             {main.Left, main.Top - h}};
    auto covers = [&](const TCorner& c) {
        const TRect r{c.Left, c.Top, w, h};
        long long others = 0;
        for (const TRect& a : avoid)
            others += a.Overlap(r);
        // Pairs compare by the first value, then the second: {0, 900} beats {1, 0}, so the main
        // window counts before the others.
        return std::pair{main.Overlap(r), others};
    };
    for (const TCorner& c : sides)
        if (screen.Contains({c.Left, c.Top, w, h}) && covers(c) == std::pair{0LL, 0LL}) return c;
    std::vector<TCorner> spots;
    for (const TCorner& c : sides)
        spots.push_back(Inside(c, w, h, screen));
    for (const TCorner& c :
         {TCorner{screen.Left, screen.Top}, TCorner{screen.Right() - w, screen.Top},
          TCorner{screen.Left, screen.Bottom() - h},
          TCorner{screen.Right() - w, screen.Bottom() - h}})
        spots.push_back(Inside(c, w, h, screen));
    TCorner best = spots.front();
    // The strict < keeps the earlier spot on a tie, so sides go before corners.
    for (const TCorner& c : spots)
        if (covers(c) < covers(best)) best = c;
    return best;
}

TCorner CentredOn(int left, int top, int mainW, int mainH, int w, int h) {
    return {left + mainW / 2 - w / 2, top + mainH / 2 - h / 2};
}

} // namespace tesselo
