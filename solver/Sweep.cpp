#include "Sweep.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

namespace {

double Along(TPixelPoint n, TPixelPoint p) {
    return n.X * p.X + n.Y * p.Y;
}

// The picture's corner where the target is worst, from which the level line starts, and the
// span of the target's direction across the picture.
TPixelPoint WorstCorner(TPixelPoint n, const TFrame& f, double& span) {
    const TPixelPoint corners[] = {
        {0, 0}, {double(f.W - 1), 0}, {0, double(f.H - 1)}, {double(f.W - 1), double(f.H - 1)}};
    TPixelPoint worst = corners[0];
    double lo = INFINITY, hi = -INFINITY;
    for (const TPixelPoint& c : corners) {
        const double v = Along(n, c);
        if (v < lo) lo = v, worst = c;
        hi = std::max(hi, v);
    }
    span = hi - lo;
    return worst;
}

} // namespace

TPixelPoint Improving(const TTarget& t) {
    const double g1 = t.Minimize ? -double(t.C1) : t.C1, g2 = t.Minimize ? -double(t.C2) : t.C2;
    const double len = std::hypot(g1, g2);
    return {g1 / len, -g2 / len};
}

bool TSweep::Classic() const {
    // A view's axes need not meet at the origin, where the classic line's ends start.
    return !target_.Minimize && target_.C1 >= 1 && target_.C2 >= 1 &&
           solution_.Optimum.Kind != TOptimumKind::Unbounded && !frame_.View;
}

void TSweep::SetStep(double step) {
    step_ = step;
    ComputeSteps();
}

void TSweep::ComputeSteps() {
    const double c1 = std::abs(target_.C1), c2 = std::abs(target_.C2);
    const double d = std::max(c1, c2);
    stepX_ = c2 / (d / step_);
    stepY_ = c1 / (d / step_);
    // A lopsided target would move one end a millionth of a pixel a tick, for days: both
    // steps grow alike, keeping the line's slope, until the slower end crosses the picture
    // in MaxSweepTicks.
    if (!Classic() || frame_.W <= frame_.Ox || frame_.H <= frame_.Oy) return;
    const double ticks = std::max((frame_.W - frame_.Ox) / stepX_, (frame_.H - frame_.Oy) / stepY_);
    if (ticks > MaxSweepTicks) {
        const double grow = ticks / MaxSweepTicks;
        stepX_ *= grow;
        stepY_ *= grow;
    }
}

double TSweep::CrossingTicks() const {
    const TExactOptimum& optimum = solution_.Optimum;
    const bool best = optimum.Value && !optimum.Optimal.empty();
    if (Classic() && frame_.W > frame_.Ox && frame_.H > frame_.Oy && stepX_ > 0 && stepY_ > 0) {
        if (!best)
            return std::max((frame_.W - frame_.Ox) / stepX_, (frame_.H - frame_.Oy) / stepY_);
        // The line from (lineX, the x1 axis) to (the x2 axis, lineY) passes the optimal vertex
        // (px, py from the origin) once px / (k stepX) + py / (k stepY) reaches 1.
        const TPixelPoint b = ToPixels(solution_.Region.Vertices[optimum.Optimal.front()], frame_);
        const double px = std::max(0.0, b.X - frame_.Ox);
        const double py = std::max(0.0, (frame_.H - frame_.Oy) - b.Y);
        return std::max(1.0, px / stepX_ + py / stepY_);
    }
    if (step_ <= 0) return 1;
    // The level sweep ends on the optimum's level (levelEnd_, set by Start).
    return std::max(1.0,
                    (best ? levelEnd_ : std::hypot(double(frame_.W), double(frame_.H))) / step_);
}

void TSweep::Start() {
    ComputeSteps();
    lineX_ = frame_.Ox + stepX_;
    lineY_ = (frame_.H - frame_.Oy) + stepY_;
    level_ = 0;
    levelDir_ = Improving(target_);
    double span = 0;
    levelCorner_ = WorstCorner(levelDir_, frame_, span);
    // A finite optimum ends the level sweep on its level; an unbounded one once the line has
    // left the picture.
    levelEnd_ = span + step_;
    const TExactOptimum& optimum = solution_.Optimum;
    if (optimum.Value) {
        const TPixelPoint best =
            ToPixels(solution_.Region.Vertices[optimum.Optimal.front()], frame_);
        levelEnd_ = Along(levelDir_, best) - Along(levelDir_, levelCorner_);
    }
    // Contact points belong to one sweep.
    touchX_ = touchY_ = 0;
}

TPixelPoint TSweep::LevelPoint() const {
    return {levelCorner_.X + level_ * levelDir_.X, levelCorner_.Y + level_ * levelDir_.Y};
}

bool TSweep::Tick() {
    return Classic() ? ClassicTick() : LevelTick();
}

// True when every vertex lies strictly on the origin's side of the line from (lineX, H - Oy)
// to (Ox, lineY).
bool TSweep::PassedEveryVertex(std::int32_t lineX, std::int32_t lineY) const {
    const std::int64_t a = std::int64_t{lineX} - frame_.Ox,
                       b = std::int64_t{frame_.H} - frame_.Oy - lineY;
    if (a <= 0 || b <= 0 || region_.empty()) return false;
    for (const TPoint& v : region_) {
        const long double u = std::int64_t{v.X} - frame_.Ox,
                          w = std::int64_t{frame_.H} - frame_.Oy - v.Y;
        if (u * b + w * a >= static_cast<long double>(a) * b) return false;
    }
    return true;
}

// One tick of the classic sweep: the line's ends step out along the axes; the line is tested
// against every edge of the region, and the sweep ends on the first tick after contact whose
// line meets no edge.
bool TSweep::ClassicTick() {
    const std::int32_t h = frame_.H;
    drawn_ = {RoundToPixel(lineX_), RoundToPixel(lineY_)};
    lineX_ += stepX_;
    lineY_ -= stepY_;
    const std::int32_t testX = RoundToPixel(lineX_), testY = RoundToPixel(lineY_);

    // The edge tests only collect their marks: the picture of this tick is the background as
    // it stood before them, so the order of drawing is unchanged.
    marks_.clear();
    const std::size_t n = region_.size();
    bool contact = approaching_;
    auto test = [&](TPoint a, TPoint b, bool mark) {
        const auto cross = SegmentCross(a.X, a.Y, b.X, b.Y, testX, h - frame_.Oy, frame_.Ox, testY);
        if (!cross) return false;
        touchX_ = RoundToPixel(cross->X);
        touchY_ = RoundToPixel(cross->Y);
        if (mark) marks_.push_back({touchX_, touchY_});
        return true;
    };
    const bool wasApproaching = approaching_;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!test(region_[i], region_[i + 1], !wasApproaching)) continue;
        if (wasApproaching)
            approaching_ = false;
        else
            contact = true;
    }
    if (n > 2 && test(region_[n - 1], region_[0], true)) contact = true;

    // A sweep whose line never meets an edge (an edge parallel to it gives no crossing) ends
    // once its line has passed every vertex.
    return !contact || (approaching_ && PassedEveryVertex(testX, testY));
}

// One tick of the level sweep: the line moves Step pixels at right angles to itself.
bool TSweep::LevelTick() {
    level_ += step_;
    if (level_ < levelEnd_) return false;
    level_ = levelEnd_;
    return true;
}

} // namespace tesselo
