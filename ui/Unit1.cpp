#include "Unit1.h"
#include "BitmapImage.h"
#include "ConditionFile.h"
#include "Decimal.h"
#include "Fonts.h"
#include "Layout.h"
#include "Unit2.h"
#include "Unit3.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr int StatusBarHeight = 19;
constexpr int Panel2Height = 33;

QPixmap PixmapOf(const TBitmap& b) {
    return QPixmap::fromImage(ImageOf(b).copy());
}

} // namespace

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.Empty()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, ImageOf(picture_));
}

TForm1::TForm1(TConditionStore& store, TConditionListModel& list, TPrompts& prompts)
    : QWidget(nullptr), Solver(store, *this), store_(store), list_(list), prompts_(prompts) {
    setWindowTitle("Tesselo   v1.2         Wendor Interactive");
    setFont(WindowFont());
    move(282, 117);
    resize(418, 334); // the client area of the 426 x 368 design frame
    CreateControls();
    ConnectSignals();
    store_.OnDeleteAll = [this] { Solver.ClearRegion(); };
    FormCreate();
}

void TForm1::Attach(TForm2* form2, TForm3* form3) {
    form2_ = form2;
    form3_ = form3;
    form2_->SelectedLine = [this] { return SelectedLine(); };
}

void TForm1::CreateControls() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    Panel2 = new QFrame(this);
    Button2 = new QPushButton("Exit", Panel2);
    Button2->setGeometry(24, 4, 75, 25);
    Button2->setFocusPolicy(Qt::ClickFocus);
    Brick = new QLabel(Panel2);
    Brick->setGeometry(112, 8, 16, 16);
    Brick->setPixmap(PixmapOf(Solver.Brick()));
    Brick->hide();
    detail = new QCheckBox("detail", Panel2);
    detail->setGeometry(184, 8, 57, 17);
    Button1 = new QPushButton("Next >>>", Panel2);
    Button1->setGeometry(320, 4, 75, 25);
    Button1->setFocusPolicy(Qt::ClickFocus);

    Notebook = new QStackedWidget(this);
    Page1 = new QWidget;
    Page2 = new QWidget;
    Notebook->addWidget(Page1);
    Notebook->addWidget(Page2);
    CreatePage1();
    CreatePage2();
    Notebook->setCurrentIndex(0);

    Timer.setInterval(1);
    Timer.setTimerType(Qt::PreciseTimer);

    Drag = new TWindowDrag(this);
    for (QWidget* w : std::initializer_list<QWidget*>{this, StatusBar1, Panel2, GroupBox1,
                                                      GroupBox2, GroupBox3, Label1, Label2, Label3,
                                                      Label4, Label5, SpinEdit1, SpinEdit2})
        Drag->Watch(w);
    Drag->Watch(Notebook);
    Drag->Watch(Notebook, Page1); // the page's bare area belongs to the page book
    Drag->Watch(SpinEdit1, SpinEdit1->Edit());
    Drag->Watch(SpinEdit2, SpinEdit2->Edit());
    PlaceClientArea();
}

void TForm1::CreatePage1() {
    GroupBox1 = new QGroupBox(" Condition ", Page1);
    GroupBox1->setGeometry(16, 8, 393, 217);
    ListBox = new QListView(GroupBox1);
    ListBox->setGeometry(8, 18, 265, 191);
    ListBox->setModel(&list_);
    ListBox->setUniformItemSizes(true); // a million lines scroll like ten
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->setFocusPolicy(Qt::ClickFocus);

    GroupBox2 = new QGroupBox(" Operations ", GroupBox1);
    GroupBox2->setGeometry(280, 13, 105, 196);
    auto op = [&](const char* text, int top) {
        auto* b = new QPushButton(text, GroupBox2);
        b->setGeometry(16, top, 75, 25);
        return b;
    };
    Button3 = op("Add", 24);
    Button4 = op("Edit", 48);
    Button5 = op("Delete", 72);
    Button8 = op("Delete all", 96);
    Button6 = op("Load", 136);
    Button7 = op("Save", 160);

    GroupBox3 = new QGroupBox(" Target function ", Page1);
    GroupBox3->setGeometry(16, 224, 393, 41);
    ComboBox1 = new QComboBox(GroupBox3);
    ComboBox1->addItems({"Max", "Min"});
    ComboBox1->setGeometry(80, 13, 49, 21);
    ComboBox1->setFont(WindowFont(true));
    ComboBox1->setCurrentIndex(0); // Max
    auto label = [&](const char* text, int left, Qt::Alignment align) {
        auto* l = new QLabel(text, GroupBox3);
        l->setGeometry(left, 13, 24, 21);
        l->setFont(LabelFont());
        l->setAlignment(align | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        QPalette white = l->palette();
        white.setColor(QPalette::Window, Qt::white);
        l->setPalette(white);
        return l;
    };
    auto spin = [&](int left, int value) {
        auto* s = new TSpinEdit(GroupBox3, -TargetLimit, TargetLimit);
        s->setGeometry(left, 13, 57, 22);
        s->setFont(WindowFont(true));
        s->SetValue(value);
        return s;
    };
    Label1 = label(" {", 129, Qt::AlignRight);
    SpinEdit1 = spin(154, 2);
    Label3 = label(" X1", 209, Qt::AlignHCenter);
    Label5 = label("+", 233, Qt::AlignHCenter);
    SpinEdit2 = spin(258, 3);
    Label4 = label("X2", 313, Qt::AlignHCenter);
    Label2 = label("}", 337, Qt::AlignLeft);
}

void TForm1::CreatePage2() {
    Panel1 = new QFrame(Page2);
    Image = new TImage(Panel1, Solver.Picture());
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setText("Repaint");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(328, 8, 81, 17);
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setText("Pause/Resume");
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setGeometry(328, 24, 81, 17);
    Label6 = new QLabel("Step: " + QString::fromStdString(FormatFixed2(1.0, DecimalSeparator())),
                        Panel1);
    Label6->setGeometry(328, 40, 81, 17);
    Label6->setAlignment(Qt::AlignCenter);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
    TrackBar1->setGeometry(328, 52, 81, 17);
    TrackBar1->setRange(1, 200);
    TrackBar1->setValue(100);
    TrackBar1->setTickInterval(6);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
}

void TForm1::ConnectSignals() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ListBox, &QListView::doubleClicked, this, &TForm1::Button4Click);
    connect(detail, &QCheckBox::clicked, this, &TForm1::detailClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(&Timer, &QTimer::timeout, this, &TForm1::TimerTimer);
}

void TForm1::FormCreate() {
    ReportingFileErrors([&] { Load(store_, "def.tsc"); });
}

template <typename F> void TForm1::ReportingFileErrors(F&& f) {
    try {
        f();
    } catch (const TIoError& e) {
        prompts_.ShowError(e.what());
    } catch (const std::bad_alloc&) {
        prompts_.ShowError("Out of memory");
    }
}

// The client area from the bottom up: the status bar, the bottom panel, the page book.
void TForm1::PlaceClientArea() {
    const int w = width(), h = height();
    StatusBar1->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
    Panel2->setGeometry(0, h - StatusBarHeight - Panel2Height, w, Panel2Height);
    Notebook->setGeometry(0, 0, w, std::max(0, h - StatusBarHeight - Panel2Height));
    Panel1->setGeometry(0, 0, Notebook->width(), Notebook->height());
    Image->setGeometry(0, 0, Notebook->width(), Notebook->height());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceClientArea();
    FormResize();
}

void TForm1::FormResize() {
    // The outer width, frame included, as the layout rules are written for it.
    const int w = frameGeometry().width();
    const int nw = Notebook->width(), nh = Notebook->height();
    const TLayout l = ComputeLayout(w, nw, nh, Panel2->width());
    // Sizes below zero are held at zero: a tiny window hides the controls instead.
    auto size = [](int v) { return std::max(v, 0); };
    Button1->move(l.Button1Left, Button1->y());
    GroupBox1->resize(size(l.GroupBox1Width), size(l.GroupBox1Height));
    GroupBox2->move(l.GroupBox2Left, GroupBox2->y());
    GroupBox2->resize(GroupBox2->width(), size(l.GroupBox2Height));
    GroupBox3->move(GroupBox3->x(), l.GroupBox3Top);
    GroupBox3->resize(size(l.GroupBox3Width), GroupBox3->height());
    ListBox->resize(size(l.ListBoxWidth), size(l.ListBoxHeight));
    SpeedButton1->move(l.SpeedButton1Left, SpeedButton1->y());
    SpeedButton2->move(l.SpeedButton2Left, SpeedButton2->y());
    Label6->move(l.Label6Left, Label6->y());
    TrackBar1->move(l.TrackBar1Left, TrackBar1->y());
    detail->move(l.DetailLeft, detail->y());
    if (OnDrawingPage()) {
        Timer.stop();
        Solver.SetPictureSize(nw, nh);
        Redraw();
    }
}

int TForm1::SelectedLine() const {
    const QModelIndexList rows = ListBox->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool TForm1::OnDrawingPage() const {
    return Notebook->currentIndex() == 1;
}

void TForm1::Button1Click() {
    // Only committed conditions are drawn: with pending lines alone there is nothing to draw.
    if (OnDrawingPage() || store_.CondCount() < 1) return;
    const TTarget t = Target();
    if (const std::string wrong = CheckTarget(t.C1, t.C2); !wrong.empty()) {
        prompts_.ShowMessage(wrong);
        return;
    }
    Notebook->setCurrentIndex(1);
    Button2->setText("<<< Back");
    form3_->move(x() + frameGeometry().width(), y());
    form3_->show();
    activateWindow();
    FormResize();
}

void TForm1::Button2Click() {
    Timer.stop();
    if (!OnDrawingPage()) {
        close(); // ends the program
        return;
    }
    Notebook->setCurrentIndex(0);
    Button2->setText("Exit");
    form3_->hide();
}

void TForm1::Button3Click() {
    form2_->ResetFields();
    const QRect main = frameGeometry(), dialog = form2_->frameGeometry();
    const TCorner at =
        CentredOn(main.x(), main.y(), main.width(), main.height(), dialog.width(), dialog.height());
    form2_->move(at.Left, at.Top);
    form2_->show();
    form2_->ComboBox1->setCurrentIndex(1);
    form2_->Button2->show();
}

void TForm1::Button4Click() {
    const int i = SelectedLine();
    if (!store_.IsCommittedIndex(i)) return;
    const TCondition& c = store_.Conds[std::size_t(i)];
    form2_->SpinEdit1->SetValue(c.X1);
    form2_->SpinEdit2->SetValue(c.X2);
    form2_->SpinEdit3->SetValue(c.Rhs);
    form2_->ComboBox1->setCurrentIndex(c.Rel <= RelEqual ? c.Rel : -1);
    form2_->Button2->hide();
    form2_->show();
}

void TForm1::Button5Click() {
    store_.DeleteCondition(SelectedLine());
}

void TForm1::Button8Click() {
    store_.DeleteAll();
}

void TForm1::Button6Click() {
    if (const auto name = prompts_.AskOpenFile(this))
        ReportingFileErrors([&] { Load(store_, *name); });
}

void TForm1::Button7Click() {
    const auto name = prompts_.AskSaveFile(this);
    if (!name) return;
    // The dialog asked about the name it was given; the name rule may add ".TSC" to it, and a
    // file of that name is not replaced without asking either.
    const std::string target = SaveFileName(*name);
    if (target != *name && ::access(target.c_str(), F_OK) == 0 && !prompts_.AskReplace(target))
        return;
    ReportingFileErrors([&] { SaveConditions(store_.Conds, target); });
}

// Closing the main window ends the program, as Exit does.
void TForm1::closeEvent(QCloseEvent* event) {
    Timer.stop();
    QWidget::closeEvent(event);
    QApplication::quit();
}

void TForm1::detailClick() {
    if (store_.CondCount() < 1 || !OnDrawingPage()) return;
    Redraw();
}

// Every path into DrawLines stops the sweep first: a modal box of detail mode runs its own
// event loop, in which the timer would otherwise tick on a half-built picture.
void TForm1::Redraw() {
    Timer.stop();
    Solver.DrawLines();
    Image->update();
}

void TForm1::SpeedButton1Click() {
    Redraw();
    Image->repaint();
}

void TForm1::SpeedButton2Click() {
    Solver.SpeedButton2Click();
}

void TForm1::TrackBar1Change() {
    Label6->setText(QString::fromStdString(Solver.TrackBar1Change(TrackBar1->value())));
}

void TForm1::TimerTimer() {
    Solver.TimerTimer();
    Image->update();
}

void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        Timer.start();
    else
        Timer.stop();
}

bool TForm1::TimerEnabled() const {
    return Timer.isActive();
}
bool TForm1::DetailChecked() const {
    return detail->isChecked();
}

bool TForm1::ShowNextCondition(const std::string&) {
    repaint();
    Image->repaint();
    prompts_.ShowMessage("Next condition");
    return true;
}

TTarget TForm1::Target() const {
    return {SpinEdit1->Value(), SpinEdit2->Value(), ComboBox1->currentIndex() == 1};
}
char TForm1::DecimalSeparator() const {
    return UserDecimalSeparator();
}
void TForm1::ClearReport() {
    if (form3_) form3_->ClearReport();
}
void TForm1::AppendReport(const std::string& line) {
    if (form3_) form3_->AppendReport(line);
}
void TForm1::ReportTable(const std::vector<TReportRow>& rows) {
    if (form3_) form3_->SetTable(rows);
}

} // namespace tesselo
