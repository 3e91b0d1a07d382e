#include "Layout.h"
#include <algorithm>
#include <utility>

namespace tesselo {

TLayout ComputeLayout(int w, int nw, int nh, int bottomPanelWidth, const TDesignSizes& d) {
    TLayout l{};
    l.NextButtonLeft = w - 100;
    l.ListGroupWidth = w - 35;
    l.ListGroupHeight = nh - d.TargetGroupHeight - 25;
    l.OperationsGroupLeft = nw - d.OperationsGroupWidth - 35;
    l.OperationsGroupHeight = l.ListGroupHeight - 25;
    l.TargetGroupTop = nh - d.TargetGroupHeight - 10;
    l.TargetGroupWidth = w - 35;
    l.ListBoxWidth = l.OperationsGroupLeft - 20;
    l.ListBoxHeight = l.ListGroupHeight - 30;
    l.RepaintButtonLeft = nw - d.RepaintButtonWidth - 10;
    l.PauseButtonLeft = nw - d.PauseButtonWidth - 10;
    l.StepLabelLeft = nw - d.PauseButtonWidth - 10;
    l.StepSliderLeft = nw - d.PauseButtonWidth - 10;
    l.DetailLeft = bottomPanelWidth / 2 - d.DetailWidth / 2;
    return l;
}

long long TRect::Overlap(const TRect& r) const {
    const long long w = std::min<long long>(Right(), r.Right()) - std::max(Left, r.Left);
    const long long h = std::min<long long>(Bottom(), r.Bottom()) - std::max(Top, r.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

namespace {

// The corner that puts (w, h) inside the area, moving it as little as possible; the area's
// top-left corner when the box is larger than the area.
TCorner Inside(TCorner at, int w, int h, const TRect& area) {
    at.Left = std::max(area.Left, std::min(at.Left, area.Right() - w));
    at.Top = std::max(area.Top, std::min(at.Top, area.Bottom() - h));
    return at;
}

} // namespace

TCorner PlaceReport(const TRect& main, int w, int h, const TRect& screen, const TRect& picture) {
    for (const int left : {main.Right(), main.Left - w}) {
        const TCorner beside = Inside({left, main.Top}, w, h, screen);
        if (beside.Left == left && screen.Contains({beside.Left, beside.Top, w, h})) return beside;
    }
    // No room beside: over the picture's right edge, or at the screen's edge left of the main
    // window when that hides less of it (a small window in the middle of a small screen keeps
    // nearly all of its picture in view). Never over the controls right of the picture.
    const TCorner over = Inside({picture.Right() - w, picture.Top}, w, h, screen);
    const TCorner edge = Inside({main.Left - w, main.Top}, w, h, screen);
    if (edge.Left + w <= picture.Right() &&
        main.Overlap({edge.Left, edge.Top, w, h}) < main.Overlap({over.Left, over.Top, w, h}))
        return edge;
    return over;
}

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
    for (const TCorner& c : spots)
        if (covers(c) < covers(best)) best = c;
    return best;
}

TCorner CentredOn(int left, int top, int mainW, int mainH, int w, int h) {
    return {left + mainW / 2 - w / 2, top + mainH / 2 - h / 2};
}

} // namespace tesselo
