#pragma once
// The next chapter beside the picture: a method the course moves on to, run on the problem
// shown, one stop at a time as detail mode stops (Back and Next). The simplex method with its
// tableau or dictionary, the entering and leaving variables and the ratio test; the dual
// simplex method; the dual with its complementary slackness and, for two conditions, the
// dual's own picture; Gomory's cuts; one variable whole by branch and bound on it; parametric
// analysis of c1, c2 or a right-hand side with its plot. What a stop draws over the picture
// comes from solver/ChapterPicture: the window asks DrawOver when it shows the picture.
//
// The methods are offered in a menu of their own, "Method", beside View: a course names the
// method it is at, and the pane is the window's second view of the same problem, so the
// choice belongs neither to View (what is shown) nor to Edit (the problem).
#include "ChapterText.h"
#include "Condition.h"
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;

namespace tesselo {

class TCanvas;
class TPictureView;
class TSpinEdit;
struct TFrame;

enum class TChapterMethod { Simplex, DualSimplex, Dual, Cuts, Mixed, Parametric };

struct TChapterChoice {
    TChapterMethod Method = TChapterMethod::Simplex;
    bool Bland = false;
    bool Dictionary = false;
    int Variable = 1;        // Mixed: the variable whole, 1 or 2
    TParametricRange Range;  // Parametric
    bool RangeGiven = false; // Parametric: Range as given; otherwise round the value shown
};

class TChapterPane : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TChapterPane)

  public:
    explicit TChapterPane(QWidget* parent);
    ~TChapterPane() override;

    QLabel* Title;           // "The simplex method (Dantzig's rule):"
    QLabel* StopLabel;       // "Stop 2 of 3"
    QPushButton* BackButton; // "Back"
    QPushButton* NextButton; // "Next"
    QComboBox* Form;         // the simplex method's tableau or dictionary
    QWidget* RangeRow;       // the parametric range: what runs, its condition, from, to
    QComboBox* Parameter;    // c1, c2, a right-hand side
    TSpinEdit* RowField;     // the condition whose right-hand side runs (from 1)
    TSpinEdit* FromField;    // the range's ends
    TSpinEdit* ToField;
    QTextBrowser* Text;       // the stop's tableau, dual, cut, node or table
    TPictureView* SecondView; // the dual's own picture or the parametric plot; hidden otherwise

    // The menu that runs the methods (built once; the window puts it in its menu bar).
    QMenu* Menu() const { return menu_; }

    // The problem shown. A method running is run again on it at the same stop where that
    // still exists; a parametric range stays, and the plot's marker goes where the value shown
    // stands (the what-if panel's slider moves it).
    void SetProblem(std::vector<TCondition> conds, const TTarget& target,
                    std::vector<std::string> rowNames, const TVariableNames& names);
    // The condition whose right-hand side the what-if panel moves (from 0): a right-hand side's
    // analysis runs on it when none was given.
    void SetWhatIfCondition(int condition);
    void Run(const TChapterChoice& choice);
    // Back to no method: the picture plain again.
    void Close();
    bool Running() const { return running_; }
    const TChapterChoice& Choice() const { return choice_; }
    std::size_t Stop() const { return stop_; }
    std::size_t Stops() const { return stops_.size(); }
    void GoTo(std::size_t stop);
    // The stop's path, cut, lines or cone over the picture of the problem (frame: its frame).
    void DrawOver(TCanvas& canvas, const TFrame& frame) const;
    // The HTML of the stop shown (what the text pane holds), for the tests.
    const QString& StopHtml() const;

    // A method was run or closed, or the stop changed: the window shows the pane (or hides it)
    // and draws its picture again.
    std::function<void()> OnChanged;
    // A method is about to run: the window draws the problem first when it shows none.
    std::function<void()> OnRun;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    struct TStopView {
        QString Html;
        std::function<void(TCanvas&, const TFrame&)> Draw;
    };
    void BuildMenu();
    void RetranslateUi();
    void Rebuild();
    void BuildSimplex(bool dualMethod);
    void BuildDual();
    void BuildCuts();
    void BuildMixed();
    void BuildParametric();
    void ShowStop();
    void DrawSecondView();
    void RangeEdited();
    std::optional<double> ValueShown() const;

    QLabel* rowLabel_;
    QLabel* fromLabel_;
    QLabel* toLabel_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> actions_;
    QAction* nextAction_ = nullptr;
    QAction* backAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    std::vector<TCondition> conds_;
    TTarget target_;
    std::vector<std::string> rowNames_;
    TVariableNames names_;
    int whatIfCondition_ = 0;
    TChapterChoice choice_;
    bool running_ = false;
    bool putting_ = false;
    std::vector<TStopView> stops_;
    std::size_t stop_ = 0;
    // The second view: the dual's problem, or the plot's pieces.
    enum class TSecond { None, Dual, Plot } second_ = TSecond::None;
    struct TSecondData;
    std::unique_ptr<TSecondData> data_;
};

} // namespace tesselo
