#pragma once
// The Add Condition window: conditions are typed one after another, then committed (Ok) or
// dropped (Cancel). The same window edits one committed condition (Edit Condition), without
// the Add button.
#include "ConditionStore.h"
#include "Document.h"
#include "Prompts.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tesselo {

class TWindowDrag;
class TSpinEdit;
// The line that takes a condition as text ("3x1 + 2x2 <= 18").
class TTypedLine : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // Where the character at pos (a UTF-16 index; the text's length for its end) is shown: its
    // left and right edges in the line's own coordinates, after any scrolling.
    std::pair<int, int> CharEdges(int pos) const;
};

class TConditionWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TConditionWindow)

  public:
    TConditionWindow(TDocument& doc, TPrompts& prompts);

    QFrame* EquationPanel;
    TSpinEdit* X1Edit;  // x1 coefficient
    TSpinEdit* X2Edit;  // x2 coefficient
    TSpinEdit* RhsEdit; // right-hand side
    QLabel* X1Label;
    QLabel* PlusLabel;
    QLabel* X2Label;
    QComboBox* RelationBox; // ">=" (0), "<=" (1), "=" (2)
    QPushButton* OkButton;
    QPushButton* AddButton;
    QPushButton* CancelButton;
    QLabel* PendingLabel;  // "Pending: 2", in add mode
    TTypedLine* TypedLine; // a whole condition typed as text
    QLabel* TypedCaret;    // "^" under the character the line could not be read at
    QLabel* TypedError;    // why, with the character's place
    TWindowDrag* Drag;

    // The committed condition that edit mode changes, and what it held when the edit began:
    // the main window stays usable meanwhile, and a delete, an undo or a load there may put
    // another condition at that place.
    int EditIndex = -1;
    TCondition EditedCondition;

    // Add mode shows the Add button and the count of pending conditions; edit mode neither.
    void SetMode(bool add);
    bool AddMode() const;
    // The relation as a byte: the selected item's index, nothing when none is selected.
    std::optional<std::uint8_t> RelationByte() const;
    void ResetFields();
    // Counts the pending conditions anew, and tells OnPendingChanged.
    void UpdatePending();
    std::function<void()> OnPendingChanged;

    void OkClicked();
    // Add: false when a field is refused (the person was told why).
    bool AddClicked();
    // Drops the pending conditions and closes the window; asks first when any would be lost.
    void CancelClicked();
    // Enter adds (Ok in edit mode), Escape cancels; Space runs Ok while nothing is half-typed,
    // and is refused like a letter otherwise. The key goes no further.
    bool FieldKeyDown(int key, QWidget* field = nullptr);
    // Whether Ok would take nothing that the person has not added: the typed line is empty and
    // the number fields hold what Add leaves in them (0 x1 + 0 x2 <= 1, which Add drops), or in
    // edit mode the condition as it was opened.
    bool NothingHalfTyped() const;
    // In the typed line: Enter adds what it holds (Ok in edit mode), Escape cancels; Space
    // is typed.
    bool TypedKeyDown(int key);
    // Whether the typed line holds anything but blanks: then Add and Ok take it instead of
    // the number fields.
    bool HoldsTyped() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A language chosen: every text anew; a reason shown under the typed line goes.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    // Every text of the window in the language in use.
    void RetranslateUi();
    void FocusFirstField();
    // The condition the fields hold; when one of them is not usable, the person is told what is
    // allowed, the cursor goes there, and nothing is returned.
    std::optional<TCondition> ReadFields();
    // The condition the line holds; when it cannot be read, the character where reading stopped
    // is marked, the reason shown under it, and nothing is returned.
    std::optional<TCondition> ReadTyped();
    void ShowTypedError(std::size_t position, const std::string& message);
    void ClearTypedError();
    // Adds the condition of the line as pending; false when it is refused.
    bool AddTyped();
    // Edit mode: the edited condition becomes c, when Add would keep it.
    void FinishEdit(const TCondition& c);
    // Whether the pending conditions may go: at most one, or the person agreed.
    bool MayDropPending();
    // Drops what is pending and hides the window, without asking.
    void DropAndHide();

    TDocument& doc_;
    TConditionStore& store_;
    TPrompts& prompts_;
};

} // namespace tesselo
