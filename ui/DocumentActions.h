#pragma once
// What the window does with the document: load (a file, the start file, an example), save
// (to the current file, or as), undo and redo, the question about changes not saved, and the
// target between the document and the fields that show it. The document keeps the one target;
// the fields show it and the drawing reads it from there.
#include "Document.h"
#include "OffThread.h"
#include "Prompts.h"
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tesselo {

class TMainWindow;

class TDocumentActions {
    Q_DECLARE_TR_FUNCTIONS(TDocumentActions)

  public:
    // From this many bytes on, a file is read off the window's thread: a condition file of
    // about 16,000 conditions, read in some 20 ms on a lightly loaded machine, or an MPS file
    // of about 4,000, leaving room for a machine several times slower.
    static constexpr std::uintmax_t ReadFrom = 256 * 1024;
    // Whether the file at path has at least from bytes (false for a name that is no file: its
    // failure is quick to say).
    static bool Large(const std::string& path, std::uintmax_t from = ReadFrom);
    // Open Recent's files, the last opened or saved first.
    static QStringList RecentFiles();

    TDocumentActions(TMainWindow& window, TDocument& doc, TPrompts& prompts);

    // Load: a condition file, or a whole problem from an LP or MPS file, after the question
    // about changes not saved.
    void Open();
    // Loads a condition file or a whole problem as Open does; quiet: a condition file's name
    // that is no existing file is passed over without a word.
    // fresh: the history is forgotten once it is loaded (the start file).
    // own: the file becomes the one Save writes to (not so an example).
    void LoadFile(const std::string& name, bool quiet, bool fresh = false, bool own = true);
    // def.tsc, or the file named on the command line in its place.
    void LoadStartFile(const std::optional<std::string>& startFile);
    // Save: to the file the conditions came from or went to last, asking for a name only when
    // there is none yet; true when the conditions were written (with the target, to an LP or
    // MPS file).
    bool Save();
    // Save As...: always asks for the name.
    bool SaveAs();
    // The file the conditions were loaded from or saved to last (empty: none yet).
    const QString& CurrentFile() const { return currentFile_; }
    // Undo and redo work on either page; a stop of detail mode waits for the person first.
    void Undo();
    void Redo();
    // Whether the program may end: true when nothing changed, or the person saved the changes
    // or chose to drop them.
    bool MayClose();
    // The same question before a load replaces the conditions.
    bool MayReplace(TChangesAt at);

    // A large file is being read off the window's thread; meanwhile the window answers, but
    // only Cancel and the status bar's buttons work.
    bool Loading() const { return reads_.Busy(); }
    // A thread is still reading, wanted or dropped.
    bool StillReading() const { return reads_.Running(); }
    // Files of this many bytes or more are read off the window's thread.
    std::uintmax_t ReadOffThreadFrom = ReadFrom;
    // The read under way is dropped: the document stays as it was.
    void CancelLoad();
    // From this many conditions on, a save writes off the window's thread, the window
    // painting and showing the bar meanwhile, every control that could change the document
    // off: 10^6 conditions as LP took 3.4 s (3.4 us each), so some 30,000 would hold the
    // window 0.1 s; a save waits until the file is written whole before it says how it went.
    std::size_t SaveOffThreadFrom = 20000;
    // A save is being written off the window's thread.
    bool Saving() const { return saving_; }

    // When the document holds a target of its own (an LP or MPS file was loaded), the target
    // the fields hold becomes the document's as one step of the history, a change that Exit
    // and Load ask about; a condition file's target is only the window's and is kept as before.
    void KeepShownTarget();
    // The target the fields hold; when one is not usable, the person is told why, the cursor
    // goes there, and nothing is returned.
    std::optional<TTarget> ReadTarget();
    // The target the fields and the integer box hold, when they hold one (none while a
    // field is unfinished).
    std::optional<TTarget> ShownTarget() const;
    // The "integer" box: a change of the document's target; on the drawing page the problem
    // is drawn again at once.
    void IntegerClicked();
    // The document's target changed by a step of the history: the fields and the box follow.
    void TargetChanged(const TTarget& from, const TTarget& to);

  private:
    // What this window shows of a load and undo takes back with it (the document keeps the
    // rest): the target's fields as they stand, text that is not yet a number included, and
    // the message line that speaks of the file.
    struct TShownRest {
        QString C1, C2;
        int Sense = 0;
        bool Integer = false;
        QString Message;
    };
    TShownRest ShownRest() const;
    // The target's fields only.
    void PutFields(const TShownRest& rest);
    // The text of a target field for the target's coefficient c1 (which = 1) or c2.
    QString CoefficientField(const TTarget& target, int which) const;
    // Reads the file here or, when it is large, off the window's thread; then(read) puts it.
    void ReadThen(const std::string& name, const QString& shown,
                  std::function<void(TFileRead&&)> then);
    // The second half of LoadFile: what was read put in the document, or the failure shown.
    void PutRead(const std::string& name, bool quiet, bool fresh, bool own, TFileRead&& read);
    bool SaveTo(const std::string& name, bool asked);
    // The document written to path (TDocument::Save), off the window's thread when large.
    TFileResult Write(const std::string& path);
    void SetCurrentFile(const QString& file);
    // A failure of a file operation goes to the application's error box, naming the file;
    // true when the operation succeeded.
    bool ShowFailure(const TFileResult& result);

    TMainWindow& window_;
    TDocument& doc_;
    TConditionStore& store_;
    TPrompts& prompts_;
    QString currentFile_;
    TBackgroundJob<TFileRead> reads_;
    TBackgroundJob<TFileResult> saves_;
    bool saving_ = false;
};

} // namespace tesselo
