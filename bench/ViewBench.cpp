// A view changed as the picture's pointer changes it: one wheel step (zoomed by a quarter about
// a pixel near the optimum, in and out in turn) and one drag step (the picture moved a few
// pixels, to and fro), each from the step to the new picture drawn (TGraphicalMethod::ShowView: the
// solution kept, the picture drawn again in the view's frame), at 1920 x 1080 with the extras
// shown at first; the conditions are all sides of their region. The median of the runs, and
// the best beside it.
//   view_bench [COUNT]   COUNT conditions alone (1,000 and 100,000 unless given)
#include "BenchUtil.h"
#include "HeadlessHost.h"
#include "Picture.h"
#include "Tangents.h"
#include <cstdlib>

using namespace tesselo;
using namespace tesselo::bench;

int main(int argc, char** argv) {
    const int w = 1920, h = 1080;
    std::vector<std::size_t> counts{1000, 100000};
    if (argc > 1) counts = {std::size_t(std::strtoull(argv[1], nullptr, 10))}; // one count alone
    for (const std::size_t n : counts) {
        const std::vector<TCondition> conds = AllRound(n);
        THeadlessHost host;
        host.Extras = {};
        host.Goal = {3, 5, false, false};
        TGraphicalMethod solver(host);
        solver.SetPictureSize(w, h);
        solver.SolveAndDrawFinal(host.Inputs(conds));
        const TSolution& s = solver.Solution();
        if (!s.Optimum.Value) {
            std::printf("the benchmark's problem has no optimum\n");
            return 1;
        }
        const TPixelPoint optimum =
            ToPixels(s.Region.Vertices[s.Optimum.Optimal.front()], solver.Frame());
        // Two steps in, so that the view is a part of the problem, then the steps measured.
        for (int i = 0; i < 2; ++i)
            solver.ShowView(conds, ViewOf(ZoomedAbout(solver.Frame(), optimum, 1.25)));
        const int runs = n > 10000 ? 9 : 41;
        bool in = false;
        auto wheel = [&] {
            in = !in;
            solver.ShowView(conds, ViewOf(ZoomedAbout(solver.Frame(), optimum, in ? 1.25 : 0.8)));
        };
        int sign = 1;
        auto drag = [&] {
            sign = -sign;
            solver.ShowView(conds, ViewOf(Panned(solver.Frame(), 12 * sign, -8 * sign)));
        };
        char name[96];
        const double wheelMedian = MedianNs(runs, wheel), wheelBest = BestNs(3, wheel);
        const double dragMedian = MedianNs(runs, drag), dragBest = BestNs(3, drag);
        // From 5,000 conditions on the window draws off its own thread: there the figure is
        // how long the new picture takes to come, and window_bench measures the window's
        // stall against its target.
        auto report = [&](const char* what, double median, double best) {
            std::snprintf(name, sizeof name, "%s to the new picture, %zu conditions", what, n);
            if (n < 5000)
                Report(name, median / 1e6, "ms", 16);
            else
                std::printf("%-58s %12.2f ms (off the window's thread)\n", name, median / 1e6);
            std::printf("%-58s %12.2f ms\n", "  (best)", best / 1e6);
        };
        report("Wheel step", wheelMedian, wheelBest);
        report("Drag step", dragMedian, dragBest);
        // The reference in the same run: the whole problem drawn at once, solved again.
        const double whole =
            MedianNs(n > 10000 ? 3 : 11, [&] { solver.SolveAndDrawFinal(host.Inputs(conds)); });
        std::printf("%-58s %12.2f ms\n", "  the whole problem solved and drawn (reference)",
                    whole / 1e6);
    }
    return Verdict();
}
