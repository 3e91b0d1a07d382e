#include "MainWindow.h"
#include "ConditionFile.h"
#include "ConditionWindow.h"
#include "Dragging.h"
#include "ExamplesMenu.h"
#include "Fonts.h"
#include "FractionEdit.h"
#include "GuiRuntime.h"
#include "HeadlessHost.h"
#include "Keys.h"
#include "LanguageMenu.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureExport.h"
#include "ReportWindow.h"
#include "SensitivityPart.h"
#include "SpinEdit.h"
#include "Translate.h"
#include "WhatIfPanel.h"
#include "WindowGeometry.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace tesselo {

namespace {

// The step label: "Step: 1.00", in pixels a tick with two decimals, as the report writes them.
QString StepText(double step, char separator) {
    return TMainWindow::tr("Step: %1").arg(QString::fromStdString(FixedText(step, 2, separator)));
}

// The settings of the window between runs.
constexpr const char* GeometryKey = "window/geometry";
constexpr const char* StateKey = "window/state";

} // namespace

double SweepSeconds(int position) {
    // Twice as long every 50 steps to the left: 4 s in the middle, a pace a class can follow;
    // about 16 s at the slow end, 1 s at the fast one.
    return 4.0 * std::exp2((100 - position) / 50.0);
}

QIcon ProgramIcon() {
    return QIcon(":/icons/org.tesselo.Tesselo.svg");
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
    const qreal dpr = Picture->PixelRatio(); // as SizePicture
    still->Solver.SetPictureSize(int(std::lround(size.width() * dpr)),
                                 int(std::lround(size.height() * dpr)), dpr);
    still->Solver.SetStep(StepSlider->value()); // a replayed sweep moves as this one does
    still->Solver.SetView(Solver.View());       // ... in the view shown
    still->Solver.SetSelected(Solver.Selected());
    workerRunning_ = true;
    worker_ = std::thread([this, still, job = busyJob_, show = Show(), covered = CoveredAreas(),
                           separator = ReportSeparator] {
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
    ShowDrawn();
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
    Picture->SetBusy(busy ? tr("Solving and drawing %L1 conditions...").arg(store_.CondCount())
                          : QString());
}

TMainWindow::TMainWindow(TDocument& doc, TConditionListModel& list, TPrompts& prompts,
                         const std::optional<std::string>& startFile)
    : QMainWindow(nullptr), Solver(*this), doc_(doc), store_(doc.Store()), list_(list),
      prompts_(prompts) {
    setFont(WindowFont());
    setWindowIcon(ProgramIcon());
    CreateControls();
    CreateMenus();
    ConnectSignals();
    SetKeys();
    SetTabOrder();
    RetranslateUi();
    ShowTitle();
    store_.OnDeleteAll = [this] { Solver.ClearRegion(); };
    doc_.OnTargetChanged = [this](const TTarget& from, const TTarget& to) {
        TargetChanged(from, to);
    };
    doc_.History().OnIndexChanged = [this] {
        ShowTitle();
        DocumentChanged();
    };
    RestoreWindowState();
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
    // A claimed answer's point, marked where the picture's frame puts it.
    report->Teacher->OnMark = [this](std::optional<TExactPoint> p) {
        std::optional<QPointF> mark;
        if (p && Solver.FrameDrawn())
            mark = QPointF(Solver.Frame().PixelX(p->X1.ToDouble()),
                           Solver.Frame().PixelY(p->X2.ToDouble()));
        Picture->SetMark(mark);
    };
    conditions_ = conditions;
    report_ = report;
    report_->Disposal = &disposal_;
    // The Add Condition window is a dialog of the main window's: the window manager keeps it
    // above the main window and never puts another of the program's windows over it.
    conditions_->setParent(this, conditions_->windowFlags() | Qt::Dialog);
    // The report lives in the main window, beside the picture, in a dock the person may float
    // or put at another side; it never covers the picture or a dialog.
    ReportDock = new QDockWidget(this);
    ReportDock->setObjectName("report");
    ReportDock->setWidget(report_);
    ReportDock->setWindowTitle(report_->windowTitle());
    ReportDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                                Qt::BottomDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, ReportDock);
    // Where the person put it last (another side, floated, its width); hidden until the drawing.
    restoreState(QSettings("Tesselo", "Tesselo").value(StateKey).toByteArray());
    ReportDock->hide(); // it comes with the drawing
    report_->OnClose = [this] {
        ReportDock->hide();
        activateWindow();
        Picture->setFocus(Qt::OtherFocusReason);
    };
    // After the report's own actions the keyboard comes back to the main window.
    report_->OnDone = [this] {
        activateWindow();
        if (OnDrawingPage()) RepaintButton->setFocus(Qt::OtherFocusReason);
    };
    // Tab goes on from the bottom row into the report, as it stands beside the picture.
    QWidget* chain[] = {ExitButton,
                        report_->Memo,
                        report_->Table,
                        report_->Sensitivity->Table,
                        report_->Teacher->Worked,
                        report_->Teacher->Claim,
                        report_->CopyButton,
                        report_->SaveButton,
                        report_->CloseButton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    ViewMenu->insertAction(ViewMenu->actions().value(0), ReportDock->toggleViewAction());
    ReportDock->toggleViewAction()->setVisible(false); // Report window (F6) says it
    RetranslateAccessible();
    RetranslateUi();
}

void TMainWindow::CreateControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    StatusBar = statusBar();
    StatusBar->setSizeGripEnabled(true);
    // A long drawing's progress, and its Cancel; shown only while it runs. The solve gives no
    // fraction done, so the bar says that work goes on rather than how much is left.
    Progress = new QProgressBar(StatusBar);
    Progress->setRange(0, 0);
    Progress->setMaximumWidth(120);
    Progress->hide();
    CancelButton = new QPushButton(StatusBar);
    CancelButton->hide();
    StatusBar->addPermanentWidget(Progress);
    StatusBar->addPermanentWidget(CancelButton);
    // As tall with the bar and Cancel as without them: showing them must not shrink the
    // picture, which would be drawn again, off the thread, with the bar shown again.
    Progress->show();
    CancelButton->show();
    StatusBar->setFixedHeight(StatusBar->sizeHint().height());
    Progress->hide();
    CancelButton->hide();
    // Only their menus are shown, in the menu bar (CreateMenus).
    LanguageButton = new TLanguageButton(this);
    LanguageButton->NotKept = [this](const std::string& why) { prompts_.ShowMessage(why); };
    LanguageButton->hide();
    HelpButton = new THelpButton(this);
    HelpButton->hide();

    Notebook = new QStackedWidget(central);
    ListPage = new QWidget;
    DrawingPage = new QWidget;
    Notebook->addWidget(ListPage);
    Notebook->addWidget(DrawingPage);
    CreateListPage();
    CreateDrawingPage();
    Notebook->setCurrentIndex(0);
    column->addWidget(Notebook, 1);

    BottomPanel = new QFrame(central);
    auto* bottom = new QHBoxLayout(BottomPanel);
    bottom->setContentsMargins(8, 4, 8, 4);
    ExitButton = new QPushButton(BottomPanel);
    IntegerBox = new QCheckBox(BottomPanel); // Alt+I ticks it
    DetailBox = new QCheckBox(BottomPanel);
    NextButton = new QPushButton(BottomPanel);
    ExamplesButton = MakeExamplesButton(BottomPanel, [this](const std::string& path) {
        if (MayReplace(TChangesAt::Loading)) LoadFile(path, false, false, false); // like Load
    });
    ExitButton->setMinimumWidth(75);
    NextButton->setMinimumWidth(75);
    bottom->addWidget(ExitButton);
    bottom->addStretch(1);
    bottom->addWidget(IntegerBox);
    bottom->addWidget(DetailBox);
    bottom->addWidget(ExamplesButton);
    bottom->addStretch(1);
    bottom->addWidget(NextButton);
    column->addWidget(BottomPanel);
    // An example is loaded where Load is, on the page of the list.
    connect(Notebook, &QStackedWidget::currentChanged, ExamplesButton,
            [this](int page) { ExamplesButton->setVisible(page == 0); });

    // A tick of the timer a frame of the screen; the sweep's pace comes from the clock.
    Timer.setInterval(15);
    Timer.setTimerType(Qt::PreciseTimer);

    Drag = new TWindowDrag(this);
    for (QWidget* w : std::initializer_list<QWidget*>{BottomPanel, ListGroup, OperationsGroup,
                                                      TargetGroup, OpenBraceLabel, CloseBraceLabel,
                                                      X1Label, X2Label, PlusLabel, C1Edit, C2Edit})
        Drag->Watch(w);
    Drag->Watch(Notebook);
    Drag->Watch(Notebook, ListPage); // the page's bare area belongs to the page book
    Drag->Watch(C1Edit, C1Edit->Edit());
    Drag->Watch(C2Edit, C2Edit->Edit());
}

void TMainWindow::CreateListPage() {
    auto* page = new QVBoxLayout(ListPage);
    page->setContentsMargins(8, 6, 8, 6);
    ListGroup = new QGroupBox(ListPage);
    auto* listRow = new QHBoxLayout(ListGroup);
    ListBox = new QListView(ListGroup);
    ListBox->setModel(&list_);
    ListBox->setUniformItemSizes(true); // a million lines scroll like ten
    // A million lines are laid out 50,000 a turn of the event loop, so that the window answers
    // while a large file's list appears; a shorter list is laid out at once, as ever.
    ListBox->setLayoutMode(QListView::Batched);
    ListBox->setBatchSize(50000);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox->setMinimumSize(100, 60);
    ListBox->installEventFilter(this);
    listRow->addWidget(ListBox, 1);

    OperationsGroup = new QGroupBox(ListGroup);
    auto* operations = new QVBoxLayout(OperationsGroup);
    auto op = [&] {
        auto* b = new QPushButton(OperationsGroup);
        b->setMinimumWidth(75);
        operations->addWidget(b);
        return b;
    };
    AddButton = op();
    EditButton = op();
    DeleteButton = op();
    DeleteAllButton = op();
    operations->addSpacing(12); // the file's two apart from the list's four
    LoadButton = op();
    SaveButton = op();
    operations->addStretch(1);
    listRow->addWidget(OperationsGroup);
    page->addWidget(ListGroup, 1);

    TargetGroup = new QGroupBox(ListPage);
    auto* targetRow = new QHBoxLayout(TargetGroup);
    targetRow->setSpacing(2);
    SenseBox = new QComboBox(TargetGroup);
    SenseBox->addItems({QString(), QString()}); // Max, Min
    SenseBox->setFont(WindowFont(true));
    SenseBox->setCurrentIndex(0); // Max
    auto label = [&](const char* text) {
        auto* l = new QLabel(text, TargetGroup);
        l->setFont(LabelFont());
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // Each field as wide as its longest number needs in the style in use.
    auto spin = [&](int value) {
        auto* s = new TFractionEdit(TargetGroup, -TargetLimit, TargetLimit, DecimalSeparator());
        s->setFont(WindowFont(true));
        s->SetValue(value);
        s->setMinimumWidth(std::max(57, s->WholeWidth()));
        return s;
    };
    OpenBraceLabel = label(" {");
    C1Edit = spin(TTarget{}.C1);
    X1Label = label(" X1");
    PlusLabel = label("+");
    C2Edit = spin(TTarget{}.C2);
    X2Label = label("X2");
    CloseBraceLabel = label("}");
    targetRow->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{SenseBox, OpenBraceLabel, C1Edit, X1Label,
                                                      PlusLabel, C2Edit, X2Label, CloseBraceLabel})
        targetRow->addWidget(w);
    targetRow->addStretch(1);
    page->addWidget(TargetGroup);
}

void TMainWindow::CreateDrawingPage() {
    auto* row = new QHBoxLayout(DrawingPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    DrawingPanel = new QFrame(DrawingPage);
    auto* pictureColumn = new QVBoxLayout(DrawingPanel);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    pictureColumn->setSpacing(0);
    Picture = new TPictureView(DrawingPanel);
    Picture->SetPicture(&Solver.Picture());
    Picture->OnResized = [this] { PictureResized(); };
    pictureControl_ = std::make_unique<TPictureControl>(*Picture, *this);
    pictureColumn->addWidget(Picture, 1);
    row->addWidget(DrawingPanel, 1);
    // The picture's controls stand in a bar of their own at the page's right edge; the picture
    // is drawn in the rest, so that no line runs under a button and no button hides the region.
    ControlBar = new QFrame(DrawingPage);
    ControlBar->setMinimumWidth(96);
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
    // The slider's pace in time: the level line reaches the optimum in so many seconds.
    PaceLabel = new QLabel(ControlBar);
    PaceLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(PaceLabel);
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
    // The report again, wherever it went (closed, floated behind another window).
    menu->addSeparator();
    ShowReport = menu->addAction(QString());
    ShowReport->setShortcut(QKeySequence(Qt::Key_F6));
    ShowReport->setShortcutContext(Qt::ApplicationShortcut); // from a floated report as well
    addAction(ShowReport);
    connect(ShowReport, &QAction::triggered, this, &TMainWindow::ShowReportClicked);
    ShowButton->setMenu(menu);
    WhatIf = new TWhatIfPanel(DrawingPanel);
    WhatIf->hide();
    pictureColumn->addWidget(WhatIf);
    WhatIf->OnChange = [this](const TWhatIfPanel::TChange& change, bool final) {
        WhatIfChanged(int(change.Which), change.Condition, change.Value, final);
    };
    WhatIf->OnCondition = [this](int condition) {
        const TSolution& s = Solver.Solution();
        WhatIf->Put(target_, store_.Conds, condition, s, true, doc_.Names());
    };
    SavePicture = tool();
    // Print..., also from the keyboard wherever the focus is; the File menu has the action.
    PrintAction = new QAction(this);
    PrintAction->setShortcut(QKeySequence::Print);
    addAction(PrintAction);
    PrintButton = tool();
    PrintButton->setDefaultAction(PrintAction);
    bar->addStretch(1);
    row->addWidget(ControlBar);
}

void TMainWindow::CreateMenus() {
    auto action = [this](QMenu* menu, auto does) {
        QAction* a = menu->addAction(QString());
        connect(a, &QAction::triggered, this, does);
        return a;
    };
    FileMenu = menuBar()->addMenu(QString());
    OpenAction = action(FileMenu, [this] { LoadClicked(); });
    RecentMenu = FileMenu->addMenu(QString());
    connect(RecentMenu, &QMenu::aboutToShow, this, &TMainWindow::FillRecent);
    ExamplesMenu = ExamplesButton->menu();
    FileMenu->addMenu(ExamplesMenu);
    FileMenu->addSeparator();
    SaveAction = action(FileMenu, [this] { SaveClicked(); });
    SaveAsAction = action(FileMenu, [this] { SaveAsClicked(); });
    FileMenu->addSeparator();
    SavePictureAction = action(FileMenu, [this] {
        if (OnDrawingPage())
            SavePictureClicked();
        else
            SayWhy(tr("The picture comes with the drawing: Next >>> solves and shows it."));
    });
    FileMenu->addAction(PrintAction);
    FileMenu->addSeparator();
    ExitAction = action(FileMenu, [this] { close(); });

    EditMenu = menuBar()->addMenu(QString());
    UndoAction = action(EditMenu, [this] { Undo(); });
    RedoAction = action(EditMenu, [this] { Redo(); });
    EditMenu->addSeparator();
    AddAction = action(EditMenu, [this] { AddClicked(); });
    EditAction = action(EditMenu, [this] { EditClicked(); });
    DeleteAction = action(EditMenu, [this] { DeleteClicked(); });
    DeleteAllAction = action(EditMenu, [this] { DeleteAllClicked(); });
    EditMenu->addSeparator();
    CopyReportAction = action(EditMenu, [this] {
        if (!report_ || !OnDrawingPage()) {
            SayWhy(tr("The report comes with the drawing: Next >>> solves and shows it."));
            return;
        }
        report_->CopyClicked();
    });

    // The picture as shown, on the clipboard as an image and as SVG.
    CopyPictureAction = action(EditMenu, [this] {
        if (OnDrawingPage())
            CopyPicture(Solver);
        else
            SayWhy(tr("The picture comes with the drawing: Next >>> solves and shows it."));
    });
    CopyPictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addAction(CopyPictureAction);

    // View: the Show menu's extras (the same actions), the picture's view, the report, the
    // language.
    ViewMenu = menuBar()->addMenu(QString());
    ViewMenu->addActions(ShowButton->menu()->actions());
    ViewMenu->addSeparator();
    // Their keys work where the picture has the keyboard: elsewhere Home, + and - belong to
    // the fields and the list.
    auto onPicture = [&](QAction* a, QKeySequence key) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        Picture->addAction(a);
    };
    FitAction = action(ViewMenu, [this] { Picture->Fit(); });
    onPicture(FitAction, QKeySequence(Qt::Key_Home));
    ZoomInAction = action(ViewMenu, [this] {
        Picture->ZoomAbout({Picture->width() * Picture->PixelRatio() / 2,
                            Picture->height() * Picture->PixelRatio() / 2},
                           TPictureView::ZoomStep);
    });
    onPicture(ZoomInAction, QKeySequence(Qt::Key_Plus));
    ZoomOutAction = action(ViewMenu, [this] {
        Picture->ZoomAbout({Picture->width() * Picture->PixelRatio() / 2,
                            Picture->height() * Picture->PixelRatio() / 2},
                           1 / TPictureView::ZoomStep);
    });
    onPicture(ZoomOutAction, QKeySequence(Qt::Key_Minus));
    ViewMenu->addSeparator();
    ViewMenu->addMenu(LanguageButton->menu());

    HelpMenu = menuBar()->addMenu(QString());
    HelpMenu->addAction(HelpButton->Keys);
    AboutAction = action(HelpMenu, [this] { ShowAbout(); });
    // Each entry names its key (the keys themselves are the window's own actions, SetKeys).
    for (QMenu* m : {FileMenu, EditMenu, ViewMenu, HelpMenu})
        m->setToolTipsVisible(true);
}

void TMainWindow::RetranslateMenus() {
    FileMenu->setTitle(tr("&File"));
    OpenAction->setText(tr("&Open...") + '\t' + KeyText(QKeySequence::Open));
    RecentMenu->setTitle(tr("Open &Recent"));
    ExamplesMenu->setTitle(tr("&Examples"));
    SaveAction->setText(tr("&Save") + '\t' + KeyText(QKeySequence::Save));
    SaveAsAction->setText(tr("Save &As...") + '\t' + KeyText(QKeySequence::SaveAs));
    SavePictureAction->setText(tr("Save &picture..."));
    ExitAction->setText(tr("E&xit") + '\t' + KeyText(QKeySequence::Quit));
    EditMenu->setTitle(tr("&Edit"));
    UndoAction->setText(tr("&Undo") + '\t' + KeyText(QKeySequence::Undo));
    RedoAction->setText(tr("&Redo") + '\t' + KeyText(QKeySequence::Redo));
    AddAction->setText(tr("&Add...") + '\t' + KeyText(QKeySequence(Qt::Key_Insert)));
    EditAction->setText(tr("&Edit...") + '\t' + tr("Return"));
    DeleteAction->setText(tr("&Delete") + '\t' + KeyText(QKeySequence(Qt::Key_Delete)));
    DeleteAllAction->setText(tr("Delete a&ll"));
    CopyReportAction->setText(tr("&Copy report"));
    CopyPictureAction->setText(tr("Copy &picture"));
    FitAction->setText(tr("&Fit picture"));
    ZoomInAction->setText(tr("Zoom &in"));
    ZoomOutAction->setText(tr("Zoom &out"));
    ViewMenu->setTitle(tr("&View"));
    LanguageButton->menu()->setTitle(tr("&Language"));
    HelpMenu->setTitle(tr("&Help"));
    AboutAction->setText(tr("&About Tesselo"));
}

void TMainWindow::ShowTitle() {
    // The original caption, the version from the build; before it the file, with a mark while
    // the conditions differ from what it holds.
    const QString caption =
        QString("Tesselo   v%1         Wendor Interactive").arg(TESSELO_VERSION);
    setWindowFilePath(currentFile_);
    const QString file =
        currentFile_.isEmpty() ? tr("untitled") : QFileInfo(currentFile_).fileName();
    setWindowTitle(file + "[*] - " + caption);
    setWindowModified(doc_.Changed());
}

namespace {

constexpr const char* RecentKey = "recentFiles";
constexpr int RecentCount = 8;

} // namespace

void TMainWindow::FillRecent() {
    RecentMenu->clear();
    const QStringList files = QSettings("Tesselo", "Tesselo").value(RecentKey).toStringList();
    for (const QString& file : files) {
        QAction* a = RecentMenu->addAction(QFileInfo(file).fileName());
        a->setToolTip(file);
        connect(a, &QAction::triggered, this, [this, file] {
            if (MayReplace(TChangesAt::Loading)) LoadFile(file.toStdString(), false);
        });
    }
    if (files.isEmpty()) RecentMenu->addAction(tr("No files yet"))->setEnabled(false);
}

void TMainWindow::RememberRecent(const QString& file) {
    QSettings settings("Tesselo", "Tesselo");
    QStringList files = settings.value(RecentKey).toStringList();
    const QString path = QFileInfo(file).absoluteFilePath();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > RecentCount)
        files.removeLast();
    settings.setValue(RecentKey, files);
}

void TMainWindow::SetCurrentFile(const QString& file) {
    currentFile_ = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    if (!file.isEmpty()) RememberRecent(file);
    ShowTitle();
}

// The size, place and panes of the last run; on a first start three quarters of the screen,
// in its middle, so that a class sees the picture and the report without maximising.
void TMainWindow::RestoreWindowState() {
    const QSettings settings("Tesselo", "Tesselo");
    if (restoreGeometry(settings.value(GeometryKey).toByteArray())) return;
    const QRect area = screen()->availableGeometry();
    const QSize size = (area.size() * 3 / 4).expandedTo(minimumSizeHint());
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TMainWindow::SaveWindowState() {
    QSettings settings("Tesselo", "Tesselo");
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(StateKey, saveState());
}

void TMainWindow::ShowAbout() {
    QMessageBox::about(
        this, tr("About Tesselo"),
        tr("<h3>Tesselo %1</h3><p>Solves two-variable linear programs by the graphical "
           "method and shows the method at work: the feasible region cut condition by "
           "condition, the level line swept to the optimum, the report in exact fractions.</p>"
           "<p>Every answer is decided in exact arithmetic.</p>")
            .arg(TESSELO_VERSION));
}

void TMainWindow::RetranslateUi() {
    RetranslateMenus();
    RetranslateAccessible();
    ShowTitle();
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
    ShowPace();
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

// What a screen reader says of each control: what it is, not only its caption.
void TMainWindow::RetranslateAccessible() {
    const std::pair<QWidget*, QString> names[] = {
        {ListBox, tr("Conditions of the problem")},
        {SenseBox, tr("Maximise or minimise the target")},
        {C1Edit, tr("c1, the target's coefficient of x1")},
        {C2Edit, tr("c2, the target's coefficient of x2")},
        {C1Edit->Edit(), tr("c1, the target's coefficient of x1")},
        {C2Edit->Edit(), tr("c2, the target's coefficient of x2")},
        {Picture, tr("Picture of the graphical method")},
        {StepSlider, tr("Pace of the sweep")},
        {StepLabel, tr("Step of the level line")},
        {Progress, tr("Work under way")},
        {WhatIf, tr("What if: change c1, c2 or a right-hand side")},
        {ShowButton, tr("Show: the picture's extras")},
        {IntegerBox, tr("Whole numbers only")},
        {DetailBox, tr("Stop at every condition")},
    };
    for (const auto& [w, name] : names)
        w->setAccessibleName(name);
    const std::pair<QWidget*, QString> whatIf[] = {
        {WhatIf->C1Slider, tr("What if: c1, the target's coefficient of x1")},
        {WhatIf->C1Field, tr("What if: c1, the target's coefficient of x1")},
        {WhatIf->C2Slider, tr("What if: c2, the target's coefficient of x2")},
        {WhatIf->C2Field, tr("What if: c2, the target's coefficient of x2")},
        {WhatIf->ConditionField, tr("What if: the number of the condition that moves")},
        {WhatIf->RhsSlider, tr("What if: that condition's right-hand side")},
        {WhatIf->RhsField, tr("What if: that condition's right-hand side")},
    };
    for (const auto& [w, name] : whatIf)
        w->setAccessibleName(name);
    if (!report_) return;
    report_->Memo->setAccessibleName(tr("Report of the solution"));
    report_->Table->setAccessibleName(tr("Vertices of the region and the target's values"));
    report_->Sensitivity->Table->setAccessibleName(tr("Sensitivity of the conditions"));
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
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    list_.PendingChanged(); // the word "pending" in the new language
    // "x1 is chairs, x2 is tables" in the new words (the notes stay as the load wrote them).
    if (const std::optional<TLoadedRest> rest = messageRest_) {
        SetMessageLine(QString::fromStdString(rest->MessageLine()));
        messageRest_ = rest;
    }
    // The report is written as the drawing is made: the drawing is made again in the new words,
    // as it stood.
    Restyle();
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
    key(StandardKeys(QKeySequence::SaveAs), [this] { SaveAsClicked(); });
    key(StandardKeys(QKeySequence::Quit), [this] { close(); });
    key(StandardKeys(QKeySequence::Undo), [this] { Undo(); });
    key(StandardKeys(QKeySequence::Redo), [this] { Redo(); });
    key({QKeySequence(Qt::Key_F5)}, [this] { F5Pressed(); });
    key({QKeySequence(Qt::Key_Escape)}, [this] {
        if (OnDrawingPage()) ExitOrBackClicked();
    });
    // Insert adds on either page: what is added waits as pending until Ok.
    key({QKeySequence(Qt::Key_Insert)}, [this] { AddClicked(); });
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
    QWidget* chain[] = {ListBox,       AddButton,   EditButton,  DeleteButton, DeleteAllButton,
                        LoadButton,    SaveButton,  SenseBox,    C1Edit,       C2Edit,
                        RepaintButton, PauseButton, StepSlider,  ShowButton,   SavePicture,
                        PrintButton,   Picture,     IntegerBox,  DetailBox,    ExamplesButton,
                        NextButton,    ExitButton,  CancelButton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    for (QToolButton* b :
         {RepaintButton, PauseButton, ShowButton, SavePicture, PrintButton, ExamplesButton})
        b->setFocusPolicy(Qt::StrongFocus);
    // The picture after Print: its keys zoom, move and fit it, and move a picked condition.
    Picture->setFocusPolicy(Qt::StrongFocus);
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
    // The new files of saves that never ended (the program killed while saving) are removed
    // first, and the message line names them: they were in the person's folders.
    std::vector<std::string> said;
    const std::vector<std::string> left = RemoveLeftoverSaves();
    if (!left.empty())
        said.push_back(
            Fill(Tr("Files", "Removed %1, left by a save that did not end"), {JoinNotes(left)}));
    if (!FontsInstalled())
        said.push_back(Tr("Files", "No fonts are installed: letters show as empty boxes "
                                   "(Debian: fonts-liberation)"));
    if (!said.empty()) SetMessageLine(QString::fromStdString(JoinNotes(said)));
    if (startFile) {
        LoadFile(*startFile, false, true);
        return;
    }
    const TFileResult result = doc_.Load("def.tsc");
    doc_.ClearHistory();
    if (result.Failure && result.Failure->NoFile()) return;
    if (ShowFailure(result) && !result.Notes.empty())
        SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
}

bool TMainWindow::ShowFailure(const TFileResult& result) {
    if (result.Ok()) return true;
    prompts_.ShowError(result.Failure->Text());
    return false;
}

QSize TMainWindow::PictureArea() const {
    return Picture->size();
}

void TMainWindow::ShowDrawn() {
    Picture->SetFrame(Solver.FrameDrawn() ? std::optional<TFrame>(Solver.Frame()) : std::nullopt);
    Picture->update();
}

void TMainWindow::SizePicture(QSize size, qreal dpr) {
    Picture->SetPixelRatio(dpr);
    Solver.SetPictureSize(int(std::lround(size.width() * dpr)),
                          int(std::lround(size.height() * dpr)), dpr);
}

// The layout gave the picture another size (the window resized or maximised, moved to a
// screen of another resolution, the what-if panel or the report shown or hidden): the picture
// is drawn again at the new size as it stands, a finished sweep finished, a paused one paused.
void TMainWindow::PictureResized() {
    if (!OnDrawingPage()) return;
    const qreal dpr = devicePixelRatioF();
    const QSize size = PictureArea();
    if (Solver.Picture().Width() == int(std::lround(size.width() * dpr)) &&
        Solver.Picture().Height() == int(std::lround(size.height() * dpr)) &&
        Picture->PixelRatio() == dpr)
        return;
    // The drawing waits at a stop of detail mode: the picture keeps its size until the
    // drawing ends, then it is drawn again at the new size.
    if (inStop_) {
        resizedInStop_ = true;
        return;
    }
    SizePicture(size, dpr);
    Restyle();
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
    // A new drawing from the list shows the whole problem, nothing picked.
    Solver.SetView(std::nullopt);
    Solver.SetSelected(std::nullopt);
    Notebook->setCurrentIndex(1);
    PutExitText();
    ReportDock->show();
    // The picture's size is the one the layout gives it once the report stands beside it.
    layout()->activate();
    activateWindow();
    Timer.stop();
    SizePicture(PictureArea(), devicePixelRatioF());
    Redraw();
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

void TMainWindow::ShowReportClicked() {
    if (!OnDrawingPage()) {
        SayWhy(tr("The report comes with the drawing: Next >>> solves and shows it."));
        return;
    }
    ReportDock->show();
    ReportDock->raise(); // a floated one, or one tabbed behind another pane
    if (ReportDock->isFloating()) ReportDock->activateWindow();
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
    ReportDock->hide();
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
// A name that cannot be read says why in a box, whatever its ending: a mistyped name, a pipe or
// a device chosen is named with its reason as an LP file is (only def.tsc at start-up is
// passed over when it is not there).
// Changes not saved are asked about first, as Exit does: undo could bring them back, but a
// person who has not met undo yet sees the work replaced without a word.
void TMainWindow::LoadClicked() {
    if (!MayReplace(TChangesAt::Loading)) return;
    const auto name = prompts_.AskOpenFile(this);
    if (!name) return;
    LoadFile(*name, false);
}

void TMainWindow::LoadFile(const std::string& name, bool quiet, bool fresh, bool own) {
    const bool lines = store_.List().KeepsLines();
    if (!TBackgroundReads::Worth(name, ReadOffThreadFrom)) {
        PutRead(name, quiet, fresh, own, TDocument::Read(name, lines));
        return;
    }
    ShowLoading(QFileInfo(QString::fromStdString(name)).fileName());
    reads_.Start(this, name, lines, [this, name, quiet, fresh, own](TFileRead&& read) {
        ShowLoading({});
        PutRead(name, quiet, fresh, own, std::move(read));
    });
}

void TMainWindow::PutRead(const std::string& name, bool quiet, bool fresh, bool own,
                          TFileRead&& read) {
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
    // The file loaded is the one Save writes to; an example is the program's own, and the
    // first Save asks for a name of the person's.
    if (result.Ok()) SetCurrentFile(own ? QString::fromStdString(name) : QString());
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

// Save: to the current file (the one opened or saved last), without a question; the first
// time, as Save As... does.
bool TMainWindow::SaveClicked() {
    if (currentFile_.isEmpty()) return SaveAsClicked();
    return SaveTo(currentFile_.toStdString(), false);
}

bool TMainWindow::SaveAsClicked() {
    const auto name = prompts_.AskSaveFile(this);
    if (!name) return false;
    return SaveTo(*name, true);
}

// A name ending in .lp or .mps is a whole problem: the committed conditions, as a condition
// file holds them, and the target as the fields hold it (a target that Next would refuse is
// refused here too, the same way), with the names of the last LP or MPS file loaded. Any other
// name is a condition file. asked: the name came from the dialog now.
bool TMainWindow::SaveTo(const std::string& name, bool asked) {
    if (FormatFromName(name)) {
        const auto target = ReadTarget();
        if (!target) return false;
        doc_.SetTarget(*target);
        const TFileResult result = doc_.Save(name);
        // What the writing left out goes to the message line; without it the line keeps what
        // the load said, which still holds (the names are those written).
        if (result.Ok() && !result.Notes.empty())
            SetMessageLine(QString::fromStdString(JoinNotes(result.Notes)));
        if (result.Ok()) SetCurrentFile(QString::fromStdString(name));
        return ShowFailure(result);
    }
    // The dialog asked about the name it was given; the name rule may add ".tsc" to it, and a
    // file of that name is not replaced without asking either.
    const std::string target = SaveFileName(name);
    if (asked && target != name && ::access(target.c_str(), F_OK) == 0 &&
        !prompts_.AskReplace(target))
        return false;
    const TFileResult result = doc_.Save(target);
    if (result.Ok()) SetCurrentFile(QString::fromStdString(target));
    return ShowFailure(result);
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
    // Conditions typed and not yet committed are asked about as the Add Condition window's
    // own closing asks.
    if (conditions_ && conditions_->isVisible() && !conditions_->close()) {
        event->ignore();
        return;
    }
    if (!MayClose()) {
        event->ignore();
        return;
    }
    Timer.stop();
    SaveWindowState();
    QMainWindow::closeEvent(event);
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
    return QMainWindow::eventFilter(watched, event);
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
    layout()->activate(); // the picture, smaller or larger, drawn again as it stands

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
    ShowDrawn();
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
    ShowDrawn();
}

void TMainWindow::RepaintClicked() {
    Redraw();
    Picture->repaint();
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
    ShowPace();
    if (Timer.isActive()) PaceSweep(); // on from where it stands, at the new pace
}

void TMainWindow::ShowPace() {
    PaceLabel->setText(tr("sweep: %1 s")
                           .arg(QString::fromStdString(FixedText(SweepSeconds(StepSlider->value()),
                                                                 1, DecimalSeparator()))));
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
    const double crossing = crossing_;
    Solver.DrawLines(store_.Conds);
    // A sweep under way stands as far across the picture as it stood, at any size.
    const std::int64_t at =
        sweepEnded_ || crossing <= 0
            ? ticks
            : std::llround(double(ticks) * Solver.SweepCrossingTicks() / crossing);
    ticks_ = Solver.RunTicks(at);
    paused_ = paused;
    replaying_ = false;
    if (!running)
        Timer.stop(); // a paused sweep stays paused
    else
        PaceSweep();
    ShowDrawn();
}

// As many ticks as the time since the sweep started asks for, drawn once: the sweep lasts
// what the slider says however large the picture and however long a tick takes to draw.
void TMainWindow::TimerTicked() {
    const std::int64_t due = sweepBase_ + std::llround(double(sweepClock_.elapsed()) * ticksPerMs_);
    ticks_ += Solver.RunTicks(std::max<std::int64_t>(1, due - ticks_));
    ShowDrawn();
}

void TMainWindow::SetTimerEnabled(bool enabled) {
    if (enabled && paused_) return; // paused at a detail stop: the sweep waits for Resume
    if (enabled) {
        Timer.start();
        PaceSweep();
    } else {
        Timer.stop();
    }
}

void TMainWindow::PaceSweep() {
    crossing_ = Solver.SweepCrossingTicks();
    ticksPerMs_ = crossing_ / (SweepSeconds(StepSlider->value()) * 1000.0);
    sweepBase_ = ticks_;
    sweepClock_.start();
}

bool TMainWindow::TimerEnabled() const {
    return Timer.isActive();
}
bool TMainWindow::DetailChecked() const {
    return DetailBox->isChecked() && !replaying_;
}

bool TMainWindow::ShowNextCondition(const std::string& text) {
    repaint();
    Picture->repaint();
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
    prompts_.StopAtNodes(stop.Node);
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
    if (report_) report_->Teacher->Clear();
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
    report_->SetTable(std::move(rows), ReportSeparator, Solver.Names());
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
    // The worked solution and the answer check of the problem just solved.
    if (report_)
        report_->Teacher->SetProblem(drawn_ ? *drawn_ : store_.Conds, Solver.Target(), s,
                                     Solver.Names());
    const std::optional<TExactPoint> vertex = OptimalVertex(s);
    const TWhatIfNews news = OptimumNews(atOnce_ ? lastVertex_ : vertex, s, Solver.Target());
    if (!previewing_) lastVertex_ = vertex;
    PutWhatIf(!atOnce_);
    WhatIf->ShowNews(news);
    // A screen reader says what the picture shows: the problem, the region and the answer.
    Picture->setAccessibleDescription(QString::fromStdString(
        PictureDescription(s, drawn_ ? *drawn_ : store_.Conds, Solver.Target(), Solver.Names())));
}

// The controls stand in their own bar beside the picture, so this is empty unless a control
// comes to lie over the picture after all: then no label goes under it.
std::vector<TLabelBox> TMainWindow::CoveredAreas() const {
    std::vector<TLabelBox> covered;
    const QRect picture = Picture->rect();
    // In the picture's own pixels, which may be finer than the window's.
    const qreal k = Picture->PixelRatio();
    const QPoint origin = Picture->mapTo(this, QPoint(0, 0));
    for (const QWidget* w : ControlBar->findChildren<QWidget*>()) {
        const QRect r = QRect(w->mapTo(this, QPoint(0, 0)) - origin, w->size()) & picture;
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
                            ReportSeparator, Solver.Names());
}

void TMainWindow::SavePictureClicked() {
    SavePictureAs(this, prompts_, Solver, drawn_ ? *drawn_ : store_.Conds);
}

void TMainWindow::PrintClicked() {
    AskAndPrintPicture(this, prompts_, Solver);
}

} // namespace tesselo
