// The main window's side of the pointer on the picture (TPictureHost): what the pointer reads
// goes to the status bar, a click picks the report's row or the list's condition, a line's
// drag is the what-if panel's change of a right-hand side, and a view is drawn here and now
// or, for many conditions, off the window's thread.
#include "MainWindow.h"
#include "ReportWindow.h"
#include "WhatIfPanel.h"
#include <QStatusBar>

namespace tesselo {

const TSolver* TMainWindow::PointedSolver() const {
    // Nothing answers while a stop of detail mode waits or a drawing is made off the thread:
    // the picture shown is not yet the one the pointer would act on.
    if (!OnDrawingPage() || inStop_ || Drawing() || !Solver.FrameDrawn()) return nullptr;
    return &Solver;
}

std::span<const TCondition> TMainWindow::DrawnConditions() const {
    return drawn_ ? *drawn_ : store_.Conds;
}

void TMainWindow::ShowView(const std::optional<TViewWindow>& view) {
    if (!PointedSolver()) return;
    // Many conditions: the picture in the view is made off the thread, as any change is.
    if (store_.CondCount() >= BackgroundFrom) {
        Solver.SetView(view);
        RedrawAtOnce();
        return;
    }
    // Here and now: the same solution in the view's frame, the report as it stands. A sweep
    // under way ends (its line was placed in the old frame), with its report.
    Solver.ShowView(DrawnConditions(), view);
    ShowPauseState();
    ShowDrawn();
}

void TMainWindow::PickVertex(std::size_t vertex) {
    if (report_) report_->SelectVertex(int(vertex));
}

void TMainWindow::PickCondition(std::optional<std::size_t> condition) {
    if (condition) SelectLine(int(*condition));
    // The what-if panel moves the same condition's right-hand side.
    if (condition && WhatIf->isVisible() && WhatIf->Condition() != int(*condition))
        WhatIf->Put(target_, store_.Conds, int(*condition), Solver.Solution(), true, doc_.Names());
    if (Solver.Selected() == condition) return;
    Solver.SetSelected(condition);
    ShowView(Solver.View()); // drawn again, the picked line standing out
}

void TMainWindow::MoveCondition(std::size_t condition, std::int32_t rhs, bool final) {
    WhatIfChanged(int(TWhatIfPanel::TWhich::Rhs), int(condition), rhs, final);
}

void TMainWindow::SayPointed(const QString& text) {
    if (text.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(text);
}

} // namespace tesselo
