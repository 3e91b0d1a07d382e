#pragma once
// The report pane's part for the teacher's desk: the worked solution of the problem drawn, as
// an exam asks it written (WorkedSolution, shown from its Markdown), and a field where a
// student's or a teacher's claimed answer is checked (CheckAnswer), the point it names marked
// on the picture.
#include "Solve.h"
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace tesselo {

class TTeacherPart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TTeacherPart)

  public:
    explicit TTeacherPart(QWidget* parent);

    QTextBrowser* Worked; // the worked solution
    QLabel* CheckLabel;   // "Check an answer:"
    QLineEdit* Claim;     // "x1=2, x2=6", "infeasible", ...
    QLabel* Verdict;      // "right: ...", "wrong: ...", or what the claim lacks

    // The problem just solved: the worked solution is written anew and a claim typed is
    // checked again. An empty solution (a drawing starting) empties the part.
    void SetProblem(const std::vector<TCondition>& conds, const TTarget& target,
                    const TSolution& solution, const TVariableNames& names);
    void Clear();
    // Checks the claim in the field against the problem; called on Return.
    void CheckClicked();
    // The point a claim names, to be marked on the picture, or nothing.
    std::function<void(std::optional<TExactPoint>)> OnMark;
    // The worked solution as Markdown, as shown.
    const std::string& WorkedText() const { return worked_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
    void WriteWorked();
    std::vector<TCondition> conds_;
    TTarget target_;
    std::optional<TSolution> solution_;
    TVariableNames names_;
    std::string worked_;
};

} // namespace tesselo
