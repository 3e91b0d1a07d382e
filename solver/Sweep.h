#pragma once
// The sweep of the target function's line over the region, in pixels: where the line stands
// after each tick, where it last met the region, and when it stops. It draws nothing (the
// renderer shows it) and decides nothing about the optimum (the solve step has).
#include "Frame.h"
#include "Picture.h"
#include "Solve.h"
#include <climits>
#include <cstdint>
#include <vector>

namespace tesselo {

// The most ticks the slower end of the level line may need to cross the picture.
constexpr double MaxSweepTicks = 10000;

// Where the sweep stands: the step in pixels a tick and how far each end of the classic line
// moves, the classic line's ends, whether it has yet to meet the region, and where it last
// met it.
struct TSweepState {
    double Step, StepX, StepY, LineX, LineY;
    bool Approaching;
    TPoint Touch;
};

// The direction in which the target improves, in pixels (x to the right, y downward), unit
// length.
TPixelPoint Improving(const TTarget& target);

// Where a sweep stands: everything of it that its ticks change.
struct TSweepPosition {
    double step_ = 1.0;
    double stepX_ = 0, stepY_ = 0;
    double lineX_ = 0, lineY_ = 0;
    bool approaching_ = true;
    std::int32_t touchX_ = 0, touchY_ = 0;
    TPoint drawn_;
    std::vector<TPoint> marks_;
    // The level sweep: Level pixels from the worst corner along the direction of improvement.
    double level_ = 0, levelEnd_ = 0;
    TPixelPoint levelDir_, levelCorner_;
};

class TSweep : private TSweepPosition {
  public:
    // The sweep runs over the frame and region as drawn and the solution and target as solved,
    // read as they stand at each call: a new drawing changes them under it.
    TSweep(const TFrame& frame, const TPoly& region, const TSolution& solution,
           const TTarget& target)
        : frame_(frame), region_(region), solution_(solution), target_(target) {}
    TSweep(const TSweep&) = delete;
    TSweep& operator=(const TSweep&) = delete;

    // Max with both coefficients at least 1 and an optimum, in a frame that is not a view: the
    // line's ends run out along the axes from the origin, as the method is taught. Any other target
    // moves the line at right angles to itself from the picture's corner of worst value.
    bool Classic() const;

    // Pixels a tick; the classic line's ends share them out by the coefficients.
    void SetStep(double step);
    // Every drawing starts with a line that has yet to meet the region.
    void Approach() { approaching_ = true; }
    // The line at its start: just beyond the origin (classic) or at the worst corner.
    void Start();
    // The ticks the line needs, at the step set, from its start to the optimum (without one: to
    // cross the whole picture); after Start. What a sweep of a given duration paces its ticks
    // by, whatever the picture's size.
    double CrossingTicks() const;
    // Moves the line one step and tests it against the region; true when this tick ends the
    // sweep.
    bool Tick();

    // The classic line as this tick shows it, from (Drawn.X, the x1 axis) to (Ox, Drawn.Y):
    // where it stood before the tick moved it.
    TPoint Drawn() const { return drawn_; }
    // A point of the level line, and its direction of improvement.
    TPixelPoint LevelPoint() const;
    TPixelPoint Direction() const { return levelDir_; }
    // Where this tick met the region's edges after the first contact: the marks it leaves.
    const std::vector<TPoint>& Marks() const { return marks_; }

    void SetTouch(TPoint p) { touchX_ = p.X, touchY_ = p.Y; }
    // Stands where another sweep stands, one over an equal frame, region, solution and target
    // (a solver's drawn off the thread and taken over).
    void TakePosition(const TSweep& other) {
        static_cast<TSweepPosition&>(*this) = static_cast<const TSweepPosition&>(other);
    }
    TSweepState State() const {
        return {step_, stepX_, stepY_, lineX_, lineY_, approaching_, {touchX_, touchY_}};
    }

  private:
    void ComputeSteps();
    bool ClassicTick();
    bool LevelTick();
    bool PassedEveryVertex(std::int32_t lineX, std::int32_t lineY) const;

    const TFrame& frame_;
    const TPoly& region_;
    const TSolution& solution_;
    const TTarget& target_;
};

} // namespace tesselo
