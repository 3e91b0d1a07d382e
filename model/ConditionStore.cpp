#include "ConditionStore.h"
#include <algorithm>

namespace tesselo {

const std::string& TConditionStore::RowName(int i) const {
    static const std::string none;
    return IsCommittedIndex(i) && !RowNames.empty() ? RowNames[std::size_t(i)] : none;
}

void TConditionStore::NameEveryRow() {
    if (RowNames.empty()) RowNames.resize(Conds.size());
}

void TConditionStore::SetNames(const TVariableNames& names) {
    if (names == names_) return;
    names_ = names;
    if (!list_.KeepsLines()) return;
    list_.BeginUpdate();
    for (int i = 0; i < CondCount(); ++i)
        list_.ReplaceLine(i, ConditionLine(Conds[std::size_t(i)], names_));
    for (int i = 0; i < NewCount(); ++i)
        list_.ReplaceLine(CondCount() + i, ConditionLine(NewConds[std::size_t(i)], names_));
    list_.EndUpdate();
}

TAddResult TConditionStore::AddPending(std::int32_t x1, std::int32_t x2, std::int32_t rhs,
                                       std::uint8_t rel) {
    const TAddResult result = CheckCondition(x1, x2, rhs, rel);
    if (result == TAddResult::Dropped) return result;
    TCondition c;
    c.X1 = x1;
    c.X2 = x2;
    c.Rel = rel;
    c.Rhs = rhs;
    NewConds.push_back(c);
    list_.AppendLine(ConditionLine(c, names_));
    return result;
}

void TConditionStore::CommitPending() {
    Conds.reserve(Conds.size() + NewConds.size());
    Intercepts.reserve(Intercepts.size() + NewConds.size());
    for (const TCondition& c : NewConds) {
        Conds.push_back(c);
        Intercepts.push_back(InterceptForm(c));
    }
    if (!RowNames.empty()) RowNames.resize(Conds.size());
}

void TConditionStore::ClearPending() {
    NewConds.clear();
    NewConds.shrink_to_fit();
}

void TConditionStore::DropPending() {
    for (int i = NewCount(); i > 0; --i)
        list_.DeleteLine(CondCount() + i - 1);
    ClearPending();
}

void TConditionStore::RebuildList() {
    list_.BeginUpdate();
    list_.ClearLines();
    for (const TCondition& c : Conds)
        list_.AppendLine(ConditionLine(c, names_));
    list_.EndUpdate();
}

void TConditionStore::DeleteCondition(int i) {
    if (!IsCommittedIndex(i)) return;
    Conds.erase(Conds.begin() + i);
    Intercepts.erase(Intercepts.begin() + i);
    if (!RowNames.empty()) RowNames.erase(RowNames.begin() + i);
    list_.DeleteLine(i);
}

void TConditionStore::ReplaceCondition(int i, std::int32_t x1, std::int32_t x2, std::int32_t rhs,
                                       std::uint8_t rel) {
    if (!IsCommittedIndex(i)) return;
    TCondition& c = Conds[i];
    c.X1 = x1;
    c.X2 = x2;
    c.Rel = rel;
    c.Rhs = rhs;
    Intercepts[i] = InterceptForm(c);
    list_.ReplaceLine(i, ConditionLine(c, names_));
}

void TConditionStore::InsertCondition(int i, const TCondition& c, const std::string& rowName) {
    if (i < 0 || i > CondCount()) return;
    if (!rowName.empty()) NameEveryRow();
    if (!RowNames.empty()) RowNames.insert(RowNames.begin() + i, rowName);
    Conds.insert(Conds.begin() + i, c);
    Intercepts.insert(Intercepts.begin() + i, InterceptForm(c));
    list_.InsertLine(i, ConditionLine(c, names_));
}

void TConditionStore::AppendConditions(std::span<const TCondition> conds,
                                       std::span<const std::string> rowNames) {
    if (!rowNames.empty()) {
        NameEveryRow();
        RowNames.insert(RowNames.end(), rowNames.begin(), rowNames.end());
    } else if (!RowNames.empty()) {
        RowNames.resize(RowNames.size() + conds.size());
    }
    Conds.reserve(Conds.size() + conds.size());
    Intercepts.reserve(Intercepts.size() + conds.size());
    list_.BeginUpdate();
    const bool lines = list_.KeepsLines();
    for (const TCondition& c : conds) {
        if (lines) list_.InsertLine(CondCount(), ConditionLine(c, names_));
        Conds.push_back(c);
        Intercepts.push_back(InterceptForm(c));
    }
    list_.EndUpdate();
}

TPreparedConditions TConditionStore::Prepare(std::vector<TCondition>&& conds,
                                             std::vector<std::string>&& rowNames,
                                             const TVariableNames& names, bool withLines) {
    TPreparedConditions p;
    p.Conds = std::move(conds);
    p.RowNames = std::move(rowNames);
    p.Names = names;
    p.WithLines = withLines;
    p.Intercepts.reserve(p.Conds.size());
    if (withLines) p.Lines.reserve(p.Conds.size());
    for (const TCondition& c : p.Conds) {
        p.Intercepts.push_back(InterceptForm(c));
        if (withLines) p.Lines.push_back(ConditionLine(c, names));
    }
    return p;
}

void TConditionStore::AppendConditions(TPreparedConditions&& prepared) {
    if (!Conds.empty() || prepared.WithLines != list_.KeepsLines() || prepared.Names != names_) {
        AppendConditions(std::move(prepared.Conds), std::move(prepared.RowNames));
        return;
    }
    Conds = std::move(prepared.Conds);
    RowNames = std::move(prepared.RowNames);
    Intercepts = std::move(prepared.Intercepts);
    list_.BeginUpdate();
    if (prepared.WithLines) list_.InsertLines(std::move(prepared.Lines));
    list_.EndUpdate();
}

void TConditionStore::RemoveLast(int n) {
    n = std::clamp(n, 0, CondCount());
    list_.BeginUpdate();
    for (int k = 0; k < n; ++k)
        list_.DeleteLine(CondCount() - 1 - k);
    list_.EndUpdate();
    Conds.resize(Conds.size() - std::size_t(n));
    Intercepts.resize(Intercepts.size() - std::size_t(n));
    if (!RowNames.empty()) RowNames.resize(Conds.size());
}

void TConditionStore::AppendConditions(std::vector<TCondition>&& conds,
                                       std::vector<std::string>&& rowNames) {
    if (!Conds.empty()) {
        AppendConditions(std::span<const TCondition>(conds),
                         std::span<const std::string>(rowNames));
        return;
    }
    Conds = std::move(conds);
    RowNames = std::move(rowNames);
    Intercepts.clear();
    Intercepts.shrink_to_fit();
    Intercepts.reserve(Conds.size());
    const bool lines = list_.KeepsLines();
    list_.BeginUpdate();
    for (std::size_t i = 0; i < Conds.size(); ++i) {
        if (lines) list_.InsertLine(int(i), ConditionLine(Conds[i], names_));
        Intercepts.push_back(InterceptForm(Conds[i]));
    }
    list_.EndUpdate();
}

void TConditionStore::AddCommitted(std::span<const TCondition> conds) {
    std::vector<TCondition> kept;
    kept.reserve(conds.size());
    for (const TCondition& c : conds)
        if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) != TAddResult::Dropped) kept.push_back(c);
    AppendConditions(kept);
}

TPreparedConditions TConditionStore::TakeCommitted() {
    TPreparedConditions taken;
    taken.WithLines = list_.KeepsLines();
    taken.Names = names_;
    list_.BeginUpdate();
    taken.Lines = list_.TakeLines(CondCount());
    list_.EndUpdate();
    taken.Conds = std::move(Conds);
    taken.Intercepts = std::move(Intercepts);
    taken.RowNames = std::move(RowNames);
    Conds.clear();
    Intercepts.clear();
    RowNames.clear();
    return taken;
}

TPreparedConditions TConditionStore::DeleteAll() {
    TPreparedConditions taken = TakeCommitted();
    ClearPending();
    if (OnDeleteAll) OnDeleteAll();
    list_.ClearLines();
    return taken;
}

} // namespace tesselo
