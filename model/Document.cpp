#include "Document.h"
#include "Translate.h"
#include <cctype>
#include <new>
#include <tuple>

namespace tesselo {

std::string TLoadedRest::MessageLine() const {
    std::vector<std::string> parts;
    // Which name stands on the horizontal axis and which on the vertical one.
    if (Name1 != "x1" || Name2 != "x2")
        parts.push_back(Fill(Tr("Files", "x1 is %1, x2 is %2"), {Name1, Name2}));
    parts.insert(parts.end(), Notes.begin(), Notes.end());
    return JoinNotes(parts);
}

bool TFileFailure::NoFile() const {
    return io_ && (io_->Kind() == TIoKind::NotFound || io_->Kind() == TIoKind::NotRegular);
}

std::string TFileFailure::Text() const {
    if (io_) return FileErrorText(action_, path_, *io_);
    std::string text = Fill(action_ == TFileAction::Save ? Tr("Files", "Cannot save %1: %2")
                                                         : Tr("Files", "Cannot open %1: %2"),
                            {ShownName(action_, path_, false), reason_});
    if (text.back() != '.') text += '.';
    return text;
}

std::string TFileFailure::Line() const {
    return io_ ? FileErrorLine(action_, path_, *io_)
               : ShownName(action_, path_, true) + ": " + reason_;
}

namespace {

// Conditions added after the committed ones; the first time, they are the pending ones, whose
// lines are already in place.
class TCommitStep : public TUndoStep {
  public:
    TCommitStep(TConditionStore& store, std::vector<TCondition> added)
        : TUndoStep(added.size() == 1 ? "Add condition" : "Add conditions"), store_(store),
          added_(std::move(added)) {}
    void Redo() override {
        if (first_) {
            store_.CommitPending();
            store_.ClearPending();
            first_ = false;
        } else {
            store_.AppendConditions(std::span<const TCondition>(added_));
        }
    }
    void Undo() override { store_.RemoveLast(int(added_.size())); }

  private:
    TConditionStore& store_;
    std::vector<TCondition> added_;
    bool first_ = true;
};

class TReplaceStep : public TUndoStep {
  public:
    TReplaceStep(TConditionStore& store, int i, const TCondition& after)
        : TUndoStep("Edit condition"), store_(store), i_(i), before_(store.Conds[std::size_t(i)]),
          after_(after) {}
    void Redo() override { Put(after_); }
    void Undo() override { Put(before_); }

  private:
    void Put(const TCondition& c) { store_.ReplaceCondition(i_, c.X1, c.X2, c.Rhs, c.Rel); }
    TConditionStore& store_;
    int i_;
    TCondition before_, after_;
};

class TDeleteStep : public TUndoStep {
  public:
    TDeleteStep(TConditionStore& store, int i)
        : TUndoStep("Delete condition"), store_(store), i_(i),
          deleted_(store.Conds[std::size_t(i)]), rowName_(store.RowName(i)) {}
    void Redo() override { store_.DeleteCondition(i_); }
    void Undo() override { store_.InsertCondition(i_, deleted_, rowName_); }

  private:
    TConditionStore& store_;
    int i_;
    TCondition deleted_;
    std::string rowName_; // the row's name comes back with it
};

} // namespace

// Delete all and load: everything goes (pending conditions too, as they are not part of the
// list that is replaced); undoing brings back the committed conditions, under which any
// pending ones of the moment stay. The step keeps only the conditions that are not in the
// store: each redo and undo swaps them with the store's, so that a load of ten million
// conditions is held once, not twice. They are kept with their intercepts, rows' names and
// list lines, so that the swap works on no condition: a million lines written again on each
// redo would hold the window for half a second. What a load brings besides conditions is
// swapped the same way.
class TDocument::TReplaceAllStep : public TUndoStep {
  public:
    // A load's: the conditions made ready for the store; Delete all's: none.
    TReplaceAllStep(TDocument& doc, TPreparedConditions&& after, const char* text,
                    std::optional<TLoadedRest> rest = {}, TLoadView view = {})
        : TUndoStep(text), doc_(doc), other_(std::move(after)), rest_(std::move(rest)),
          view_(std::move(view)) {}
    void Redo() override { Swap(true); }
    void Undo() override { Swap(false); }

  private:
    void Swap(bool loaded) {
        TConditionStore& store = doc_.store_;
        TConditionList& list = store.List();
        list.BeginUpdate();
        // Made (again), the step drops the pending conditions too and empties the region;
        // undone, it leaves the pending ones of the moment under the committed ones.
        TPreparedConditions taken = loaded ? store.DeleteAll() : store.TakeCommitted();
        // The lines come in under the variables' names of the side swapped in.
        if (rest_) store.SetNames(rest_->Names());
        store.AppendConditions(std::move(other_));
        other_ = std::move(taken);
        list.EndUpdate();
        if (!rest_) return;
        std::swap(doc_.rest_, *rest_);
        if (view_) view_(loaded, loaded ? doc_.rest_ : *rest_);
    }
    TDocument& doc_;
    TPreparedConditions other_;
    std::optional<TLoadedRest> rest_;
    TLoadView view_;
};

// The parts of the target that the step changes, from one side to the other; the rest stays
// as later steps or the tool set it.
class TDocument::TTargetStep : public TUndoStep {
  public:
    TTargetStep(TDocument& doc, const TTarget& before, const TTarget& after, std::string text)
        : TUndoStep(std::move(text)), doc_(doc), before_(before), after_(after) {}
    void Redo() override { Put(before_, after_); }
    void Undo() override { Put(after_, before_); }

    const TTarget& Before() const { return before_; }
    const TTarget& After() const { return after_; }

  private:
    void Put(const TTarget& from, const TTarget& to) {
        const TTarget was = doc_.rest_.Target;
        TTarget& now = doc_.rest_.Target;
        // c1 and c2 are numerators over the common denominator: the three are one value
        // and go back together, or undoing 1.5 (3 over 2) back to 2 would leave 2 over 2.
        if (from.C1 != to.C1 || from.C2 != to.C2 || from.Den != to.Den)
            now.C1 = to.C1, now.C2 = to.C2, now.Den = to.Den;
        if (from.ConstNum != to.ConstNum || from.ConstDen != to.ConstDen)
            now.ConstNum = to.ConstNum, now.ConstDen = to.ConstDen;
        if (from.Minimize != to.Minimize) now.Minimize = to.Minimize;
        if (from.Integer != to.Integer) now.Integer = to.Integer;
        if (from.MarkedAlone != to.MarkedAlone) now.MarkedAlone = to.MarkedAlone;
        if (doc_.OnTargetChanged) doc_.OnTargetChanged(was, now);
    }
    TDocument& doc_;
    TTarget before_, after_;
};

TDocument::TDocument() : store_(noLines_) {}

bool TDocument::Changed() const {
    if (history_.IsClean()) return false;
    const std::optional<std::vector<const TUndoStep*>> steps = history_.StepsSinceClean();
    if (!steps) return true;
    std::vector<const TTargetStep*> targets;
    for (const TUndoStep* step : *steps) {
        const auto* t = dynamic_cast<const TTargetStep*>(step);
        if (!t) return true; // the conditions (or a load's target and names) changed
        targets.push_back(t);
    }
    // Each part of the target as it stood before the first step that changed it, against it
    // after the last one (the steps between saved and now, made or undone, in either order).
    const auto back = [&](auto part) {
        const TTargetStep* first = nullptr;
        const TTargetStep* last = nullptr;
        for (const TTargetStep* t : targets)
            if (part(t->Before()) != part(t->After())) {
                if (!first) first = t;
                last = t;
            }
        return !first || part(first->Before()) == part(last->After());
    };
    return !(back([](const TTarget& t) { return std::tuple(t.C1, t.C2, t.Den); }) &&
             back([](const TTarget& t) { return std::tuple(t.ConstNum, t.ConstDen); }) &&
             back([](const TTarget& t) { return t.Minimize; }) &&
             back([](const TTarget& t) { return t.Integer; }) &&
             back([](const TTarget& t) { return t.MarkedAlone; }));
}

TDocument::TDocument(TConditionList& view) : store_(view) {}

void TDocument::ChangeTarget(const TTarget& after, std::string text) {
    if (after == rest_.Target) return;
    history_.Push(std::make_unique<TTargetStep>(*this, rest_.Target, after, std::move(text)));
}

void TDocument::CommitPending() {
    if (store_.NewCount() == 0) return;
    history_.Push(std::make_unique<TCommitStep>(store_, store_.NewConds));
}

void TDocument::Replace(int i, const TCondition& c) {
    if (!store_.IsCommittedIndex(i) || store_.Conds[std::size_t(i)] == c) return;
    history_.Push(std::make_unique<TReplaceStep>(store_, i, c));
}

void TDocument::Delete(int i) {
    if (!store_.IsCommittedIndex(i)) return;
    history_.Push(std::make_unique<TDeleteStep>(store_, i));
}

void TDocument::DeleteAll() {
    if (store_.CondCount() == 0) {
        store_.DeleteAll(); // pending conditions only: nothing to take back
        return;
    }
    history_.Push(std::make_unique<TReplaceAllStep>(*this, TPreparedConditions{}, "Delete all"));
}

namespace {

TFileResult Failed(TFileAction action, const std::string& path, const TIoError& io) {
    return {TFileFailure(action, path, io), {}};
}

TFileResult Failed(TFileAction action, const TProblemError& e) {
    if (e.Io()) return Failed(action, e.File(), *e.Io());
    return {TFileFailure(action, e.File(), e.Reason()), {}};
}

} // namespace

TLoadFormat SniffFormat(std::string_view bytes) {
    // A condition file's records hold bytes of 0 (the reserved ones); text holds none.
    if (bytes.empty() || bytes.find('\0') != std::string_view::npos) return TLoadFormat::Conditions;
    std::size_t at = 0;
    auto word = [&] {
        std::size_t end = at;
        while (end < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[end])))
            ++end;
        std::string w(bytes.substr(at, end - at));
        for (char& c : w)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return w;
    };
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
        } else if (c == '*' || (c == '\\' && bytes.substr(at, 2) != "\\*")) {
            at = bytes.find('\n', at); // an MPS or LP comment line
            if (at == std::string_view::npos) break;
        } else if (bytes.substr(at, 2) == "\\*") {
            at = bytes.find("*\\", at + 2); // an LP comment \* ... *\ (GLPK's heading)
            if (at == std::string_view::npos) break;
            at += 2;
        } else if (bytes.substr(at, 2) == "/*") {
            at = bytes.find("*/", at + 2);
            if (at == std::string_view::npos) break;
            at += 2;
        } else {
            const std::string w = word();
            for (const char* lp : {"maximize", "maximise", "maximum", "max", "minimize", "minimise",
                                   "minimum", "min"})
                if (w == lp) return TLoadFormat::Lp;
            for (const char* mps : {"name", "rows", "objsense", "objsen"})
                if (w == mps) return TLoadFormat::Mps;
            break;
        }
    }
    return TLoadFormat::Conditions;
}

namespace {

// Text that is neither a problem nor a condition file: said as what it is rather than as
// records of the wrong size.
bool IsText(std::string_view bytes) {
    return !bytes.empty() && bytes.find('\0') == std::string_view::npos;
}

TProblemFormat ProblemFormatOf(TLoadFormat format) {
    return format == TLoadFormat::Lp         ? TProblemFormat::Lp
           : format == TLoadFormat::FixedMps ? TProblemFormat::FixedMps
                                             : TProblemFormat::FreeMps;
}

} // namespace

TFileResult TDocument::Load(const std::string& path, TLoadView view, const TTargetGiven& given,
                            TLoadFormat format) {
    return Put(Read(path, store_.List().KeepsLines(), given, format), std::move(view));
}

TFileRead TDocument::Read(const std::string& path, bool withLines, const TTargetGiven& given,
                          TLoadFormat format) {
    TFileRead read;
    std::vector<TCondition> conds;
    std::vector<std::string> rowNames;
    TLoadedRest& rest = read.Rest;
    auto problemRead = [&](TProblemRead problem) {
        conds = std::move(problem.Problem.Conds);
        rowNames = std::move(problem.RowNames);
        rest.Target = problem.Problem.Target;
        rest.HasTarget = true;
        rest.Name1 = std::move(problem.Problem.Name1);
        rest.Name2 = std::move(problem.Problem.Name2);
        rest.ObjectiveName = std::move(problem.Problem.ObjectiveName);
        rest.Notes = std::move(problem.Notes);
    };
    auto conditionsRead = [&](TConditionRead conditions) {
        rest.Notes = conditions.Notes();
        conds = std::move(conditions.Conds);
    };
    try {
        std::string lower = path;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (format == TLoadFormat::ByName && FormatFromName(path)) {
            problemRead(ReadProblemFile(path, given));
        } else if (format == TLoadFormat::Conditions ||
                   (format == TLoadFormat::ByName && lower.find(".tsc") != std::string::npos)) {
            conditionsRead(ReadConditions(path));
        } else if (format == TLoadFormat::Mps) {
            problemRead(EitherMps([&](TProblemFormat f) { return ReadProblem(path, f, given); }));
        } else if (format != TLoadFormat::ByName) {
            problemRead(ReadProblem(path, ProblemFormatOf(format), given));
        } else {
            // A name that says nothing (standard input, /dev/stdin, "plan"): read whole, and
            // taken for what it holds.
            std::string bytes = ReadFileText(path);
            const TLoadFormat found = SniffFormat(bytes);
            if (found == TLoadFormat::Mps)
                problemRead(EitherMps(
                    [&](TProblemFormat f) { return ReadProblemText(bytes, path, f, given); }));
            else if (found == TLoadFormat::Lp)
                problemRead(ReadProblemText(std::move(bytes), path, TProblemFormat::Lp, given));
            else if (IsText(bytes))
                throw TIoError(TIoKind::NotConditionFile, 0, Tr("Files", "Not a condition file"),
                               Tr("Files", "it holds text, but no LP or MPS problem"));
            else
                conditionsRead(ConditionsOf(bytes));
        }
        read.Conds = TConditionStore::Prepare(std::move(conds), std::move(rowNames), rest.Names(),
                                              withLines);
    } catch (const TIoError& e) {
        read.Result = Failed(TFileAction::Open, path, e);
    } catch (const TProblemError& e) {
        read.Result = Failed(TFileAction::Open, e);
    } catch (const std::bad_alloc&) {
        read.Result = Failed(TFileAction::Open, path, OutOfMemory());
    }
    if (!read.Result.Failure) read.Result.Notes = rest.Notes;
    return read;
}

TFileResult TDocument::Put(TFileRead&& read, TLoadView view) {
    if (read.Result.Failure) return std::move(read.Result);
    if (!read.Rest.HasTarget) read.Rest.Target = rest_.Target; // a condition file holds none
    history_.Push(std::make_unique<TReplaceAllStep>(*this, std::move(read.Conds), "Load",
                                                    std::move(read.Rest), std::move(view)));
    history_.SetClean();
    return std::move(read.Result);
}

TFileResult TDocument::Save(const std::string& path) {
    TFileResult result = Write(path);
    if (result.Ok()) Saved(); // saved in any format: nothing is lost by ending
    return result;
}

TFileResult TDocument::Write(const std::string& path) const {
    if (const auto format = FormatFromName(path)) return Write(path, *format);
    try {
        SaveConditions(store_.Conds, path);
    } catch (const TIoError& e) {
        return Failed(TFileAction::Save, path, e);
    } catch (const std::bad_alloc&) {
        return Failed(TFileAction::Save, path, OutOfMemory());
    }
    return {};
}

TFileResult TDocument::Save(const std::string& path, TProblemFormat format) {
    TFileResult result = Write(path, format);
    if (result.Ok()) Saved();
    return result;
}

TFileResult TDocument::Write(const std::string& path, TProblemFormat format) const {
    TFileResult result;
    try {
        const TProblem problem{store_.Conds, rest_.Target, rest_.Name1, rest_.Name2,
                               rest_.ObjectiveName};
        result.Notes = WriteProblem(problem, path, format, store_.RowNames);
    } catch (const TProblemError& e) {
        return Failed(TFileAction::Save, e);
    } catch (const std::bad_alloc&) {
        return Failed(TFileAction::Save, path, OutOfMemory());
    }
    return result;
}

} // namespace tesselo
