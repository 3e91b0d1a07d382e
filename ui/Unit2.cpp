#include "Unit2.h"
#include "Fonts.h"
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tesselo {

TForm2::TForm2(TConditionStore& store, TPrompts& prompts)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), store_(store),
      prompts_(prompts) {
    setWindowTitle("Add Condition");
    setFont(WindowFont());
    setFixedSize(353, 126);
    move(510, 114);
    CreateControls();
}

void TForm2::CreateControls() {
    Panel1 = new QFrame(this);
    Panel1->setGeometry(16, 24, 329, 25);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    auto spin = [&](int x, int w) {
        auto* s = new TSpinEdit(Panel1, 0, 0);
        s->setGeometry(x, 1, w, 22);
        s->setFont(WindowFont(true));
        s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        return s;
    };
    auto label = [&](const char* text, int x) {
        auto* l = new QLabel(text, Panel1);
        l->setGeometry(x, 2, 24, 21);
        l->setFont(LabelFont());
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    SpinEdit1 = spin(2, 57);
    Label1 = label("X1", 57);
    Label2 = label("+", 89);
    SpinEdit2 = spin(122, 57);
    Label3 = label("X2", 177);
    SpinEdit3 = spin(272, 49);
    SpinEdit1->SetValue(0);
    SpinEdit2->SetValue(0);
    SpinEdit3->SetValue(0);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({">=", "<=", "="});
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(232, 24, 41, 24);
    QFont comboFont = WindowFont();
    comboFont.setPixelSize(13);
    ComboBox1->setFont(comboFont);

    auto button = [&](const char* text, const char* hint, int x, bool tabStop) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, 72, 65, 25);
        b->setToolTip(hint);
        b->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        return b;
    };
    Button1 = button("Ok", "Submit all new condition (SPACE)", 16, false);
    Button2 = button("Add", "Add this condition (ENTER)", 88, true);
    Button3 = button("Cancel", "Cancel all new condition (ESC)", 168, false);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);

    setTabOrder(SpinEdit1, SpinEdit2);
    setTabOrder(SpinEdit2, SpinEdit3);
    setTabOrder(SpinEdit3, ComboBox1);
    setTabOrder(ComboBox1, Button2);
    SpinEdit1->installEventFilter(this);
    SpinEdit2->installEventFilter(this);

    Drag = new TWindowDrag(this);
    Drag->Watch(this);
    Drag->Watch(Panel1);
    for (QLabel* l : {Label1, Label2, Label3})
        Drag->Watch(l);
    for (TSpinEdit* s : {SpinEdit1, SpinEdit2}) {
        Drag->Watch(s);
        Drag->Watch(s, s->Edit());
    }
}

bool TForm2::AddMode() const {
    return !Button2->isHidden();
}

std::uint8_t TForm2::RelationByte() const {
    return static_cast<std::uint8_t>(ComboBox1->currentIndex()); // -1 becomes 255
}

void TForm2::ResetFields() {
    SpinEdit1->SetValue(0);
    SpinEdit2->SetValue(0);
    SpinEdit3->SetValue(1);
}

void TForm2::FocusFirstField() {
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window takes the keyboard as it appears, so that typing goes straight to X1.
    activateWindow();
    raise();
    FocusFirstField();
}

void TForm2::Button2Click() {
    store_.AddPoint(SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), RelationByte());
    ResetFields();
    FocusFirstField();
}

void TForm2::Button1Click() {
    const int x1 = SpinEdit1->Value(), x2 = SpinEdit2->Value(), rhs = SpinEdit3->Value();
    if (AddMode()) {
        Button2Click();
        store_.FixPoints();
        Button3Click();
        return;
    }
    // Edit mode writes to the selected committed condition, and only a condition that Add would
    // keep: one with both coefficients 0 would be lost by the next save and load.
    const int i = SelectedLine ? SelectedLine() : -1;
    if (!store_.IsCommittedIndex(i)) return;
    if (CheckCondition(x1, x2, rhs) != TAddResult::Added) {
        prompts_.ShowMessage("ERROR");
        return;
    }
    store_.ReplaceCondition(i, x1, x2, rhs, RelationByte());
    Button3Click();
}

void TForm2::Button3Click() {
    store_.RebuildList();
    hide();
    store_.ClearPending();
}

void TForm2::SpinEdit1KeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Button2Click();
    if (key == Qt::Key_Escape) Button3Click();
    if (key == Qt::Key_Space) Button1Click();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == SpinEdit1 || watched == SpinEdit2))
        SpinEdit1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

} // namespace tesselo
