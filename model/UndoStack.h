#pragma once
// The history of a document's changes, for Undo and Redo.
//
// Written here rather than taken from Qt (QUndoStack, in Qt GUI since Qt 6): the model links no
// Qt at all, so the tool's loading, the fuzzers and the benchmarks of this layer stay plain C++,
// and the part of QUndoStack the program uses (push, undo, redo, a clean state) is this short.
// The behaviour is QUndoStack's: a push drops the steps that were undone, and a clean state
// that is dropped so can no longer be reached.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesselo {

// One change, which Redo makes (the first time too) and Undo takes back.
class TUndoStep {
  public:
    explicit TUndoStep(std::string text) : text_(std::move(text)) {}
    virtual ~TUndoStep() = default;
    virtual void Redo() = 0;
    virtual void Undo() = 0;
    // What the step does, as a menu would name it: "Delete condition".
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

class TUndoStack {
  public:
    // Makes the step (its Redo) and puts it on top of the steps made; the steps undone before
    // are dropped.
    void Push(std::unique_ptr<TUndoStep> step);
    void Undo();
    void Redo();
    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < Count(); }
    // How many steps are kept, and how many of them are made (the rest were undone).
    int Count() const { return int(steps_.size()); }
    int Index() const { return index_; }
    // The state as it stands is the clean one (the file as loaded or saved).
    void SetClean() { clean_ = index_; }
    bool IsClean() const { return clean_ == index_; }
    // The steps between the clean state and the state as it stands, in the order they were
    // made (those made since, or those undone since); none when the clean state was dropped.
    std::optional<std::vector<const TUndoStep*>> StepsSinceClean() const;
    // Forgets every step; the state as it stands is the clean one.
    void Clear();
    // Called whenever Index changes: by a push, an undo or a redo.
    std::function<void()> OnIndexChanged;

  private:
    void IndexChanged();
    std::vector<std::unique_ptr<TUndoStep>> steps_;
    int index_ = 0;
    int clean_ = 0; // -1 when the clean state was dropped
};

} // namespace tesselo
