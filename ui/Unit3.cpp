#include "Unit3.h"
#include "Fonts.h"
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tesselo {

TForm3* Form3 = nullptr;

TForm3::TForm3() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    Form3 = this;
    setWindowTitle("Result and report");
    setFont(WindowFont());
    setFixedSize(323, 285);
    move(708, 114);
    CreateControls();
}

void TForm3::CreateControls() {
    Memo = new QPlainTextEdit(this);
    Memo->setGeometry(0, 0, 323, 252);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, 252, 323, 33);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Button1 = new QPushButton("Copy to clipboard", Panel1);
    Button1->setGeometry(8, 4, 105, 25);
    Button2 = new QPushButton("Close", Panel1);
    Button2->setGeometry(240, 4, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::ClearReport() {
    Memo->clear();
}

void TForm3::AppendReport(const std::string& line) {
    Memo->appendPlainText(QString::fromStdString(line));
}

std::string TForm3::Text() const {
    return Memo->toPlainText().toStdString();
}

void TForm3::Button1Click() {
    Memo->selectAll();
    QGuiApplication::clipboard()->setText(Memo->toPlainText());
}

void TForm3::Button2Click() {
    hide();
}

} // namespace tesselo
