#pragma once
#include "GraphicalMethod.h"
#include <functional>

namespace tesselo {

// A solver host without a window: the timer is a flag that the driver polls, tick after tick,
// and the report is a list of lines.
class THeadlessHost : public TMethodHost {
  public:
    bool Ticking = false; // the timer, as a flag
    bool Detail = false;
    bool StopsSeen = true;        // someone looks at the picture at each detail stop
    bool SensitivityShown = true; // something prints the sensitivity
    bool TableShown = true;       // something reads Table
    // What the driver draws: the target and the extras, handed to each drawing (Inputs).
    TTarget Goal;
    TShowOptions Extras;
    char Separator = '.';
    int Pauses = 0;
    std::vector<std::string> PauseTexts; // the text of every "Next condition" stop
    std::vector<std::string> Report;
    std::vector<TReportRow> Table;
    // Called at each "Next condition" stop of detail mode, after counting it; false finishes
    // the drawing without further stops.
    std::function<bool()> OnPause;

    void SetTimerEnabled(bool enabled) override { Ticking = enabled; }
    bool TimerEnabled() const override { return Ticking; }
    bool DetailChecked() const override { return Detail; }
    bool SeesStops() const override { return StopsSeen; }
    bool ShowNextCondition(const std::string& text) override {
        ++Pauses;
        PauseTexts.push_back(text);
        return OnPause ? OnPause() : true;
    }
    char DecimalSeparator() const override { return Separator; }
    void ClearReport() override { Report.clear(); }
    void AppendReport(const std::string& line) override { Report.push_back(line); }
    void ReportTable(std::shared_ptr<const std::vector<TReportRow>> rows) override {
        Table = rows ? *rows : std::vector<TReportRow>{};
    }
    bool ShowsSensitivity() const override { return SensitivityShown; }
    // A drawing of these conditions with the driver's target and extras.
    TDrawingInputs Inputs(std::span<const TCondition> conds) const {
        return {conds, Goal, Extras, {}};
    }
    bool ShowsReportTable() const override { return TableShown; }
};

// Runs the sweep's ticks until the timer stops or limit ticks have run; returns how many ran.
inline std::int64_t RunSweep(TGraphicalMethod& solver, const THeadlessHost& host,
                             std::int64_t limit = INT64_MAX) {
    std::int64_t n = 0;
    while (host.Ticking && n < limit) {
        solver.Tick();
        ++n;
    }
    return n;
}

} // namespace tesselo
