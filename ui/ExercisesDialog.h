#pragma once
// The window's exercise sheet: a dialog for how many problems, the seed and the mix, and the
// folder; it writes the sheet and its key (LaTeX and PDF) and each problem as an LP file, the
// same files tesselo-solve --exercises writes for the same choices (WriteExerciseSheet), off
// the window's thread with a busy bar, and says where they went or what failed.
#include "ExerciseSheet.h"
#include "OffThread.h"
#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tesselo {

class TExercisesDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TExercisesDialog)

  public:
    // latex makes the PDFs (pdflatex; a test stands in for it). It is used on a worker thread.
    explicit TExercisesDialog(QWidget* parent,
                              std::shared_ptr<TLatexRunner> latex = std::make_shared<TPdfLatex>());

    QSpinBox* Count;
    QLineEdit* Seed;
    QPushButton* NewSeed; // a seed drawn afresh, for another sheet
    QCheckBox *Max, *Min, *LessEqual, *GreaterEqual, *Equal;
    // The kinds of answer, in TExerciseKind's order: unique, degenerate, edge, unbounded,
    // infeasible, integer.
    std::array<QCheckBox*, 6> Kinds;
    QLineEdit* Folder;
    QPushButton* Browse;
    QProgressBar* Busy; // shown while the files are written
    QLabel* Result;     // where the files went, or what failed
    QPushButton* WriteButton;
    QDialogButtonBox* Buttons;
    // "Exercise sheet...": shows the dialog; AddTo puts it in a menu.
    QAction* Command;

    // Puts Command into menu right after the action after (at the end without it).
    void AddTo(QMenu* menu, QAction* after);

    // Writes the files of the choices made, off the window's thread; a choice that cannot be
    // used is said in Result and nothing is written.
    void WriteClicked();
    bool Writing() const;
    // What the last writing did, once it has ended.
    const std::optional<TSheetWritten>& Written() const { return written_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
    void Finished(TSheetWritten&& written);
    // The mix the boxes ask for, or what is missing from it in words.
    std::optional<TExerciseMix> ChosenMix(QString& missing) const;
    QLabel *countLabel_, *seedLabel_, *folderLabel_;
    QGroupBox* mixBox_;
    std::shared_ptr<TLatexRunner> latex_;
    // The writing; the dialog's end waits for one under way, so that the program does not end
    // while a file is half written.
    TBackgroundJob<TSheetWritten> job_;
    std::optional<TSheetWritten> written_;
    QString folder_; // the folder of the writing under way or last ended
};

} // namespace tesselo
