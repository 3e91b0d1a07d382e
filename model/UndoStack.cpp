#include "UndoStack.h"
#include <algorithm>

namespace tesselo {

void TUndoStack::Push(std::unique_ptr<TUndoStep> step) {
    step->Redo();
    steps_.resize(std::size_t(index_)); // the steps undone are gone for good
    if (clean_ > index_) clean_ = -1;
    steps_.push_back(std::move(step));
    ++index_;
    IndexChanged();
}

void TUndoStack::Undo() {
    if (!CanUndo()) return;
    steps_[std::size_t(--index_)]->Undo();
    IndexChanged();
}

void TUndoStack::Redo() {
    if (!CanRedo()) return;
    steps_[std::size_t(index_++)]->Redo();
    IndexChanged();
}

std::optional<std::vector<const TUndoStep*>> TUndoStack::StepsSinceClean() const {
    if (clean_ < 0) return std::nullopt;
    std::vector<const TUndoStep*> steps;
    for (int i = std::min(clean_, index_); i < std::max(clean_, index_); ++i)
        steps.push_back(steps_[std::size_t(i)].get());
    return steps;
}

void TUndoStack::Clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
    IndexChanged();
}

void TUndoStack::IndexChanged() {
    if (OnIndexChanged) OnIndexChanged();
}

} // namespace tesselo
