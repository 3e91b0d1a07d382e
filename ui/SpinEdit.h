#pragma once
#include <QLineEdit>
#include <QSpinBox>

namespace tesselo {

// A spin edit whose value is the whole number its text holds; any other text counts as 0.
class TSpinEdit : public QSpinBox {
  public:
    // Limits of 0 and 0 mean none.
    TSpinEdit(QWidget* parent, int minimum, int maximum);
    int Value() const;
    void SetValue(int v);
    QLineEdit* Edit() const { return lineEdit(); }

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
};

} // namespace tesselo
