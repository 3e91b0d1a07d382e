#pragma once
// The method pane in a dock at the window's right and the picture with the pane's stop drawn
// over it: the window hands over each picture it has drawn and the problem it shows; while a
// method runs, the view shows a copy with the stop's path, cut, lines or cone on it.
#include "ChapterPane.h"
#include "Frame.h"
#include <QCoreApplication>
#include <optional>

class QDockWidget;
class QMainWindow;
class QMenu;

namespace tesselo {

class TPictureView;

class TChapterDock {
    Q_DECLARE_TR_FUNCTIONS(TChapterDock)

  public:
    // The dock (hidden until a method runs) and the Method menu, before `before` in the menu
    // bar (none: at its end).
    TChapterDock(QMainWindow& window, TPictureView& view, QAction* before);
    ~TChapterDock();
    TChapterDock(const TChapterDock&) = delete;
    TChapterDock& operator=(const TChapterDock&) = delete;

    TChapterPane* Pane;
    QDockWidget* Dock;
    // The dock whose place the pane shares, a tab beside it, while a method runs (each has the
    // full height); none: the pane's own place at the right.
    QDockWidget* ShareWith = nullptr;

    // After every drawing: the picture drawn, in its frame (none: it left the picture white).
    void Shown(const TBitmap& picture, const std::optional<TFrame>& frame);
    // The problem shown; the pane runs its method again only when it differs.
    void SetProblem(std::span<const TCondition> conds, const TTarget& target,
                    std::span<const std::string> rowNames, const TVariableNames& names);

  private:
    void Compose();

    void ShowDock(bool show);

    QMainWindow& window_;
    TPictureView& view_;
    const TBitmap* base_ = nullptr;
    std::optional<TFrame> frame_;
    TBitmap overlay_;
    std::vector<TCondition> conds_;
    TTarget target_;
    std::vector<std::string> rowNames_;
    TVariableNames names_;
    bool put_ = false;
};

} // namespace tesselo
