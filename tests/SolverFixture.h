#pragma once
#include "Fakes.h"
#include "HeadlessHost.h"
#include <functional>

namespace tesselo::testing {

using FakeHost = THeadlessHost;

// A store, a solver on a picture of the page's design size, and a way to run the sweep out.
struct SolverFixture : StoreFixture {
    FakeHost Host;
    TGraphicalMethod Solver{Host};

    // The plain picture of the method unless a test turns the extras on.
    SolverFixture() {
        Solver.SetPictureSize(418, 282);
        Host.Extras = TShowOptions::None();
    }

    void Commit(std::initializer_list<TCondition> conds) {
        Store.AddCommitted({conds.begin(), conds.size()});
    }
    // Solves and draws the store's committed conditions, as the windows do.
    void SolveDrawAndSweep() { Solver.SolveDrawAndSweep(Host.Inputs(Store.Conds)); }
    // Runs ticks until the timer stops; returns how many ran.
    std::int64_t RunSweep(std::int64_t limit = 10'000'000) {
        return tesselo::RunSweep(Solver, Host, limit);
    }
};

} // namespace tesselo::testing
