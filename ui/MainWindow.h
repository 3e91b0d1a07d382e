#pragma once
// The main window: the condition list and its operations on page "1", the drawing on page "2".
#include "ConditionListModel.h"
#include "ConditionStore.h"
#include "Document.h"
#include "Prompts.h"
#include "SensitivityReport.h"
#include "Solver.h"
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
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
class TReportWindow;

// The picture of the drawing page: paints the solver's bitmap and nothing else.
class TImage : public QWidget {
  public:
    TImage(QWidget* parent, const TBitmap& picture) : QWidget(parent), picture_(picture) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TBitmap& picture_;
};

class TMainWindow : public QWidget, public TSolverHost {
  public:
    // startFile, when given, is loaded in place of def.tsc (the program's command line).
    TMainWindow(TDocument& doc, TConditionListModel& list, TPrompts& prompts,
                const std::optional<std::string>& startFile = std::nullopt);

    // The other two windows, created after this one.
    void Attach(TConditionWindow* conditions, TReportWindow* report);

    QStatusBar* StatusBar;
    QFrame* BottomPanel;
    QPushButton* ExitButton; // "Exit" / "<<< Back"
    QLabel* Brick;
    QCheckBox* DetailBox;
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
    TImage* Image;
    QToolButton* RepaintButton;
    QToolButton* PauseButton;              // Pause/Resume
    QToolButton* ShowButton;               // "Show": the picture's extras, each on or off
    QAction* ShowNumbers;                  // "Axis numbers"
    QAction* ShowLines;                    // "Condition lines"
    QAction* ShowOptimum;                  // "Optimum line"
    QAction* ShowFan;                      // "Sensitivity fan", off at first
    QToolButton* SavePicture;              // "Save picture..."
    QToolButton* ExamplesButton = nullptr; // "Examples": the classic problems, on the list's page
    QLabel* StepLabel;
    QSlider* StepSlider;
    QTimer Timer;
    TWindowDrag* Drag;

    TSolver Solver;

    int SelectedLine() const;
    bool OnDrawingPage() const;

    void ApplyLayout();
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
    // Save: true when the conditions were written (with the target, to an LP or MPS file).
    bool SaveClicked();
    // The names of the two variables, from the last LP or MPS file loaded, for the next LP or
    // MPS file saved.
    const std::string& Name1() const { return doc_.Name1(); }
    const std::string& Name2() const { return doc_.Name2(); }
    void Undo();
    void Redo();
    // Whether the program may end: true when nothing changed, or the person saved the changes
    // or chose to drop them.
    bool MayClose();
    void DetailClicked();
    void RepaintClicked();
    void PauseClicked();
    void StepChanged();
    void TimerTicked();

    // TSolverHost
    void SetTimerEnabled(bool enabled) override;
    bool TimerEnabled() const override;
    bool DetailChecked() const override;
    bool ShowNextCondition(const std::string& text) override;
    TTarget Target() const override;
    char DecimalSeparator() const override;
    void ClearReport() override;
    void AppendReport(const std::string& line) override;
    void ReportTable(const std::vector<TReportRow>& rows) override;
    TShowOptions Show() const override;
    TSensitivityTable ReportSensitivity(bool clearing) const;
    std::vector<TLabelBox> CoveredAreas() const override;
    // Writes the picture as it stands, at the size shown, to a PNG file of the person's choice.
    void SavePictureClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateListPage();
    void CreateDrawingPage();
    void ConnectSignals();
    void PlaceClientArea();
    void LoadStartFile(const std::optional<std::string>& startFile);
    // Loads a condition file or a whole problem as Load does; quiet: a condition file's name
    // that is no existing file is passed over without a word.
    void LoadFile(const std::string& name, bool quiet);
    void Redraw();
    // A failure of a file operation goes to the application's error box, naming the file;
    // true when the operation succeeded.
    bool ShowFailure(const TFileResult& result);
    void PlaceReport();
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
        QString Message;
    };
    // The message line, its whole text also as the tooltip: the bar may be too short for it.
    void SetMessageLine(const QString& line);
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
};

} // namespace tesselo
