#pragma once
// The main window: a menu bar over the condition list and its operations (page "1") or the
// drawing (page "2"), the report docked beside the picture, the status bar below.
#include "ConditionListModel.h"
#include "ConditionStore.h"
#include "Document.h"
#include "DocumentActions.h"
#include "DrawingController.h"
#include "PictureControl.h"
#include "PictureView.h"
#include "Prompts.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <memory>
#include <optional>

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
class TTextSize;
class TWhatIfPanel;
class THelpButton;
class TKeysPage;
class TExercisesDialog;
class TChapterDock;

// The seconds the sweep's level line takes from its start to the optimum (or across the whole
// picture) at the step slider's position, whatever the picture's size.
double SweepSeconds(int position);

// The program's icon, the desktop entry's own picture.
QIcon ProgramIcon();

// The window shell: the menus, the two pages and the controls laid out on them, the keys and
// the texts. What the controls start is done by the drawing controller (the picture, the sweep,
// the detail stops, the what-if panel's drawings) and the document actions (load, save, undo,
// the question about changes, the target's fields).
class TMainWindow : public QMainWindow, public TPictureHost {
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

  public:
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
    TTextSize* TextSize;                   // View's Larger/Smaller text, with Presentation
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
    // The Method menu and its pane beside the picture (ui/ChapterDock): the simplex method, the
    // dual, cuts, mixed integers and parametric analysis on the problem shown, stop by stop.
    std::unique_ptr<TChapterDock> Chapter;
    // The menu bar's menus and their own entries (the others are the buttons' actions).
    QMenu* FileMenu;
    TExercisesDialog* Exercises; // "Exercise sheet..." in the File menu (ExercisesDialog.h)
    QMenu* RecentMenu;           // "Open Recent": the files opened or saved last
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
    TWindowDrag* Drag;
    QProgressBar* Progress;    // in the status bar while work is done off the thread
    QPushButton* CancelButton; // ... beside it: the work dropped, everything as it was

    // What the controls start: the drawing of the drawing page, and what is done with the
    // document.
    TDrawingController Drawing;
    TDocumentActions Document;
    // The report window, once attached.
    TReportWindow* Report() const { return report_; }

    // Drops the load or the drawing under way: the document, the picture and the report stay
    // as they were, and a drawing that Next >>> started goes back to the list.
    void CancelClicked();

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
    // The names of the two variables, from the last LP or MPS file loaded, for the next LP or
    // MPS file saved.
    const std::string& Name1() const { return doc_.Name1(); }
    const std::string& Name2() const { return doc_.Name2(); }
    void DetailClicked();
    void RepaintClicked();
    void PauseClicked();
    void StepChanged();
    // The Show menu: the picture as it stands drawn again with the extras chosen.
    void Restyle();
    // The picture's extras as the Show menu has them, for the next drawing.
    TShowOptions Show() const;
    // Parts of the picture that the window's own controls cover: no label goes there.
    std::vector<TLabelBox> CoveredAreas() const;
    char DecimalSeparator() const;

    // TPictureHost: the pointer on the picture (ui/PictureControl, ui/MainWindowPicture.cpp).
    const TGraphicalMethod* PointedSolver() const override;
    std::span<const TCondition> DrawnConditions() const override;
    char PointedSeparator() const override { return DecimalSeparator(); }
    void ShowView(const std::optional<TViewWindow>& view) override;
    void PickVertex(std::size_t vertex) override;
    void PickCondition(std::optional<std::size_t> condition) override;
    void MoveCondition(std::size_t condition, std::int32_t rhs, bool final) override;
    void HoldView(const std::optional<TViewWindow>& view) override;
    void SayPointed(const QString& text) override;

    // What the drawing and the document actions show through the window.
    // The picture view shows what the solver has just drawn, in the frame it was drawn in.
    void ShowDrawn();
    // Pause/Resume says what a press would do: "Pause" while the sweep runs, "Resume" while
    // the person has paused it.
    void ShowPauseState();
    // The bar, Cancel and the picture's busy text while a drawing is made off the thread.
    void ShowBusy(bool busy);
    // The Show menu as the picture drawn has it.
    void ShowExtrasDrawn();
    // A stop of detail mode: the picture as it stands, then the box that waits for the person;
    // true to stop again at the next condition.
    bool AskAtStop(const TGraphicalMethod::TDetailStop& stop, const std::string& text);
    // The window while a file is read off its thread: the bar, Cancel and the file's name in the
    // message line; the rest disabled (name empty: all as before).
    void ShowLoading(const QString& name);
    // The same while a large save is written off the thread (no Cancel: the file is written
    // whole or not at all).
    void ShowSaving(const QString& name);
    // The message line, its whole text also as the tooltip: the bar may be too short for it.
    // rest: what a load said, kept to say it again in another language.
    void SetMessageLine(const QString& line, std::optional<TLoadedRest> rest = std::nullopt);
    const QString& MessageLine() const { return messageLine_; }
    // Why a button did nothing, on the message line for a while; then the line's own text
    // (what the last load said) comes back.
    void SayWhy(const QString& why);
    // The title: the file and the modified mark, the program and its version.
    void ShowTitle();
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
    // The menu bar: File, Edit, View, Help; the buttons' own actions where a button does it.
    void CreateMenus();
    void RetranslateMenus();
    void RetranslateAccessible();
    // Open Recent's entries from the settings.
    void FillRecent();
    // The window's size, place and the report's pane, kept in the settings between runs.
    void RestoreWindowState();
    void SaveWindowState();
    void ShowWhatIfToggled();
    void ShowPace();
    // The report window in view again, beside the main window or over the picture's side.
    void ShowReportClicked();
    void SelectLine(int row);
    // The window while a file is read or written off its thread: said in the message line
    // (empty: all as before), the bar, Cancel when the work can be dropped; nothing that could
    // change the document works meanwhile.
    void ShowFileWork(const QString& said, bool cancel);
    std::unique_ptr<TPictureControl> pictureControl_;

    TDocument& doc_;
    TConditionStore& store_;
    TConditionListModel& list_;
    TPrompts& prompts_;
    TConditionWindow* conditions_ = nullptr;
    TReportWindow* report_ = nullptr;
    std::vector<QAction*> keys_; // the window's own keys, off while a file is read
    QElapsedTimer exitShownAt_;  // when ExitButton turned from Back into Exit
    QString messageLine_;        // the message line's own text, under any SayWhy
    // What a load said on the message line, kept to say it again in another language; nothing
    // once the line says something else.
    std::optional<TLoadedRest> messageRest_;
};

} // namespace tesselo
