#pragma once
#include "Condition.h"
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tesselo {

// The first count lines moved out of lines (all of it, its block kept, when that is all).
inline std::vector<std::string> TakeFirstLines(std::vector<std::string>& lines, int count) {
    if (std::size_t(count) >= lines.size()) return std::exchange(lines, {});
    const auto end = lines.begin() + count;
    std::vector<std::string> taken(std::make_move_iterator(lines.begin()),
                                   std::make_move_iterator(end));
    lines.erase(lines.begin(), end);
    return taken;
}

// The condition list a person sees: committed lines first, then pending ones.
class TConditionList {
  public:
    virtual ~TConditionList() = default;
    virtual void AppendLine(const std::string& line) = 0;
    virtual void DeleteLine(int index) = 0;
    virtual void InsertLine(int index, const std::string& line) = 0;
    virtual void ReplaceLine(int index, const std::string& line) {
        DeleteLine(index);
        InsertLine(index, line);
    }
    virtual void ClearLines() = 0;
    // Brackets a run of many changes (a load), so that a view can redraw once at the end.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    // False for a list that keeps nothing: a load then writes no lines for it.
    virtual bool KeepsLines() const { return true; }
    // Lines written beforehand, put at the top, above any there: a list that can takes the
    // vector itself.
    virtual void InsertLines(std::vector<std::string>&& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            InsertLine(int(i), lines[i]);
    }
    // The top count lines taken out, to be put back by InsertLines (none from a list that
    // keeps none).
    virtual std::vector<std::string> TakeLines(int count) = 0;
};

// The condition list as plain lines, for drivers without a window.
class TLineList : public TConditionList {
  public:
    std::vector<std::string> Lines;
    void AppendLine(const std::string& line) override { Lines.push_back(line); }
    void DeleteLine(int index) override { Lines.erase(Lines.begin() + index); }
    void InsertLine(int index, const std::string& line) override {
        Lines.insert(Lines.begin() + index, line);
    }
    void ClearLines() override {
        Lines.clear();
        Lines.shrink_to_fit();
    }
    std::vector<std::string> TakeLines(int count) override { return TakeFirstLines(Lines, count); }
};

// No list at all, for a driver that shows no lines (the command-line tool): a million
// conditions need no million strings.
class TNoLines : public TConditionList {
  public:
    void AppendLine(const std::string&) override {}
    void DeleteLine(int) override {}
    void InsertLine(int, const std::string&) override {}
    void ClearLines() override {}
    bool KeepsLines() const override { return false; }
    std::vector<std::string> TakeLines(int) override { return {}; }
};

// Conditions with their intercept forms and list lines worked out beforehand, by Prepare, which
// touches no store and so may run on another thread than the store's: a store with nothing
// committed then takes a million of them without working on each.
struct TPreparedConditions {
    std::vector<TCondition> Conds;
    std::vector<std::string> RowNames; // none, or one for each condition
    std::vector<TIntercept> Intercepts;
    std::vector<std::string> Lines; // empty when prepared for a list that keeps none
    bool WithLines = false;
    TVariableNames Names; // the variables' names the lines are written with
};

// The committed conditions as entered (Conds), the same in intercept form (Intercepts), the
// names of their rows in an LP or MPS file (RowNames), and the pending ones (NewConds) that the
// Add Condition window collects until Ok or Cancel.
// Invariants after every operation: Conds and Intercepts have CondCount() records and
// Intercepts[i] is the intercept form of Conds[i]; RowNames is empty (no condition has a name:
// a condition file, typed conditions) or has CondCount() names, "" for a condition without one;
// NewConds has NewCount() records. A name goes with its condition: an edit keeps it, a delete
// takes it away. The list's lines name the variables by Names.
class TConditionStore {
  public:
    explicit TConditionStore(TConditionList& list) : list_(list) {}

    std::vector<TCondition> Conds;
    std::vector<TIntercept> Intercepts;
    std::vector<std::string> RowNames;
    std::vector<TCondition> NewConds;

    int CondCount() const { return int(Conds.size()); }
    int NewCount() const { return int(NewConds.size()); }
    bool IsCommittedIndex(int i) const { return i >= 0 && i < CondCount(); }
    // The file's name of condition i's row; "" for none or an index out of range.
    const std::string& RowName(int i) const;

    // The variables' names in the list's lines; a change writes every line again.
    const TVariableNames& Names() const { return names_; }
    void SetNames(const TVariableNames& names);

    // Emptying the store also empties the feasible region, which the solver owns.
    std::function<void()> OnDeleteAll;

    // A condition that CheckCondition keeps becomes pending, with its line under the others;
    // one with both coefficients 0 that always holds is dropped without a word.
    TAddResult AddPending(std::int32_t x1, std::int32_t x2, std::int32_t rhs, std::uint8_t rel);
    // CommitPending appends the pending conditions to the committed ones, whose lines they
    // already are, without row names; ClearPending then forgets them as pending. DropPending
    // removes the pending conditions and their lines.
    void CommitPending();
    void ClearPending();
    void DropPending();
    // The list from scratch: the committed lines only.
    void RebuildList();
    // Each does nothing for an index that is not that of a committed condition (for
    // InsertCondition: not in 0..CondCount()). The list's line follows the condition; the
    // row's name stays with a replaced condition and goes with a deleted one.
    void DeleteCondition(int i);
    void ReplaceCondition(int i, std::int32_t x1, std::int32_t x2, std::int32_t rhs,
                          std::uint8_t rel);
    void InsertCondition(int i, const TCondition& c, const std::string& rowName = {});
    // Conditions stored as given, without CheckCondition, after the committed ones and above
    // any pending line, with their rows' names (none, or one for each condition); RemoveLast
    // takes the last n committed ones away again. Given vectors to keep while nothing is
    // committed, AppendConditions keeps those vectors themselves.
    void AppendConditions(std::span<const TCondition> conds,
                          std::span<const std::string> rowNames = {});
    void AppendConditions(std::vector<TCondition>&& conds,
                          std::vector<std::string>&& rowNames = {});
    static TPreparedConditions Prepare(std::vector<TCondition>&& conds,
                                       std::vector<std::string>&& rowNames,
                                       const TVariableNames& names, bool withLines);
    // Taken as they are by a store with nothing committed whose names and list are those they
    // were prepared for; otherwise appended as the vectors above.
    void AppendConditions(TPreparedConditions&& prepared);
    void RemoveLast(int n);
    // The conditions that CheckCondition keeps, committed at once after the others, as if each
    // were added as pending and then committed; the dropped ones go without a word.
    void AddCommitted(std::span<const TCondition> conds);
    // TakeCommitted removes the committed conditions and returns them, with their rows' names,
    // intercepts and list lines, as AppendConditions takes them back without working on each
    // (a load undone and done again); pending ones stay. DeleteAll does the same, and the
    // pending ones go too.
    TPreparedConditions TakeCommitted();
    TPreparedConditions DeleteAll();

    TConditionList& List() { return list_; }

  private:
    // RowNames in full, "" for each condition so far, before a named one joins.
    void NameEveryRow();
    TConditionList& list_;
    TVariableNames names_;
};

} // namespace tesselo
