#pragma once
// The problem a person works on, without any window: the conditions (committed and pending),
// the target and its sense, the variables' names, the history of changes for Undo and Redo,
// and whether anything changed since the file was loaded or saved. Load and Save pick the
// format by the file's name and put every failure into words; the main window and
// tesselo-solve both work through it.
#include "ConditionFile.h"
#include "ConditionStore.h"
#include "FileIo.h"
#include "ProblemFile.h"
#include "UndoStack.h"
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// How a file to load is read: by its name (.lp, .mps, .tsc, and any other name by what it
// holds), or in the format given (the tool's --format).
enum class TLoadFormat { ByName, Conditions, Lp, Mps, FreeMps, FixedMps };

// What a file's bytes look like, for a name that says nothing: text starting (after comments)
// with an LP file's sense (Maximize, Minimize, ...) is LP, with NAME, ROWS or OBJSENSE MPS;
// anything else a condition file (whose records always hold bytes of 0). Text that is neither
// is refused by name rather than read as records.
TLoadFormat SniffFormat(std::string_view bytes);

// What a load puts in place besides the conditions, and undo takes back.
struct TLoadedRest {
    TTarget Target;
    std::string Name1 = "x1", Name2 = "x2";
    TVariableNames Names() const { return {Name1, Name2}; }
    // The objective's name in the file ("profit"; empty for none), kept when saved as LP or MPS.
    std::string ObjectiveName;
    // What the reading left out or changed ("integer markers ignored").
    std::vector<std::string> Notes;
    // The file held a target of its own (an LP or MPS file). A condition file holds none: the
    // target stays as it was.
    bool HasTarget = false;
    // The message line after the load: which file variable is x1 (the horizontal axis) and
    // which x2 when the file named them otherwise, then the notes: "x1 is chairs, x2 is tables;
    // integer markers ignored".
    std::string MessageLine() const;
};

// Why a load or a save failed: a failure of the file itself (it cannot be found, read or
// written, or it is no condition file), or a problem Tesselo refuses (an LP file in three
// variables).
class TFileFailure {
  public:
    TFileFailure(TFileAction action, std::string path, const TIoError& io)
        : action_(action), path_(std::move(path)), io_(io) {}
    TFileFailure(TFileAction action, std::string path, std::string reason)
        : action_(action), path_(std::move(path)), reason_(std::move(reason)) {}

    const std::optional<TIoError>& Io() const { return io_; }
    // The name is no existing regular file (nothing of that name, or a folder): the window
    // passes over such a condition file without a word.
    bool NoFile() const;
    // For a person's error box: "Cannot open plan.tsc: it does not exist. (File not found)",
    // "Cannot open three.lp: has 3 variables; Tesselo shows problems in exactly two."
    std::string Text() const;
    // For one line of the command-line tool, with the path as given:
    // "data/plan.tsc: File not found (it does not exist)".
    std::string Line() const;

  private:
    TFileAction action_;
    std::string path_;
    std::optional<TIoError> io_;
    std::string reason_;
};

// The outcome of Load or Save: a failure, or the notes of what was left out or changed.
struct TFileResult {
    std::optional<TFileFailure> Failure;
    std::vector<std::string> Notes;
    bool Ok() const { return !Failure; }
};

// A file read and not yet put in a document (TDocument::Read): the conditions made ready for
// the store, what the file brings besides, or why it cannot be loaded.
struct TFileRead {
    TFileResult Result; // the failure, or the notes of what was left out or changed
    TPreparedConditions Conds;
    TLoadedRest Rest; // a condition file's target is the document's, taken when it is put
};

class TDocument {
  public:
    // A document whose condition lines go nowhere (the tool shows none).
    TDocument();
    // A document whose condition lines go to view.
    explicit TDocument(TConditionList& view);
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    // The conditions. Pending ones (the Add Condition window's) are added on the store itself;
    // every change of the committed ones goes through the document, as a step of the history.
    TConditionStore& Store() { return store_; }
    const TConditionStore& Store() const { return store_; }

    const TTarget& Target() const { return rest_.Target; }
    // The target that the next LP or MPS file is saved with (the window's fields, the tool's
    // options). It is no change of the conditions: the history does not keep it.
    void SetTarget(const TTarget& target) { rest_.Target = target; }
    // A change of the target that the history keeps (the "integer" box, the what-if panel's c1
    // and c2): one step, named text ("Whole numbers"). Only the parts in which after differs
    // from the target as it stands are changed, and undo puts back just those parts, so that a
    // step of c1 never takes back a later change of the sense. Nothing when after is the
    // target.
    void ChangeTarget(const TTarget& after, std::string text);
    // Called whenever a step of the history changes the target (made, undone, made again):
    // from is the target before, to the target now.
    std::function<void(const TTarget& from, const TTarget& to)> OnTargetChanged;
    const std::string& Name1() const { return rest_.Name1; }
    const std::string& Name2() const { return rest_.Name2; }
    TVariableNames Names() const { return rest_.Names(); }
    // What the last load brought besides the conditions.
    const TLoadedRest& Loaded() const { return rest_; }

    // Changes of the committed conditions, each one step of the history.
    // The pending conditions become committed ones (Ok of the Add Condition window).
    void CommitPending();
    // Each does nothing for an index that is not that of a committed condition, and for a
    // replacement that changes nothing.
    void Replace(int i, const TCondition& c);
    void Delete(int i);
    // Removes every condition, pending ones too.
    void DeleteAll();

    // A window shows some of what a load brings in its own controls (the target's fields, the
    // message line). view(true, brought) is called once the load is made, and again whenever
    // it is made again; view(false, brought) when it is undone; brought is what the load
    // brought besides the conditions.
    using TLoadView = std::function<void(bool loaded, const TLoadedRest& brought)>;
    // Replaces every condition, pending ones too, by those of the file: an LP (.lp) or MPS
    // (.mps) file, in any case, brings its target, sense and names; a condition file (.tsc, or
    // another name whose bytes are no LP or MPS text) brings conditions only (and the names x1
    // and x2). The load is one
    // step of the history, and what it brings besides conditions comes and goes with it; the
    // result is what the file holds, so it counts as unchanged. A file that cannot be read or
    // shown changes nothing. The parts of the target in given replace an LP or MPS file's own
    // before it is checked (ReadProblem).
    // A name of no known ending is read by what it holds (SniffFormat); format, when given,
    // is used whatever the name.
    TFileResult Load(const std::string& path, TLoadView view = {}, const TTargetGiven& given = {},
                     TLoadFormat format = TLoadFormat::ByName);
    // Load in two halves, for a window that reads a large file on another thread and stays
    // answering meanwhile. Read touches no document; withLines: whether the document's list
    // keeps lines (Store().List().KeepsLines(), asked on the document's thread). Put then makes
    // the load of what was read, on the document's thread, exactly as Load does (a failure
    // read changes nothing); a read that is not put leaves the document as it was.
    static TFileRead Read(const std::string& path, bool withLines, const TTargetGiven& given = {},
                          TLoadFormat format = TLoadFormat::ByName);
    TFileResult Put(TFileRead&& read, TLoadView view = {});
    // Writes the committed conditions: to an LP or MPS file (by the name, as Load) with the
    // target and the names, otherwise to a condition file. A save counts as unchanged.
    TFileResult Save(const std::string& path);
    // Save in two halves, for a window that writes a large file on another thread: Write
    // changes nothing (the caller keeps the document as it is until it returns), Saved marks
    // the state written as the unchanged one.
    TFileResult Write(const std::string& path) const;
    void Saved() { history_.SetClean(); }
    // Writes an LP or MPS file whatever the name.
    TFileResult Save(const std::string& path, TProblemFormat format);
    TFileResult Write(const std::string& path, TProblemFormat format) const;

    TUndoStack& History() { return history_; }
    const TUndoStack& History() const { return history_; }
    void Undo() { history_.Undo(); }
    void Redo() { history_.Redo(); }
    // Forgets the history: what the document holds now is where the person starts from.
    void ClearHistory() { history_.Clear(); }
    // Whether anything changed since the last load or save. Steps that only change the target
    // and, taken together, bring each part of it back to where it stood (the integer box ticked
    // twice, a what-if slider moved and moved back) are no change.
    bool Changed() const;

  private:
    class TReplaceAllStep; // delete all and load
    class TTargetStep;
    TNoLines noLines_;
    TConditionStore store_;
    TLoadedRest rest_;
    TUndoStack history_;
};

} // namespace tesselo
