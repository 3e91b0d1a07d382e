#include "DocumentActions.h"
#include "ConditionWindow.h"
#include "FractionEdit.h"
#include "GuiRuntime.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "Translate.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <filesystem>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr const char* RecentKey = "recentFiles";
constexpr int RecentCount = 8;

} // namespace

bool TDocumentActions::Large(const std::string& path, std::uintmax_t from) {
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size >= from;
}

QStringList TDocumentActions::RecentFiles() {
    return QSettings("Tesselo", "Tesselo").value(RecentKey).toStringList();
}

TDocumentActions::TDocumentActions(TMainWindow& window, TDocument& doc, TPrompts& prompts)
    : window_(window), doc_(doc), store_(doc.Store()), prompts_(prompts) {}

// Load: a condition file, or a whole problem from an LP or MPS file, whose target and sense
// replace the main window's, so that what is shown is the problem of the file. Undo takes back
// all of it: the list, the target's fields as they were (what was typed after the load
// included), the variables' names and the message line. A condition file names no variables:
// the names of an LP or MPS file loaded before belonged to that problem and go with it, until
// undo brings that problem back; its target is not in the file and the fields keep theirs.
// A name that cannot be read says why in a box, whatever its ending: a mistyped name, a pipe or
// a device chosen is named with its reason as an LP file is (only def.tsc at start-up is
// passed over when it is not there).
// Changes not saved are asked about first, as Exit does: undo could bring them back, but a
// person who has not met undo yet sees the work replaced without a word.
void TDocumentActions::Open() {
    if (!MayReplace(TChangesAt::Loading)) return;
    const auto name = prompts_.AskOpenFile(&window_);
    if (!name) return;
    LoadFile(*name, false);
}

void TDocumentActions::ReadThen(const std::string& name, const QString& shown,
                                std::function<void(TFileRead&&)> then) {
    const bool lines = store_.List().KeepsLines();
    if (!Large(name, ReadOffThreadFrom)) {
        then(TDocument::Read(name, lines));
        return;
    }
    window_.ShowLoading(shown);
    reads_.Start([name, lines] { return TDocument::Read(name, lines); },
                 [this, then = std::move(then)](TFileRead&& read) {
                     window_.ShowLoading({});
                     then(std::move(read));
                 });
}

void TDocumentActions::LoadFile(const std::string& name, bool quiet, bool fresh, bool own) {
    ReadThen(name, QFileInfo(QString::fromStdString(name)).fileName(),
             [this, name, quiet, fresh, own](TFileRead&& read) {
                 PutRead(name, quiet, fresh, own, std::move(read));
             });
}

void TDocumentActions::CancelLoad() {
    reads_.Drop();
    window_.ShowLoading({});
}

void TDocumentActions::PutRead(const std::string& name, bool quiet, bool fresh, bool own,
                               TFileRead&& read) {
    const TShownRest before = ShownRest();
    const TFileResult result =
        doc_.Put(std::move(read), [this, before](bool loaded, const TLoadedRest& brought) {
            if (brought.HasTarget)
                PutFields(loaded ? TShownRest{CoefficientField(brought.Target, 1),
                                              CoefficientField(brought.Target, 2),
                                              brought.Target.Minimize ? 1 : 0,
                                              brought.Target.Integer, QString()}
                                 : before);
            if (loaded)
                window_.SetMessageLine(QString::fromStdString(brought.MessageLine()), brought);
            else
                window_.SetMessageLine(before.Message);
        });
    if (fresh) doc_.ClearHistory();
    // The file loaded is the one Save writes to; an example is the program's own, and the
    // first Save asks for a name of the person's.
    if (result.Ok()) SetCurrentFile(own ? QString::fromStdString(name) : QString());
    if (quiet && result.Failure && result.Failure->NoFile() && !FormatFromName(name)) return;
    ShowFailure(result);
}

// The conditions found at start-up are where the person starts from: nothing to undo, nothing
// changed. Without a def.tsc there is nothing to say. A file named on the command line takes
// def.tsc's place, loaded as Load loads it; one that cannot be read is named with the reason
// even when it does not exist (the person asked for it), and the list starts empty.
void TDocumentActions::LoadStartFile(const std::optional<std::string>& startFile) {
    // The new files of saves that never ended (the program killed while saving) are removed
    // first, and the message line names them: they were in the person's folders.
    std::vector<std::string> said;
    const std::vector<std::string> left = RemoveLeftoverSaves();
    if (!left.empty())
        said.push_back(
            Fill(Tr("Files", "Removed %1, left by a save that did not end"), {JoinNotes(left)}));
    if (!FontsInstalled())
        said.push_back(Tr("Files", "No fonts are installed: letters show as empty boxes "
                                   "(Debian: fonts-liberation)"));
    if (!said.empty()) window_.SetMessageLine(QString::fromStdString(JoinNotes(said)));
    if (startFile) {
        LoadFile(*startFile, false, true);
        return;
    }
    // A large def.tsc is read as a large load is, the window shown meanwhile with the bar.
    ReadThen("def.tsc", "def.tsc", [this](TFileRead&& read) {
        const TFileResult result = doc_.Put(std::move(read));
        doc_.ClearHistory();
        if (result.Failure && result.Failure->NoFile()) return;
        if (ShowFailure(result) && !result.Notes.empty())
            window_.SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
    });
}

bool TDocumentActions::ShowFailure(const TFileResult& result) {
    if (result.Ok()) return true;
    prompts_.ShowError(result.Failure->Text());
    return false;
}

void TDocumentActions::SetCurrentFile(const QString& file) {
    currentFile_ = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    if (!file.isEmpty()) {
        QSettings settings("Tesselo", "Tesselo");
        QStringList files = settings.value(RecentKey).toStringList();
        files.removeAll(currentFile_);
        files.prepend(currentFile_);
        while (files.size() > RecentCount)
            files.removeLast();
        settings.setValue(RecentKey, files);
    }
    window_.ShowTitle();
}

QString TDocumentActions::CoefficientField(const TTarget& target, int which) const {
    return QString::fromStdString(
        CoefficientText(Coefficient(target, which), window_.DecimalSeparator()));
}

TDocumentActions::TShownRest TDocumentActions::ShownRest() const {
    return {window_.C1Edit->Edit()->text(), window_.C2Edit->Edit()->text(),
            window_.SenseBox->currentIndex(), window_.IntegerBox->isChecked(),
            window_.MessageLine()};
}

void TDocumentActions::PutFields(const TShownRest& rest) {
    window_.C1Edit->Edit()->setText(rest.C1);
    window_.C2Edit->Edit()->setText(rest.C2);
    window_.SenseBox->setCurrentIndex(rest.Sense);
    window_.IntegerBox->setChecked(rest.Integer);
}

// Save: to the current file (the one opened or saved last), without a question; the first
// time, as Save As... does.
bool TDocumentActions::Save() {
    if (currentFile_.isEmpty()) return SaveAs();
    return SaveTo(currentFile_.toStdString(), false);
}

bool TDocumentActions::SaveAs() {
    const auto name = prompts_.AskSaveFile(&window_);
    if (!name) return false;
    return SaveTo(*name, true);
}

// A name ending in .lp or .mps is a whole problem: the committed conditions, as a condition
// file holds them, and the target as the fields hold it (a target that Next would refuse is
// refused here too, the same way), with the names of the last LP or MPS file loaded. Any other
// name is a condition file. asked: the name came from the dialog now.
bool TDocumentActions::SaveTo(const std::string& name, bool asked) {
    if (FormatFromName(name)) {
        const auto target = ReadTarget();
        if (!target) return false;
        doc_.SetTarget(*target);
        const TFileResult result = Write(name);
        // What the writing left out goes to the message line; without it the line keeps what
        // the load said, which still holds (the names are those written).
        if (result.Ok() && !result.Notes.empty())
            window_.SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
        if (result.Ok()) SetCurrentFile(QString::fromStdString(name));
        return ShowFailure(result);
    }
    // The dialog asked about the name it was given; the name rule may add ".tsc" to it, and a
    // file of that name is not replaced without asking either.
    const std::string target = SaveFileName(name);
    if (asked && target != name && ::access(target.c_str(), F_OK) == 0 &&
        !prompts_.AskReplace(target))
        return false;
    const TFileResult result = Write(target);
    if (result.Ok()) SetCurrentFile(QString::fromStdString(target));
    return ShowFailure(result);
}

TFileResult TDocumentActions::Write(const std::string& path) {
    if (store_.Conds.size() < SaveOffThreadFrom) return doc_.Save(path);
    // The question this save answers (Exit, Load) waits for it, so the save is waited for
    // here too, in an event loop of its own: the window paints and shows the bar, and nothing
    // that could change the document is enabled meanwhile.
    saving_ = true;
    window_.ShowSaving(QFileInfo(QString::fromStdString(path)).fileName());
    TFileResult result;
    QEventLoop written;
    saves_.Start([&doc = doc_, path] { return doc.Write(path); },
                 [&](TFileResult&& done) {
                     result = std::move(done);
                     written.quit();
                 });
    written.exec();
    saving_ = false;
    window_.ShowLoading({});
    if (result.Ok()) doc_.Saved();
    return result;
}

// On the drawing page the problem undo and redo leave is drawn at once (the history's
// OnIndexChanged).
void TDocumentActions::Undo() {
    if (window_.Drawing.AtStop()) return;
    doc_.Undo();
}

void TDocumentActions::Redo() {
    if (window_.Drawing.AtStop()) return;
    doc_.Redo();
}

bool TDocumentActions::MayClose() {
    return MayReplace(TChangesAt::Ending);
}

bool TDocumentActions::MayReplace(TChangesAt at) {
    KeepShownTarget(); // a field still being typed in when the window is closed
    if (!doc_.Changed()) return true;
    switch (prompts_.AskSaveChanges(&window_, at)) {
    case TSaveAnswer::Save:
        return Save(); // a cancelled or failed save keeps the program open
    case TSaveAnswer::Discard:
        return true;
    default:
        return false;
    }
}

void TDocumentActions::KeepShownTarget() {
    if (!doc_.Loaded().HasTarget) return;
    if (const auto t = ShownTarget()) doc_.ChangeTarget(*t, "Target");
}

std::optional<TTarget> TDocumentActions::ReadTarget() {
    const std::pair<TFractionEdit*, const char*> fields[] = {{window_.C1Edit, "c1"},
                                                             {window_.C2Edit, "c2"}};
    for (const auto& [edit, name] : fields)
        if (!edit->Fraction()) {
            prompts_.ShowMessage(tr("The target's coefficient %1 must be %2.")
                                     .arg(name, QString::fromStdString(edit->RangeText()))
                                     .toStdString());
            edit->setFocus();
            edit->selectAll();
            return {};
        }
    // What is typed is what is solved: 1.5 and 2 are 3 and 4 over 2. A file's constant term and
    // lone integer marker, which no field shows, stay as the file gave them.
    TTarget t = doc_.Target();
    t.Minimize = window_.SenseBox->currentIndex() == 1;
    t.Integer = window_.IntegerBox->isChecked();
    if (const std::string wrong =
            CommonTarget(*window_.C1Edit->Fraction(), *window_.C2Edit->Fraction(), t);
        !wrong.empty()) {
        prompts_.ShowMessage(wrong);
        return {};
    }
    return t;
}

std::optional<TTarget> TDocumentActions::ShownTarget() const {
    const auto c1 = window_.C1Edit->Fraction(), c2 = window_.C2Edit->Fraction();
    TTarget t = doc_.Target(); // its constant and lone marker, as ReadTarget
    t.Minimize = window_.SenseBox->currentIndex() == 1;
    t.Integer = window_.IntegerBox->isChecked();
    if (!c1 || !c2 || !CommonTarget(*c1, *c2, t).empty()) return std::nullopt;
    return t;
}

// Only the box's part of the target changes: fields being typed stay as they are.
void TDocumentActions::IntegerClicked() {
    TTarget t = doc_.Target();
    t.Integer = window_.IntegerBox->isChecked();
    const int step = doc_.History().Index();
    doc_.ChangeTarget(t, t.Integer ? "Whole numbers" : "Any numbers");
    // A step made is drawn by the history's OnIndexChanged; none made, the drawing is made
    // again all the same, as the box asks.
    if (doc_.History().Index() != step || store_.CondCount() < 1 || !window_.OnDrawingPage())
        return;
    window_.Drawing.DrawAtOnce();
}

void TDocumentActions::TargetChanged(const TTarget& from, const TTarget& to) {
    for (const int which : {1, 2})
        if (Coefficient(from, which) != Coefficient(to, which))
            (which == 1 ? window_.C1Edit : window_.C2Edit)->SetFraction(Coefficient(to, which));
    if (from.Minimize != to.Minimize) window_.SenseBox->setCurrentIndex(to.Minimize ? 1 : 0);
    if (from.Integer != to.Integer) window_.IntegerBox->setChecked(to.Integer);
}

} // namespace tesselo
