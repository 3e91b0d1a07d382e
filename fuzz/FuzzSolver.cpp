// The whole drawing and sweep without a window: any condition list, target, step and picture
// size from 1 x 1 to 4000 x 4000. No crash; every region vertex inside the picture; the sweep
// ends within its bound.
//
// The bound. After m ticks the tested line runs from (OX + StepX (m + 1), H - OY) to
// (OX, H - OY - StepY (m - 1)). Once both ends are more than twice the picture's size beyond
// the origin, every vertex lies more than two pixels inside the line, so no edge can meet it
// within the one pixel of slack and the tick ends the sweep (or the sweep has ended before, or
// the "passed every vertex" rule ends it). So a sweep ends within
//     T = ceil(2 (W + 4) / StepX) + ceil(2 (H + 4) / StepY) + 4
// ticks. T is checked whenever it is small enough to run here (20,000 ticks); larger bounds
// (a target like x1 + 1000000 x2 at a step of 0.01) are run for that many ticks and not further.
#include "ConditionStore.h"
#include "FuzzInput.h"
#include "HeadlessHost.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace tesselo;

namespace {

using fuzz::Take;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THeadlessHost host;
    TLineList lines;
    const int w = 1 + Take<std::uint16_t>(data, size) % 4000;
    const int h = 1 + Take<std::uint16_t>(data, size) % 4000;
    host.Goal.C1 = int(Take<std::uint32_t>(data, size) % 2000001) - 1000000;
    host.Goal.C2 = int(Take<std::uint32_t>(data, size) % 2000001) - 1000000;
    host.Goal.Minimize = Take<std::uint8_t>(data, size) % 2;
    if (host.Goal.C1 == 0 && host.Goal.C2 == 0) host.Goal.C2 = 1;
    const int position = 1 + Take<std::uint8_t>(data, size) % 200;
    host.Detail = Take<std::uint8_t>(data, size) % 2;
    // Large pictures cost their area on every tick: keep the runs brisk.
    if (std::int64_t{w} * h > 1'000'000 && size % 16 != 0) return 0;

    TConditionStore store(lines);
    std::vector<TCondition> conds;
    while (size >= 13 && conds.size() < 64) {
        TCondition c;
        c.X1 = Take<std::int32_t>(data, size);
        c.X2 = Take<std::int32_t>(data, size);
        c.Rhs = Take<std::int32_t>(data, size);
        c.Rel = Take<std::uint8_t>(data, size);
        conds.push_back(c);
    }
    store.AddCommitted(conds);
    if (store.CondCount() == 0) return 0;

    TGraphicalMethod solver(host);
    solver.SetDrawEveryTick(false);
    solver.SetPictureSize(w, h);
    solver.SetStep(position);
    solver.SolveDrawAndSweep(host.Inputs(store.Conds));
    // The region is clipped to the picture with two pixels to spare.
    for (const TPoint& v : solver.Region())
        if (v.X < -2 || v.Y < -2 || v.X > w + 1 || v.Y > h + 1) std::abort();
    if (host.Detail && host.Pauses != store.CondCount() && std::min(w, h) > 20) std::abort();

    // The classic sweep's ends cross twice the picture (plus the slack of the edge tests)
    // in this many ticks; the level sweep crosses it at right angles, Step pixels a tick.
    const auto sweep = solver.Sweep();
    const double bound = std::ceil(2.0 * (w + 4) / sweep.StepX) +
                         std::ceil(2.0 * (h + 4) / sweep.StepY) +
                         std::ceil((w + h + 4) / sweep.Step) + 4;
    const double budget = std::min(bound, 20000.0);
    const std::int64_t ticks = RunSweep(solver, host, std::int64_t(budget));
    if (host.Ticking && ticks >= bound) std::abort(); // the sweep outran its bound
    if (!host.Ticking && solver.FrameDrawn() && solver.Exact().Kind != TRegionKind::Empty &&
        host.Report.empty())
        std::abort();
    return 0;
}
