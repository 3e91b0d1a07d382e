#pragma once
// The graphical method: region, detail mode, sweep of the target function line, report.
#include "Bitmap.h"
#include "Canvas.h"
#include "ConditionStore.h"
#include "Frame.h"
#include "Sider.h"
#include <string>
#include <vector>

namespace tesselo {

// What the solver needs from the window that shows it (or from a headless driver).
class TSolverHost {
  public:
    virtual ~TSolverHost() = default;
    virtual void SetTimerEnabled(bool enabled) = 0;
    virtual bool TimerEnabled() const = 0;
    virtual bool DetailChecked() const = 0;
    // Shows the picture as it stands, then waits for the person to close the modal
    // "Next condition" box.
    virtual void ShowNextCondition() = 0;
    virtual int C1() const = 0; // target coefficient of x1
    virtual int C2() const = 0; // target coefficient of x2
    virtual char DecimalSeparator() const = 0;
    virtual void ClearReport() = 0;
    virtual void AppendReport(const std::string& line) = 0;
};

// The 16 x 16 brick pattern that fills the feasible region.
TBitmap MakeBrickPattern();

// The report text for a region, its last contact point and the frame.
std::vector<std::string> ReportLines(const TPoly& region, TPoint touch, const TFrame& frame,
                                     char separator);
std::string VertexLine(TPoint v, const TFrame& frame, char separator);

// The label of the level line: the target function, "{2x1 + 3x2}".
std::string LevelLineLabel(int c1, int c2);

extern const char* const NoFeasibleText;
extern const char* const UnboundedText;

class TSolver {
  public:
    TSolver(const TConditionStore& store, TSolverHost& host);

    // The picture shown by the drawing page; its size is the page's.
    TBitmap Picture;
    TCanvas Canvas{Picture};
    TBitmap Brick = MakeBrickPattern();

    TFrame Frame;
    // False when the last drawing found no room for a frame and left the picture white.
    bool FrameDrawn = false;
    TPoly Region;

    // Sweep state.
    double Step = 1.0;
    double StepX = 0, StepY = 0;
    double LineX = 0, LineY = 0;
    bool Approaching = true;
    std::int32_t TouchX = 0, TouchY = 0;
    TBitmap Background;
    TCanvas BackgroundCanvas{Background};

    // When false, a tick draws on the picture only when the sweep ends: a headless driver
    // that shows no intermediate picture gets the same final picture sooner.
    bool DrawEveryTick = true;

    // Builds and draws the region, then starts the sweep. The caller stops the timer first.
    void DrawLines();
    void TimerTimer();
    // Sets Step from the track bar's position and returns the text of the step label.
    std::string TrackBar1Change(int position);
    void SpeedButton2Click();
    void ComputeSteps();
    // Empties the region (the store's Delete all).
    void ClearRegion() { ClearPoly(Region); }

  private:
    struct TCut {
        TPoint OnX1; // the line's point on the x1 axis
        TPoint OnX2; // and on the x2 axis
        bool KeepBelow;
    };
    std::vector<TCut> Cuts() const;
    void DrawDetail(const TCut& cut, const TPoly& poly);
    void SetUpSweep();
    void EndSweep();
    void WriteReport();
    bool PassedEveryVertex(std::int32_t lineX, std::int32_t lineY) const;
    TPoint BestVertex() const;

    const TConditionStore& store_;
    TSolverHost& host_;
    std::vector<TPoint> marks_;
    TPoint lastMark_{INT32_MIN, INT32_MIN};
};

} // namespace tesselo
