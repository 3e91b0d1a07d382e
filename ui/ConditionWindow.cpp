#include "ConditionWindow.h"
#include "ConditionParser.h"
#include "Dragging.h"
#include "Fonts.h"
#include "NumberText.h"
#include "SpinEdit.h"
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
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
    setFixedSize(353, 174);
    move(510, 114);
    CreateControls();
    RetranslateUi();
}

void TConditionWindow::CreateControls() {
    EquationPanel = new QFrame(this);
    EquationPanel->setGeometry(16, 24, 329, 25);
    EquationPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    EquationPanel->setAutoFillBackground(true);
    QPalette white = EquationPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    EquationPanel->setPalette(white);

    auto spin = [&](int x, int w) {
        auto* s = new TSpinEdit(EquationPanel, 0, 0);
        s->setGeometry(x, 1, w, 22);
        s->setFont(WindowFont(true));
        s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        return s;
    };
    auto label = [&](const char* text, int x) {
        auto* l = new QLabel(text, EquationPanel);
        l->setGeometry(x, 2, 24, 21);
        l->setFont(LabelFont());
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    X1Edit = spin(2, 57);
    X1Label = label("X1", 57);
    PlusLabel = label("+", 89);
    X2Edit = spin(122, 57);
    X2Label = label("X2", 177);
    RhsEdit = spin(272, 49);
    X1Edit->SetValue(0);
    X2Edit->SetValue(0);
    RhsEdit->SetValue(0);

    // A fixed choice: the relation byte is the item's index.
    RelationBox = new QComboBox(this);
    RelationBox->setEditable(false);
    RelationBox->addItems({">=", "<=", "="});
    RelationBox->setCurrentIndex(1);
    RelationBox->setGeometry(232, 24, 41, 24);
    QFont comboFont = WindowFont();
    comboFont.setPixelSize(13);
    RelationBox->setFont(comboFont);

    auto button = [&](int x) {
        auto* b = new QPushButton(this);
        b->setGeometry(x, 120, 65, 25);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true); // Enter presses the button that has the focus
        return b;
    };
    OkButton = button(16);
    AddButton = button(88);
    CancelButton = button(168);
    connect(OkButton, &QPushButton::clicked, this, &TConditionWindow::OkClicked);
    connect(AddButton, &QPushButton::clicked, this, &TConditionWindow::AddClicked);
    connect(CancelButton, &QPushButton::clicked, this, &TConditionWindow::CancelClicked);

    PendingLabel = new QLabel(this);
    PendingLabel->setGeometry(244, 120, 101, 25);
    PendingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpdatePending();

    // Under the number fields, the same condition may be typed as a person writes it. A
    // condition that cannot be read is refused in place, not in a box that would take the
    // keyboard away: the character is selected, so that typing replaces it, a caret points at
    // it from below, and the reason stands under the caret until the line is changed.
    TypedLine = new TTypedLine(this);
    TypedLine->setGeometry(16, 57, 329, 22);
    QFont typedFont = WindowFont();
    typedFont.setPixelSize(13);
    TypedLine->setFont(typedFont);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    TypedCaret = new QLabel("^", this);
    QFont caretFont = WindowFont(true);
    caretFont.setPixelSize(15);
    TypedCaret->setFont(caretFont);
    TypedCaret->setPalette(red);
    TypedCaret->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TypedCaret->setGeometry(16, 79, 11, 12);
    TypedError = new QLabel(this);
    TypedError->setPalette(red);
    TypedError->setWordWrap(true);
    TypedError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TypedError->setGeometry(16, 91, 329, 27);
    ClearTypedError();
    connect(TypedLine, &QLineEdit::textEdited, this, &TConditionWindow::ClearTypedError);

    PlaceEquation();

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

// The number fields as wide as their longest number (-2147483648) needs in the style in use,
// never narrower than the design's; the equation's parts one after the other at the design's
// gaps, and the window as wide as the equation. At the design's widths this is the design.
void TConditionWindow::PlaceEquation() {
    const int field =
        std::max({57, X1Edit->WholeWidth(), X2Edit->WholeWidth(), RhsEdit->WholeWidth()});
    int x = 2;
    X1Edit->setGeometry(x, 1, field, 22);
    x += field - 2; // the label's blank edge stands over the field's
    X1Label->move(x, X1Label->y());
    x += 32;
    PlusLabel->move(x, PlusLabel->y());
    x += 33;
    X2Edit->setGeometry(x, 1, field, 22);
    x += field - 2;
    X2Label->move(x, X2Label->y());
    x += 39;
    const int panelLeft = EquationPanel->x();
    RelationBox->move(panelLeft + x, RelationBox->y());
    x += RelationBox->width() + 15;
    RhsEdit->setGeometry(x, 1, std::max(49, RhsEdit->WholeWidth()), 22);
    x += RhsEdit->width() + 8;
    const int panel = std::max(329, x);
    EquationPanel->resize(panel, EquationPanel->height());
    TypedLine->resize(panel, TypedLine->height());
    TypedError->resize(panel, TypedError->height());
    PendingLabel->move(panelLeft + panel - PendingLabel->width(), PendingLabel->y());
    setFixedSize(panelLeft + panel + 8, height());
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
    TypedCaret->move(centre - TypedCaret->width() / 2, TypedCaret->y());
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
    return store_.NewCount() <= 1 || prompts_.AskDropPending(this, store_.NewCount());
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
