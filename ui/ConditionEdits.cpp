#include "ConditionEdits.h"
#include <QUndoCommand>

namespace tesselo {

namespace {

// Conditions added after the committed ones; the first time, they are the pending ones, whose
// lines are already in place.
class TCommit : public QUndoCommand {
  public:
    TCommit(TConditionStore& store, std::vector<TCondition> added)
        : QUndoCommand(added.size() == 1 ? "Add condition" : "Add conditions"), store_(store),
          added_(std::move(added)) {}
    void redo() override {
        if (first_) {
            store_.FixPoints();
            store_.ClearPending();
            first_ = false;
        } else {
            store_.AppendConditions(added_);
        }
    }
    void undo() override { store_.RemoveLast(int(added_.size())); }

  private:
    TConditionStore& store_;
    std::vector<TCondition> added_;
    bool first_ = true;
};

class TReplace : public QUndoCommand {
  public:
    TReplace(TConditionStore& store, int i, const TCondition& after)
        : QUndoCommand("Edit condition"), store_(store), i_(i),
          before_(store.Conds[std::size_t(i)]), after_(after) {}
    void redo() override { Put(after_); }
    void undo() override { Put(before_); }

  private:
    void Put(const TCondition& c) { store_.ReplaceCondition(i_, c.X1, c.X2, c.Rhs, c.Rel); }
    TConditionStore& store_;
    int i_;
    TCondition before_, after_;
};

class TDelete : public QUndoCommand {
  public:
    TDelete(TConditionStore& store, int i)
        : QUndoCommand("Delete condition"), store_(store), i_(i),
          deleted_(store.Conds[std::size_t(i)]) {}
    void redo() override { store_.DeleteCondition(i_); }
    void undo() override { store_.InsertCondition(i_, deleted_); }

  private:
    TConditionStore& store_;
    int i_;
    TCondition deleted_;
};

// Delete all and load: everything goes (pending conditions too, as they are not part of the
// list that is replaced); undoing brings back the committed conditions, under which any
// pending ones of the moment stay. What a load brings besides conditions follows them.
class TReplaceAll : public QUndoCommand {
  public:
    TReplaceAll(TConditionStore& store, std::vector<TCondition> after, const char* text,
                std::function<void(bool)> alongside = {})
        : QUndoCommand(text), store_(store), before_(store.Conds), after_(std::move(after)),
          alongside_(std::move(alongside)) {}
    void redo() override {
        TConditionList& list = store_.List();
        list.BeginUpdate();
        store_.DeleteAll();
        store_.AppendConditions(after_);
        list.EndUpdate();
        if (alongside_) alongside_(true);
    }
    void undo() override {
        TConditionList& list = store_.List();
        list.BeginUpdate();
        store_.RemoveLast(store_.CondCount());
        store_.AppendConditions(before_);
        list.EndUpdate();
        if (alongside_) alongside_(false);
    }

  private:
    TConditionStore& store_;
    std::vector<TCondition> before_, after_;
    std::function<void(bool)> alongside_;
};

} // namespace

void TConditionEdits::CommitPending() {
    if (store_.NewCount() == 0) return;
    Stack.push(new TCommit(store_, store_.NewConds));
}

void TConditionEdits::Replace(int i, const TCondition& c) {
    if (!store_.IsCommittedIndex(i) || store_.Conds[std::size_t(i)] == c) return;
    Stack.push(new TReplace(store_, i, c));
}

void TConditionEdits::Delete(int i) {
    if (!store_.IsCommittedIndex(i)) return;
    Stack.push(new TDelete(store_, i));
}

void TConditionEdits::DeleteAll() {
    if (store_.CondCount() == 0) {
        store_.DeleteAll(); // pending conditions only: nothing to take back
        return;
    }
    Stack.push(new TReplaceAll(store_, {}, "Delete all"));
}

void TConditionEdits::Loaded(std::vector<TCondition> conds,
                             std::function<void(bool loaded)> alongside) {
    Stack.push(new TReplaceAll(store_, std::move(conds), "Load", std::move(alongside)));
    Stack.setClean();
}

} // namespace tesselo
