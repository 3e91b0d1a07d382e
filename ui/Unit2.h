#pragma once
// The Add Condition window: conditions are typed one after another, then committed (Ok) or
// dropped (Cancel). Add mode and edit mode differ by the visibility of the Add button.
#include "ConditionStore.h"
#include "Dragging.h"
#include "Prompts.h"
#include "SpinEdit.h"
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tesselo {

class TForm2 : public QWidget {
  public:
    TForm2(TConditionStore& store, TPrompts& prompts);

    QFrame* Panel1;
    TSpinEdit* SpinEdit1; // x1 coefficient
    TSpinEdit* SpinEdit2; // x2 coefficient
    TSpinEdit* SpinEdit3; // right-hand side
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* ComboBox1; // ">=" (0), "<=" (1)
    QPushButton* Button1; // Ok
    QPushButton* Button2; // Add
    QPushButton* Button3; // Cancel
    TWindowDrag* Drag;

    // The index of the condition list's selected line, -1 for none.
    std::function<int()> SelectedLine;

    bool AddMode() const;
    // The relation as a byte: the selected item's index, -1 (none) giving 255.
    std::uint8_t RelationByte() const;
    void ResetFields();

    void Button1Click(); // Ok
    void Button2Click(); // Add
    void Button3Click(); // Cancel
    // Enter adds, Escape cancels, Space runs Ok; the key then goes on to the field.
    void SpinEdit1KeyDown(int key);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void FocusFirstField();

    TConditionStore& store_;
    TPrompts& prompts_;
};

} // namespace tesselo
