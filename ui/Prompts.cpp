#include "Prompts.h"
#include "Layout.h"
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tesselo {

// Files saved before the extension was written in lower case end in ".TSC": both are shown.
const char* const ConditionFileFilter = "Tesselo conditions (*.tsc)|*.tsc *.TSC";

// The stop of detail mode: the condition just cut, and the two ways on.
class TNextConditionBox : public QDialog {
  public:
    explicit TNextConditionBox(QWidget* parent) : QDialog(parent) {
        setWindowTitle(QApplication::applicationName());
        // Wide enough for most conditions, so that the box keeps its size from stop to stop.
        setMinimumWidth(300);
        Text = new QLabel(this);
        Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Next = new QPushButton("Next condition", this);
        Finish = new QPushButton("Finish", this);
        Next->setDefault(true); // Enter and Space go on; Escape and closing finish
        Next->setToolTip("Cut the region with the next condition and stop again");
        Finish->setToolTip("Draw the rest without stopping");
        connect(Next, &QPushButton::clicked, this, &QDialog::accept);
        connect(Finish, &QPushButton::clicked, this, &QDialog::reject);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(Next);
        buttons->addWidget(Finish);
        auto* column = new QVBoxLayout(this);
        column->addWidget(Text);
        column->addLayout(buttons);
    }
    QLabel* Text;
    QPushButton* Next;
    QPushButton* Finish;
    bool Placed = false;
};

namespace {

// Qt writes a filter as "description (pattern)".
QString QtFilter() {
    const QString f = QString::fromUtf8(ConditionFileFilter);
    const auto bar = f.indexOf('|');
    const auto open = f.indexOf('(');
    return f.left(std::min(open, bar)).trimmed() + " (" + f.mid(bar + 1) + ")";
}

QWidget* ActiveParent() {
    return QApplication::activeWindow();
}

TRect RectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The outer size of a window that may not have been shown yet, when the window system has not
// told its frame: the frame of the window beside it is taken as the likely one.
QSize OuterSize(const QWidget* w, const QWidget* framed) {
    if (w->frameGeometry().size() != w->size()) return w->frameGeometry().size();
    return w->size() + framed->frameGeometry().size() - framed->size();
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

std::optional<std::string> TQtPrompts::AskSaveAs(QWidget* parent, std::string_view title,
                                                 std::string_view filter,
                                                 std::string_view suggested) {
    auto q = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
    const QString name = QFileDialog::getSaveFileName(parent, q(title), q(suggested), q(filter));
    if (name.isEmpty()) return {};
    return name.toStdString();
}

bool TQtPrompts::AskReplace(std::string_view path) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    return QMessageBox::question(ActiveParent(), QApplication::applicationName(),
                                 name + " already exists.\nDo you want to replace it?") ==
           QMessageBox::Yes;
}

TSaveAnswer TQtPrompts::AskSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    "The conditions have changed since they were loaded or saved.",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText("Do you want to save them before Tesselo ends?");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel); // closing the box, too, keeps the program open
    switch (box.exec()) {
    case QMessageBox::Save:
        return TSaveAnswer::Save;
    case QMessageBox::Discard:
        return TSaveAnswer::Discard;
    default:
        return TSaveAnswer::Cancel;
    }
}

bool TQtPrompts::AskNextCondition(QWidget* main, std::string_view text) {
    if (!nextBox_ || nextBox_->parentWidget() != main) {
        delete nextBox_;
        nextBox_ = new TNextConditionBox(main);
    }
    TNextConditionBox& box = *nextBox_;
    box.Text->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    box.adjustSize();
    // The box goes beside the main window the first time, and again whenever it has come to
    // cover it (the main window moved) or left the screen; otherwise it stays where the person
    // put it.
    const TRect mainRect = RectOf(main->frameGeometry());
    const TRect screen = RectOf(main->screen()->availableGeometry());
    const QSize outer = OuterSize(&box, main);
    const TRect now{box.x(), box.y(), outer.width(), outer.height()};
    if (!box.Placed || mainRect.Overlap(now) > 0 || !screen.Contains(now)) {
        std::vector<TRect> others;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && w != &box && w->isVisible() && !w->isMinimized())
                others.push_back(RectOf(w->frameGeometry()));
        const TCorner at = PlaceBeside(mainRect, outer.width(), outer.height(), screen, others);
        box.move(at.Left, at.Top);
        box.Placed = true;
    }
    box.Next->setFocus();
    return box.exec() == QDialog::Accepted;
}

} // namespace tesselo
