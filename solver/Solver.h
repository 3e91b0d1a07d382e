#pragma once
// The graphical method: region, detail mode, sweep of the target function line, report.
#include "Bitmap.h"
#include "Canvas.h"
#include "ConditionStore.h"
#include "Decorations.h"
#include "Exact.h"
#include "Frame.h"
#include "Picture.h"
#include "Sider.h"
#include <string>
#include <vector>

namespace tesselo {

// One vertex of the report's table: exact fractions and their decimals.
struct TReportRow {
    std::string X1, X2, Z; // "7/2"
    double X1Value = 0, X2Value = 0, ZValue = 0;
    bool Optimal = false;
    friend bool operator==(const TReportRow&, const TReportRow&) = default;
};

// What the solver needs from the window that shows it (or from a headless driver).
class TSolverHost {
  public:
    virtual ~TSolverHost() = default;
    virtual void SetTimerEnabled(bool enabled) = 0;
    virtual bool TimerEnabled() const = 0;
    virtual bool DetailChecked() const = 0;
    // Shows the picture as it stands, then waits for the person: true to stop again at the
    // next condition, false to finish the drawing without further stops. text names the
    // condition just cut: "Condition 3 of 12: 3x1 + 2x2 <= 18".
    virtual bool ShowNextCondition(const std::string& text) = 0;
    // The target as the window holds it; read once at the start of every drawing.
    virtual TTarget Target() const = 0;
    virtual char DecimalSeparator() const = 0;
    virtual void ClearReport() = 0;
    virtual void AppendReport(const std::string& line) = 0;
    // The vertices as a table, written with the report (empty when it is cleared).
    virtual void ReportTable(const std::vector<TReportRow>&) {}
    // The picture's extras; read once at the start of every drawing.
    virtual TShowOptions Show() const { return {}; }
    // Parts of the picture that the window's own controls cover: no label goes there.
    virtual std::vector<TLabelBox> CoveredAreas() const { return {}; }
};

// The 16 x 16 brick pattern that fills the feasible region.
TBitmap MakeBrickPattern();

// The report for an exact region and its optimum: the vertices, then the optimal vertex or
// edge, or why there is none.
std::vector<std::string> ReportLines(const TExactRegion& region, const TExactOptimum& optimum,
                                     const TTarget& target, char separator);
std::vector<TReportRow> ReportRows(const TExactRegion& region, const TExactOptimum& optimum);
// The table as tab-separated lines under a heading line, for a spreadsheet.
std::string ReportTableText(const std::vector<TReportRow>& rows);
std::string VertexLine(double x1, double x2, char separator);

// The label of the level line: the target function, "{2x1 + 3x2}".
std::string LevelLineLabel(const TTarget& target);

extern const char* const NoFeasibleText;
extern const char* const UnboundedText;    // a maximum that does not exist
extern const char* const UnboundedMinText; // a minimum that does not exist

// The most ticks the slower end of the level line may need to cross the picture.
constexpr double MaxSweepTicks = 10000;

class TSolver {
  public:
    TSolver(const TConditionStore& store, TSolverHost& host);
    TSolver(const TSolver&) = delete;
    TSolver& operator=(const TSolver&) = delete;

    // The picture shown by the drawing page; its size is the page's.
    const TBitmap& Picture() const { return picture_; }
    void SetPictureSize(int w, int h) { picture_.SetSize(w, h); }
    const TBitmap& Brick() const { return brick_; }
    const TFrame& Frame() const { return frame_; }
    // False when the last drawing found no room for a frame and left the picture white.
    bool FrameDrawn() const { return frameDrawn_; }
    // The region in pixels, clipped to the picture, and the exact region and optimum.
    const TPoly& Region() const { return region_; }
    const TExactRegion& Exact() const { return exact_; }
    const TExactOptimum& Optimum() const { return optimum_; }
    const TTarget& Target() const { return target_; }
    // Every label of the finished picture: axes' names and numbers, the conditions' numbers,
    // the optimum's value and the vertex numbers.
    std::vector<TLabelBox> Labels() const;

    // The sweep as it stands.
    struct TSweepState {
        double Step, StepX, StepY, LineX, LineY;
        bool Approaching;
        TPoint Touch;
    };
    TSweepState Sweep() const {
        return {step_, stepX_, stepY_, lineX_, lineY_, approaching_, {touchX_, touchY_}};
    }

    // When false, a tick draws on the picture only when the sweep ends: a headless driver
    // that shows no intermediate picture gets the same final picture sooner.
    void SetDrawEveryTick(bool every) { drawEveryTick_ = every; }

    // Builds and draws the region, then starts the sweep. The caller stops the timer first.
    void DrawLines();
    void TimerTimer();
    // Sets the step from the track bar's position and returns the text of the step label.
    std::string TrackBar1Change(int position);
    void SpeedButton2Click();
    // Empties the region (the store's Delete all).
    void ClearRegion();

  private:
    void DrawDetail();
    void ComputeSteps();
    bool ClassicSweep() const;
    void SetUpSweep();
    void ClassicTick(std::int32_t h, bool& ending, std::int32_t& drawnX, std::int32_t& drawnY);
    void LevelTick(bool& ending);
    void DrawTick(std::int32_t drawnX, std::int32_t drawnY);
    void EndSweep();
    void WriteReport();
    bool PassedEveryVertex(std::int32_t lineX, std::int32_t lineY) const;
    std::vector<TPoint> VertexPixels() const;
    void DrawBackdrop();
    void PlaceLabels();
    void DrawVertexLabels();
    void DrawOptimumLine();
    std::string ValueLabel() const;

    const TConditionStore& store_;
    TSolverHost& host_;

    TBitmap picture_;
    TCanvas canvas_{picture_};
    TBitmap brick_ = MakeBrickPattern();
    TFrame frame_;
    bool frameDrawn_ = false;
    TPoly region_;
    TExactRegion exact_;
    TExactOptimum optimum_;
    TTarget target_;
    TShowOptions show_;
    std::vector<TLabelBox> fixedLabels_;  // drawn on the background
    std::vector<TLabelBox> vertexLabels_; // drawn at every tick
    TLabelBox valueLabel_;                // "z = 36", at the end of the sweep
    TLabelPlacer placer_{0, 0};

    // Sweep state. The classic sweep moves the line's ends along the axes; any other target
    // moves the level line at right angles to itself, Level pixels from its worst corner.
    double step_ = 1.0;
    double stepX_ = 0, stepY_ = 0;
    double lineX_ = 0, lineY_ = 0;
    bool approaching_ = true;
    std::int32_t touchX_ = 0, touchY_ = 0;
    double level_ = 0, levelEnd_ = 0;
    TPixelPoint levelDir_, levelCorner_; // the way the target improves, and where it is worst
    std::string levelLabel_;             // the target, "{2x1 + 3x2}", beside the moving line
    TBitmap background_;
    TCanvas backgroundCanvas_{background_};
    bool drawEveryTick_ = true;
    std::vector<TPoint> marks_;
    TPoint lastMark_{INT32_MIN, INT32_MIN};
};

} // namespace tesselo
