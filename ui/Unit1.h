#pragma once
// The main window: the condition list and its operations on page "1", the drawing on page "2".
#include "ConditionListModel.h"
#include "ConditionStore.h"
#include "Dragging.h"
#include "Prompts.h"
#include "Solver.h"
#include "SpinEdit.h"
#include <QTimer>
#include <QWidget>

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

class TForm2;
class TForm3;

// The picture of the drawing page: paints the solver's bitmap and nothing else.
class TImage : public QWidget {
  public:
    TImage(QWidget* parent, const TBitmap& picture) : QWidget(parent), picture_(picture) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TBitmap& picture_;
};

class TForm1 : public QWidget, public TSolverHost {
  public:
    TForm1(TConditionStore& store, TConditionListModel& list, TPrompts& prompts);

    // The other two windows, created after this one.
    void Attach(TForm2* form2, TForm3* form3);

    QStatusBar* StatusBar1;
    QFrame* Panel2;
    QPushButton* Button2; // "Exit" / "<<< Back"
    QLabel* Brick;
    QCheckBox* detail;
    QPushButton* Button1; // "Next >>>"
    QStackedWidget* Notebook;
    QWidget* Page1;
    QWidget* Page2;
    QGroupBox* GroupBox1;
    QListView* ListBox;
    QGroupBox* GroupBox2;
    QPushButton* Button3; // Add
    QPushButton* Button4; // Edit
    QPushButton* Button5; // Delete
    QPushButton* Button8; // Delete all
    QPushButton* Button6; // Load
    QPushButton* Button7; // Save
    QGroupBox* GroupBox3;
    QComboBox* ComboBox1;
    QLabel* Label1;
    TSpinEdit* SpinEdit1; // c1
    QLabel* Label3;
    QLabel* Label5;
    TSpinEdit* SpinEdit2; // c2
    QLabel* Label4;
    QLabel* Label2;
    QFrame* Panel1;
    TImage* Image;
    QToolButton* SpeedButton1; // Repaint
    QToolButton* SpeedButton2; // Pause/Resume
    QLabel* Label6;
    QSlider* TrackBar1;
    QTimer Timer;
    TWindowDrag* Drag;

    TSolver Solver;

    int SelectedLine() const;
    bool OnDrawingPage() const;

    void FormResize();
    void Button1Click(); // Next
    void Button2Click(); // Exit / Back
    void Button3Click(); // Add
    void Button4Click(); // Edit
    void Button5Click(); // Delete
    void Button8Click(); // Delete all
    void Button6Click(); // Load
    void Button7Click(); // Save
    void detailClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TrackBar1Change();
    void TimerTimer();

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

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void CreatePage1();
    void CreatePage2();
    void ConnectSignals();
    void PlaceClientArea();
    void FormCreate();
    void Redraw();
    // A failure of a file operation goes to the application's error box.
    template <typename F> void ReportingFileErrors(F&& f);

    TConditionStore& store_;
    TConditionListModel& list_;
    TPrompts& prompts_;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
};

} // namespace tesselo
