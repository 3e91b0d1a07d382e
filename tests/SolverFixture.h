#pragma once
#include "Fakes.h"
#include "Solver.h"
#include <functional>

namespace tesselo::testing {

class FakeHost : public TSolverHost {
public:
    bool Timer = false;
    bool Detail = false;
    int Pauses = 0;
    std::function<void()> OnPause;
    int c1 = 2, c2 = 3;
    char Separator = '.';
    std::vector<std::string> Report;

    void SetTimerEnabled(bool enabled) override { Timer = enabled; }
    bool TimerEnabled() const override { return Timer; }
    bool DetailChecked() const override { return Detail; }
    void ShowNextCondition() override {
        ++Pauses;
        if (OnPause) OnPause();
    }
    int C1() const override { return c1; }
    int C2() const override { return c2; }
    char DecimalSeparator() const override { return Separator; }
    void ClearReport() override { Report.clear(); }
    void AppendReport(const std::string& line) override { Report.push_back(line); }
};

// A store, a solver on a picture of the page's design size, and a way to run the sweep out.
struct SolverFixture : StoreFixture {
    FakeHost Host;
    TSolver Solver{Store, Host};

    SolverFixture() { Solver.Picture.SetSize(418, 282); }

    void Commit(std::initializer_list<TCondition> conds) {
        for (const auto& c : conds) Store.AddPoint(c.X1, c.X2, c.Rhs, c.Rel);
        Store.FixPoints();
        Store.ClearPending();
    }
    // Runs ticks until the timer stops; returns how many ran.
    std::int64_t RunSweep(std::int64_t limit = 10'000'000) {
        std::int64_t n = 0;
        while (Host.Timer && n < limit) {
            Solver.TimerTimer();
            ++n;
        }
        return n;
    }
};

inline TCondition Cond(int x1, int x2, int rel, int rhs) {
    TCondition c;
    c.X1 = x1;
    c.X2 = x2;
    c.Rel = std::uint8_t(rel);
    c.Rhs = rhs;
    return c;
}

} // namespace tesselo::testing
