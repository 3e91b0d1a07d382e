/*
 * Turns the picture view's events into calls on the host: hovering becomes status text, a click
 * becomes a pick, and a line's drag or a step becomes a new right-hand side. The solver is asked
 * for anew at each event, and a null one means the picture cannot be acted on now. Only a drag
 * carries state from one event to the next, with grabbed_ set from its first event to its final
 * one.
 */
#include "PictureControl.h"
#include <algorithm>
#include <climits>

namespace tesselo {

TPictureControl::TPictureControl(TPictureView& view, TPictureHost& host)
    : view_(view), host_(host) {
    view_.PointAtPixel = [this](TPixelPoint at) { return PointAt(at); };
    view_.OnHover = [this](const TPointed& at) { Hovered(at); };
    view_.OnLeave = [this] { host_.SayPointed({}); };
    view_.OnClick = [this](const TPointed& at) { Clicked(at); };
    view_.OnLineDrag = [this](std::size_t condition, TPixelPoint from, TPixelPoint to, bool final) {
        LineDragged(condition, from, to, final);
    };
    view_.OnView = [this](const std::optional<TViewWindow>& view) {
        if (host_.PointedSolver()) host_.ShowView(view);
    };
    view_.OnStep = [this](int steps) { Stepped(steps); };
}

TPointed TPictureControl::PointAt(TPixelPoint at) const {
    const TGraphicalMethod* solver = host_.PointedSolver();
    if (!solver || !solver->FrameDrawn()) return {};
    // The reach grows with the pixel ratio: at ratio 2 it spans twice as many picture pixels.
    return tesselo::PointAt(solver->Solution(), host_.DrawnConditions(), solver->Frame(), at,
                            Reach * view_.PixelRatio());
}

void TPictureControl::Hovered(const TPointed& at) {
    const TGraphicalMethod* solver = host_.PointedSolver();
    if (!solver || !solver->FrameDrawn()) {
        host_.SayPointed({});
        return;
    }
    host_.SayPointed(
        QString::fromStdString(PointedText(at, solver->Solution(), host_.DrawnConditions(),
                                           solver->Names(), host_.PointedSeparator())));
}

void TPictureControl::Clicked(const TPointed& at) {
    if (!host_.PointedSolver()) return;
    // A vertex wins over a condition when the pointer is on both.
    if (at.Vertex)
        host_.PickVertex(*at.Vertex);
    else
        host_.PickCondition(at.Condition); // the background: no condition picked any more
}

void TPictureControl::LineDragged(std::size_t condition, TPixelPoint from, TPixelPoint to,
                                  bool final) {
    const TGraphicalMethod* solver = host_.PointedSolver();
    const std::span<const TCondition> conds = host_.DrawnConditions();
    if (!grabbed_) {
        if (!solver || condition >= conds.size()) return;
        grabbed_ = conds[condition];
        grabFrame_ = solver->Frame();
        lastRhs_ = grabbed_->Rhs;
        // The picture keeps its frame while the line moves, so that the line stays under the
        // pointer; a picture of the whole problem fits the problem again once it is let go.
        grabbedInFit_ = !solver->View();
        // Held before the pick, because PickCondition may redraw with the solver's current view.
        if (grabbedInFit_) host_.HoldView(ViewOf(*grabFrame_));
        host_.PickCondition(condition);
    }
    // Reckoned from the condition and frame as grabbed, not from the last step, so redraws during
    // the drag add no drift.
    const std::int32_t rhs = DraggedRhs(*grabbed_, *grabFrame_, from, to, host_.RhsStep());
    if (final) {
        // Let go before the last MoveCondition, so that its drawing is no longer bound to the held
        // frame. That call is made even when rhs equals lastRhs_.
        if (grabbedInFit_) host_.HoldView(std::nullopt);
        grabbed_.reset();
        grabFrame_.reset();
        host_.MoveCondition(condition, rhs, true);
        return;
    }
    if (rhs == lastRhs_) return; // the same step: nothing new to draw
    lastRhs_ = rhs;
    host_.MoveCondition(condition, rhs, false);
}

void TPictureControl::Stepped(int steps) {
    const TGraphicalMethod* solver = host_.PointedSolver();
    const std::span<const TCondition> conds = host_.DrawnConditions();
    if (!solver || !solver->Selected() || *solver->Selected() >= conds.size()) return;
    const std::size_t i = *solver->Selected();
    // |Rhs| < 2^31 and |steps · step| stays far below 2^62: the sum is held in 64 bits.
    const std::int64_t rhs = std::int64_t{conds[i].Rhs} + std::int64_t{steps} * host_.RhsStep();
    // Held at the 32-bit ends: 2147483647 raised by 1 stays 2147483647 instead of wrapping to a
    // negative number.
    host_.MoveCondition(i, std::int32_t(std::clamp<std::int64_t>(rhs, INT32_MIN, INT32_MAX)), true);
}

} // namespace tesselo
