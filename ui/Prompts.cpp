#include "Prompts.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace tesselo {

const char* const ConditionFileFilter = "Tesselo conditions (*.TSC)|*.tsc";

namespace {

// Qt writes a filter as "description (pattern)".
QString QtFilter() {
    const QString f = QString::fromUtf8(ConditionFileFilter);
    const auto bar = f.indexOf('|');
    return f.left(bar) + " (" + f.mid(bar + 1) + ")";
}

QWidget* ActiveParent() {
    return QApplication::activeWindow();
}

} // namespace

void TQtPrompts::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QString::fromUtf8(text.data(), qsizetype(text.size())), QMessageBox::Ok,
                    ActiveParent());
    box.exec();
}

void TQtPrompts::ShowError(std::string_view text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromUtf8(text.data(), qsizetype(text.size())), QMessageBox::Ok,
                    ActiveParent());
    box.exec();
}

std::optional<std::string> TQtPrompts::AskOpenFile(QWidget* parent) {
    // A typed name of a missing file is accepted, as the loader passes it over.
    QFileDialog dialog(parent, QString(), QString(), QtFilter());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> TQtPrompts::AskSaveFile(QWidget* parent) {
    // No default extension: the Save button's own naming rule adds one. Replacing an existing
    // file is confirmed by the dialog.
    const QString name = QFileDialog::getSaveFileName(parent, QString(), QString(), QtFilter());
    if (name.isEmpty()) return {};
    return name.toStdString();
}

bool TQtPrompts::AskReplace(std::string_view path) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    return QMessageBox::question(ActiveParent(), QApplication::applicationName(),
                                 name + " already exists.\nDo you want to replace it?") ==
           QMessageBox::Yes;
}

} // namespace tesselo
