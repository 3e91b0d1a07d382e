#include "ReportWindow.h"
#include "FileIo.h"
#include "Fonts.h"
#include "IntegerReport.h"
#include <QClipboard>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tesselo {

namespace {

const char* const SplitKey = "report/split";

} // namespace

TReportWindow::TReportWindow(TPrompts& prompts) : QWidget(nullptr), prompts_(prompts) {
    setFont(WindowFont());
    CreateControls();
    RetranslateUi();
}

QSize TReportWindow::sizeHint() const {
    return {minimumSizeHint().width(), QWidget::sizeHint().height()};
}

void TReportWindow::RetranslateUi() {
    setWindowTitle(tr("Result and report"));
    // The pane that holds the report carries its title.
    if (auto* pane = qobject_cast<QDockWidget*>(parentWidget()))
        pane->setWindowTitle(windowTitle());
    Parts->setTabText(Parts->indexOf(Table), tr("Vertices"));
    Parts->setTabText(Parts->indexOf(Sensitivity), tr("Sensitivity"));
    Parts->setTabText(Parts->indexOf(Teacher), tr("Worked solution"));
    // For a screen reader: what the tabs hold, and which pane Close closes.
    Parts->setAccessibleName(tr("Parts of the report"));
    Parts->tabBar()->setAccessibleName(tr("Parts of the report"));
    CloseButton->setAccessibleName(tr("Close the report"));
    CopyButton->setText(tr("Copy to clipboard"));
    SaveButton->setText(tr("Save report..."));
    CloseButton->setText(tr("Close"));
}

void TReportWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    if (event->type() == QEvent::FontChange && Table) FitRows();
}

// Tab reads the pane from the top: the text, the tabs' names, the part shown, the buttons.
// The tab widget stands for its bar (its focus proxy): chaining the bar itself would leave the
// tab widget a second stop that hands the focus back to the bar.
std::vector<QWidget*> TReportWindow::TabChain() const {
    return {Memo,           Parts,      Table,      Sensitivity->Table, Teacher->Worked,
            Teacher->Claim, CopyButton, SaveButton, CloseButton};
}

void TReportWindow::ChainTabs() {
    const std::vector<QWidget*> order = TabChain();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TReportWindow::FitRows() {
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
}

// The report pane in two: the report's text above, where the answer stands, and its parts
// below, one tab each (the vertices, the sensitivity, the worked solution and the answer
// check), with a splitter between that the person may move. At 800x600 the four parts stacked
// left the tables some 60 pixels each; a tab gives each part the whole lower half.
void TReportWindow::CreateControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Split = new QSplitter(Qt::Vertical, this);
    Split->setChildrenCollapsible(false);
    column->addWidget(Split, 1);
    Memo = new QPlainTextEdit(Split);
    Memo->setReadOnly(true);
    // Nothing to undo in a report; the undo records of 100,000 lines fed in cost as much as
    // the lines.
    Memo->setUndoRedoEnabled(false);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setMinimumHeight(80);
    Split->addWidget(Memo);

    Parts = new QTabWidget(Split);
    Parts->setDocumentMode(true);
    // Every tab's name in view, cut short in a narrow pane, rather than scroll arrows that hide
    // the last tab.
    Parts->setUsesScrollButtons(false);
    Parts->setElideMode(Qt::ElideRight);
    Split->addWidget(Parts);
    Table = new QTableView(Parts);
    Table->setModel(&rowsModel_);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows as tall as a line of text, so that a class sees most vertices at once.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRows();
    Parts->addTab(Table, QString());
    Sensitivity = new TSensitivityPart(Parts);
    Parts->addTab(Sensitivity, QString());
    Teacher = new TTeacherPart(Parts);
    Parts->addTab(Teacher, QString());
    // The text a little more than half, and as the person left it at the last start.
    Split->setStretchFactor(0, 5);
    Split->setStretchFactor(1, 4);
    Split->restoreState(QSettings("Tesselo", "Tesselo").value(SplitKey).toByteArray());
    connect(Split, &QSplitter::splitterMoved, this,
            [this] { QSettings("Tesselo", "Tesselo").setValue(SplitKey, Split->saveState()); });

    ButtonPanel = new QFrame(this);
    ButtonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The buttons keep the window's size when the report's text grows (View's Larger text,
    // Presentation): grown with it, their row alone made the pane so wide at 1280x800 that the
    // picture was left a sixth of the window.
    ButtonPanel->setFont(WindowFont());
    column->addWidget(ButtonPanel);
    auto* buttons = new QHBoxLayout(ButtonPanel);
    buttons->setContentsMargins(6, 4, 6, 4);
    CopyButton = new QPushButton(ButtonPanel);
    SaveButton = new QPushButton(ButtonPanel);
    CloseButton = new QPushButton(ButtonPanel);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    ChainTabs();
    connect(SaveButton, &QPushButton::clicked, this, &TReportWindow::SaveClicked);
    connect(CopyButton, &QPushButton::clicked, this, &TReportWindow::CopyClicked);
    connect(CloseButton, &QPushButton::clicked, this, &TReportWindow::CloseClicked);
}

// The queue goes first, so that lines still waiting do not turn up in the emptied text. A feed
// already posted may still run; it finds nothing, or the lines of the next report. The table and
// the sensitivity part stay.
void TReportWindow::ClearReport() {
    Forget();
    Memo->clear();
}

// Swaps the new rows in and returns the old ones, so that the caller decides where they are freed.
// The reset around the change makes attached views drop what they knew of the old rows.
std::shared_ptr<const std::vector<TReportRow>>
TReportRowsModel::SetRows(std::shared_ptr<const std::vector<TReportRow>> rows, char separator,
                          const TVariableNames& names) {
    beginResetModel();
    std::swap(rows_, rows);
    separator_ = separator;
    names_ = names;
    endResetModel();
    return rows;
}

const std::vector<TReportRow>& TReportRowsModel::Rows() const {
    // A reference is returned, so the empty list that stands in for missing rows has to outlive
    // the call.
    static const std::vector<TReportRow> none;
    return rows_ ? *rows_ : none;
}

int TReportRowsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no rows or columns below them.
    return parent.isValid() ? 0 : int(Rows().size());
}

int TReportRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant TReportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TReportRow& r = Rows()[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QString::fromStdString(ReportCellText(r.X1, r.X1Shown));
        case 1:
            return QString::fromStdString(ReportCellText(r.X2, r.X2Shown));
        default:
            return QString::fromStdString(ReportCellText(r.Z, r.ZShown));
        }
    case Qt::FontRole:
        if (r.Optimal) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (r.Optimal) return QColor(255, 210, 210);
        return {};
    case Qt::ForegroundRole: // dark on the pink whatever the palette's text colour
        if (r.Optimal) return QColor(Qt::black);
        return {};
    default:
        return {};
    }
}

// The row's number is the vertex's number on the picture; optimal rows are starred.
QVariant TReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        const std::string* names[] = {&names_.Name1, &names_.Name2};
        if (section == 0 || section == 1) return QString::fromStdString(*names[section]);
        return section == 2 ? QString("z") : QVariant();
    }
    if (section < 0 || section >= rowCount()) return {};
    // Numbers start at 0: the first row reads "0", or "0 *" when it is optimal.
    return QString::number(section) + (Rows()[std::size_t(section)].Optimal ? " *" : "");
}

// Copies the rows once into shared ownership; the overload below takes shared rows as they are.
void TReportWindow::SetTable(const std::vector<TReportRow>& rows, char separator,
                             const TVariableNames& names) {
    SetTable(std::make_shared<const std::vector<TReportRow>>(rows), separator, names);
}

void TReportWindow::SetTable(std::shared_ptr<const std::vector<TReportRow>> rows, char separator,
                             const TVariableNames& names) {
    std::shared_ptr<const std::vector<TReportRow>> replaced =
        rowsModel_.SetRows(std::move(rows), separator, names);
    DisposeOffThread(std::move(replaced)); // a million rows take a while to free
}

void TReportWindow::SetSensitivity(TSensitivityTable table) {
    TSensitivityTable replaced = Sensitivity->SetTable(std::move(table));
    DisposeOffThread(std::make_shared<TSensitivityTable>(std::move(replaced)));
}

QString TReportWindow::Cell(int row, int column) const {
    return rowsModel_.data(rowsModel_.index(row, column), Qt::DisplayRole).toString();
}

std::string TReportWindow::ClipboardText() const {
    std::string text = Text();
    // An empty table or sensitivity part is left out together with the blank line before it.
    if (!rowsModel_.Rows().empty())
        text +=
            "\n\n" + ReportTableText(rowsModel_.Rows(), rowsModel_.Separator(), rowsModel_.Names());
    if (const std::string part = Sensitivity->Text(); !part.empty()) text += "\n\n" + part;
    return text;
}

void TReportWindow::PostFeed() {
    // One posted feed serves all lines appended before it runs, so 1,000 calls in a row start one
    // timer, not 1,000.
    if (feedPosted_) return;
    feedPosted_ = true;
    QTimer::singleShot(0, this, [this] { FeedLines(); });
}

void TReportWindow::AppendReport(const std::string& line) {
    PostFeed();
    lines_.push_back(line);
    // The queue holds addresses, so lines_ must be a container that leaves its elements in place
    // as it grows.
    waiting_.push_back(&lines_.back());
}

// Queues the lines without copying their text; shared_ keeps the vector alive while waiting_
// points into it. The pointer must not be null.
void TReportWindow::AppendLines(std::shared_ptr<const std::vector<std::string>> lines) {
    PostFeed();
    waiting_.reserve(waiting_.size() + lines->size());
    for (const std::string& line : *lines)
        waiting_.push_back(&line);
    shared_.push_back(std::move(lines));
}

// All four go together, since waiting_ points into lines_ and the shared vectors, and fed_ counts
// within waiting_. feedPosted_ is left alone, because a posted timer still fires.
void TReportWindow::Forget() const {
    waiting_.clear();
    fed_ = 0;
    lines_.clear();
    shared_.clear();
}

namespace {

// Joins the lines from from up to, but not including, to. No line break follows the last, as
// appendPlainText starts a new paragraph by itself.
QString Joined(const std::vector<const std::string*>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += '\n';
        text += *lines[i];
    }
    return QString::fromStdString(text);
}

} // namespace

// Pieces of a few hundred lines for up to about 20 ms a turn of the event loop: the report of
// 100,000 vertices goes in while the window keeps answering.
void TReportWindow::FeedLines() {
    constexpr std::size_t LinesAPiece = 250;
    constexpr qint64 TurnMs = 20;
    feedPosted_ = false;
    QElapsedTimer turn;
    turn.start();
    while (fed_ < waiting_.size() && turn.elapsed() < TurnMs) {
        const std::size_t to = std::min(waiting_.size(), fed_ + LinesAPiece);
        Memo->appendPlainText(Joined(waiting_, fed_, to));
        fed_ = to;
    }
    if (fed_ < waiting_.size()) {
        feedPosted_ = true;
        QTimer::singleShot(0, this, [this] { FeedLines(); });
    } else {
        ShowAnswer();
        Forget();
    }
}

// The memo scrolls with the lines fed in and would end at the report's last line: with whole
// numbers that is the bottom of the branch-and-bound tree, far below the answer. The whole-
// number answer's heading goes to the top of the view, its optimum under it; a report without
// one stays at its end, where the LP optimum is.
void TReportWindow::ShowAnswer() {
    // Looked for in the lines as written, which end the memo: the texts of 100,000 blocks
    // copied out of the memo held the window 130 ms; only the steps back from the last block
    // to the answer's are taken in the memo.
    // (Lines already flushed into the memo by Text() are looked for there, as before.)
    const TIntegerAnswerLines isAnswer;
    QTextBlock answer;
    if (waiting_.empty()) {
        for (QTextBlock b = Memo->document()->lastBlock(); b.isValid(); b = b.previous())
            if (isAnswer(b.text().toStdString())) {
                answer = b;
                break;
            }
    } else {
        std::size_t back = 0;
        for (std::size_t i = waiting_.size(); i-- > 0; ++back)
            if (isAnswer(*waiting_[i])) break;
        if (back == waiting_.size()) return;
        answer = Memo->document()->lastBlock();
        for (std::size_t k = 0; k < back && answer.isValid(); ++k)
            answer = answer.previous();
    }
    if (!answer.isValid()) return;
    // The scroll bar counts the memo's lines; the cursor at the answer, then the bar at its
    // first line, puts it on top.
    QTextCursor at(answer);
    Memo->setTextCursor(at);
    Memo->verticalScrollBar()->setValue(answer.firstLineNumber());
}

void TReportWindow::FlushLines() const {
    if (fed_ >= waiting_.size()) return;
    // The text is copied before Forget, which may free the strings behind the pointers. All that
    // is left goes in at once here, with no time limit: with 250 of 600 lines fed, the other 350.
    const QString lines = Joined(waiting_, fed_, waiting_.size());
    Forget();
    Memo->appendPlainText(lines);
}

std::string TReportWindow::Text() const {
    FlushLines();
    return Memo->toPlainText().toStdString();
}

void TReportWindow::CopyClicked() {
    Memo->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText()));
    if (OnDone) OnDone();
}

void TReportWindow::SaveClicked() {
    const auto path = prompts_.AskSaveAs(this, tr("Save report").toStdString(),
                                         tr("Text files (*.txt)").toStdString(), "txt",
                                         tr("report.txt").toStdString());
    if (!path) {
        if (OnDone) OnDone();
        return;
    }
    // Written as every file is (FileIo): whole or not at all, with the reason when not.
    try {
        SaveBytes(*path, ClipboardText());
    } catch (const TIoError& e) {
        prompts_.ShowError(FileErrorText(TFileAction::Save, *path, e));
    } catch (const std::bad_alloc&) {
        prompts_.ShowError(FileErrorText(TFileAction::Save, *path, OutOfMemory()));
    }
    if (OnDone) OnDone();
}

void TReportWindow::CloseClicked() {
    if (OnClose)
        OnClose();
    else
        hide();
}

void TReportWindow::SelectVertex(int row) {
    if (!Table || row < 0 || row >= rowsModel_.rowCount()) return;
    Parts->setCurrentWidget(Table);
    Table->selectRow(row);
    Table->scrollTo(rowsModel_.index(row, 0));
}

} // namespace tesselo
