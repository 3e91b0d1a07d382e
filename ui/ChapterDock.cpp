#include "ChapterDock.h"
#include "PictureView.h"
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>

namespace tesselo {

namespace {

// Closing the pane (its title bar's button) closes the method: the picture goes plain again.
class TMethodDockWidget : public QDockWidget {
  public:
    using QDockWidget::QDockWidget;
    std::function<void()> OnClose;

  protected:
    void closeEvent(QCloseEvent* event) override {
        QDockWidget::closeEvent(event);
        if (OnClose) OnClose();
    }
};

} // namespace

TChapterDock::TChapterDock(QMainWindow& window, TPictureView& view, QAction* before)
    : window_(window), view_(view) {
    auto* dock = new TMethodDockWidget(&window);
    Dock = dock;
    Dock->setObjectName("MethodDock"); // its place is kept with the window's state
    Pane = new TChapterPane(Dock);
    Dock->setWidget(Pane);
    window.addDockWidget(Qt::RightDockWidgetArea, Dock);
    Dock->hide();
    if (before)
        window.menuBar()->insertMenu(before, Pane->Menu());
    else
        window.menuBar()->addMenu(Pane->Menu());
    dock->OnClose = [this] {
        if (Pane->Running()) Pane->Close();
    };
    Pane->OnChanged = [this] {
        ShowDock(Pane->Running());
        Compose();
    };
}

TChapterDock::~TChapterDock() {
    // The view outlives this (a child of the window, deleted after the window's members).
    view_.SetPicture(nullptr);
}

void TChapterDock::ShowDock(bool show) {
    if (show == Dock->isVisible()) return;
    if (!show) {
        // Out of the report's tabs again: no tab bar stays behind for a hidden pane.
        window_.removeDockWidget(Dock);
        return;
    }
    window_.addDockWidget(Qt::RightDockWidgetArea, Dock);
    if (ShareWith && ShareWith->isVisible() && !ShareWith->isFloating())
        window_.tabifyDockWidget(ShareWith, Dock);
    Dock->show();
    Dock->raise(); // in front of the report where the two share a place
}

void TChapterDock::Shown(const TBitmap& picture, const std::optional<TFrame>& frame) {
    base_ = &picture;
    frame_ = frame;
    Compose();
}

void TChapterDock::SetProblem(std::span<const TCondition> conds, const TTarget& target,
                              std::span<const std::string> rowNames, const TVariableNames& names) {
    const bool same =
        put_ && std::equal(conds.begin(), conds.end(), conds_.begin(), conds_.end()) &&
        target == target_ &&
        std::equal(rowNames.begin(), rowNames.end(), rowNames_.begin(), rowNames_.end()) &&
        names == names_;
    if (same) return;
    put_ = true;
    conds_.assign(conds.begin(), conds.end());
    target_ = target;
    rowNames_.assign(rowNames.begin(), rowNames.end());
    names_ = names;
    Pane->SetProblem(conds_, target_, rowNames_, names_);
}

void TChapterDock::Compose() {
    if (!base_) return;
    if (!Pane->Running() || !frame_) {
        view_.SetPicture(base_);
        return;
    }
    overlay_ = *base_;
    TCanvas canvas(overlay_);
    Pane->DrawOver(canvas, *frame_);
    view_.SetPicture(&overlay_);
}

} // namespace tesselo
