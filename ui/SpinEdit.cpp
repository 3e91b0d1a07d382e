#include "SpinEdit.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <algorithm>
#include <climits>

namespace tesselo {

namespace {

enum class TParsed { Number, Unfinished, Bad };

// Plain ASCII digits after an optional minus sign, no blanks and no group separators, whatever
// the locale: the same text on every machine.
TParsed ParseWhole(const QString& text, std::int64_t minimum, std::int64_t maximum,
                   std::int64_t& value) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative) {
        if (minimum >= 0) return TParsed::Bad;
        ++i;
    }
    if (i == text.size()) return TParsed::Unfinished;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9') return TParsed::Bad;
        v = v * 10 + (ch - u'0');
        if (v > std::int64_t{1} << 33)
            return TParsed::Bad; // beyond every limit, long before
                                 // 64 bits could overflow
    }
    if (negative) v = -v;
    if (v < minimum || v > maximum) return TParsed::Bad;
    value = v;
    return TParsed::Number;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent, int minimum, int maximum) : QSpinBox(parent) {
    if (minimum == 0 && maximum == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(minimum, maximum);
    setSingleStep(1);
    setKeyboardTracking(true);
    setGroupSeparatorShown(false);
    setToolTip(tr("Type %1").arg(QString::fromStdString(RangeText())));
}

std::optional<std::int32_t> TSpinEdit::Number() const {
    std::int64_t v = 0;
    if (ParseWhole(lineEdit()->text(), minimum(), maximum(), v) != TParsed::Number) return {};
    return static_cast<std::int32_t>(v);
}

void TSpinEdit::SetValue(int v) {
    setValue(v);
    lineEdit()->setText(textFromValue(value())); // also when the value did not change
}

std::string TSpinEdit::RangeText() const {
    return tr("a whole number from %1 to %2").arg(minimum()).arg(maximum()).toStdString();
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
    std::int64_t v = 0;
    switch (ParseWhole(text, minimum(), maximum(), v)) {
    case TParsed::Number:
        return QValidator::Acceptable;
    case TParsed::Unfinished:
        return QValidator::Intermediate;
    default:
        return QValidator::Invalid;
    }
}

int TSpinEdit::valueFromText(const QString& text) const {
    std::int64_t v = value();
    ParseWhole(text, minimum(), maximum(), v);
    return static_cast<int>(v);
}

QString TSpinEdit::textFromValue(int value) const {
    return QString::number(value);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on an unfinished field leaves it as it is; the spin box would put its last number
    // back. The window hears the key and says what is missing.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Number()) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        QLineEdit* edit = lineEdit();
        QString would = edit->text();
        if (edit->hasSelectedText())
            would.replace(edit->selectionStart(), edit->selectedText().size(), typed);
        else
            would.insert(edit->cursorPosition(), typed);
        int pos = 0;
        if (validate(would, pos) == QValidator::Invalid) ShowRefusal();
    }
    QSpinBox::keyPressEvent(event);
}

// The spin box puts its last number back into a field it leaves unfinished; the text typed
// stays instead, so that what the person sees is what the window reads.
void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    const QString typed = lineEdit()->text();
    QSpinBox::focusOutEvent(event);
    if (lineEdit()->text() != typed) {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    }
}

// As QAbstractSpinBox::sizeHint measures its text: the widest text, a cursor's width more, in
// the style's spin box.
int TSpinEdit::WholeWidth() const {
    const QFontMetrics metrics(font());
    int text = 0;
    for (const QString& end : {QString::number(minimum()), QString::number(maximum())})
        text = std::max(text, metrics.horizontalAdvance(end));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize inner(text + 2 + 4, height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, inner, this).width();
}

void TSpinEdit::ShowRefusal(const QString& note) {
    QString text = tr("Only %1 fits here").arg(QString::fromStdString(RangeText()));
    if (!note.isEmpty()) text += '\n' + note;
    QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
}

void TSpinEdit::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tr("Type %1").arg(QString::fromStdString(RangeText())));
}

} // namespace tesselo
