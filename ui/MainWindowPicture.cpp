// The main window's side of the pointer on the picture (TPictureHost): what the pointer reads
// goes to the status bar, a click picks the report's row or the list's condition, a line's
// drag is the what-if panel's change of a right-hand side, and a view is drawn by the drawing
// (here and now, or for many conditions off the window's thread).
#include "MainWindow.h"
#include "ReportWindow.h"
#include "WhatIfPanel.h"
#include <QStatusBar>

namespace tesselo {

const TGraphicalMethod* TMainWindow::PointedSolver() const {
    // Nothing answers while a stop of detail mode waits or a drawing is made off the thread:
    // the picture shown is not yet the one the pointer would act on.
    if (!OnDrawingPage() || Drawing.AtStop() || Drawing.OffThread() || !Drawing.Method.FrameDrawn())
        return nullptr;
    return &Drawing.Method;
}

std::span<const TCondition> TMainWindow::DrawnConditions() const {
    return Drawing.Drawn();
}

void TMainWindow::ShowView(const std::optional<TViewWindow>& view) {
    Drawing.ShowView(view);
}

void TMainWindow::HoldView(const std::optional<TViewWindow>& view) {
    Drawing.Method.SetView(view);
}

void TMainWindow::PickVertex(std::size_t vertex) {
    if (report_) report_->SelectVertex(int(vertex));
}

void TMainWindow::PickCondition(std::optional<std::size_t> condition) {
    if (condition) SelectLine(int(*condition));
    // The what-if panel moves the same condition's right-hand side.
    if (condition && WhatIf->isVisible() && WhatIf->Condition() != int(*condition) &&
        WhatIf->OnCondition)
        WhatIf->OnCondition(int(*condition));
    if (Drawing.Method.Selected() == condition) return;
    Drawing.Method.SetSelected(condition);
    Drawing.ShowView(Drawing.Method.View()); // drawn again, the picked line standing out
}

void TMainWindow::MoveCondition(std::size_t condition, std::int32_t rhs, bool final) {
    Drawing.WhatIfChanged(int(TWhatIfPanel::TWhich::Rhs), int(condition), rhs, final);
}

void TMainWindow::SayPointed(const QString& text) {
    if (text.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(text);
}

} // namespace tesselo
