#pragma once
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <cstdint>
#include <optional>
#include <string>

namespace tesselo {

// A field for a whole number within limits. Only digits, with a leading minus sign where the
// limits allow one, can be typed, and only while the number stays within the limits: a refused
// key shows what is allowed beside the field. The text stays as typed: an empty or unfinished
// field is not turned into a number behind the person's back (not even when the field loses
// the focus); Number() tells whether the text is a number at all, and the window that reads
// the field decides what to say.
class TSpinEdit : public QSpinBox {
    Q_DECLARE_TR_FUNCTIONS(TSpinEdit)

  public:
    // Limits of 0 and 0 mean any signed 32-bit number.
    TSpinEdit(QWidget* parent, int minimum, int maximum);
    // The number the text holds, or nothing when the text is empty, a lone "-", or any other
    // text that was put there without typing.
    std::optional<std::int32_t> Number() const;
    void SetValue(int v);
    QLineEdit* Edit() const { return lineEdit(); }
    // "a whole number from -1000000 to 1000000"
    virtual std::string RangeText() const;
    // Says beside the field what fits there, as a refused key does; note, when given, goes on
    // a line of its own below.
    void ShowRefusal(const QString& note = {});
    // The width at which the field shows its longest number whole, in its own font, with its
    // arrows and frame: "-2147483648" for any 32-bit number, the limits' longer end otherwise.
    int WholeWidth() const;

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString&) const override {}
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A language chosen: the tooltip anew.
    void changeEvent(QEvent* event) override;
};

} // namespace tesselo
