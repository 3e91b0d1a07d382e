#pragma once
// Every change a person makes to the committed conditions, as a step that Undo takes back and
// Redo makes again. The stack's clean state is the file as last loaded or saved: the
// conditions count as changed whenever the stack is elsewhere.
#include "ConditionStore.h"
#include <QUndoStack>
#include <functional>
#include <vector>

namespace tesselo {

class TConditionEdits {
  public:
    explicit TConditionEdits(TConditionStore& store) : store_(store) {}
    TConditionEdits(const TConditionEdits&) = delete;
    TConditionEdits& operator=(const TConditionEdits&) = delete;

    // The pending conditions become committed ones (Ok of the Add Condition window).
    void CommitPending();
    // Each does nothing for an index that is not that of a committed condition, and for a
    // replacement that changes nothing.
    void Replace(int i, const TCondition& c);
    void Delete(int i);
    // Removes every condition, pending ones too.
    void DeleteAll();
    // Replaces every condition, pending ones too, by those of a file just read; the result
    // is what the file holds, so it counts as unchanged. A file may bring more than conditions
    // (an LP file's target): alongside is called with true when the load is made or made again,
    // with false when it is undone, so that the rest comes and goes with the conditions.
    void Loaded(std::vector<TCondition> conds, std::function<void(bool loaded)> alongside = {});
    void Saved() { Stack.setClean(); }
    bool Changed() const { return !Stack.isClean(); }

    QUndoStack Stack;

  private:
    TConditionStore& store_;
};

} // namespace tesselo
