#pragma once
#include <optional>
// The main window: a menu bar over the condition list and its operations (page "1") or the
// drawing (page "2"), the report docked beside the picture, the status bar below.
#include "BackgroundReads.h"
#include "ConditionListModel.h"
#include "ConditionStore.h"
#include "Disposal.h"
#include "Document.h"
#include "PictureControl.h"
#include "PictureView.h"
#include "Prompts.h"
#include "SensitivityReport.h"
#include "Solver.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QMenu;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QSlider;
class QStackedWidget;
class QStatusBar;
class QToolButton;

namespace tesselo {

class TWindowDrag;
class TSpinEdit;
class TFractionEdit;
class TConditionWindow;
class TLanguageButton;
class TReportWindow;
class TWhatIfPanel;
class THelpButton;
class TKeysPage;
struct TStillJob;
struct TDrawRequest;

// The seconds the sweep's level line takes from its start to the optimum (or across the whole
// picture) at the step slider's position, whatever the picture's size.
double SweepSeconds(int position);

// The program's icon, the desktop entry's own picture.
QIcon ProgramIcon();

class TMainWindow : public QMainWindow, public TSolverHost, public TPictureHost {
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

  public:
    // From this many conditions on, a drawing without detail stops is made off the window's
    // thread (the solve and the still picture, and the ticks a replayed sweep had run), the
    // window answering meanwhile.
    static constexpr int BackgroundFrom = 5000;
    // startFile, when given, is loaded in place of def.tsc (the program's command line).
    TMainWindow(TDocument& doc, TConditionListModel& list, TPrompts& prompts,
                const std::optional<std::string>& startFile = std::nullopt);
    // The document outlives the window: it calls it no more, and the fields' last signals,
    // as they lose the keyboard to the window's end, are not heard.
    ~TMainWindow() override;

    // The other two windows, created after this one.
    void Attach(TConditionWindow* conditions, TReportWindow* report);

    QStatusBar* StatusBar;
    QFrame* BottomPanel;
    QPushButton* ExitButton; // "Exit" / "<<< Back"
    QCheckBox* DetailBox;
    QCheckBox* IntegerBox;   // "integer": x1 and x2 whole numbers, a change of the document
    QPushButton* NextButton; // "Next >>>"
    QStackedWidget* Notebook;
    QWidget* ListPage;
    QWidget* DrawingPage;
    QGroupBox* ListGroup;
    QListView* ListBox;
    QGroupBox* OperationsGroup;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* DeleteAllButton;
    QPushButton* LoadButton;
    QPushButton* SaveButton;
    QGroupBox* TargetGroup;
    QComboBox* SenseBox;
    QLabel* OpenBraceLabel;
    TFractionEdit* C1Edit;
    QLabel* X1Label;
    QLabel* PlusLabel;
    TFractionEdit* C2Edit;
    QLabel* X2Label;
    QLabel* CloseBraceLabel;
    QFrame* DrawingPanel;
    TPictureView* Picture;
    QToolButton* RepaintButton;
    QToolButton* PauseButton;              // Pause/Resume
    QToolButton* ShowButton;               // "Show": the picture's extras, each on or off
    QAction* ShowNumbers;                  // "Axis numbers"
    QAction* ShowLines;                    // "Condition lines"
    QAction* ShowOptimum;                  // "Optimum line"
    QAction* ShowFan;                      // "Sensitivity fan", off at first
    QAction* ShowLegend;                   // "Legend": the problem written on the picture
    QAction* ShowPresentation;             // "Presentation": text and lines twice as large
    QAction* ShowWhatIf;                   // "What if": the panel below the picture, off at first
    QToolButton* SavePicture;              // "Save picture..."
    QAction* PrintAction;                  // "Print...", Ctrl+P
    QToolButton* PrintButton;              // shows PrintAction under "Save picture..."
    QToolButton* ExamplesButton = nullptr; // "Examples": the classic problems, on the list's page
    // "Language": English or Magyar. Only its menu is shown, as View's Language.
    TLanguageButton* LanguageButton;
    THelpButton* HelpButton;       // holds Help's "Keys" (F1); only the action is shown, in Help
    TKeysPage* KeysPage = nullptr; // made when first asked for
    TWhatIfPanel* WhatIf;          // below the picture while ShowWhatIf is on
    QFrame* ControlBar; // beside the picture: Repaint, Pause, the step, Show, Save picture...
    QLabel* StepLabel;
    QSlider* StepSlider;
    QLabel* SlowerLabel; // under the slider's left end: "slower"
    QLabel* FasterLabel; // ... its right end: "faster"
    QLabel* PaceLabel;   // under them: "sweep: 4.0 s"
    QAction* ShowReport; // "Report window" (F6): the report of the drawing shown again
    // The report, docked beside the picture (or floated by the person); shown with the drawing.
    QDockWidget* ReportDock = nullptr;
    // The menu bar's menus and their own entries (the others are the buttons' actions).
    QMenu* FileMenu;
    QMenu* RecentMenu; // "Open Recent": the files opened or saved last
    QMenu* ExamplesMenu;
    QMenu* EditMenu;
    QMenu* ViewMenu;
    QMenu* HelpMenu;
    QAction* OpenAction;
    QAction* SaveAction;   // to the current file; asks for a name the first time only
    QAction* SaveAsAction; // always asks
    QAction* SavePictureAction;
    QAction* ExitAction;
    QAction* UndoAction;
    QAction* RedoAction;
    QAction* AddAction;
    QAction* EditAction;
    QAction* DeleteAction;
    QAction* DeleteAllAction;
    QAction* CopyReportAction;
    QAction* CopyPictureAction; // Edit > Copy picture (Ctrl+Shift+C): image and SVG
    QAction* FitAction;         // View > Fit picture (Home on the picture): the whole problem
    QAction* ZoomInAction;      // View > Zoom in (+ on the picture), about its middle
    QAction* ZoomOutAction;     // View > Zoom out (- on the picture)
    QAction* AboutAction;
    QTimer Timer;
    TWindowDrag* Drag;
    QProgressBar* Progress;    // in the status bar while a drawing is made off the thread
    QPushButton* CancelButton; // ... beside it: the drawing dropped, everything as it was

    // A drawing is being made off the window's thread.
    bool Drawing() const { return busyJob_ != 0; }
    // The ticks the sweep shown has run.
    std::int64_t SweepTicks() const { return ticks_; }
    // A large file is being read off the window's thread (Load, Examples, the start file);
    // meanwhile the window answers, but only Cancel and the status bar's buttons work.
    bool Loading() const { return reads_.Busy(); }
    const TBackgroundReads& Reads() const { return reads_; }
    // Files of this many bytes or more are read off the window's thread.
    std::uintmax_t ReadOffThreadFrom = TBackgroundReads::From;
    // Drops the load or the drawing under way: the document, the picture and the report stay
    // as they were, and a drawing that Next >>> started goes back to the list.
    void CancelClicked();

    TSolver Solver;

    int SelectedLine() const;
    bool OnDrawingPage() const;

    void NextClicked();
    void ExitOrBackClicked(); // Exit / Back
    // A click on ExitButton as the mouse makes it: the second click of a double-click on Back
    // does not press the Exit that took its place.
    void ExitOrBackMouseClicked();
    void AddClicked();
    void EditClicked();
    void DeleteClicked();
    void DeleteAllClicked();
    // Load: a condition file, or a whole problem from an LP or MPS file.
    void LoadClicked();
    // Save: to the file the conditions came from or went to last, asking for a name only when
    // there is none yet; true when the conditions were written (with the target, to an LP or
    // MPS file).
    bool SaveClicked();
    // Save As...: always asks for the name.
    bool SaveAsClicked();
    // The file the conditions were loaded from or saved to last (empty: none yet).
    const QString& CurrentFile() const { return currentFile_; }
    // The names of the two variables, from the last LP or MPS file loaded, for the next LP or
    // MPS file saved.
    const std::string& Name1() const { return doc_.Name1(); }
    const std::string& Name2() const { return doc_.Name2(); }
    void Undo();
    void Redo();
    // Whether the program may end: true when nothing changed, or the person saved the changes
    // or chose to drop them.
    bool MayClose();
    // The same question before a load replaces the conditions: true when nothing changed, or
    // the person saved the changes or chose to drop them.
    bool MayReplace(TChangesAt at);
    void DetailClicked();
    // The "integer" box: a change of the document's target; on the drawing page the drawing
    // starts again, as for detail.
    void IntegerClicked();
    void RepaintClicked();
    void PauseClicked();
    void StepChanged();
    void TimerTicked();
    // The Show menu: the picture as it stands drawn again with the extras chosen.
    void Restyle();

    // TSolverHost
    void SetTimerEnabled(bool enabled) override;
    bool TimerEnabled() const override;
    bool DetailChecked() const override;
    bool ShowNextCondition(const std::string& text) override;
    TTarget Target() const override;
    char DecimalSeparator() const override;
    void ClearReport() override;
    void AppendReport(const std::string& line) override;
    void AppendReportLines(std::shared_ptr<const std::vector<std::string>> lines) override;
    void ReportTable(std::shared_ptr<const std::vector<TReportRow>> rows) override;
    void ReportWritten() override;
    TShowOptions Show() const override;
    // The report's sensitivity part for the problem just drawn: why there is none when there
    // is none.
    TSensitivityTable ReportSensitivity() const;
    std::vector<TLabelBox> CoveredAreas() const override;

    // TPictureHost: the pointer on the picture (ui/PictureControl).
    const TSolver* PointedSolver() const override;
    std::span<const TCondition> DrawnConditions() const override;
    char PointedSeparator() const override { return DecimalSeparator(); }
    void ShowView(const std::optional<TViewWindow>& view) override;
    void PickVertex(std::size_t vertex) override;
    void PickCondition(std::optional<std::size_t> condition) override;
    void MoveCondition(std::size_t condition, std::int32_t rhs, bool final) override;
    void HoldView(const std::optional<TViewWindow>& view) override { Solver.SetView(view); }
    void SayPointed(const QString& text) override;
    // Writes the picture as it stands, at the size shown, to a file of the person's choice.
    void SavePictureClicked();
    // Help, Keys (F1): the page that lists the keys.
    void ShowKeys();
    // Ctrl+E: the report window's Save report..., from the drawing page.
    void SaveReportKey();
    void PrintClicked();
    // About Tesselo: the version from the build, what the program is.
    void ShowAbout();

  protected:
    // A language chosen: every text anew, and the report of the drawing shown.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateListPage();
    void CreateDrawingPage();
    // Every text of the window in the language in use; the controls are made without them.
    void RetranslateUi();
    void ConnectSignals();
    // The window's keys: the standard ones (Open, Save, Save As, Quit, Undo, Redo) and the
    // program's own (F5, Escape, Insert, Ctrl+E), each also named in its button's tooltip.
    void SetKeys();
    // The order Tab takes through the controls, both pages' in one chain (the hidden page's
    // are passed over); new controls are put into it here.
    void SetTabOrder();
    // Exit on the list's page, <<< Back on the drawing page, the key in the tooltip.
    void PutExitText();
    // F5: Next >>> on the list's page, Repaint on the drawing page.
    void F5Pressed();
    // When the document holds a target of its own (an LP or MPS file was loaded), the target
    // the fields hold becomes the document's as one step of the history, a change that Exit
    // and Load ask about; a condition file's target is only the window's and is kept as before.
    void KeepShownTarget();
    // Any step of the history (a change, undo, redo) while the drawing page is shown: the new
    // problem is drawn at once, as the final picture with its report, without a new sweep.
    void DocumentChanged();
    // The menu bar: File, Edit, View, Help; the buttons' own actions where a button does it.
    void CreateMenus();
    void RetranslateMenus();
    void RetranslateAccessible();
    // The title: the file and the modified mark, the program and its version.
    void ShowTitle();
    // Open Recent's entries from the settings; a file opened or saved goes to its top.
    void FillRecent();
    void RememberRecent(const QString& file);
    void SetCurrentFile(const QString& file);
    // The window's size, place and the report's pane, kept in the settings between runs.
    void RestoreWindowState();
    void SaveWindowState();
    QString currentFile_;
    void LoadStartFile(const std::optional<std::string>& startFile);
    // Loads a condition file or a whole problem as Load does; quiet: a condition file's name
    // that is no existing file is passed over without a word.
    // fresh: the history is forgotten once it is loaded (the start file).
    // own: the file becomes the one Save writes to (not so an example).
    void LoadFile(const std::string& name, bool quiet, bool fresh = false, bool own = true);
    // The second half of LoadFile: what was read put in the document, or the failure shown.
    void PutRead(const std::string& name, bool quiet, bool fresh, bool own, TFileRead&& read);
    bool SaveTo(const std::string& name, bool asked);
    // The window while a file is read off its thread: the bar, Cancel and the file's name in the
    // message line; the rest disabled (name empty: all as before).
    void ShowLoading(const QString& name);
    TBackgroundReads reads_;
    std::vector<QAction*> keys_; // the window's own keys, off while a file is read
    void Redraw();
    // The final picture and the report at once, no stops, no sweep (the what-if panel's
    // changes, undo and redo on the drawing page); the panel says what became of the optimal
    // vertex. conds: the conditions to draw when not the committed ones (a slider dragged).
    void RedrawAtOnce(const std::vector<TCondition>* conds = nullptr);
    // A what-if change: while a slider is dragged only drawn; at the end a step of the
    // document.
    void WhatIfChanged(int which, int condition, std::int32_t value, bool final);
    // The panel's values and ranges from the problem drawn; new ranges when ranges.
    void PutWhatIf(bool ranges);
    void ShowWhatIfToggled();
    // After an undo or redo: the drawing page draws what the document now holds, at once.
    void AfterHistoryStep();
    // The target the fields and the integer box hold, when they hold one (none while a
    // field is unfinished).
    std::optional<TTarget> ShownTarget() const;
    // The document's target changed by a step of the history: the fields and the box follow,
    // and the drawing page draws with it.
    void TargetChanged(const TTarget& from, const TTarget& to);
    // The picture got another size from the layout: drawn again as it stands.
    void PictureResized();
    // The picture's size: what the layout gives it.
    QSize PictureArea() const;
    // Pause/Resume says what a press would do: "Pause" while the sweep runs, "Resume" while
    // the person has paused it.
    void ShowPauseState();
    void ShowPace();
    // The sweep's clock from now on: the ticks it runs per millisecond, for the crossing the
    // slider's position lasts.
    void PaceSweep();
    QElapsedTimer sweepClock_;
    std::int64_t sweepBase_ = 0; // the ticks run when the clock started
    double ticksPerMs_ = 1;
    double crossing_ = 0; // the ticks to cross the picture at the size drawn
    // The report window in view again, beside the main window or over the picture's side.
    void ShowReportClicked();
    // The solver's picture for a window area of size at dpr device pixels per window pixel.
    void SizePicture(QSize size, qreal dpr);
    // The picture view shows what the solver has just drawn, in the frame it was drawn in.
    void ShowDrawn();
    // A failure of a file operation goes to the application's error box, naming the file;
    // true when the operation succeeded.
    bool ShowFailure(const TFileResult& result);
    void SelectLine(int row);
    // The target the fields hold; when one is not usable, the person is told why, the cursor
    // goes there, and nothing is returned.
    std::optional<TTarget> ReadTarget();
    // What this window shows of a load and undo takes back with it (the document keeps the
    // rest): the target's fields as they stand, text that is not yet a number included, and
    // the message line that speaks of the file.
    struct TShownRest {
        QString C1, C2;
        int Sense = 0;
        bool Integer = false;
        QString Message;
    };
    // The message line, its whole text also as the tooltip: the bar may be too short for it.
    void SetMessageLine(const QString& line);
    // Why a button did nothing, on the message line for a while; then the line's own text
    // (what the last load said) comes back.
    void SayWhy(const QString& why);
    TShownRest ShownRest() const;
    // The text of a target field for the target's coefficient c1 (which = 1) or c2.
    QString CoefficientField(const TTarget& target, int which) const;
    // The target's fields only.
    void PutFields(const TShownRest& rest);

    TDocument& doc_;
    TConditionStore& store_;
    TConditionListModel& list_;
    TPrompts& prompts_;
    TConditionWindow* conditions_ = nullptr;
    TReportWindow* report_ = nullptr;
    TTarget target_;             // as read by Next, for every drawing until Back
    bool inStop_ = false;        // a "Next condition" stop is waiting for the person
    bool resizedInStop_ = false; // the window was resized meanwhile: draw again afterwards
    QElapsedTimer exitShownAt_;  // when ExitButton turned from Back into Exit
    // The conditions of the last drawing (the committed ones, or a dragged slider's), for the
    // report's sensitivity part.
    const std::vector<TCondition>* drawn_ = nullptr;
    std::vector<TCondition> dragged_;
    // The optimal vertex before the last what-if change, to say when it moved.
    std::optional<TExactPoint> lastVertex_;
    QString messageLine_; // the message line's own text, under any SayWhy
    // What a load said on the message line, kept to say it again in another language; nothing
    // once the line says something else.
    std::optional<TLoadedRest> messageRest_;
    bool atOnce_ = false;        // RedrawAtOnce is drawing
    bool previewing_ = false;    // ... a slider being dragged, which is no step of the history
    bool drawnByChange_ = false; // DocumentChanged drew the step just made
    bool shownAtOnce_ = false;   // the picture shown was drawn at once, without a sweep
    bool replaying_ = false;     // Restyle makes the sweep's picture again: no stops
    std::int64_t ticks_ = 0;     // the sweep's ticks since the drawing started
    bool sweepEnded_ = false;    // ... and the report of its end is written
    bool paused_ = false;        // the person paused the sweep (also at a detail stop, before it)
    bool backAfterStop_ = false; // Back pressed at a detail stop: the page turns after the drawing
    // The drawing off the thread: one worker at a time; the job whose result is wanted (0:
    // none) and what it was asked for; another drawing asked for while the worker runs;
    // whether Next >>> started it.
    TDisposal disposal_; // frees the drawings done with, off the window's thread
    std::thread worker_;
    bool workerRunning_ = false;
    std::uint64_t busyJob_ = 0, lastJob_ = 0;
    std::shared_ptr<const TDrawRequest> asked_;
    bool drawAgain_ = false;
    // The sensitivity part written off the thread for the drawing taken over, until the report
    // of its sweep takes it.
    std::optional<TSensitivityTable> written_;
    bool fromNext_ = false;
    // The committed conditions' drawing, or (`conds`) a dragged slider's, as asked for now.
    std::shared_ptr<TDrawRequest> Request(const std::vector<TCondition>* conds = nullptr) const;
    void DrawInBackground(std::shared_ptr<const TDrawRequest> request);
    void BackgroundDone(std::uint64_t job, std::shared_ptr<TStillJob> still);

    void ShowBusy(bool busy);
    std::unique_ptr<TPictureControl> pictureControl_;
    // The Show menu as the picture drawn has it.
    void ShowExtrasDrawn();
    // A drawing made here and now supersedes the one off the thread.
    void DropBackground();
};

} // namespace tesselo
