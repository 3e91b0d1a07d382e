#pragma once
#include "Solver.h"
#include <functional>

namespace tesselo {

// A solver host without a window: the timer is a flag that the driver polls, tick after tick,
// and the report is a list of lines.
class THeadlessHost : public TSolverHost {
  public:
    bool Timer = false;
    bool Detail = false;
    int c1 = 2, c2 = 3;
    char Separator = '.';
    int Pauses = 0;
    std::vector<std::string> Report;
    // Called at each "Next condition" pause of detail mode, after counting it.
    std::function<void()> OnPause;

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

} // namespace tesselo
