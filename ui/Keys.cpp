#include "Keys.h"
#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace tesselo {

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    auto add = [&keys](const QKeySequence& k) {
        if (!keys.contains(k)) keys += k;
    };
    switch (key) {
    case QKeySequence::SaveAs:
        if (keys.isEmpty()) add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        break;
    case QKeySequence::Quit:
        if (keys.isEmpty()) add(QKeySequence(Qt::CTRL | Qt::Key_Q));
        break;
    case QKeySequence::Redo:
        add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        add(QKeySequence(Qt::CTRL | Qt::Key_Y));
        break;
    default:
        break;
    }
    return keys;
}

// Ctrl+= is the key a person presses for "+" without Shift; the platform's zoom keys (Ctrl++,
// Ctrl+-) as well, each once: a key bound twice to one action is ambiguous and does nothing.
QList<QKeySequence> TextSizeKeys(bool larger) {
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | (larger ? Qt::Key_Equal : Qt::Key_Minus))};
    for (const QKeySequence& k :
         QKeySequence::keyBindings(larger ? QKeySequence::ZoomIn : QKeySequence::ZoomOut))
        if (!keys.contains(k)) keys += k;
    return keys;
}

QString KeysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& k : keys)
        texts += KeyText(k);
    return texts.join(", ");
}

QString KeyText(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

QString KeyText(QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = StandardKeys(key);
    return bindings.isEmpty() ? QString() : KeyText(bindings.front());
}

QString WithKey(const QString& does, const QString& keys) {
    return keys.isEmpty() ? does : TKeysPage::tr("%1 (%2)").arg(does, keys);
}

// In the order a lesson meets them: the list's page, the target, the drawing, files, history.
std::vector<TKeyLine> KeyLines() {
    return {
        {TKeysPage::tr("Tab, Shift+Tab"), TKeysPage::tr("The next control, the one before")},
        {KeyText(QKeySequence(Qt::Key_Insert)), TKeysPage::tr("Add: the Add Condition window")},
        {TKeysPage::tr("Return (on a line of the list)"),
         TKeysPage::tr("Edit the selected condition")},
        {KeyText(QKeySequence(Qt::Key_Delete)), TKeysPage::tr("Delete the selected condition")},
        {TKeysPage::tr("Up, Down (in the list)"), TKeysPage::tr("Select another condition")},
        {TKeysPage::tr("Return (in c1, c2 or Max/Min)"),
         TKeysPage::tr("Next >>>: draw and solve the problem")},
        {KeyText(QKeySequence(Qt::Key_F5)),
         TKeysPage::tr("Next >>> on the list's page; Repaint on the drawing page")},
        {KeyText(QKeySequence(Qt::Key_Escape)), TKeysPage::tr("<<< Back to the list")},
        {TKeysPage::tr("Alt+I"), TKeysPage::tr("The integer box")},
        {TKeysPage::tr("Space (on a button or box)"),
         TKeysPage::tr("Press the button, tick the box")},
        {KeyText(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)),
         TKeysPage::tr("Show the what-if panel")},
        {KeyText(QKeySequence(Qt::Key_F6)), TKeysPage::tr("The report window, shown again")},
        {KeysText(TextSizeKeys(true)) + "; " + KeysText(TextSizeKeys(false)),
         TKeysPage::tr("Larger text, smaller text: the list, the report and the picture's labels")},
        {KeyText(QKeySequence(Qt::Key_F8)) + ", " + KeyText(QKeySequence(Qt::SHIFT | Qt::Key_F8)),
         TKeysPage::tr("Method: the next stop, the stop before")},
        {KeyText(QKeySequence(Qt::CTRL | Qt::Key_E)), TKeysPage::tr("Save report...")},
        {KeysText(StandardKeys(QKeySequence::Print)), TKeysPage::tr("Print... the picture")},
        {KeyText(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
         TKeysPage::tr("Copy picture: the picture as shown, as an image and as SVG")},
        {TKeysPage::tr("+, - (on the picture)"),
         TKeysPage::tr("Zoom in, zoom out (the wheel zooms about the pointer)")},
        {TKeysPage::tr("Arrows (on the picture)"),
         TKeysPage::tr("Move the picture (or drag its background)")},
        {TKeysPage::tr("Home (on the picture)"), TKeysPage::tr("Fit: the whole problem again")},
        {TKeysPage::tr("PageUp, PageDown (on the picture)"),
         TKeysPage::tr("Move the picked condition's line a step: its right-hand side up or down "
                       "(or drag the line)")},
        {TKeysPage::tr("Click on the picture"),
         TKeysPage::tr("Pick a vertex (its row in the report) or a condition's line")},
        {KeysText(StandardKeys(QKeySequence::Open)), TKeysPage::tr("Load")},
        {KeysText(StandardKeys(QKeySequence::Save)),
         TKeysPage::tr("Save: to the file opened or saved last")},
        {KeysText(StandardKeys(QKeySequence::SaveAs)), TKeysPage::tr("Save As...: under a name")},
        {KeysText(StandardKeys(QKeySequence::Undo)), TKeysPage::tr("Undo the last change")},
        {KeysText(StandardKeys(QKeySequence::Redo)), TKeysPage::tr("Redo")},
        {KeysText(StandardKeys(QKeySequence::Quit)), TKeysPage::tr("Exit")},
        {KeyText(QKeySequence(Qt::Key_F1)), TKeysPage::tr("This page")},
        {TKeysPage::tr("In the Add Condition window"),
         TKeysPage::tr(
             "Return adds the condition, Space commits the added ones (Ok), Escape drops them")},
    };
}

TKeysPage::TKeysPage(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    Table = new QLabel(this);
    Table->setTextFormat(Qt::RichText);
    Table->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(Table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    Fill();
}

void TKeysPage::Fill() {
    setWindowTitle(tr("Keys"));
    QString html = "<table cellspacing=\"4\">";
    for (const TKeyLine& line : KeyLines())
        html += "<tr><td><b>" + line.Keys.toHtmlEscaped() + "</b></td><td>" +
                line.Does.toHtmlEscaped() + "</td></tr>";
    Table->setText(html + "</table>");
}

QString TKeysPage::Text() const {
    QString text;
    for (const TKeyLine& line : KeyLines())
        text += line.Keys + '\t' + line.Does + '\n';
    return text;
}

void TKeysPage::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Fill();
}

THelpButton::THelpButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    Keys = menu->addAction(QString());
    Keys->setShortcut(QKeySequence(Qt::Key_F1));
    setMenu(menu);
    RetranslateUi();
}

void THelpButton::RetranslateUi() {
    setText(tr("Help"));
    Keys->setText(tr("Keys"));
}

void THelpButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

} // namespace tesselo
