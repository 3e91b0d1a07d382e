#include "ReportWindow.h"
#include "Fonts.h"
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

namespace tesselo {

namespace {

constexpr int TableHeight = 150;
constexpr int SensitivityHeight = 190;

} // namespace

TReportWindow::TReportWindow(TPrompts& prompts)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), prompts_(prompts) {
    setFont(WindowFont());
    setFixedSize(323, 285 + TableHeight + SensitivityHeight);
    move(708, 114);
    CreateControls();
    RetranslateUi();
}

void TReportWindow::RetranslateUi() {
    setWindowTitle(tr("Result and report"));
    CopyButton->setText(tr("Copy to clipboard"));
    SaveButton->setText(tr("Save report..."));
    CloseButton->setText(tr("Close"));
}

void TReportWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TReportWindow::CreateControls() {
    Memo = new QPlainTextEdit(this);
    Memo->setGeometry(0, 0, 323, 252);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Table = new QTableWidget(0, 3, this);
    Table->setGeometry(0, 252, 323, TableHeight);
    Table->setHorizontalHeaderLabels({"x1", "x2", "z"});
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows as tall as a line of text, so that a class sees most vertices at once.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);

    Sensitivity = new TSensitivityPart(this);
    Sensitivity->setGeometry(0, 252 + TableHeight, 323, SensitivityHeight);

    ButtonPanel = new QFrame(this);
    ButtonPanel->setGeometry(0, 252 + TableHeight + SensitivityHeight, 323, 33);
    ButtonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    CopyButton = new QPushButton(ButtonPanel);
    CopyButton->setGeometry(8, 4, 105, 25);
    SaveButton = new QPushButton(ButtonPanel);
    SaveButton->setGeometry(120, 4, 105, 25);
    CloseButton = new QPushButton(ButtonPanel);
    CloseButton->setGeometry(240, 4, 75, 25);
    connect(SaveButton, &QPushButton::clicked, this, &TReportWindow::SaveClicked);
    connect(CopyButton, &QPushButton::clicked, this, &TReportWindow::CopyClicked);
    connect(CloseButton, &QPushButton::clicked, this, &TReportWindow::CloseClicked);
}

void TReportWindow::ClearReport() {
    Memo->clear();
}

void TReportWindow::SetTable(const std::vector<TReportRow>& rows, char separator) {
    rows_ = rows;
    separator_ = separator;
    Table->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const TReportRow& r = rows[std::size_t(i)];
        const std::string cells[] = {ReportCellText(r.X1, r.X1Value, separator),
                                     ReportCellText(r.X2, r.X2Value, separator),
                                     ReportCellText(r.Z, r.ZValue, separator)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            if (r.Optimal) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 210, 210));
            }
            Table->setItem(i, c, item);
        }
        // The row's number is the vertex's number on the picture; optimal rows are starred.
        Table->setVerticalHeaderItem(
            i, new QTableWidgetItem(QString::number(i) + (r.Optimal ? " *" : "")));
    }
}

std::string TReportWindow::ClipboardText() const {
    std::string text = Text();
    if (!rows_.empty()) text += "\n\n" + ReportTableText(rows_, separator_);
    if (const std::string part = Sensitivity->Text(); !part.empty()) text += "\n\n" + part;
    return text;
}

void TReportWindow::AppendReport(const std::string& line) {
    Memo->appendPlainText(QString::fromStdString(line));
}

std::string TReportWindow::Text() const {
    return Memo->toPlainText().toStdString();
}

void TReportWindow::CopyClicked() {
    Memo->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText()));
}

void TReportWindow::SaveClicked() {
    const auto path =
        prompts_.AskSaveAs(this, tr("Save report").toStdString(),
                           tr("Text files (*.txt)").toStdString(), "txt", "report.txt");
    if (!path) return;
    QSaveFile file(QString::fromStdString(*path));
    const QByteArray text = QByteArray::fromStdString(ClipboardText());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        prompts_.ShowError(tr("Cannot save %1: %2")
                               .arg(QFileInfo(file.fileName()).fileName(), file.errorString())
                               .toStdString());
}

void TReportWindow::CloseClicked() {
    hide();
}

} // namespace tesselo
