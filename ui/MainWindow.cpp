#include "MainWindow.h"
#include "ChapterDock.h"
#include "ConditionFile.h"
#include "ConditionWindow.h"
#include "Dragging.h"
#include "ExamplesMenu.h"
#include "ExercisesDialog.h"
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
#include "TextSize.h"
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
#include <utility>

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

void TMainWindow::CancelClicked() {
    if (Document.Loading()) {
        Document.CancelLoad();
        return;
    }
    if (Drawing.Cancel()) ExitOrBackClicked(); // Next >>> started it: back to the list
}

void TMainWindow::ShowExtrasDrawn() {
    const TShowOptions& drawn = Drawing.Method.Extras();
    const std::pair<QAction*, bool> extras[] = {
        {ShowNumbers, drawn.AxisNumbers}, {ShowLines, drawn.ConditionLines},
        {ShowOptimum, drawn.OptimumLine}, {ShowFan, drawn.SensitivityFan},
        {ShowLegend, drawn.Legend},       {ShowPresentation, drawn.Presentation}};
    for (const auto& [action, on] : extras) {
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
    TextSize->SetPresentation(drawn.Presentation);
}

void TMainWindow::ShowBusy(bool busy) {
    Progress->setVisible(busy);
    CancelButton->setVisible(busy);
    Picture->SetBusy(busy ? tr("Solving and drawing %L1 conditions...").arg(store_.CondCount())
                          : QString());
}

TMainWindow::TMainWindow(TDocument& doc, TConditionListModel& list, TPrompts& prompts,
                         const std::optional<std::string>& startFile)
    : QMainWindow(nullptr), Drawing(*this, doc), Document(*this, doc, prompts), doc_(doc),
      store_(doc.Store()), list_(list), prompts_(prompts) {
    setFont(WindowFont());
    setWindowIcon(ProgramIcon());
    CreateControls();
    CreateMenus();
    ConnectSignals();
    SetKeys();
    SetTabOrder();
    RetranslateUi();
    ShowTitle();
    store_.OnDeleteAll = [this] { Drawing.Method.ClearRegion(); };
    doc_.OnTargetChanged = [this](const TTarget& from, const TTarget& to) {
        Document.TargetChanged(from, to);
    };
    // Any step of the history (a change, undo, redo) while the drawing page is shown: the new
    // problem is drawn at once, as the final picture with its report, without a new sweep.
    doc_.History().OnIndexChanged = [this] {
        ShowTitle();
        Drawing.DocumentChanged();
    };
    RestoreWindowState();
    Document.LoadStartFile(startFile);
}

TMainWindow::~TMainWindow() {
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
        if (const std::optional<TFrame>& frame = Picture->Frame(); p && frame)
            mark = QPointF(frame->PixelX(p->X1.ToDouble()), frame->PixelY(p->X2.ToDouble()));
        Picture->SetMark(mark);
    };
    conditions_ = conditions;
    report_ = report;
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
    // While a method runs, its pane shares the report's place, a tab of its own.
    Chapter->ShareWith = ReportDock;
    // Where the person put it last (another side, floated, its width); hidden until the drawing.
    restoreState(QSettings("Tesselo", "Tesselo").value(StateKey).toByteArray());
    ReportDock->hide();    // it comes with the drawing
    Chapter->Dock->hide(); // it comes with a method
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
    QWidget* from = ExitButton;
    for (QWidget* to : report_->TabChain())
        setTabOrder(std::exchange(from, to), to);
    TextSize->Follow(report_);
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
        if (Document.MayReplace(TChangesAt::Loading))
            Document.LoadFile(path, false, false, false); // like Load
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
    Picture->SetPicture(&Drawing.Method.Picture());
    Picture->OnResized = [this] { Drawing.Resized(); };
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
        Drawing.WhatIfChanged(int(change.Which), change.Condition, change.Value, final);
    };
    WhatIf->OnCondition = [this](int condition) {
        const TGraphicalMethod& drawn = Drawing.Method;
        WhatIf->Put(drawn.Target(), Drawing.Drawn(), condition, drawn.Solution(), true,
                    doc_.Names());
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
    OpenAction = action(FileMenu, [this] { Document.Open(); });
    RecentMenu = FileMenu->addMenu(QString());
    connect(RecentMenu, &QMenu::aboutToShow, this, &TMainWindow::FillRecent);
    ExamplesMenu = ExamplesButton->menu();
    FileMenu->addMenu(ExamplesMenu);
    FileMenu->addSeparator();
    SaveAction = action(FileMenu, [this] { Document.Save(); });
    SaveAsAction = action(FileMenu, [this] { Document.SaveAs(); });
    FileMenu->addSeparator();
    SavePictureAction = action(FileMenu, [this] {
        if (OnDrawingPage())
            SavePictureClicked();
        else
            SayWhy(tr("The picture comes with the drawing: Next >>> solves and shows it."));
    });
    FileMenu->addAction(PrintAction);
    // The exercise sheet is files made, as a picture saved or printed is: after Print...
    Exercises = new TExercisesDialog(this);
    Exercises->AddTo(FileMenu, PrintAction);
    FileMenu->addSeparator();
    ExitAction = action(FileMenu, [this] { close(); });

    EditMenu = menuBar()->addMenu(QString());
    UndoAction = action(EditMenu, [this] { Document.Undo(); });
    RedoAction = action(EditMenu, [this] { Document.Redo(); });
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

    // View: the Show menu's extras (the same actions), the report, the language.
    // The picture as shown, on the clipboard as an image and as SVG.
    CopyPictureAction = action(EditMenu, [this] {
        if (OnDrawingPage())
            CopyPicture(Drawing.Method);
        else
            SayWhy(tr("The picture comes with the drawing: Next >>> solves and shows it."));
    });
    CopyPictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addAction(CopyPictureAction);

    ViewMenu = menuBar()->addMenu(QString());
    ViewMenu->addActions(ShowButton->menu()->actions());
    ViewMenu->addSeparator();
    // The picture's view. The keys work where the picture has the keyboard: elsewhere Home,
    // + and - belong to the fields and the list.
    auto onPicture = [&](QAction* a, QKeySequence key) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        Picture->addAction(a);
    };
    auto zoom = [this](double factor) {
        const qreal r = Picture->PixelRatio();
        Picture->ZoomAbout({Picture->width() * r / 2, Picture->height() * r / 2}, factor);
    };
    FitAction = action(ViewMenu, [this] { Picture->Fit(); });
    onPicture(FitAction, QKeySequence(Qt::Key_Home));
    ZoomInAction = action(ViewMenu, [zoom] { zoom(TPictureView::ZoomStep); });
    onPicture(ZoomInAction, QKeySequence(Qt::Key_Plus));
    ZoomOutAction = action(ViewMenu, [zoom] { zoom(1 / TPictureView::ZoomStep); });
    onPicture(ZoomOutAction, QKeySequence(Qt::Key_Minus));
    ViewMenu->addSeparator();
    // The reading text's size: the list, the report and the picture's labels together, and
    // Presentation doubles all three; kept for the next start.
    TextSize = new TTextSize(this);
    ViewMenu->addAction(TextSize->LargerAction);
    ViewMenu->addAction(TextSize->SmallerAction);
    addActions({TextSize->LargerAction, TextSize->SmallerAction}); // keys with the menu closed
    TextSize->Follow(ListBox);
    TextSize->OnChanged = [this] { Restyle(); };
    {
        const QSignalBlocker quiet(ShowPresentation);
        ShowPresentation->setChecked(TextSize->Presentation());
    }
    connect(ShowPresentation, &QAction::toggled, TextSize,
            [this](bool on) { TextSize->SetPresentation(on); });
    ViewMenu->addSeparator();
    ViewMenu->addMenu(LanguageButton->menu());

    // Method, before Help: what the course moves on to after the graphical method.
    Chapter = std::make_unique<TChapterDock>(*this, *Picture, nullptr);
    Chapter->Pane->OnRun = [this] {
        if (!OnDrawingPage()) NextClicked(); // from the list: the problem drawn first
    };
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
    TextSize->RetranslateUi();
    LanguageButton->menu()->setTitle(tr("&Language"));
    HelpMenu->setTitle(tr("&Help"));
    AboutAction->setText(tr("&About Tesselo"));
}

void TMainWindow::ShowTitle() {
    // The original caption, the version from the build; before it the file, with a mark while
    // the conditions differ from what it holds.
    const QString caption =
        QString("Tesselo   v%1         Wendor Interactive").arg(TESSELO_VERSION);
    const QString& current = Document.CurrentFile();
    setWindowFilePath(current);
    const QString file = current.isEmpty() ? tr("untitled") : QFileInfo(current).fileName();
    setWindowTitle(file + "[*] - " + caption);
    setWindowModified(doc_.Changed());
}

void TMainWindow::FillRecent() {
    RecentMenu->clear();
    const QStringList files = TDocumentActions::RecentFiles();
    for (const QString& file : files) {
        QAction* a = RecentMenu->addAction(QFileInfo(file).fileName());
        a->setToolTip(file);
        connect(a, &QAction::triggered, this, [this, file] {
            if (Document.MayReplace(TChangesAt::Loading))
                Document.LoadFile(file.toStdString(), false);
        });
    }
    if (files.isEmpty()) RecentMenu->addAction(tr("No files yet"))->setEnabled(false);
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
        SetMessageLine(QString::fromStdString(rest->MessageLine()), rest);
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
    connect(LoadButton, &QPushButton::clicked, this, [this] { Document.Open(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { Document.Save(); });
    connect(ListBox, &QListView::doubleClicked, this, &TMainWindow::EditClicked);
    connect(DetailBox, &QCheckBox::clicked, this, &TMainWindow::DetailClicked);
    connect(IntegerBox, &QCheckBox::clicked, this, [this] { Document.IntegerClicked(); });
    connect(RepaintButton, &QToolButton::clicked, this, &TMainWindow::RepaintClicked);
    connect(CancelButton, &QPushButton::clicked, this, &TMainWindow::CancelClicked);
    connect(PauseButton, &QToolButton::clicked, this, &TMainWindow::PauseClicked);
    connect(SavePicture, &QToolButton::clicked, this, &TMainWindow::SavePictureClicked);
    connect(PrintAction, &QAction::triggered, this, &TMainWindow::PrintClicked);
    connect(StepSlider, &QSlider::valueChanged, this, &TMainWindow::StepChanged);
    // A reason shown by SayWhy goes after a while; the line's own text comes back.
    connect(StatusBar, &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty() && !messageLine_.isEmpty()) StatusBar->showMessage(messageLine_);
    });

    // Enter in the target's fields or on Max/Min draws the problem, as Next >>> does.
    for (QWidget* w : std::initializer_list<QWidget*>{C1Edit, C2Edit, SenseBox})
        w->installEventFilter(this);
    // A finished field or another sense is a change of a problem file's target.
    for (TFractionEdit* edit : {C1Edit, C2Edit})
        connect(edit, &QAbstractSpinBox::editingFinished, this,
                [this] { Document.KeepShownTarget(); });
    connect(SenseBox, &QComboBox::activated, this, [this] { Document.KeepShownTarget(); });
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
        if (!OnDrawingPage()) Document.Open();
    });
    key(StandardKeys(QKeySequence::Save), [this] { Document.Save(); });
    key(StandardKeys(QKeySequence::SaveAs), [this] { Document.SaveAs(); });
    key(StandardKeys(QKeySequence::Quit), [this] { close(); });
    key(StandardKeys(QKeySequence::Undo), [this] { Document.Undo(); });
    key(StandardKeys(QKeySequence::Redo), [this] { Document.Redo(); });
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
    if (report_ && OnDrawingPage() && !Drawing.AtStop()) report_->SaveClicked();
}

void TMainWindow::ShowDrawn() {
    const TGraphicalMethod& drawn = Drawing.Method;
    Picture->SetFrame(drawn.FrameDrawn() ? std::optional<TFrame>(drawn.Frame()) : std::nullopt);
    // The method pane follows the problem shown and draws its stop over the picture.
    const std::vector<TCondition>& conds = Drawing.Drawn();
    const std::vector<std::string>& rows = store_.RowNames;
    Chapter->SetProblem(conds, drawn.Target(),
                        rows.size() == conds.size() ? rows : std::vector<std::string>{},
                        drawn.Names());
    Chapter->Pane->SetWhatIfCondition(WhatIf->Condition());
    Chapter->Shown(drawn.Picture(), Picture->Frame());
    Picture->update();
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
    const auto t = Document.ReadTarget();
    if (!t) return;
    Document.KeepShownTarget(); // a field left by F5 without finishing it
    doc_.SetTarget(*t);         // what is drawn, and what the what-if panel changes from
    Notebook->setCurrentIndex(1);
    PutExitText();
    ReportDock->show();
    // The picture's size is the one the layout gives it once the report stands beside it.
    layout()->activate();
    activateWindow();
    Drawing.DrawFromNext();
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
    if (Drawing.AtStop()) {
        // The drawing under way holds the conditions: it ends first, without stops, and the
        // page turns back after it.
        Drawing.BackAtStop();
        prompts_.EndNextCondition();
        return;
    }
    Drawing.Leave();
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

void TMainWindow::ShowLoading(const QString& name) {
    ShowFileWork(name.isEmpty() ? QString() : tr("Reading %1...").arg(name), true);
}

void TMainWindow::ShowSaving(const QString& name) {
    ShowFileWork(tr("Saving %1...").arg(name), false);
}

void TMainWindow::ShowFileWork(const QString& said, bool cancel) {
    const bool on = !said.isEmpty();
    Progress->setVisible(on);
    CancelButton->setVisible(on && cancel);
    // Nothing may change the document while the file is read: the load would replace it
    // without the question Load asks; nor while it is written.
    Notebook->setEnabled(!on);
    BottomPanel->setEnabled(!on);
    for (QAction* key : keys_)
        key->setEnabled(!on);
    for (QMenu* menu : {FileMenu, EditMenu})
        menu->menuAction()->setEnabled(!on);
    if (conditions_) conditions_->setEnabled(!on);
    if (on) {
        StatusBar->showMessage(said);
        if (cancel) CancelButton->setFocus();
    } else {
        StatusBar->clearMessage(); // the message line's own text comes back
        if (!OnDrawingPage()) ListBox->setFocus();
    }
}

void TMainWindow::SetMessageLine(const QString& line, std::optional<TLoadedRest> rest) {
    messageLine_ = line;
    messageRest_ = std::move(rest);
    if (line.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(line);
    StatusBar->setToolTip(line);
}

void TMainWindow::SayWhy(const QString& why) {
    constexpr int ShownMs = 8000; // long enough to read twice
    StatusBar->showMessage(why, ShownMs);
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
    // A save being written ends first (it says how it went).
    if (Document.Saving() || !Document.MayClose()) {
        event->ignore();
        return;
    }
    Drawing.Timer.stop();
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
            Document.KeepShownTarget();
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
    Drawing.DrawSweep();
}

void TMainWindow::ShowWhatIfToggled() {
    const bool on = ShowWhatIf->isChecked();
    WhatIf->setVisible(on);
    layout()->activate(); // the picture, smaller or larger, drawn again as it stands

    if (on && OnDrawingPage()) WhatIf->C1Slider->setFocus();
}

void TMainWindow::RepaintClicked() {
    Drawing.DrawSweep();
    Picture->repaint();
}

void TMainWindow::PauseClicked() {
    Drawing.TogglePause();
    ShowPauseState();
}

void TMainWindow::ShowPauseState() {
    const bool paused = Drawing.Paused();
    PauseButton->setText(paused ? tr("Resume") : tr("Pause"));
    PauseButton->setToolTip(paused ? tr("The sweep is paused: Resume moves the level line on")
                                   : tr("Pause stops the level line where it is"));
}

void TMainWindow::StepChanged() {
    StepLabel->setText(StepText(Drawing.SetStep(StepSlider->value()), DecimalSeparator()));
    ShowPace();
}

void TMainWindow::ShowPace() {
    PaceLabel->setText(tr("sweep: %1 s")
                           .arg(QString::fromStdString(FixedText(SweepSeconds(StepSlider->value()),
                                                                 1, DecimalSeparator()))));
}

// An extra turned on or off: the picture as it stands, with the extras now chosen.
void TMainWindow::Restyle() {
    Drawing.DrawAsItStood();
}

bool TMainWindow::AskAtStop(const TGraphicalMethod::TDetailStop& stop, const std::string& text) {
    repaint();
    Picture->repaint();
    // The box leaves the main window usable; the conditions drawn must not change under the
    // drawing, so the Add Condition window waits meanwhile.
    if (conditions_) conditions_->setEnabled(false);
    const QString title =
        (stop.Node ? tr("Detail: node %1 of %2") : tr("Detail: condition %1 of %2"))
            .arg(stop.At)
            .arg(stop.Of);
    prompts_.StopAtNodes(stop.Node);
    const bool goOn = prompts_.AskNextCondition(this, title.toStdString(), text);
    if (conditions_) conditions_->setEnabled(true);
    return goOn;
}

char TMainWindow::DecimalSeparator() const {
    return UserDecimalSeparator();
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
    show.TextPercent = TextSize->Percent();
    return show;
}

void TMainWindow::SavePictureClicked() {
    SavePictureAs(this, prompts_, Drawing.Method, Drawing.Drawn());
}

void TMainWindow::PrintClicked() {
    AskAndPrintPicture(this, prompts_, Drawing.Method);
}

} // namespace tesselo
