// Filling, one sweep tick and a whole drawing at 1920 x 1080.
#include "BenchUtil.h"
#include "ConditionStore.h"
#include "HeadlessHost.h"
#include "PolyDraw.h"
#include <cmath>
#include <random>

using namespace tesselo;
using namespace tesselo::bench;

int main() {
    const int w = 1920, h = 1080;
    {
        TBitmap b(w, h);
        TCanvas c(b);
        const TBitmap brick = MakeBrickPattern();
        const TPoly cover{{0, 0}, {w, 0}, {w, h}, {0, h}};
        const double fill = BestNs(20, [&] { FillPoly(cover, c, brick); });
        const double plain = BestNs(20, [&] {
            c.Brush.SetColor(clWhite);
            c.FillRect(0, 0, w, h);
        });
        std::printf("FillPoly %.0f us, plain fill %.0f us\n", fill / 1e3, plain / 1e3);
        Report("FillPoly with the 16x16 pattern / plain fill, 1920x1080", fill / plain, "ratio", 2);
    }
    THeadlessHost host;
    TLineList lines;
    {
        TConditionStore store(lines);
        store.AddCommitted(std::vector<TCondition>{{2, 3, 1, 12}, {1, 1, 1, 5}});
        TGraphicalMethod solver(host);
        solver.SetPictureSize(w, h);
        solver.SolveDrawAndSweep(host.Inputs(store.Conds));
        TBitmap copy;
        const double plainCopy = BestNs(50, [&] { copy.Assign(solver.Picture()); });
        const double tick = BestNs(50, [&] {
            solver.Tick();
            if (!host.Ticking) solver.SolveDrawAndSweep(host.Inputs(store.Conds));
        });
        std::printf("tick %.0f us, plain copy %.0f us\n", tick / 1e3, plainCopy / 1e3);
        Report("One sweep tick / one plain bitmap copy, 1920x1080", tick / plainCopy, "ratio", 1.5);
    }
    {
        TConditionStore store(lines);
        std::vector<TCondition> conds;
        std::mt19937 rng(7);
        // Lines tangent to a circle of radius 1000 round the origin, in random order, and a
        // few ">=" ones near the origin: the region is a many-sided quarter disc.
        std::uniform_real_distribution<double> angle(0.2, 3.14159265358979 / 2 - 0.2);
        for (int i = 0; i < 10000; ++i) {
            const double t = angle(rng);
            const int a = int(std::lround(1000 * std::cos(t))),
                      b = int(std::lround(1000 * std::sin(t)));
            if (i % 100 == 0)
                conds.push_back({b, a, 0, int(std::lround(100 * std::hypot(a, b)))});
            else
                conds.push_back({b, a, 1, int(std::lround(1000 * std::hypot(a, b)))});
        }
        store.AddCommitted(conds);
        TGraphicalMethod solver(host);
        solver.SetPictureSize(w, h);
        // The plain picture of the method, then each extra on its own and all of them.
        struct Extra {
            const char* name;
            TShowOptions show;
        } extras[] = {{"plain", TShowOptions::None()},
                      {"axis numbers", {true, false, false, false, false}},
                      {"condition lines", {false, true, false, false, false}},
                      {"optimum line", {false, false, true, false, false}},
                      {"all extras", {}}};
        for (const Extra& e : extras) {
            host.Extras = e.show;
            const double ns =
                BestNs(5, [&] { solver.SolveDrawAndSweep(host.Inputs(store.Conds)); });
            char name[96];
            std::snprintf(name, sizeof name, "SolveDrawAndSweep, 10,000 conditions, 1920x1080, %s",
                          e.name);
            if (e.show == TShowOptions::None())
                Report(name, ns / 1e6, "ms", 30);
            else
                std::printf("%-58s %12.2f ms\n", name, ns / 1e6);
        }
        std::printf("region of %zu vertices\n", solver.Region().size());
    }
    return Verdict();
}
