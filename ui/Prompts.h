#pragma once
// What the windows ask of a person: modal boxes and file dialogs. The Qt versions are used by
// the program; tests answer them with fakes.
#include "Seams.h"
#include <optional>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class QWidget;

namespace tesselo {

enum class TSaveAnswer { Save, Discard, Cancel };
// What becomes of pending conditions when Next >>> draws: committed first, left out of the
// drawing (still pending), or no drawing.
enum class TPendingAnswer { Commit, LeaveOut, Cancel };
// What would drop the changes: the program's end, or another file loaded in their place.
enum class TChangesAt { Ending, Loading };

class TPrompts : public TMessageBox {
  public:
    // The application's error box, for failures of files.
    virtual void ShowError(std::string_view text) = 0;
    virtual std::optional<std::string> AskOpenFile(QWidget* parent) = 0;
    // The save dialog asks before it replaces an existing file.
    virtual std::optional<std::string> AskSaveFile(QWidget* parent) = 0;
    // Asks whether an existing file may be replaced.
    virtual bool AskReplace(std::string_view path) = 0;
    // The save dialog for a file of another kind (a picture, a report): its title, its one
    // filter ("PNG pictures (*.png)"), the ending it adds to a name typed without one ("png")
    // and the name it suggests. It asks before it replaces an existing file, by the name with
    // its ending.
    virtual std::optional<std::string> AskSaveAs(QWidget* parent, std::string_view title,
                                                 std::string_view filter, std::string_view suffix,
                                                 std::string_view suggested) = 0;
    // Asks what becomes of conditions changed since they were loaded or saved, before the
    // program ends or another file replaces them.
    virtual TSaveAnswer AskSaveChanges(QWidget* parent, TChangesAt at) = 0;
    // Asks whether count (at least one) pending conditions may be dropped: true to drop them,
    // false to keep adding.
    virtual bool AskDropPending(QWidget* parent, int count) = 0;
    // Asks what becomes of count pending conditions before Next >>> draws.
    virtual TPendingAnswer AskPending(QWidget* parent, int count) = 0;
    // The stop of detail mode: shows text beside the window main, whose picture it must not
    // cover, under the title, and waits while the main window stays usable. True for "Next
    // condition", false for "Finish", a closed box or EndNextCondition.
    virtual bool AskNextCondition(QWidget* main, std::string_view title, std::string_view text) = 0;
    // Ends a stop that waits (Back pressed in the main window) as "Finish" would.
    virtual void EndNextCondition() {}
    // The stops to come are nodes of the branch-and-bound tree (their button says "Next
    // node"), or conditions cut.
    virtual void StopAtNodes(bool nodes) { (void)nodes; }
};

class TNextConditionBox;

// The kinds of file that Load and Save offer, each one entry of a file dialog: its description
// and its patterns, "Tesselo conditions (*.tsc)|*.tsc *.TSC".
extern const char* const ConditionFileFilter;
extern const char* const LpFileFilter;
extern const char* const MpsFileFilter;

class TQtPrompts : public TPrompts {
    Q_DECLARE_TR_FUNCTIONS(TQtPrompts)

  public:
    void ShowMessage(std::string_view text) override;
    void ShowError(std::string_view text) override;
    std::optional<std::string> AskOpenFile(QWidget* parent) override;
    std::optional<std::string> AskSaveFile(QWidget* parent) override;
    bool AskReplace(std::string_view path) override;
    std::optional<std::string> AskSaveAs(QWidget* parent, std::string_view title,
                                         std::string_view filter, std::string_view suffix,
                                         std::string_view suggested) override;
    TSaveAnswer AskSaveChanges(QWidget* parent, TChangesAt at) override;
    bool AskDropPending(QWidget* parent, int count) override;
    TPendingAnswer AskPending(QWidget* parent, int count) override;
    bool AskNextCondition(QWidget* main, std::string_view title, std::string_view text) override;
    void EndNextCondition() override;
    void StopAtNodes(bool nodes) override { nodes_ = nodes; }

  private:
    bool nodes_ = false;
    // The save dialog starts with the kind of file chosen in it last.
    QString saveFilter_;
    // One box serves every stop of detail mode, so that it stays where it was put; it belongs
    // to the main window and goes with it.
    QPointer<TNextConditionBox> nextBox_;
};

} // namespace tesselo
