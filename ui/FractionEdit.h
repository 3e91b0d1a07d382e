#pragma once
#include "SpinEdit.h"
#include "Target.h"
#include <QCoreApplication>

namespace tesselo {

// A target coefficient's field: a whole number as in TSpinEdit, with the same keys and arrows,
// or a decimal or fraction typed as text ("1.5", "-0.25", "3/2", the decimal point '.' or the
// person's own separator). Keys that would make anything else, or a number beyond the limits,
// are refused with the hint beside the field. The arrows add or take 1 and keep the form typed.
class TFractionEdit : public TSpinEdit {
    Q_DECLARE_TR_FUNCTIONS(TFractionEdit)

  public:
    TFractionEdit(QWidget* parent, int minimum, int maximum, char separator);
    // The coefficient the text holds, or nothing when it holds none (empty, unfinished, put
    // there past the typing rules).
    std::optional<TRational> Fraction() const;
    // Shows the coefficient: whole numbers as before, others as their decimal when it ends
    // within 15 digits, else as the fraction.
    void SetFraction(TRational r);
    // "a whole number, decimal or fraction from -1000000 to 1000000"
    std::string RangeText() const override;
    void stepBy(int steps) override;

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TCoefficientRead Read(const QString& text) const;
    char separator_;
};

} // namespace tesselo
