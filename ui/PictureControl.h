#pragma once
// What the pointer and the keys do with the picture, between the picture's view (which knows
// pixels) and the window (which knows the problem): the readout of the place under the
// pointer, a click that picks a vertex or a condition, a condition's line dragged parallel,
// the view zoomed, moved or fitted. The window implements the small host below; tests drive
// the view's events and read what reached the window.
#include "GraphicalMethod.h"
#include "PictureView.h"
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tesselo {

class TPictureHost {
  public:
    virtual ~TPictureHost() = default;
    // The solver whose picture is shown and the conditions it drew; none while nothing
    // answers the pointer (a detail stop waits, a drawing is made off the thread, the list's
    // page).
    virtual const TGraphicalMethod* PointedSolver() const = 0;
    virtual std::span<const TCondition> DrawnConditions() const = 0;
    virtual char PointedSeparator() const = 0;
    // The picture again in the view (none: the whole problem), the report as it stands.
    virtual void ShowView(const std::optional<TViewWindow>& view) = 0;
    // A vertex clicked: its row in the report's table; a line clicked: its condition in the
    // list and on the picture (none: no condition picked any more).
    virtual void PickVertex(std::size_t vertex) = 0;
    virtual void PickCondition(std::optional<std::size_t> condition) = 0;
    // A condition's right-hand side moved by its line: drawn at once while final is false, a
    // step of the history when it is (as the what-if panel's slider does).
    virtual void MoveCondition(std::size_t condition, std::int32_t rhs, bool final) = 0;
    // The view the next drawings take, nothing drawn now (a line's drag holds the frame).
    virtual void HoldView(const std::optional<TViewWindow>& view) = 0;
    // The step of a right-hand side moved by the pointer or the keys: 1, the what-if panel's.
    virtual std::int32_t RhsStep() const { return 1; }
    // What the pointer points at, in words (empty: nothing).
    virtual void SayPointed(const QString& text) = 0;
};

class TPictureControl {
    Q_DECLARE_TR_FUNCTIONS(TPictureControl)

  public:
    TPictureControl(TPictureView& view, TPictureHost& host);

    // The pointer's reach round a vertex or a line, in pixels of the window.
    static constexpr double Reach = 6;

  private:
    TPointed PointAt(TPixelPoint at) const;
    void Hovered(const TPointed& at);
    void Clicked(const TPointed& at);
    void LineDragged(std::size_t condition, TPixelPoint from, TPixelPoint to, bool final);
    void Stepped(int steps);

    TPictureView& view_;
    TPictureHost& host_;
    // A line being dragged: its condition as it was grabbed, the frame it was grabbed in, and
    // whether the picture showed the whole problem then (it does again once let go).
    std::optional<TCondition> grabbed_;
    std::optional<TFrame> grabFrame_;
    bool grabbedInFit_ = false;
    std::int32_t lastRhs_ = 0;
};

} // namespace tesselo
