#include "SpinEdit.h"
#include <QLineEdit>
#include <climits>

namespace tesselo {

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum) : QSpinBox(parent) {
    if (minimum == 0 && maximum == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(minimum, maximum);
    setSingleStep(1);
    setKeyboardTracking(true);
}

int TSpinEdit::Value() const {
    bool ok = false;
    int v = lineEdit()->text().trimmed().toInt(&ok);
    if (!ok) v = 0;
    // Within the limits, where there are any (0 then becomes the lower limit).
    return std::clamp(v, minimum(), maximum());
}

void TSpinEdit::SetValue(int v) {
    setValue(v);
    lineEdit()->setText(QString::number(value())); // also when the value did not change
}

// Any text may stand in the field while it is typed: what it counts as is decided by Value().
QValidator::State TSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

} // namespace tesselo
