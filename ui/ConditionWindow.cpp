#include "ConditionWindow.h"
#include "ConditionParser.h"
#include "Dragging.h"
#include "Fonts.h"
#include "NumberText.h"
#include "SpinEdit.h"
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace tesselo {

std::pair<int, int> TTypedLine::CharEdges(int pos) const {
    // The line knows where its cursor is shown; the character is measured from there in the
    // line's font.
    const QFontMetrics metrics(font());
    const QString t = text();
    const int origin =
        cursorRect().center().x() - metrics.horizontalAdvance(t.left(cursorPosition()));
    const int left = origin + metrics.horizontalAdvance(t.left(pos));
    const int right = pos < t.size() ? origin + metrics.horizontalAdvance(t.left(pos + 1)) : left;
    return {left, right};
}

TConditionWindow::TConditionWindow(TDocument& doc, TPrompts& prompts)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), doc_(doc),
      store_(doc.Store()), prompts_(prompts) {
    setFont(WindowFont());
    CreateControls();
    RetranslateUi();
}

// From the top: the equation, the typed line with the caret's strip and the reason under it,
// the buttons and the count of pending conditions. The window is the size its layout needs.
void TConditionWindow::CreateControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 8, 8);
    column->setSpacing(4);
    column->setSizeConstraint(QLayout::SetFixedSize);
    EquationPanel = new QFrame(this);
    EquationPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The fields' own base colour behind the equation, its text in the matching colour: the
    // labels stay readable under a dark palette too.
    EquationPanel->setBackgroundRole(QPalette::Base);
    EquationPanel->setForegroundRole(QPalette::Text);
    EquationPanel->setAutoFillBackground(true);
    auto* equation = new QHBoxLayout(EquationPanel);
    equation->setContentsMargins(2, 1, 8, 1);
    equation->setSpacing(2);
    column->addWidget(EquationPanel);

    // Each number field as wide as its longest number (-2147483648) needs in the style in use.
    auto spin = [&] {
        auto* s = new TSpinEdit(EquationPanel, 0, 0);
        s->setFont(WindowFont(true));
        s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        s->SetValue(0);
        s->setMinimumWidth(std::max(57, s->WholeWidth()));
        return s;
    };
    auto label = [&](const char* text) {
        auto* l = new QLabel(text, EquationPanel);
        l->setFont(LabelFont());
        l->setAlignment(Qt::AlignCenter);
        l->setForegroundRole(QPalette::Text);
        l->setMinimumWidth(24);
        return l;
    };
    X1Edit = spin();
    X1Label = label("X1");
    PlusLabel = label("+");
    X2Edit = spin();
    X2Label = label("X2");
    // A fixed choice: the relation byte is the item's index.
    RelationBox = new QComboBox(EquationPanel);
    RelationBox->setEditable(false);
    RelationBox->addItems({">=", "<=", "="});
    RelationBox->setCurrentIndex(1);
    QFont comboFont = WindowFont();
    comboFont.setPixelSize(13);
    RelationBox->setFont(comboFont);
    RhsEdit = spin();
    for (QWidget* w : std::initializer_list<QWidget*>{X1Edit, X1Label, PlusLabel, X2Edit, X2Label,
                                                      RelationBox, RhsEdit})
        equation->addWidget(w);

    // Under the number fields, the same condition may be typed as a person writes it. A
    // condition that cannot be read is refused in place, not in a box that would take the
    // keyboard away: the character is selected, so that typing replaces it, a caret points at
    // it from below, and the reason stands under the caret until the line is changed.
    TypedLine = new TTypedLine(this);
    QFont typedFont = WindowFont();
    typedFont.setPixelSize(13);
    TypedLine->setFont(typedFont);
    column->addWidget(TypedLine);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    // The caret stands in a strip of its own under the line, at the character it points at.
    column->addSpacing(8);
    TypedCaret = new QLabel("^", this);
    QFont caretFont = WindowFont(true);
    caretFont.setPixelSize(15);
    TypedCaret->setFont(caretFont);
    TypedCaret->setPalette(red);
    TypedCaret->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TypedCaret->resize(11, 12);
    TypedError = new QLabel(this);
    TypedError->setPalette(red);
    TypedError->setWordWrap(true);
    TypedError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TypedError->setMinimumHeight(27);
    column->addWidget(TypedError);
    ClearTypedError();
    connect(TypedLine, &QLineEdit::textEdited, this, &TConditionWindow::ClearTypedError);

    auto* buttons = new QHBoxLayout;
    auto button = [&] {
        auto* b = new QPushButton(this);
        b->setMinimumWidth(65);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true); // Enter presses the button that has the focus
        buttons->addWidget(b);
        return b;
    };
    OkButton = button();
    AddButton = button();
    CancelButton = button();
    buttons->addStretch(1);
    connect(OkButton, &QPushButton::clicked, this, &TConditionWindow::OkClicked);
    connect(AddButton, &QPushButton::clicked, this, &TConditionWindow::AddClicked);
    connect(CancelButton, &QPushButton::clicked, this, &TConditionWindow::CancelClicked);
    PendingLabel = new QLabel(this);
    PendingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PendingLabel->setMinimumWidth(101);
    buttons->addWidget(PendingLabel);
    column->addLayout(buttons);
    UpdatePending();

    // As they stand: the equation left to right, the typed line under it, then the buttons.
    setTabOrder(X1Edit, X2Edit);
    setTabOrder(X2Edit, RelationBox);
    setTabOrder(RelationBox, RhsEdit);
    setTabOrder(RhsEdit, TypedLine);
    setTabOrder(TypedLine, OkButton);
    setTabOrder(OkButton, AddButton);
    setTabOrder(AddButton, CancelButton);
    for (QWidget* w :
         std::initializer_list<QWidget*>{X1Edit, X2Edit, RhsEdit, RelationBox, TypedLine})
        w->installEventFilter(this);

    Drag = new TWindowDrag(this);
    Drag->Watch(this);
    Drag->Watch(EquationPanel);
    for (QLabel* l : {X1Label, PlusLabel, X2Label})
        Drag->Watch(l);
    for (TSpinEdit* s : {X1Edit, X2Edit}) {
        Drag->Watch(s);
        Drag->Watch(s, s->Edit());
    }
}

void TConditionWindow::RetranslateUi() {
    setWindowTitle(AddMode() ? tr("Add Condition") : tr("Edit Condition"));
    OkButton->setText(tr("Ok"));
    OkButton->setToolTip(tr("Submit all new condition (SPACE)"));
    AddButton->setText(tr("Add"));
    AddButton->setToolTip(tr("Add this condition (ENTER)"));
    CancelButton->setText(tr("Cancel"));
    CancelButton->setToolTip(tr("Cancel all new condition (ESC)"));
    PendingLabel->setToolTip(
        tr("Conditions added with Enter wait here until Ok commits them or Cancel drops them"));
    UpdatePending();
    TypedLine->setPlaceholderText(tr("or type it: 3x1 + 2x2 <= 18"));
    TypedLine->setToolTip(tr("Type a condition as you write it, such as 3x1 + 2x2 <= 18 or "
                             "2 x1 + 3.5 x2 >= 7; Enter adds it"));
    // For a screen reader, which read the number fields as nameless spin buttons.
    X1Edit->setAccessibleName(tr("The condition's coefficient of x1"));
    X2Edit->setAccessibleName(tr("The condition's coefficient of x2"));
    RelationBox->setAccessibleName(tr("The condition's relation"));
    RhsEdit->setAccessibleName(tr("The condition's right-hand side"));
    TypedLine->setAccessibleName(tr("The condition typed"));
}

void TConditionWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    ClearTypedError();
}

void TConditionWindow::SetMode(bool add) {
    AddButton->setVisible(add);
    PendingLabel->setVisible(add);
    setWindowTitle(add ? tr("Add Condition") : tr("Edit Condition"));
    UpdatePending();
    // Each opening starts with an empty typed line: in edit mode the number fields show the
    // condition, and a leftover line would take the place of what they show.
    TypedLine->clear();
    ClearTypedError();
}

bool TConditionWindow::AddMode() const {
    return !AddButton->isHidden();
}

std::optional<std::uint8_t> TConditionWindow::RelationByte() const {
    const int i = RelationBox->currentIndex();
    if (i < 0) return {};
    return static_cast<std::uint8_t>(i);
}

void TConditionWindow::ResetFields() {
    X1Edit->SetValue(0);
    X2Edit->SetValue(0);
    RhsEdit->SetValue(1);
}

void TConditionWindow::UpdatePending() {
    PendingLabel->setText(tr("Pending: %1").arg(store_.NewCount()));
    if (OnPendingChanged) OnPendingChanged();
}

void TConditionWindow::FocusFirstField() {
    X1Edit->setFocus();
    X1Edit->selectAll();
}

// Closed by Ok, Cancel or Escape: the keyboard goes back to the window that opened it.
void TConditionWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (QWidget* opener = parentWidget()) opener->activateWindow();
}

void TConditionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window takes the keyboard as it appears, so that typing goes straight to X1.
    activateWindow();
    raise();
    FocusFirstField();
}

std::optional<TCondition> TConditionWindow::ReadFields() {
    struct Field {
        TSpinEdit* edit;
        const char* name;
    } fields[] = {{X1Edit, QT_TR_NOOP("The coefficient of x1 must be %1.")},
                  {X2Edit, QT_TR_NOOP("The coefficient of x2 must be %1.")},
                  {RhsEdit, QT_TR_NOOP("The right-hand side must be %1.")}};
    std::int32_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto v = fields[i].edit->Number();
        if (!v) {
            prompts_.ShowMessage(tr(fields[i].name)
                                     .arg(QString::fromStdString(fields[i].edit->RangeText()))
                                     .toStdString());
            fields[i].edit->setFocus();
            fields[i].edit->selectAll();
            return {};
        }
        values[i] = *v;
    }
    const auto rel = RelationByte();
    if (!rel) {
        prompts_.ShowMessage(tr("Choose the relation: >=, <= or =.").toStdString());
        RelationBox->setFocus();
        return {};
    }
    TCondition c;
    c.X1 = values[0];
    c.X2 = values[1];
    c.Rhs = values[2];
    c.Rel = *rel;
    return c;
}

bool TConditionWindow::HoldsTyped() const {
    return !TypedLine->text().trimmed().isEmpty();
}

std::optional<TCondition> TConditionWindow::ReadTyped() {
    const TConditionParse r =
        ParseCondition(TypedLine->text().toStdString(), UserDecimalSeparator(), store_.Names());
    if (!r.Ok) {
        ShowTypedError(r.Position, r.Message);
        return {};
    }
    ClearTypedError();
    return r.Condition;
}

void TConditionWindow::ShowTypedError(std::size_t position, const std::string& message) {
    // The reader counts characters, the line UTF-16 units: a character beyond the first plane
    // takes two.
    const QString text = TypedLine->text();
    int at = 0;
    for (std::size_t n = 0; n < position && at < text.size(); ++n)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const bool atEnd = at >= text.size();
    TypedLine->setFocus();
    if (atEnd)
        TypedLine->setCursorPosition(int(text.size()));
    else
        TypedLine->setSelection(at, text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1);
    const auto [left, right] = TypedLine->CharEdges(at);
    const int centre = TypedLine->x() + std::clamp((left + right) / 2, 0, TypedLine->width());
    // A pointer at a character, in the strip under the line: no control of the layout.
    TypedCaret->move(centre - TypedCaret->width() / 2, TypedLine->geometry().bottom() + 1);
    TypedCaret->show();
    // Places are counted from 1, as a person counts the characters of the line; an empty line
    // has none to name.
    QString where;
    if (atEnd && text.trimmed().isEmpty())
        where = "";
    else if (atEnd)
        where = tr("At the end: ");
    else
        where = tr("Character %1: ").arg(qulonglong(position) + 1);
    QString why = QString::fromStdString(message);
    if (where.isEmpty() && !why.isEmpty()) why[0] = why[0].toUpper();
    TypedError->setText(where + why + ".");
    TypedError->show();
}

void TConditionWindow::ClearTypedError() {
    TypedCaret->hide();
    TypedError->hide();
    TypedError->clear();
}

bool TConditionWindow::AddTyped() {
    const auto c = ReadTyped();
    if (!c) return false;
    // The reader refuses a condition that always holds, so the store keeps what is added here.
    store_.AddPending(c->X1, c->X2, c->Rhs, c->Rel);
    UpdatePending();
    TypedLine->clear();
    TypedLine->setFocus();
    return true;
}

bool TConditionWindow::AddClicked() {
    // A condition in the typed line is what Add adds: the number fields are filled before it
    // and stay as they are, the line is what the person typed last.
    if (HoldsTyped()) return AddTyped();
    const auto c = ReadFields();
    if (!c) return false;
    // Both coefficients 0 name no line: a condition that always holds then is left out without
    // a word, which lets Ok commit the others while the fields hold what Add left in them; one
    // that never holds is kept, and the report names it.
    store_.AddPending(c->X1, c->X2, c->Rhs, c->Rel);
    UpdatePending();
    ResetFields();
    FocusFirstField();
    return true;
}

void TConditionWindow::OkClicked() {
    if (AddMode()) {
        if (!AddClicked()) return;
        doc_.CommitPending();
        DropAndHide();
        return;
    }
    const auto c = HoldsTyped() ? ReadTyped() : ReadFields();
    if (c) FinishEdit(*c);
}

void TConditionWindow::FinishEdit(const TCondition& c) {
    // Edit mode writes to the condition it was opened for, and only a condition that Add would
    // keep: one with both coefficients 0 that always holds would be lost by the next save and
    // load. When the list changed under the edit, another condition may stand at its place:
    // nothing is replaced then.
    if (!store_.IsCommittedIndex(EditIndex) ||
        !(store_.Conds[std::size_t(EditIndex)] == EditedCondition)) {
        prompts_.ShowMessage(tr("The condition being edited is no longer in its place in the "
                                "list; nothing was changed.")
                                 .toStdString());
        DropAndHide();
        return;
    }
    if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) == TAddResult::Dropped) {
        prompts_.ShowMessage(
            tr("A condition needs a coefficient of x1 or x2 other than 0.").toStdString());
        FocusFirstField();
        return;
    }
    doc_.Replace(EditIndex, c);
    DropAndHide();
}

// Pending conditions are no step of the document's history: once dropped, undo cannot bring
// them back. One is soon typed again; more than one is work, and Escape is easily pressed in
// haste, so the person is asked first. (Making the drop a step of the history was the other
// way; but undo would then bring back pending conditions into a window that is closed, while
// undo otherwise works on the committed list alone.)
bool TConditionWindow::MayDropPending() {
    // One condition typed is as much work as several: it is not lost without a word either.
    return store_.NewCount() == 0 || prompts_.AskDropPending(this, store_.NewCount());
}

void TConditionWindow::CancelClicked() {
    if (!MayDropPending()) return;
    DropAndHide();
}

void TConditionWindow::DropAndHide() {
    store_.DropPending();
    UpdatePending();
    hide();
}

// Closing the window is Cancel, as in any dialog.
void TConditionWindow::closeEvent(QCloseEvent* event) {
    if (!MayDropPending()) {
        event->ignore();
        return;
    }
    DropAndHide();
    QWidget::closeEvent(event);
}

bool TConditionWindow::NothingHalfTyped() const {
    if (HoldsTyped()) return false;
    const auto x1 = X1Edit->Number(), x2 = X2Edit->Number(), rhs = RhsEdit->Number();
    const auto rel = RelationByte();
    if (!x1 || !x2 || !rhs || !rel) return false;
    if (!AddMode()) {
        const TCondition& e = EditedCondition;
        return *x1 == e.X1 && *x2 == e.X2 && *rhs == e.Rhs && *rel == e.Rel;
    }
    // What ResetFields leaves, 0 x1 + 0 x2 <= 1, which Add drops without a word; a right-hand
    // side being typed ("10" of "10 000") is half-typed even though Add would drop it too.
    return *x1 == 0 && *x2 == 0 && *rhs == 1 &&
           CheckCondition(*x1, *x2, *rhs, *rel) == TAddResult::Dropped;
}

bool TConditionWindow::FieldKeyDown(int key, QWidget* field) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the Add button, Enter finishes the edit.
        if (AddMode())
            AddClicked();
        else
            OkClicked();
        return true;
    case Qt::Key_Escape:
        CancelClicked();
        return true;
    case Qt::Key_Space: {
        // A space is what a newcomer types between "3x1" and "+" with the cursor still in the
        // X1 field, or inside "10 000": it must not commit a half-typed condition (31x1 <= 1,
        // or 10). Only where nothing waits in the fields is it Ok's key.
        if (NothingHalfTyped()) {
            OkClicked();
            return true;
        }
        const QString note =
            tr("Whole conditions, such as 3x1 + 2x2 <= 18, go into the typed line below.");
        if (auto* spin = dynamic_cast<TSpinEdit*>(field))
            spin->ShowRefusal(note);
        else if (field)
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), note, field);
        return true;
    }
    default:
        return false;
    }
}

bool TConditionWindow::TypedKeyDown(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter reads the line even when it is empty, so that the person learns what it takes.
        if (AddMode())
            AddTyped();
        else if (const auto c = ReadTyped())
            FinishEdit(*c);
        return true;
    case Qt::Key_Escape:
        CancelClicked();
        return true;
    default:
        return false;
    }
}

bool TConditionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (plain && watched == TypedLine && TypedKeyDown(key->key())) return true;
        if (plain && (watched == X1Edit || watched == X2Edit || watched == RhsEdit ||
                      watched == RelationBox))
            if (FieldKeyDown(key->key(), static_cast<QWidget*>(watched))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Escape on a button, too, cancels.
void TConditionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        CancelClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tesselo
