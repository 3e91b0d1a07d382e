#include "TeacherPart.h"
#include "CheckAnswer.h"
#include "WorkedSolution.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tesselo {

TTeacherPart::TTeacherPart(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    Worked = new QTextBrowser(this);
    Worked->setOpenLinks(false);
    Worked->setMinimumHeight(60);
    layout->addWidget(Worked, 1);
    auto* row = new QHBoxLayout;
    CheckLabel = new QLabel(this);
    Claim = new QLineEdit(this);
    CheckLabel->setBuddy(Claim);
    row->addWidget(CheckLabel);
    row->addWidget(Claim, 1);
    layout->addLayout(row);
    Verdict = new QLabel(this);
    Verdict->setWordWrap(true);
    Verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Verdict);
    connect(Claim, &QLineEdit::returnPressed, this, &TTeacherPart::CheckClicked);
    RetranslateUi();
}

void TTeacherPart::RetranslateUi() {
    CheckLabel->setText(tr("&Check an answer:"));
    Claim->setPlaceholderText(tr("x1=2, x2=6  or  (2, 6), z=36  or  infeasible"));
    Claim->setAccessibleName(tr("Claimed answer"));
    Worked->setAccessibleName(tr("Worked solution"));
    // The worked solution and the verdict speak the language chosen.
    WriteWorked();
    if (!Claim->text().isEmpty()) CheckClicked();
}

void TTeacherPart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TTeacherPart::Clear() {
    solution_.reset();
    conds_.clear();
    worked_.clear();
    Worked->clear();
    Verdict->clear();
    if (OnMark) OnMark(std::nullopt);
}

void TTeacherPart::SetProblem(const std::vector<TCondition>& conds, const TTarget& target,
                              const TSolution& solution, const TVariableNames& names) {
    conds_ = conds;
    target_ = target;
    solution_ = solution;
    names_ = names;
    WriteWorked();
    if (!Claim->text().isEmpty()) CheckClicked();
}

void TTeacherPart::WriteWorked() {
    if (!solution_) return;
    worked_.clear();
    if (const std::string many = TooManyForWorked(conds_.size()); !many.empty()) {
        Worked->setPlainText(QString::fromStdString(many));
        return;
    }
    TWorkedOptions options;
    options.Format = TTextFormat::Markdown;
    options.Level = 3; // beneath the pane's own title
    try {
        worked_ = WorkedSolution(conds_, target_, *solution_, names_, options);
        Worked->setMarkdown(QString::fromStdString(worked_));
    } catch (const TTooLarge&) {
        Worked->setPlainText(tr("The worked solution's numbers would need more than 127 bits."));
    }
}

void TTeacherPart::CheckClicked() {
    auto mark = [&](std::optional<TExactPoint> p) {
        if (OnMark) OnMark(p);
    };
    if (!solution_ || Claim->text().trimmed().isEmpty()) {
        Verdict->clear();
        mark(std::nullopt);
        return;
    }
    const TClaimRead read = ReadClaim(Claim->text().toStdString(), names_);
    if (!read.Claim) {
        Verdict->setText(QString::fromStdString(read.Error));
        mark(std::nullopt);
        return;
    }
    try {
        const TVerdict v = CheckAnswer(conds_, target_, *solution_, *read.Claim, names_);
        Verdict->setText(
            (v.Right ? tr("Right: %1") : tr("Wrong: %1")).arg(QString::fromStdString(v.Reason)));
        // A right verdict in green, a wrong one in red, and the words say it too.
        Verdict->setStyleSheet(v.Right ? "color: #006000" : "color: #b00000");
    } catch (const TTooLarge&) {
        Verdict->setText(tr("The numbers would need more than 127 bits."));
    }
    mark(read.Claim->Kind == TClaim::TKind::Point ? std::optional(read.Claim->Point)
                                                  : std::nullopt);
}

} // namespace tesselo
