#pragma once
// The Add Condition window: conditions are typed one after another, then committed (Ok) or
// dropped (Cancel). The same window edits one committed condition (Edit Condition), without
// the Add button.
#include "ConditionEdits.h"
#include "ConditionStore.h"
#include "Dragging.h"
#include "Prompts.h"
#include "SpinEdit.h"
#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tesselo {

class TForm2 : public QWidget {
  public:
    TForm2(TConditionStore& store, TConditionEdits& edits, TPrompts& prompts);

    QFrame* Panel1;
    TSpinEdit* SpinEdit1; // x1 coefficient
    TSpinEdit* SpinEdit2; // x2 coefficient
    TSpinEdit* SpinEdit3; // right-hand side
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* ComboBox1; // ">=" (0), "<=" (1), "=" (2)
    QPushButton* Button1; // Ok
    QPushButton* Button2; // Add
    QPushButton* Button3; // Cancel
    QLabel* PendingLabel; // "Pending: 2", in add mode
    TWindowDrag* Drag;

    // The committed condition that edit mode changes.
    int EditIndex = -1;

    // Add mode shows the Add button and the count of pending conditions; edit mode neither.
    void SetMode(bool add);
    bool AddMode() const;
    // The relation as a byte: the selected item's index, nothing when none is selected.
    std::optional<std::uint8_t> RelationByte() const;
    void ResetFields();
    void UpdatePending();

    void Button1Click(); // Ok
    // Add: false when a field is refused (the person was told why).
    bool Button2Click();
    void Button3Click(); // Cancel
    // Enter adds (Ok in edit mode), Escape cancels, Space runs Ok; the key goes no further.
    bool FieldKeyDown(int key);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void FocusFirstField();
    // The condition the fields hold; when one of them is not usable, the person is told what is
    // allowed, the cursor goes there, and nothing is returned.
    std::optional<TCondition> ReadFields();

    TConditionStore& store_;
    TConditionEdits& edits_;
    TPrompts& prompts_;
};

} // namespace tesselo
