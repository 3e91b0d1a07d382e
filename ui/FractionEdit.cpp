#include "FractionEdit.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

namespace tesselo {

TFractionEdit::TFractionEdit(QWidget* parent, int minimum, int maximum, char separator)
    : TSpinEdit(parent, minimum, maximum), separator_(separator) {
    setToolTip(tr("Type %1").arg(QString::fromStdString(RangeText())));
}

TCoefficientRead TFractionEdit::Read(const QString& text) const {
    TCoefficientRead read = ReadCoefficient(text.toStdString(), separator_);
    // Within the field's own limits, which lie within the target's: num / den against them.
    const TRational& r = read.Value;
    if (read.Status == TCoefficientStatus::Number &&
        (r.Num < std::int64_t{minimum()} * r.Den || r.Num > std::int64_t{maximum()} * r.Den))
        read.Status = TCoefficientStatus::OutOfRange;
    return read;
}

std::optional<TRational> TFractionEdit::Fraction() const {
    const TCoefficientRead read = Read(Edit()->text());
    if (read.Status != TCoefficientStatus::Number) return std::nullopt;
    return read.Value;
}

void TFractionEdit::SetFraction(TRational r) {
    if (r.Den == 1) {
        SetValue(int(r.Num));
        return;
    }
    Edit()->setText(QString::fromStdString(CoefficientText(r, separator_)));
}

std::string TFractionEdit::RangeText() const {
    return tr("a whole number, decimal or fraction (such as 3/2) from %1 to %2")
        .arg(minimum())
        .arg(maximum())
        .toStdString();
}

QValidator::State TFractionEdit::validate(QString& text, int&) const {
    switch (Read(text).Status) {
    case TCoefficientStatus::Number:
        return QValidator::Acceptable;
    case TCoefficientStatus::Unfinished:
        return QValidator::Intermediate;
    default:
        return QValidator::Invalid;
    }
}

// The spin box's own whole value: the number rounded down, so that its arrows know the limits.
int TFractionEdit::valueFromText(const QString& text) const {
    const TCoefficientRead read = Read(text);
    if (read.Status != TCoefficientStatus::Number) return value();
    const TRational& r = read.Value;
    return int(r.Num >= 0 ? r.Num / r.Den : -((-r.Num + r.Den - 1) / r.Den));
}

// The spin box writes its value back into the field on Enter, on leaving it and on showing it
// again: a fraction whose whole value that is stays as typed.
QString TFractionEdit::textFromValue(int value) const {
    const QString typed = Edit()->text();
    const TCoefficientRead read = Read(typed);
    if (read.Status == TCoefficientStatus::Number && read.Value.Den != 1 &&
        valueFromText(typed) == value)
        return typed;
    return QString::number(value);
}

QAbstractSpinBox::StepEnabled TFractionEdit::stepEnabled() const {
    const std::optional<TRational> r = Fraction();
    if (!r || r->Den == 1) return TSpinEdit::stepEnabled();
    StepEnabled can = StepNone;
    // num / den ± 1 within the limits: num ± den against them, |num| <= 10^6·10^9.
    if (r->Num + r->Den <= std::int64_t{maximum()} * r->Den) can |= StepUpEnabled;
    if (r->Num - r->Den >= std::int64_t{minimum()} * r->Den) can |= StepDownEnabled;
    return can;
}

void TFractionEdit::stepBy(int steps) {
    const std::optional<TRational> r = Fraction();
    if (!r || r->Den == 1) {
        TSpinEdit::stepBy(steps);
        return;
    }
    const TRational next{r->Num + std::int64_t{steps} * r->Den, r->Den};
    if (next.Num < std::int64_t{minimum()} * next.Den ||
        next.Num > std::int64_t{maximum()} * next.Den)
        return;
    // The form typed stays: a fraction stays a fraction, a decimal a decimal.
    const bool fraction = Edit()->text().contains('/');
    Edit()->setText(
        QString::fromStdString(fraction ? RationalText(next) : CoefficientText(next, separator_)));
}

void TFractionEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on a fraction is a finished field; TSpinEdit only knows whole numbers.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Fraction() && !Number()) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    TSpinEdit::keyPressEvent(event);
}

} // namespace tesselo
