// One what-if update as the panel makes it: the conditions copied with one right-hand side
// changed (a dragged slider), or the target changed, then the exact solve, the sensitivity and
// the final picture at 1920 x 1080 with the extras shown at first (axis numbers, condition
// lines, the optimum line), all at once (TGraphicalMethod::SolveAndDrawFinal), no widgets. The
// sensitivity fan, an extra off at first, is measured beside it.
#include "BenchUtil.h"
#include "HeadlessHost.h"
#include "Tangents.h"

using namespace tesselo;
using namespace tesselo::bench;

int main() {
    const int w = 1920, h = 1080;
    // 1,000 lines tangent to a circle, every one a side of the region: each change of c1 moves
    // the optimum to another of its many vertices.
    const std::vector<TCondition> conds = AllRound(1000);
    THeadlessHost host;
    host.Extras = {}; // as the Show menu starts
    host.Goal = {3, 5, false, false};
    TGraphicalMethod solver(host);
    solver.SetPictureSize(w, h);
    solver.SolveAndDrawFinal(host.Inputs(conds));
    if (!solver.Solution().Sensitivity) {
        std::printf("the benchmark's problem has no sensitivity\n");
        return 1;
    }

    int c1 = 3;
    const double target = BestNs(30, [&] {
        host.Goal.C1 = c1 = c1 % 40 + 1; // another target each time
        solver.SolveAndDrawFinal(host.Inputs(conds));
    });
    Report("What-if update, c1 moved: 1,000 conditions, 1920x1080", target / 1e6, "ms", 16);

    std::int32_t step = 0;
    std::vector<TCondition> dragged;
    const double rhs = BestNs(30, [&] {
        dragged = conds; // the panel draws a dragged slider's conditions from a copy
        dragged[0].Rhs += (step = (step + 1) % 50) * 200;
        solver.SolveAndDrawFinal(host.Inputs(dragged));
    });
    Report("What-if update, a right-hand side moved: 1,000 conditions", rhs / 1e6, "ms", 16);

    host.Extras.SensitivityFan = true;
    const double fan = BestNs(10, [&] {
        host.Goal.C1 = c1 = c1 % 40 + 1;
        solver.SolveAndDrawFinal(host.Inputs(conds));
    });
    std::printf("%-58s %12.2f ms\n", "What-if update with the sensitivity fan (no target)",
                fan / 1e6);
    host.Extras.SensitivityFan = false;
    host.Goal.Integer = true;
    const double whole = BestNs(10, [&] {
        host.Goal.C1 = c1 = c1 % 40 + 1;
        solver.SolveAndDrawFinal(host.Inputs(conds));
    });
    std::printf("%-58s %12.2f ms\n", "What-if update with whole numbers (no target)", whole / 1e6);
    return Verdict();
}
