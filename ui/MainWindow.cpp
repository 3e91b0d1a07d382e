#include "MainWindow.h"
#include "BitmapImage.h"
#include "ConditionFile.h"
#include "ConditionWindow.h"
#include "Dragging.h"
#include "ExamplesMenu.h"
#include "Fonts.h"
#include "FractionEdit.h"
#include "HeadlessHost.h"
#include "Keys.h"
#include "LanguageMenu.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureExport.h"
#include "ReportWindow.h"
#include "SpinEdit.h"
#include "WhatIfPanel.h"
#include "WindowGeometry.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr int StatusBarHeight = 19;
constexpr int BottomPanelHeight = 33;

QPixmap PixmapOf(const TBitmap& b) {
    return QPixmap::fromImage(ImageOf(b).copy());
}

// The step label: "Step: 1.00", in pixels a tick with two decimals, as the report writes them.
QString StepText(double step, char separator) {
    return TMainWindow::tr("Step: %1").arg(QString::fromStdString(FixedText(step, 2, separator)));
}

} // namespace

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.Empty()) {
        QImage image = ImageOf(picture_);
        image.setDevicePixelRatio(ratio_);
        painter.drawImage(0, 0, image);
    }
    if (Busy.isEmpty()) return;
    painter.fillRect(rect(), QColor(255, 255, 255, 200));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Busy);
}

// What a drawing off the thread is asked for, fixed when it is asked: the problem, and what
// the window does with the picture when it takes it.
struct TDrawRequest {
    enum class TThen {
        Sweep,  // the sweep starts on the timer (Next >>>, Repaint)
        Replay, // the sweep stands where it stood (the Show menu's extras changed)
        AtOnce, // the final picture, no sweep (a change drawn as RedrawAtOnce does)
    };
    TThen Then = TThen::Sweep;
    std::vector<TCondition> Conds;
    TTarget Target;
    std::int64_t Ticks = 0;  // Replay: the sweep's ticks to run again (INT64_MAX: to its end)
    bool Running = false;    // Replay: the sweep was running, not paused or ended
    bool Previewing = false; // AtOnce: a dragged slider's problem, no step of the history
};

// What a thread draws for the window: its own solver and host, for its request; nothing of it
// is the window's until BackgroundDone takes it on the window's thread.
struct TStillJob {
    THeadlessHost Host;
    TSolver Solver{Host};
    std::shared_ptr<const TDrawRequest> Request;
    std::int64_t Ticks = 0;        // the ticks SweepStill ran
    TSensitivityTable Sensitivity; // the report's part, written with the rest
};

std::shared_ptr<TDrawRequest> TMainWindow::Request(const std::vector<TCondition>* conds) const {
    auto request = std::make_shared<TDrawRequest>();
    request->Conds = conds ? *conds : store_.Conds;
    request->Target = target_;
    request->Previewing = previewing_;
    return request;
}

void TMainWindow::DrawInBackground(std::shared_ptr<const TDrawRequest> request) {
    busyJob_ = ++lastJob_;
    asked_ = std::move(request);
    ShowBusy(true);
    if (workerRunning_) { // one worker at a time: this drawing starts when that one ends
        drawAgain_ = true;
        return;
    }
    if (worker_.joinable()) worker_.join();
    auto still = std::make_shared<TStillJob>();
    still->Request = asked_;
    const QSize size = PictureArea();
    const qreal dpr = Image->PixelRatio(); // as SizePicture
    still->Solver.SetPictureSize(int(std::lround(size.width() * dpr)),
                                 int(std::lround(size.height() * dpr)), dpr);
    still->Solver.SetStep(StepSlider->value()); // a replayed sweep moves as this one does
    workerRunning_ = true;
    worker_ = std::thread([this, still, job = busyJob_, show = Show(), covered = CoveredAreas(),
                           separator = DecimalSeparator()] {
        TSolver& solver = still->Solver;
        const TDrawRequest& asked = *still->Request;
        solver.DrawStill(asked.Conds, asked.Target, show, covered, separator);
        if (asked.Then == TDrawRequest::TThen::Replay)
            still->Ticks = solver.SweepStill(asked.Conds, asked.Ticks);
        const TSolution& s = solver.Solution();
        still->Sensitivity = SensitivityTable(asked.Conds, s.Region, s.Optimum, s.Sensitivity,
                                              solver.Target(), separator, solver.Names());
        QMetaObject::invokeMethod(
            this, [this, job, still]() mutable { BackgroundDone(job, std::move(still)); },
            Qt::QueuedConnection);
    });
}

void TMainWindow::BackgroundDone(std::uint64_t job, std::shared_ptr<TStillJob> still) {
    // What the job holds at the end, a drawing no longer wanted or the one it replaced (Adopt
    // hands that over), is freed off the window's thread.
    const auto dispose = qScopeGuard([&] { disposal_.Drop(std::move(still)); });
    workerRunning_ = false;
    if (worker_.joinable()) worker_.join(); // it has only to return
    if (drawAgain_) { // asked for meanwhile: what it drew is already out of date
        drawAgain_ = false;
        if (busyJob_ != 0) DrawInBackground(asked_);
        return;
    }
    if (job != busyJob_) return; // cancelled
    busyJob_ = 0;
    asked_.reset();
    ShowBusy(false);
    if (!OnDrawingPage()) return;
    fromNext_ = false;
    written_ = std::move(still->Sensitivity);
    const TDrawRequest& asked = *still->Request;
    using TThen = TDrawRequest::TThen;
    if (asked.Then == TThen::AtOnce) {
        // As RedrawAtOnce draws here and now: the what-if panel says what became of the
        // optimum, a dragged slider's problem and target drawn, not kept.
        const TTarget kept = target_;
        target_ = asked.Target;
        drawn_ = &asked.Conds;
        atOnce_ = true;
        previewing_ = asked.Previewing;
        shownAtOnce_ = true;
        Solver.Adopt(std::move(still->Solver), asked.Conds, false);
        previewing_ = false;
        atOnce_ = false;
        drawn_ = &store_.Conds;
        target_ = kept;
    } else {
        shownAtOnce_ = false;
        sweepEnded_ = false;
        ticks_ = still->Ticks;
        Solver.Adopt(std::move(still->Solver), asked.Conds, true);
        if (asked.Then == TThen::Replay && !asked.Running) Timer.stop(); // stays paused
    }
    ShowPauseState();
    Image->update();
}

void TMainWindow::DropBackground() {
    busyJob_ = 0;
    asked_.reset();
    drawAgain_ = false;
    fromNext_ = false;
    ShowBusy(false);
}

void TMainWindow::CancelClicked() {
    if (Loading()) {
        reads_.Drop();
        ShowLoading({});
        return;
    }
    if (!Drawing()) return;
    const bool back = fromNext_;
    const std::shared_ptr<const TDrawRequest> asked = asked_;
    DropBackground();
    if (!OnDrawingPage()) return;
    if (back) {
        ExitOrBackClicked();
        return;
    }
    // The picture stays as it was drawn: the Show menu says what it shows, a sweep stopped for
    // the drawing runs on, and a change that is not drawn is said.
    ShowExtrasDrawn();
    if (asked->Then == TDrawRequest::TThen::Replay && asked->Running) SetTimerEnabled(true);
    if (asked->Then == TDrawRequest::TThen::AtOnce)
        SayWhy(tr("Drawing cancelled: the picture and the report show the problem before the "
                  "last change. Repaint (F5) draws it as it stands."));
}

void TMainWindow::ShowExtrasDrawn() {
    const TShowOptions& drawn = Solver.Extras();
    const std::pair<QAction*, bool> extras[] = {
        {ShowNumbers, drawn.AxisNumbers}, {ShowLines, drawn.ConditionLines},
        {ShowOptimum, drawn.OptimumLine}, {ShowFan, drawn.SensitivityFan},
        {ShowLegend, drawn.Legend},       {ShowPresentation, drawn.Presentation}};
    for (const auto& [action, on] : extras) {
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
}

void TMainWindow::ShowBusy(bool busy) {
    Progress->setVisible(busy);
    CancelButton->setVisible(busy);
    Image->Busy =
        busy ? tr("Solving and drawing %L1 conditions...").arg(store_.CondCount()) : QString();
    Image->update();
}

TMainWindow::TMainWindow(TDocument& doc, TConditionListModel& list, TPrompts& prompts,
                         const std::optional<std::string>& startFile)
    : QWidget(nullptr), Solver(*this), doc_(doc), store_(doc.Store()), list_(list),
      prompts_(prompts) {
    setWindowTitle("Tesselo   v1.2         Wendor Interactive");
    setFont(WindowFont());
    move(282, 117);
    resize(418, 334); // the client area of the 426 x 368 design frame
    CreateControls();
    ConnectSignals();
    SetKeys();
    SetTabOrder();
    RetranslateUi();
    store_.OnDeleteAll = [this] { Solver.ClearRegion(); };
    doc_.OnTargetChanged = [this](const TTarget& from, const TTarget& to) {
        TargetChanged(from, to);
    };
    doc_.History().OnIndexChanged = [this] { DocumentChanged(); };
    setMinimumSize(MinimumClientSize());
    LoadStartFile(startFile);
}

TMainWindow::~TMainWindow() {
    if (worker_.joinable()) worker_.join(); // its result, posted to this window, is dropped
    for (TFractionEdit* edit : {C1Edit, C2Edit})
        disconnect(edit, nullptr, this, nullptr);
    disconnect(SenseBox, nullptr, this, nullptr);
    doc_.History().OnIndexChanged = nullptr;
    doc_.OnTargetChanged = nullptr;
}

void TMainWindow::Attach(TConditionWindow* conditions, TReportWindow* report) {
    conditions_ = conditions;
    report_ = report;
    report_->Disposal = &disposal_;
    // The report is a window of the main window's (a dialog, never modal): the window manager
    // keeps it above the main window, so that a maximised or clicked main window never hides
    // it, while it can still be moved anywhere, to a second screen too.
    report_->setParent(this, Qt::Dialog);
}

void TMainWindow::CreateControls() {
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    LanguageButton = new TLanguageButton(StatusBar);
    // Within the bar, which lays its widgets out 3 pixels below its top, as low as their text.
    LanguageButton->setFixedHeight(StatusBarHeight - 3);
    HelpButton = new THelpButton(StatusBar);
    HelpButton->setFixedHeight(StatusBarHeight - 3);
    StatusBar->addPermanentWidget(HelpButton);
    StatusBar->addPermanentWidget(LanguageButton);
    // A long drawing's progress, and its Cancel; shown only while it runs. The solve gives no
    // fraction done, so the bar says that work goes on rather than how much is left.
    Progress = new QProgressBar(StatusBar);
    Progress->setRange(0, 0);
    Progress->setMaximumWidth(120);
    Progress->setFixedHeight(StatusBarHeight - 4);
    Progress->hide();
    CancelButton = new QPushButton(StatusBar);
    CancelButton->setFixedHeight(StatusBarHeight - 2);
    CancelButton->hide();
    StatusBar->addPermanentWidget(Progress);
    StatusBar->addPermanentWidget(CancelButton);

    BottomPanel = new QFrame(this);
    ExitButton = new QPushButton(BottomPanel);
    ExitButton->setGeometry(24, 4, 75, 25);
    Brick = new QLabel(BottomPanel);
    Brick->setGeometry(112, 8, 16, 16);
    Brick->setPixmap(PixmapOf(Solver.Brick()));
    Brick->hide();
    DetailBox = new QCheckBox(BottomPanel);
    DetailBox->setGeometry(184, 8, 57, 17);
    // Left of detail, where the hidden brick leaves room; Alt+I ticks it.
    IntegerBox = new QCheckBox(BottomPanel);
    IntegerBox->setGeometry(120, 8, 62, 17);
    NextButton = new QPushButton(BottomPanel);
    NextButton->setGeometry(320, 4, 75, 25);
    ExamplesButton = MakeExamplesButton(BottomPanel, [this](const std::string& path) {
        if (MayReplace(TChangesAt::Loading)) LoadFile(path, false); // like Load
    });
    ExamplesButton->setGeometry(245, 8, 70, 17);

    Notebook = new QStackedWidget(this);
    ListPage = new QWidget;
    DrawingPage = new QWidget;
    Notebook->addWidget(ListPage);
    Notebook->addWidget(DrawingPage);
    CreateListPage();
    CreateDrawingPage();
    Notebook->setCurrentIndex(0);
    // An example is loaded where Load is, on the page of the list.
    connect(Notebook, &QStackedWidget::currentChanged, ExamplesButton,
            [this](int page) { ExamplesButton->setVisible(page == 0); });

    Timer.setInterval(1);
    Timer.setTimerType(Qt::PreciseTimer);

    Drag = new TWindowDrag(this);
    for (QWidget* w : std::initializer_list<QWidget*>{
             this, StatusBar, BottomPanel, ListGroup, OperationsGroup, TargetGroup, OpenBraceLabel,
             CloseBraceLabel, X1Label, X2Label, PlusLabel, C1Edit, C2Edit})
        Drag->Watch(w);
    Drag->Watch(Notebook);
    Drag->Watch(Notebook, ListPage); // the page's bare area belongs to the page book
    Drag->Watch(C1Edit, C1Edit->Edit());
    Drag->Watch(C2Edit, C2Edit->Edit());
    PlaceClientArea();
}

void TMainWindow::CreateListPage() {
    ListGroup = new QGroupBox(ListPage);
    ListGroup->setGeometry(16, 8, 393, 217);
    ListBox = new QListView(ListGroup);
    ListBox->setGeometry(8, 18, 265, 191);
    ListBox->setModel(&list_);
    ListBox->setUniformItemSizes(true); // a million lines scroll like ten
    // A million lines are laid out 50,000 a turn of the event loop, so that the window answers
    // while a large file's list appears; a shorter list is laid out at once, as ever.
    ListBox->setLayoutMode(QListView::Batched);
    ListBox->setBatchSize(50000);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->installEventFilter(this);

    OperationsGroup = new QGroupBox(ListGroup);
    OperationsGroup->setGeometry(280, 13, 105, 196);
    auto op = [&](int top) {
        auto* b = new QPushButton(OperationsGroup);
        b->setGeometry(16, top, 75, 24); // a pixel below the next one's top, never over it
        return b;
    };
    AddButton = op(24);
    EditButton = op(48);
    DeleteButton = op(72);
    DeleteAllButton = op(96);
    LoadButton = op(136);
    SaveButton = op(160);

    TargetGroup = new QGroupBox(ListPage);
    TargetGroup->setGeometry(16, 224, 393, 41);
    SenseBox = new QComboBox(TargetGroup);
    SenseBox->addItems({QString(), QString()}); // Max, Min
    SenseBox->setGeometry(80, 13, 49, 21);
    SenseBox->setFont(WindowFont(true));
    SenseBox->setCurrentIndex(0); // Max
    auto label = [&](const char* text, int left, Qt::Alignment align) {
        auto* l = new QLabel(text, TargetGroup);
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
        auto* s = new TFractionEdit(TargetGroup, -TargetLimit, TargetLimit, DecimalSeparator());
        s->setGeometry(left, 13, 57, 22);
        s->setFont(WindowFont(true));
        s->SetValue(value);
        return s;
    };
    OpenBraceLabel = label(" {", 129, Qt::AlignRight);
    C1Edit = spin(154, TTarget{}.C1);
    X1Label = label(" X1", 209, Qt::AlignHCenter);
    PlusLabel = label("+", 233, Qt::AlignHCenter);
    C2Edit = spin(258, TTarget{}.C2);
    X2Label = label("X2", 313, Qt::AlignHCenter);
    CloseBraceLabel = label("}", 337, Qt::AlignLeft);
    PlaceTargetRow();
}

// The coefficients' fields as wide as their longest number needs in the style in use, never
// narrower than the design's, and the row's parts one after the other at the design's gaps
// (at the design's widths, the design).
void TMainWindow::PlaceTargetRow() {
    const int field = std::max({57, C1Edit->WholeWidth(), C2Edit->WholeWidth()});
    // Wider fields start the row further left, into the blank left of Max/Min, so that it
    // ends where the design's ends as long as there is room.
    const int wider = 2 * (field - 57);
    const int start = std::max(8, SenseBox->x() - wider);
    const int shift = start - SenseBox->x();
    for (QWidget* w : std::initializer_list<QWidget*>{SenseBox, OpenBraceLabel, C1Edit})
        w->move(w->x() + shift, w->y());
    int x = C1Edit->x();
    C1Edit->resize(field, C1Edit->height());
    x += field - 2;
    X1Label->move(x, X1Label->y());
    x += 24;
    PlusLabel->move(x, PlusLabel->y());
    x += 25;
    C2Edit->setGeometry(x, C2Edit->y(), field, C2Edit->height());
    x += field - 2;
    X2Label->move(x, X2Label->y());
    x += 24;
    CloseBraceLabel->move(x, CloseBraceLabel->y());
}

// The smallest client area at which every control stands whole inside its group and no two
// buttons meet, by the layout rules of ComputeLayout: the target's row inside its group, the
// bottom row's Exit, integer, detail, Examples and Next apart, a list beside the operations,
// and the operations' last button inside their group.
QSize TMainWindow::MinimumClientSize() const {
    constexpr int Gap = 4;
    const int targetRight = CloseBraceLabel->geometry().right() + 1 + 8; // inside the group
    const int listLeast = 100;
    int w = 200;
    for (;; ++w) {
        const TLayout l = ComputeLayout(w, w, 0, w);
        const int integerLeft = l.DetailLeft - IntegerBox->width() - 2;
        const int examplesRight = l.DetailLeft + 61 + ExamplesButton->width();
        if (TargetGroup->x() + targetRight <= TargetGroup->x() + l.TargetGroupWidth &&
            integerLeft >= ExitButton->geometry().right() + 1 + Gap &&
            examplesRight + Gap <= l.NextButtonLeft &&
            l.NextButtonLeft + NextButton->width() <= w && l.ListBoxWidth >= listLeast &&
            l.RepaintButtonLeft - 9 >= 0)
            break;
    }
    // OperationsGroupHeight = nh - TargetGroupHeight - 50 (ComputeLayout)
    const int operations = SaveButton->geometry().bottom() + 1 + Gap;
    const int nh = operations + TDesignSizes{}.TargetGroupHeight + 50;
    return {w, nh + StatusBarHeight + BottomPanelHeight};
}

void TMainWindow::CreateDrawingPage() {
    DrawingPanel = new QFrame(DrawingPage);
    Image = new TImage(DrawingPanel, Solver.Picture());
    // The picture's controls stand in a bar of their own at the page's right edge; the picture
    // is drawn in the rest, so that no line runs under a button and no button hides the region.
    ControlBar = new QFrame(DrawingPanel);
    auto* bar = new QVBoxLayout(ControlBar);
    bar->setContentsMargins(4, 6, 4, 6);
    bar->setSpacing(2);
    auto tool = [&] {
        auto* b = new QToolButton(ControlBar);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar->addWidget(b);
        return b;
    };
    RepaintButton = tool();
    PauseButton = tool();
    StepLabel = new QLabel(StepText(1.0, DecimalSeparator()), ControlBar);
    StepLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(StepLabel);
    StepSlider = new QSlider(Qt::Horizontal, ControlBar);
    StepSlider->setRange(1, 200);
    StepSlider->setValue(100);
    StepSlider->setTickInterval(6);
    StepSlider->setTickPosition(QSlider::TicksBelow);
    bar->addWidget(StepSlider);
    // The step is the level line's move a tick: a longer step is a faster sweep.
    auto* ends = new QHBoxLayout;
    SlowerLabel = new QLabel(ControlBar);
    FasterLabel = new QLabel(ControlBar);
    FasterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ends->addWidget(SlowerLabel);
    ends->addWidget(FasterLabel);
    bar->addLayout(ends);
    bar->addSpacing(6);
    // The extras of the picture, all on at first; turning one off or on draws afresh.
    ShowButton = tool();
    ShowButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(ShowButton);
    auto option = [&] {
        QAction* a = menu->addAction(QString());
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, &TMainWindow::Restyle);
        return a;
    };
    ShowNumbers = option();
    ShowLines = option();
    ShowOptimum = option();
    ShowFan = option();
    ShowFan->setChecked(false); // an extra beyond the method's own picture
    ShowLegend = option();
    ShowPresentation = option();
    ShowPresentation->setChecked(false);
    // The what-if panel under the picture; off at first, so that the picture keeps the page.
    ShowWhatIf = menu->addAction(QString());
    ShowWhatIf->setCheckable(true);
    ShowWhatIf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addAction(ShowWhatIf); // the shortcut works while the menu is closed
    connect(ShowWhatIf, &QAction::toggled, this, &TMainWindow::ShowWhatIfToggled);
    // The report window again, wherever it went (closed, behind another window).
    menu->addSeparator();
    ShowReport = menu->addAction(QString());
    ShowReport->setShortcut(QKeySequence(Qt::Key_F6));
    ShowReport->setShortcutContext(Qt::ApplicationShortcut); // from the report window as well
    addAction(ShowReport);
    connect(ShowReport, &QAction::triggered, this, &TMainWindow::ShowReportClicked);
    ShowButton->setMenu(menu);
    WhatIf = new TWhatIfPanel(DrawingPanel);
    WhatIf->hide();
    WhatIf->OnChange = [this](const TWhatIfPanel::TChange& change, bool final) {
        WhatIfChanged(int(change.Which), change.Condition, change.Value, final);
    };
    WhatIf->OnCondition = [this](int condition) {
        const TSolution& s = Solver.Solution();
        WhatIf->Put(target_, store_.Conds, condition, s, true, doc_.Names());
    };
    SavePicture = tool();
    // Print..., also from the keyboard wherever the focus is; File menus can add the action.
    PrintAction = new QAction(this);
    PrintAction->setShortcut(QKeySequence::Print);
    addAction(PrintAction);
    PrintButton = tool();
    PrintButton->setDefaultAction(PrintAction);
    bar->addStretch(1);
}

void TMainWindow::RetranslateUi() {
    PutExitText();
    DetailBox->setText(tr("detail"));
    IntegerBox->setText(tr("&integer"));
    IntegerBox->setToolTip(tr("x1 and x2 whole numbers: the integer optimum, its hull and the "
                              "branch-and-bound tree"));
    NextButton->setText(tr("Next >>>"));
    ExamplesButton->setText(tr("Examples"));
    ListGroup->setTitle(tr(" Condition "));
    OperationsGroup->setTitle(tr(" Operations "));
    AddButton->setText(tr("Add"));
    EditButton->setText(tr("Edit"));
    DeleteButton->setText(tr("Delete"));
    DeleteAllButton->setText(tr("Delete all"));
    LoadButton->setText(tr("Load"));
    SaveButton->setText(tr("Save"));
    TargetGroup->setTitle(tr(" Target function "));
    SenseBox->setItemText(0, tr("Max"));
    SenseBox->setItemText(1, tr("Min"));
    RepaintButton->setText(tr("Repaint"));
    CancelButton->setText(tr("Cancel"));
    ShowPauseState();
    StepLabel->setText(StepText(StepSlider->value() / 100.0, DecimalSeparator())); // as SetStep
    SlowerLabel->setText(tr("slower"));
    FasterLabel->setText(tr("faster"));
    StepSlider->setToolTip(tr("The level line's step a tick: left is slower, right is faster"));
    ShowReport->setText(tr("Report window"));
    ShowButton->setText(tr("Show"));
    ShowNumbers->setText(tr("Axis numbers"));
    ShowLines->setText(tr("Condition lines"));
    ShowOptimum->setText(tr("Optimum line"));
    ShowFan->setText(tr("Sensitivity fan"));
    ShowLegend->setText(tr("Legend"));
    ShowPresentation->setText(tr("Presentation"));
    ShowWhatIf->setText(tr("What if"));
    SavePicture->setText(tr("Save picture..."));
    // What each button does, with its key.
    NextButton->setToolTip(
        WithKey(tr("Draw and solve the problem"), KeyText(QKeySequence(Qt::Key_F5))));
    AddButton->setToolTip(WithKey(tr("Add conditions"), KeyText(QKeySequence(Qt::Key_Insert))));
    EditButton->setToolTip(WithKey(tr("Change the selected condition"), tr("Return")));
    DeleteButton->setToolTip(
        WithKey(tr("Remove the selected condition"), KeyText(QKeySequence(Qt::Key_Delete))));
    LoadButton->setToolTip(
        WithKey(tr("Load a condition file or a problem (LP, MPS)"), KeyText(QKeySequence::Open)));
    SaveButton->setToolTip(WithKey(tr("Save the conditions, or the problem as LP or MPS"),
                                   KeyText(QKeySequence::Save)));
    RepaintButton->setToolTip(WithKey(tr("Draw again"), KeyText(QKeySequence(Qt::Key_F5))));
    ShowWhatIf->setToolTip(WithKey(tr("What if"), KeyText(ShowWhatIf->shortcut())));
    PrintAction->setText(tr("Print..."));
    PrintAction->setIconText(PrintAction->text()); // the button keeps the dots: a dialog follows
    PrintAction->setToolTip(tr("Print the picture (%1)")
                                .arg(PrintAction->shortcut().toString(QKeySequence::NativeText)));
}

// Exit on the list's page, Back on the drawing page, each with its key in the tooltip.
void TMainWindow::PutExitText() {
    if (OnDrawingPage()) {
        ExitButton->setText(tr("<<< Back"));
        ExitButton->setToolTip(
            WithKey(tr("Back to the list"), KeyText(QKeySequence(Qt::Key_Escape))));
    } else {
        ExitButton->setText(tr("Exit"));
        ExitButton->setToolTip(WithKey(tr("End the program"), KeyText(QKeySequence::Quit)));
    }
}

void TMainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Not every window manager keeps a window's own dialogs above it when it is maximised or
    // clicked: the report is put back in view, over the picture when the main window now
    // leaves no room beside it.
    if (report_ && report_->isVisible() &&
        (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange)) {
        // After the state change the frame has its new size only once the event loop turns.
        QTimer::singleShot(0, this, [this, placed = event->type() == QEvent::WindowStateChange] {
            if (!report_->isVisible()) return;
            if (placed) PlaceReport();
            report_->raise();
        });
    }
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    list_.PendingChanged(); // the word "pending" in the new language
    // "x1 is chairs, x2 is tables" in the new words (the notes stay as the load wrote them).
    if (const std::optional<TLoadedRest> rest = messageRest_) {
        SetMessageLine(QString::fromStdString(rest->MessageLine()));
        messageRest_ = rest;
    }
    // The report is written as the drawing is made: the drawing is made again in the new words.
    if (OnDrawingPage() && store_.CondCount() > 0 && !inStop_) Redraw();
}

void TMainWindow::ConnectSignals() {
    connect(NextButton, &QPushButton::clicked, this, &TMainWindow::NextClicked);
    connect(ExitButton, &QPushButton::clicked, this, &TMainWindow::ExitOrBackMouseClicked);
    connect(AddButton, &QPushButton::clicked, this, &TMainWindow::AddClicked);
    connect(EditButton, &QPushButton::clicked, this, &TMainWindow::EditClicked);
    connect(DeleteButton, &QPushButton::clicked, this, &TMainWindow::DeleteClicked);
    connect(DeleteAllButton, &QPushButton::clicked, this, &TMainWindow::DeleteAllClicked);
    connect(LoadButton, &QPushButton::clicked, this, &TMainWindow::LoadClicked);
    connect(SaveButton, &QPushButton::clicked, this, &TMainWindow::SaveClicked);
    connect(ListBox, &QListView::doubleClicked, this, &TMainWindow::EditClicked);
    connect(DetailBox, &QCheckBox::clicked, this, &TMainWindow::DetailClicked);
    connect(IntegerBox, &QCheckBox::clicked, this, &TMainWindow::IntegerClicked);
    connect(RepaintButton, &QToolButton::clicked, this, &TMainWindow::RepaintClicked);
    connect(CancelButton, &QPushButton::clicked, this, &TMainWindow::CancelClicked);
    connect(PauseButton, &QToolButton::clicked, this, &TMainWindow::PauseClicked);
    connect(SavePicture, &QToolButton::clicked, this, &TMainWindow::SavePictureClicked);
    connect(PrintAction, &QAction::triggered, this, &TMainWindow::PrintClicked);
    connect(StepSlider, &QSlider::valueChanged, this, &TMainWindow::StepChanged);
    connect(&Timer, &QTimer::timeout, this, &TMainWindow::TimerTicked);
    // A reason shown by SayWhy goes after a while; the line's own text comes back.
    connect(StatusBar, &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty() && !messageLine_.isEmpty()) StatusBar->showMessage(messageLine_);
    });

    // Enter in the target's fields or on Max/Min draws the problem, as Next >>> does.
    for (QWidget* w : std::initializer_list<QWidget*>{C1Edit, C2Edit, SenseBox})
        w->installEventFilter(this);
    // A finished field or another sense is a change of a problem file's target.
    for (TFractionEdit* edit : {C1Edit, C2Edit})
        connect(edit, &QAbstractSpinBox::editingFinished, this, &TMainWindow::KeepShownTarget);
    connect(SenseBox, &QComboBox::activated, this, &TMainWindow::KeepShownTarget);
    connect(HelpButton->Keys, &QAction::triggered, this, &TMainWindow::ShowKeys);
}

void TMainWindow::SetKeys() {
    auto key = [this](QList<QKeySequence> keys, auto does) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, does);
        addAction(action);
        keys_.push_back(action);
    };
    // Load where its button is, on the list's page; the others on either page.
    key(StandardKeys(QKeySequence::Open), [this] {
        if (!OnDrawingPage()) LoadClicked();
    });
    key(StandardKeys(QKeySequence::Save), [this] { SaveClicked(); });
    key(StandardKeys(QKeySequence::Quit), [this] { close(); });
    key(StandardKeys(QKeySequence::Undo), [this] { Undo(); });
    key(StandardKeys(QKeySequence::Redo), [this] { Redo(); });
    key({QKeySequence(Qt::Key_F5)}, [this] { F5Pressed(); });
    key({QKeySequence(Qt::Key_Escape)}, [this] {
        if (OnDrawingPage()) ExitOrBackClicked();
    });
    key({QKeySequence(Qt::Key_Insert)}, [this] {
        if (!OnDrawingPage()) AddClicked();
    });
    key({QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { SaveReportKey(); });
    addAction(HelpButton->Keys); // F1 while the menu is closed
    // Enter presses the button that has the keyboard, as Space does.
    for (QPushButton* b : {NextButton, ExitButton, AddButton, EditButton, DeleteButton,
                           DeleteAllButton, LoadButton, SaveButton})
        b->setAutoDefault(true);
}

void TMainWindow::SetTabOrder() {
    // The list's page, as read: the list, its operations, the target; then the drawing page's
    // controls; then the bottom row left to right (Exit is last but one: a Tab too many does
    // not end the program, and a Space on it after Back cannot happen, as Back moves the
    // keyboard); then the status bar.
    QWidget* chain[] = {ListBox,       AddButton,    EditButton, DeleteButton,   DeleteAllButton,
                        LoadButton,    SaveButton,   SenseBox,   C1Edit,         C2Edit,
                        RepaintButton, PauseButton,  StepSlider, ShowButton,     SavePicture,
                        PrintButton,   IntegerBox,   DetailBox,  ExamplesButton, NextButton,
                        ExitButton,    CancelButton, HelpButton, LanguageButton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    for (QToolButton* b :
         {RepaintButton, PauseButton, ShowButton, SavePicture, PrintButton, ExamplesButton,
          static_cast<QToolButton*>(HelpButton), static_cast<QToolButton*>(LanguageButton)})
        b->setFocusPolicy(Qt::StrongFocus);
}

void TMainWindow::F5Pressed() {
    if (OnDrawingPage())
        RepaintClicked();
    else
        NextClicked();
}

void TMainWindow::ShowKeys() {
    if (!KeysPage) KeysPage = new TKeysPage(this);
    KeysPage->setWindowFlag(Qt::Window);
    KeysPage->show();
    KeysPage->raise();
    KeysPage->activateWindow();
}

void TMainWindow::SaveReportKey() {
    if (report_ && OnDrawingPage() && !inStop_) report_->SaveClicked();
}

void TMainWindow::KeepShownTarget() {
    if (!doc_.Rest().HasTarget) return;
    if (const auto t = ShownTarget()) doc_.ChangeTarget(*t, "Target");
}

void TMainWindow::DocumentChanged() {
    drawnByChange_ = true;
    AfterHistoryStep();
}

// The conditions found at start-up are where the person starts from: nothing to undo, nothing
// changed. Without a def.tsc there is nothing to say. A file named on the command line takes
// def.tsc's place, loaded as Load loads it; one that cannot be read is named with the reason
// even when it does not exist (the person asked for it), and the list starts empty.
void TMainWindow::LoadStartFile(const std::optional<std::string>& startFile) {
    if (startFile) {
        LoadFile(*startFile, false, true);
        return;
    }
    const TFileResult result = doc_.Load("def.tsc");
    doc_.ClearHistory();
    if (result.Failure && result.Failure->NoFile()) return;
    if (ShowFailure(result)) SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
}

bool TMainWindow::ShowFailure(const TFileResult& result) {
    if (result.Ok()) return true;
    prompts_.ShowError(result.Failure->Text());
    return false;
}

// The client area from the bottom up: the status bar, the bottom panel, the page book.
void TMainWindow::PlaceClientArea() {
    const int w = width(), h = height();
    StatusBar->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
    BottomPanel->setGeometry(0, h - StatusBarHeight - BottomPanelHeight, w, BottomPanelHeight);
    Notebook->setGeometry(0, 0, w, std::max(0, h - StatusBarHeight - BottomPanelHeight));
    DrawingPanel->setGeometry(0, 0, Notebook->width(), Notebook->height());
    const QSize picture = PictureArea();
    Image->setGeometry(0, 0, picture.width(), picture.height());
    ControlBar->setGeometry(picture.width(), 0, ControlBarWidth(), Notebook->height());
    ControlBar->layout()->activate(); // placed now, also while the page is not shown
    WhatIf->setGeometry(0, picture.height(), picture.width(),
                        Notebook->height() - picture.height());
}

int TMainWindow::ControlBarWidth() const {
    // As wide as its widest text needs (the language decides), never narrower than the
    // design's buttons.
    return std::max(ControlBar->sizeHint().width(), 96);
}

QSize TMainWindow::PictureArea() const {
    const int panel = ShowWhatIf->isChecked() ? WhatIf->sizeHint().height() : 0;
    return {std::max(0, Notebook->width() - ControlBarWidth()),
            std::max(0, Notebook->height() - panel)};
}

void TMainWindow::SizePicture(QSize size, qreal dpr) {
    Image->SetPixelRatio(dpr);
    Solver.SetPictureSize(int(std::lround(size.width() * dpr)),
                          int(std::lround(size.height() * dpr)), dpr);
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceClientArea();
    ApplyLayout();
}

void TMainWindow::ApplyLayout() {
    // The outer width, frame included, as the layout rules are written for it.
    const int w = frameGeometry().width();
    const int nw = Notebook->width(), nh = Notebook->height();
    const TLayout l = ComputeLayout(w, nw, nh, BottomPanel->width());
    // Sizes below zero are held at zero: a tiny window hides the controls instead.
    auto size = [](int v) { return std::max(v, 0); };
    NextButton->move(l.NextButtonLeft, NextButton->y());
    ListGroup->resize(size(l.ListGroupWidth), size(l.ListGroupHeight));
    OperationsGroup->move(l.OperationsGroupLeft, OperationsGroup->y());
    OperationsGroup->resize(OperationsGroup->width(), size(l.OperationsGroupHeight));
    TargetGroup->move(TargetGroup->x(), l.TargetGroupTop);
    TargetGroup->resize(size(l.TargetGroupWidth), TargetGroup->height());
    ListBox->resize(size(l.ListBoxWidth), size(l.ListBoxHeight));
    DetailBox->move(l.DetailLeft, DetailBox->y());
    IntegerBox->move(l.DetailLeft - IntegerBox->width() - 2, IntegerBox->y());
    // Examples stays right of detail, where it stands at the design size, clear of integer.
    ExamplesButton->move(l.DetailLeft + 61, ExamplesButton->y());
    if (OnDrawingPage()) {
        // The drawing waits at a stop of detail mode: the picture keeps its size until the
        // drawing ends, then it is drawn again at the new size.
        if (inStop_) {
            resizedInStop_ = true;
            return;
        }
        Timer.stop();
        SizePicture(PictureArea(), devicePixelRatioF());
        if (keepSweep_)
            RedrawAtOnce();
        else
            Redraw();
    }
}

void TMainWindow::SelectLine(int row) {
    if (row < 0 || row >= list_.rowCount()) return;
    ListBox->setCurrentIndex(list_.index(row));
}

int TMainWindow::SelectedLine() const {
    const QModelIndexList rows = ListBox->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool TMainWindow::OnDrawingPage() const {
    return Notebook->currentIndex() == 1;
}

void TMainWindow::NextClicked() {
    // Only committed conditions are drawn. Pending ones are shown in the list, so the person
    // says whether they are to be drawn too: committed first, as Ok would, or left out.
    if (OnDrawingPage()) return;
    const int pending = store_.NewCount();
    if (pending > 0) {
        switch (prompts_.AskPending(this, pending)) {
        case TPendingAnswer::Commit:
            doc_.CommitPending();
            conditions_->hide(); // as Ok leaves it
            conditions_->UpdatePending();
            break;
        case TPendingAnswer::LeaveOut:
            break;
        default:
            return;
        }
    }
    if (store_.CondCount() < 1) {
        SayWhy(store_.NewCount() > 0
                   ? tr("Nothing to draw yet: the new conditions are still pending.")
                   : tr("Nothing to draw yet: add a condition with Add, or load a file with "
                        "Load."));
        return;
    }
    const auto t = ReadTarget();
    if (!t) return;
    target_ = *t;
    KeepShownTarget();       // a field left by F5 without finishing it
    doc_.SetTarget(target_); // what is drawn is what the what-if panel changes from
    lastVertex_.reset();
    Notebook->setCurrentIndex(1);
    PutExitText();
    PlaceReport();
    report_->show();
    report_->raise();
    activateWindow();
    ApplyLayout();
    fromNext_ = Drawing(); // Cancel goes back to the list
}

std::optional<TTarget> TMainWindow::ReadTarget() {
    const std::pair<TFractionEdit*, const char*> fields[] = {{C1Edit, "c1"}, {C2Edit, "c2"}};
    for (const auto& [edit, name] : fields)
        if (!edit->Fraction()) {
            prompts_.ShowMessage(tr("The target's coefficient %1 must be %2.")
                                     .arg(name, QString::fromStdString(edit->RangeText()))
                                     .toStdString());
            edit->setFocus();
            edit->selectAll();
            return {};
        }
    // What is typed is what is solved: 1.5 and 2 are 3 and 4 over 2. A file's constant term and
    // lone integer marker, which no field shows, stay as the file gave them.
    TTarget t = doc_.Target();
    t.Minimize = SenseBox->currentIndex() == 1;
    t.Integer = IntegerBox->isChecked();
    if (const std::string wrong = CommonTarget(*C1Edit->Fraction(), *C2Edit->Fraction(), t);
        !wrong.empty()) {
        prompts_.ShowMessage(wrong);
        return {};
    }
    return t;
}

void TMainWindow::PlaceReport() {
    // A low screen gets a lower report: the whole window stays in view.
    const QRect area = screen()->availableGeometry();
    const QSize frame = OuterSize(report_, this) - report_->size();
    report_->resize(report_->width(),
                    std::clamp(area.height() - frame.height(), report_->minimumHeight(),
                               TReportWindow::DesignHeight));
    const QSize outer = report_->size() + frame;
    const QRect picture(Image->mapToGlobal(QPoint(0, 0)), Image->size());
    const TCorner at = tesselo::PlaceReport(RectOf(frameGeometry()), outer.width(), outer.height(),
                                            RectOf(area), RectOf(picture));
    report_->move(at.Left, at.Top);
}

void TMainWindow::ShowReportClicked() {
    if (!OnDrawingPage()) {
        SayWhy(tr("The report comes with the drawing: Next >>> solves and shows it."));
        return;
    }
    if (!report_->isVisible()) PlaceReport();
    report_->show();
    report_->raise();
    report_->activateWindow();
}

void TMainWindow::ExitOrBackClicked() {
    if (!OnDrawingPage()) {
        close(); // ends the program, once the changes are saved or dropped
        return;
    }
    if (inStop_) {
        // The drawing under way holds the conditions: it ends first, without stops, and the
        // page turns back after it (Redraw).
        backAfterStop_ = true;
        prompts_.EndNextCondition();
        return;
    }
    Timer.stop();
    DropBackground();
    Notebook->setCurrentIndex(0);
    PutExitText();
    exitShownAt_.start();
    report_->hide();
    // The keyboard must not stay on the button that has just become Exit: the next Space would
    // end the program and lose the target typed in. It goes to the list, where the next change
    // is made, or to Next >>> when the list is empty.
    if (list_.rowCount() > 0)
        ListBox->setFocus(Qt::OtherFocusReason);
    else
        NextButton->setFocus(Qt::OtherFocusReason);
}

void TMainWindow::ExitOrBackMouseClicked() {
    if (!OnDrawingPage() && exitShownAt_.isValid() &&
        !exitShownAt_.hasExpired(QApplication::doubleClickInterval()))
        return;
    ExitOrBackClicked();
}

void TMainWindow::AddClicked() {
    conditions_->SetMode(true);
    conditions_->ResetFields();
    const QRect main = frameGeometry(), dialog = conditions_->frameGeometry();
    const TCorner at =
        CentredOn(main.x(), main.y(), main.width(), main.height(), dialog.width(), dialog.height());
    conditions_->move(at.Left, at.Top);
    conditions_->show();
    conditions_->RelationBox->setCurrentIndex(1);
}

void TMainWindow::EditClicked() {
    const int i = SelectedLine();
    if (!store_.IsCommittedIndex(i)) {
        SayWhy(i < 0 ? tr("Select a condition in the list first, then Edit changes it.")
                     : tr("That condition is still pending: Ok in the Add Condition window "
                          "commits it, then it can be edited."));
        return;
    }
    // Conditions typed in the Add Condition window are not dropped for an edit: that window
    // comes to the front, and the person finishes it first.
    if (conditions_->isVisible() && conditions_->AddMode() && store_.NewCount() > 0) {
        prompts_.ShowMessage(
            tr("Finish adding first: Ok commits the new conditions, Cancel drops them.")
                .toStdString());
        conditions_->activateWindow();
        conditions_->raise();
        return;
    }
    const TCondition& c = store_.Conds[std::size_t(i)];
    conditions_->EditIndex = i;
    conditions_->EditedCondition = c;
    conditions_->SetMode(false);
    conditions_->X1Edit->SetValue(c.X1);
    conditions_->X2Edit->SetValue(c.X2);
    conditions_->RhsEdit->SetValue(c.Rhs);
    // A relation byte that is none of the three shows no choice; Ok asks for one.
    conditions_->RelationBox->setCurrentIndex(c.Rel <= RelEqual ? c.Rel : -1);
    conditions_->show();
    conditions_->activateWindow();
    conditions_->raise();
}

// The line below the deleted one takes its place in the selection, so that Delete can be
// pressed again.
void TMainWindow::DeleteClicked() {
    const int i = SelectedLine();
    if (!store_.IsCommittedIndex(i)) {
        SayWhy(i < 0 ? tr("Select a condition in the list first, then Delete removes it.")
                     : tr("That condition is still pending: Cancel in the Add Condition window "
                          "drops it."));
        return;
    }
    doc_.Delete(i);
    SelectLine(std::min(i, store_.CondCount() - 1));
}

void TMainWindow::DeleteAllClicked() {
    doc_.DeleteAll();
}

// Load: a condition file, or a whole problem from an LP or MPS file, whose target and sense
// replace the main window's, so that what is shown is the problem of the file. Undo takes back
// all of it: the list, the target's fields as they were (what was typed after the load
// included), the variables' names and the message line. A condition file names no variables:
// the names of an LP or MPS file loaded before belonged to that problem and go with it, until
// undo brings that problem back; its target is not in the file and the fields keep theirs.
// A name that is no existing file is passed over without a word, as at start-up, when it
// names a condition file.
// Changes not saved are asked about first, as Exit does: undo could bring them back, but a
// person who has not met undo yet sees the work replaced without a word.
void TMainWindow::LoadClicked() {
    if (!MayReplace(TChangesAt::Loading)) return;
    const auto name = prompts_.AskOpenFile(this);
    if (!name) return;
    LoadFile(*name, true);
}

void TMainWindow::LoadFile(const std::string& name, bool quiet, bool fresh) {
    const bool lines = store_.List().KeepsLines();
    if (!TBackgroundReads::Worth(name, ReadOffThreadFrom)) {
        PutRead(name, quiet, fresh, TDocument::Read(name, lines));
        return;
    }
    ShowLoading(QFileInfo(QString::fromStdString(name)).fileName());
    reads_.Start(this, name, lines, [this, name, quiet, fresh](TFileRead&& read) {
        ShowLoading({});
        PutRead(name, quiet, fresh, std::move(read));
    });
}

void TMainWindow::PutRead(const std::string& name, bool quiet, bool fresh, TFileRead&& read) {
    const TShownRest before = ShownRest();
    const TFileResult result =
        doc_.Put(std::move(read), [this, before](bool loaded, const TLoadedRest& brought) {
            if (brought.HasTarget)
                PutFields(loaded ? TShownRest{CoefficientField(brought.Target, 1),
                                              CoefficientField(brought.Target, 2),
                                              brought.Target.Minimize ? 1 : 0,
                                              brought.Target.Integer, QString()}
                                 : before);
            SetMessageLine(loaded ? QString::fromStdString(brought.MessageLine()) : before.Message);
            if (loaded) messageRest_ = brought;
        });
    if (fresh) doc_.ClearHistory();
    if (quiet && result.Failure && result.Failure->NoFile() && !FormatFromName(name)) return;
    ShowFailure(result);
}

void TMainWindow::ShowLoading(const QString& name) {
    const bool on = !name.isEmpty();
    Progress->setVisible(on);
    CancelButton->setVisible(on);
    // Nothing may change the document while the file is read: the load would replace it
    // without the question Load asks.
    Notebook->setEnabled(!on);
    BottomPanel->setEnabled(!on);
    for (QAction* key : keys_)
        key->setEnabled(!on);
    if (conditions_) conditions_->setEnabled(!on);
    if (on) {
        StatusBar->showMessage(tr("Reading %1...").arg(name));
        CancelButton->setFocus();
    } else {
        StatusBar->clearMessage(); // the message line's own text comes back
        if (!OnDrawingPage()) ListBox->setFocus();
    }
}

QString TMainWindow::CoefficientField(const TTarget& target, int which) const {
    return QString::fromStdString(CoefficientText(Coefficient(target, which), DecimalSeparator()));
}

void TMainWindow::SetMessageLine(const QString& line) {
    messageLine_ = line;
    messageRest_.reset();
    if (line.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(line);
    StatusBar->setToolTip(line);
}

TMainWindow::TShownRest TMainWindow::ShownRest() const {
    return {C1Edit->Edit()->text(), C2Edit->Edit()->text(), SenseBox->currentIndex(),
            IntegerBox->isChecked(), messageLine_};
}

void TMainWindow::SayWhy(const QString& why) {
    constexpr int ShownMs = 8000; // long enough to read twice
    StatusBar->showMessage(why, ShownMs);
}

void TMainWindow::PutFields(const TShownRest& rest) {
    C1Edit->Edit()->setText(rest.C1);
    C2Edit->Edit()->setText(rest.C2);
    SenseBox->setCurrentIndex(rest.Sense);
    IntegerBox->setChecked(rest.Integer);
}

// Save: a name ending in .lp or .mps is a whole problem: the committed conditions, as a
// condition file holds them, and the target as the fields hold it (a target that Next would
// refuse is refused here too, the same way), with the names of the last LP or MPS file loaded.
// Any other name is a condition file.
bool TMainWindow::SaveClicked() {
    const auto name = prompts_.AskSaveFile(this);
    if (!name) return false;
    if (FormatFromName(*name)) {
        const auto target = ReadTarget();
        if (!target) return false;
        doc_.SetTarget(*target);
        const TFileResult result = doc_.Save(*name);
        // What the writing left out goes to the message line; without it the line keeps what
        // the load said, which still holds (the names are those written).
        if (result.Ok() && !result.Notes.empty())
            SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
        return ShowFailure(result);
    }
    // The dialog asked about the name it was given; the name rule may add ".tsc" to it, and a
    // file of that name is not replaced without asking either.
    const std::string target = SaveFileName(*name);
    if (target != *name && ::access(target.c_str(), F_OK) == 0 && !prompts_.AskReplace(target))
        return false;
    return ShowFailure(doc_.Save(target));
}

// Undo and redo work on either page; on the drawing page the problem they leave is drawn at
// once (DocumentChanged), and a step that leaves no condition to draw goes back to the list.
// A stop of detail mode waits for the person first.
void TMainWindow::Undo() {
    if (inStop_) return;
    doc_.Undo();
}

void TMainWindow::Redo() {
    if (inStop_) return;
    doc_.Redo();
}

void TMainWindow::AfterHistoryStep() {
    if (!OnDrawingPage()) return;
    if (inStop_) { // the drawing under way ends first, then draws what the document holds
        resizedInStop_ = true;
        return;
    }
    if (store_.CondCount() == 0) {
        ExitOrBackClicked();
        return;
    }
    if (const auto t = ShownTarget()) target_ = *t;
    RedrawAtOnce();
}

bool TMainWindow::MayClose() {
    return MayReplace(TChangesAt::Ending);
}

bool TMainWindow::MayReplace(TChangesAt at) {
    KeepShownTarget(); // a field still being typed in when the window is closed
    if (!doc_.Changed()) return true;
    switch (prompts_.AskSaveChanges(this, at)) {
    case TSaveAnswer::Save:
        return SaveClicked(); // a cancelled or failed save keeps the program open
    case TSaveAnswer::Discard:
        return true;
    default:
        return false;
    }
}

// Closing the main window ends the program, as Exit does, once the changes are saved or
// dropped.
void TMainWindow::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    Timer.stop();
    QWidget::closeEvent(event);
    QApplication::quit();
}

// In the condition list, Delete removes the selected condition and Enter edits it.
bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool targetField = watched == C1Edit || watched == C2Edit || watched == SenseBox;
    if (targetField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !(watched == SenseBox && SenseBox->view()->isVisible())) {
            KeepShownTarget();
            NextClicked(); // an unusable field is named there, the cursor put in it
            return true;
        }
    }
    if (watched == ListBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            DeleteClicked();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainWindow::DetailClicked() {
    if (store_.CondCount() < 1 || !OnDrawingPage()) return;
    Redraw();
}

// Only the box's part of the target changes: fields being typed stay as they are.
void TMainWindow::IntegerClicked() {
    TTarget t = doc_.Target();
    t.Integer = IntegerBox->isChecked();
    drawnByChange_ = false;
    doc_.ChangeTarget(t, t.Integer ? "Whole numbers" : "Any numbers");
    if (drawnByChange_ || store_.CondCount() < 1 || !OnDrawingPage()) return;
    target_.Integer = t.Integer;
    RedrawAtOnce();
}

std::optional<TTarget> TMainWindow::ShownTarget() const {
    const auto c1 = C1Edit->Fraction(), c2 = C2Edit->Fraction();
    TTarget t = doc_.Target(); // its constant and lone marker, as ReadTarget
    t.Minimize = SenseBox->currentIndex() == 1;
    t.Integer = IntegerBox->isChecked();
    if (!c1 || !c2 || !CommonTarget(*c1, *c2, t).empty()) return std::nullopt;
    return t;
}

void TMainWindow::TargetChanged(const TTarget& from, const TTarget& to) {
    for (const int which : {1, 2})
        if (Coefficient(from, which) != Coefficient(to, which))
            (which == 1 ? C1Edit : C2Edit)->SetFraction(Coefficient(to, which));
    if (from.Minimize != to.Minimize) SenseBox->setCurrentIndex(to.Minimize ? 1 : 0);
    if (from.Integer != to.Integer) IntegerBox->setChecked(to.Integer);
    if (!OnDrawingPage()) return;
    if (const auto t = ShownTarget()) target_ = *t;
}

void TMainWindow::ShowWhatIfToggled() {
    const bool on = ShowWhatIf->isChecked();
    WhatIf->setVisible(on);
    PlaceClientArea();
    keepSweep_ = true; // the picture is drawn again at its new size, as it stands
    ApplyLayout();
    keepSweep_ = false;
    if (on && OnDrawingPage()) WhatIf->C1Slider->setFocus();
}

// The what-if panel's values from the problem drawn: the target, the conditions drawn and the
// solution's ranges.
void TMainWindow::PutWhatIf(bool ranges) {
    const std::vector<TCondition>& conds = drawn_ ? *drawn_ : store_.Conds;
    WhatIf->Put(target_, conds, WhatIf->Condition() < 0 ? 0 : WhatIf->Condition(),
                Solver.Solution(), ranges, doc_.Names());
}

// A dragged slider draws the problem as it would be, without a step of the history; its
// release, a key or a typed number makes the change a step (a target's as the integer box's,
// or the condition's edit) and draws it.
void TMainWindow::WhatIfChanged(int which, int condition, std::int32_t value, bool final) {
    if (!OnDrawingPage() || inStop_ || store_.CondCount() < 1) return;
    using TWhich = TWhatIfPanel::TWhich;
    if (TWhich(which) == TWhich::Rhs) {
        if (!store_.IsCommittedIndex(condition)) return;
        TCondition c = store_.Conds[std::size_t(condition)];
        c.Rhs = value;
        if (!final) {
            dragged_ = store_.Conds;
            dragged_[std::size_t(condition)] = c;
            previewing_ = true;
            RedrawAtOnce(&dragged_);
            previewing_ = false;
            return;
        }
        drawnByChange_ = false;
        doc_.Replace(condition, c);
        if (!drawnByChange_) RedrawAtOnce(); // the slider let go where it started
        return;
    }
    // The slider's whole number for one coefficient, the other as it is (a fraction stays one).
    TTarget t = target_;
    const bool first = TWhich(which) == TWhich::C1;
    const TRational moved{value, 1};
    if (const std::string wrong = CommonTarget(first ? moved : Coefficient(target_, 1),
                                               first ? Coefficient(target_, 2) : moved, t);
        !wrong.empty()) {
        WhatIf->ShowNews({true, wrong});
        return;
    }
    if (!final) {
        const TTarget drawn = target_;
        target_ = t;
        previewing_ = true;
        RedrawAtOnce();
        previewing_ = false;
        target_ = drawn;
        return;
    }
    doc_.SetTarget(target_); // the step starts from what is drawn
    drawnByChange_ = false;
    doc_.ChangeTarget(t, std::string("What if: c") + (TWhich(which) == TWhich::C1 ? "1" : "2") +
                             " = " + std::to_string(value));
    if (target_ != t || !drawnByChange_) {
        target_ = t;
        RedrawAtOnce();
    }
}

// Every path into DrawLines stops the sweep first: a modal box of detail mode runs its own
// event loop, in which the timer would otherwise tick on a half-built picture.
void TMainWindow::Redraw() {
    if (inStop_) { // only the drawing under way draws; it is drawn again when it ends
        resizedInStop_ = true;
        return;
    }
    Timer.stop();
    paused_ = false; // a new drawing sweeps anew
    ShowPauseState();
    drawn_ = &store_.Conds;
    shownAtOnce_ = false;
    sweepEnded_ = false;
    ticks_ = 0;
    if (!DetailBox->isChecked() && store_.CondCount() >= BackgroundFrom) {
        DrawInBackground(Request());
        return;
    }
    DropBackground();
    written_.reset();
    Solver.DrawLines(store_.Conds);
    while (resizedInStop_ && OnDrawingPage() && !backAfterStop_) {
        resizedInStop_ = false;
        Timer.stop();
        SizePicture(PictureArea(), devicePixelRatioF());
        Solver.DrawLines(store_.Conds);
    }
    resizedInStop_ = false;
    if (!OnDrawingPage()) Timer.stop();
    ShowPauseState();
    Image->update();
    if (backAfterStop_) {
        backAfterStop_ = false;
        ExitOrBackClicked();
    }
}

void TMainWindow::RedrawAtOnce(const std::vector<TCondition>* conds) {
    if (inStop_ || !OnDrawingPage()) return;
    const std::vector<TCondition>& drawn = conds ? *conds : store_.Conds;
    // Many conditions: off the thread, taken over as if drawn here and now. It supersedes a
    // drawing under way there, still as started by Next >>> if it was (Cancel goes back).
    if (drawn.size() >= std::size_t(BackgroundFrom)) {
        Timer.stop();
        auto request = Request(conds);
        request->Then = TDrawRequest::TThen::AtOnce;
        DrawInBackground(std::move(request));
        return;
    }
    DropBackground();
    written_.reset();
    if (drawn.empty()) return;
    shownAtOnce_ = true;
    drawn_ = &drawn;
    atOnce_ = true;
    Solver.DrawFinal(drawn);
    atOnce_ = false;
    drawn_ = &store_.Conds;
    Image->update();
}

void TMainWindow::RepaintClicked() {
    Redraw();
    Image->repaint();
}

// The sweep runs on the drawing page only. Paused at a detail stop, the sweep waits after the
// last stop instead of starting.
void TMainWindow::PauseClicked() {
    if (!OnDrawingPage() || Drawing()) return; // nothing sweeps before the picture is there
    if (inStop_) {
        paused_ = !paused_;
    } else if (Timer.isActive()) {
        paused_ = true;
        Solver.TogglePause();
    } else {
        paused_ = false;
        Solver.TogglePause(); // a paused sweep goes on; an ended one runs once more
    }
    ShowPauseState();
}

void TMainWindow::ShowPauseState() {
    PauseButton->setText(paused_ ? tr("Resume") : tr("Pause"));
    PauseButton->setToolTip(paused_ ? tr("The sweep is paused: Resume moves the level line on")
                                    : tr("Pause stops the level line where it is"));
}

void TMainWindow::StepChanged() {
    StepLabel->setText(StepText(Solver.SetStep(StepSlider->value()), DecimalSeparator()));
}

// An extra turned on or off: the picture as it stands, with the extras now chosen. A picture
// drawn at once is drawn at once again; a sweep's picture is made again by the same ticks, one
// after the other without the timer and without detail mode's stops, so that the level line,
// its marks of contact, a pause, the end and the report are where they were.
void TMainWindow::Restyle() {
    if (!OnDrawingPage() || store_.CondCount() == 0 || inStop_) return;
    if (Drawing()) { // the drawing under way is made again with these extras
        DrawInBackground(asked_);
        return;
    }
    if (shownAtOnce_) {
        RedrawAtOnce();
        return;
    }
    const bool running = Timer.isActive();
    // The extras may change the frame (the axis numbers take room), and with it the number of
    // ticks to the end: a finished sweep is run to its end again, one under way as far as it
    // had come.
    const std::int64_t ticks = sweepEnded_ ? std::numeric_limits<std::int64_t>::max() : ticks_;
    Timer.stop();
    if (store_.CondCount() >= BackgroundFrom) {
        auto request = Request();
        request->Then = TDrawRequest::TThen::Replay;
        request->Ticks = ticks;
        request->Running = running;
        DrawInBackground(std::move(request));
        return;
    }
    drawn_ = &store_.Conds;
    replaying_ = true;
    // The replay runs the timer's ticks itself, also for a paused sweep, which pauses again
    // where it stood.
    const bool paused = paused_;
    paused_ = false;
    Solver.DrawLines(store_.Conds);
    ticks_ = Solver.RunTicks(ticks);
    paused_ = paused;
    replaying_ = false;
    if (!running) Timer.stop(); // a paused sweep stays paused
    Image->update();
}

void TMainWindow::TimerTicked() {
    ++ticks_;
    Solver.Tick();
    Image->update();
}

void TMainWindow::SetTimerEnabled(bool enabled) {
    if (enabled && paused_) return; // paused at a detail stop: the sweep waits for Resume
    if (enabled)
        Timer.start();
    else
        Timer.stop();
}

bool TMainWindow::TimerEnabled() const {
    return Timer.isActive();
}
bool TMainWindow::DetailChecked() const {
    return DetailBox->isChecked() && !replaying_;
}

bool TMainWindow::ShowNextCondition(const std::string& text) {
    repaint();
    Image->repaint();
    inStop_ = true;
    ShowPauseState();
    // The box leaves the main window usable; the conditions drawn must not change under the
    // drawing, so the Add Condition window waits meanwhile.
    if (conditions_) conditions_->setEnabled(false);
    const TSolver::TDetailStop& stop = Solver.Stop();
    const QString title =
        (stop.Node ? tr("Detail: node %1 of %2") : tr("Detail: condition %1 of %2"))
            .arg(stop.At)
            .arg(stop.Of);
    const bool goOn = prompts_.AskNextCondition(this, title.toStdString(), text);
    if (conditions_) conditions_->setEnabled(true);
    inStop_ = false;
    // Back while the box waited finishes the drawing without stops; the page turns once the
    // drawing is done (Redraw), and the sweep does not start.
    return goOn && !backAfterStop_ && OnDrawingPage();
}

TTarget TMainWindow::Target() const {
    return target_;
}
char TMainWindow::DecimalSeparator() const {
    return UserDecimalSeparator();
}
void TMainWindow::ClearReport() {
    if (report_) report_->ClearReport();
}
void TMainWindow::AppendReport(const std::string& line) {
    if (report_) report_->AppendReport(line);
}
void TMainWindow::AppendReportLines(std::shared_ptr<const std::vector<std::string>> lines) {
    if (report_) report_->AppendLines(std::move(lines));
}
void TMainWindow::ReportTable(std::shared_ptr<const std::vector<TReportRow>> rows) {
    if (!report_) return;
    const bool afresh = !rows || rows->empty();
    report_->SetTable(std::move(rows), DecimalSeparator(), Solver.Names());
    if (afresh) report_->SetSensitivity({}); // the report starts afresh
}

// The drawing is complete: the report's sensitivity part, and the what-if panel with what
// became of the optimal vertex. A change drawn at once is compared with the vertex before it;
// while a slider is dragged, with the vertex where the drag began, so that the change stays
// said when the slider is let go.
void TMainWindow::ReportWritten() {
    sweepEnded_ = true;
    if (report_) {
        if (written_) // written off the thread, taken once
            report_->SetSensitivity(std::move(*written_));
        else
            report_->SetSensitivity(ReportSensitivity());
    }
    written_.reset(); // a drawing here and now writes its own
    const TSolution& s = Solver.Solution();
    const std::optional<TExactPoint> vertex = OptimalVertex(s);
    const TWhatIfNews news = OptimumNews(atOnce_ ? lastVertex_ : vertex, s, Solver.Target());
    if (!previewing_) lastVertex_ = vertex;
    PutWhatIf(!atOnce_);
    WhatIf->ShowNews(news);
}

// The controls stand in their own bar beside the picture, so this is empty unless a control
// comes to lie over the picture after all: then no label goes under it.
std::vector<TLabelBox> TMainWindow::CoveredAreas() const {
    std::vector<TLabelBox> covered;
    const QRect picture = Image->rect();
    // In the picture's own pixels, which may be finer than the window's.
    const qreal k = Image->PixelRatio();
    for (const QWidget* w : ControlBar->findChildren<QWidget*>()) {
        const QRect r = QRect(w->mapTo(DrawingPanel, QPoint(0, 0)), w->size()) & picture;
        if (!r.isEmpty())
            covered.push_back({"", int(r.x() * k), int(r.y() * k), int(std::ceil(r.width() * k)),
                               int(std::ceil(r.height() * k))});
    }
    return covered;
}

TShowOptions TMainWindow::Show() const {
    TShowOptions show{ShowNumbers->isChecked(), ShowLines->isChecked(), ShowOptimum->isChecked()};
    show.SensitivityFan = ShowFan->isChecked();
    // The axes carry the variables' names of the problem file loaded (x1 and x2 otherwise).
    show.Name1 = doc_.Name1();
    show.Name2 = doc_.Name2();
    show.Legend = ShowLegend->isChecked();
    show.Presentation = ShowPresentation->isChecked();
    return show;
}

// The report's sensitivity part for the problem just solved; nothing while a drawing starts
// (the report is cleared then) or when the conditions changed since.
TSensitivityTable TMainWindow::ReportSensitivity() const {
    if (written_) return *written_; // written off the thread with the picture
    const TSolution& s = Solver.Solution();
    const std::vector<TCondition>& conds = drawn_ ? *drawn_ : store_.Conds;
    if (s.Sensitivity && s.Sensitivity->ConditionCount() != conds.size()) return {};
    return SensitivityTable(conds, s.Region, s.Optimum, s.Sensitivity, Solver.Target(),
                            DecimalSeparator(), Solver.Names());
}

void TMainWindow::SavePictureClicked() {
    SavePictureAs(this, prompts_, Solver);
}

void TMainWindow::PrintClicked() {
    AskAndPrintPicture(this, prompts_, Solver);
}

} // namespace tesselo
