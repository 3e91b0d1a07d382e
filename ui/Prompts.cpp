#include "Prompts.h"
#include "Layout.h"
#include "WindowGeometry.h"
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace tesselo {

// Files saved before the extension was written in lower case end in ".TSC": both are shown,
// and so for the other kinds, whose names the loader reads in any case.
const char* const ConditionFileFilter = "Tesselo conditions (*.tsc)|*.tsc *.TSC";
const char* const LpFileFilter = "CPLEX LP (*.lp)|*.lp *.LP";
const char* const MpsFileFilter = "MPS (*.mps)|*.mps *.MPS";

// The stop of detail mode: the condition just cut, and the two ways on.
class TNextConditionBox : public QDialog {
  public:
    explicit TNextConditionBox(QWidget* parent) : QDialog(parent) {
        setWindowTitle(QApplication::applicationName());
        // Wide enough for most conditions, so that the box keeps its size from stop to stop.
        setMinimumWidth(300);
        Text = new QLabel(this);
        Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Next = new QPushButton(this);
        Finish = new QPushButton(this);
        Next->setDefault(true); // Enter and Space go on; Escape and closing finish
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
    // The box does not block the main window: a language chosen there meanwhile changes its
    // buttons at once (the condition's text comes anew with the next stop).
    void changeEvent(QEvent* event) override {
        QDialog::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) RetranslateUi();
    }
    bool Nodes = false; // branch-and-bound's stops: "Next node"
    void RetranslateUi() {
        Next->setText(Nodes ? TQtPrompts::tr("Next node") : TQtPrompts::tr("Next condition"));
        Finish->setText(TQtPrompts::tr("Finish"));
        Next->setToolTip(TQtPrompts::tr("Cut the region with the next condition and stop again"));
        Finish->setToolTip(TQtPrompts::tr("Draw the rest without stopping"));
    }
    QLabel* Text;
    QPushButton* Next;
    QPushButton* Finish;
    bool Placed = false;
};

namespace {

// The descriptions of the kinds of file, as the translations know them; the names of formats
// stay as they are.
[[maybe_unused]] constexpr const char* FileKindNames[] = {
    QT_TRANSLATE_NOOP("TQtPrompts", "Tesselo conditions"),
    QT_TRANSLATE_NOOP("TQtPrompts", "Conditions and problems")};

// Qt writes a filter as "description (patterns)", the description in the language in use.
QString QtFilter(const char* entry) {
    const QString f = QString::fromUtf8(entry);
    const auto bar = f.indexOf('|');
    const auto open = f.indexOf('(');
    const QString name = f.left(std::min(open, bar)).trimmed();
    return TQtPrompts::tr(name.toUtf8().constData()) + " (" + f.mid(bar + 1) + ")";
}

QString Patterns(const char* entry) {
    const QString f = QString::fromUtf8(entry);
    return f.mid(f.indexOf('|') + 1);
}

// Each kind of file with the ending the save dialog gives a name typed without one; a condition
// file gets none there, since the Save button's own naming rule adds it.
struct TFileKind {
    const char* Entry;
    const char* Suffix;
};
constexpr TFileKind FileKinds[] = {
    {ConditionFileFilter, ""}, {LpFileFilter, "lp"}, {MpsFileFilter, "mps"}};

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
    // Every file that Load reads is shown first; each kind on its own below.
    QStringList filters, all;
    for (const TFileKind& kind : FileKinds) {
        filters << QtFilter(kind.Entry);
        all << Patterns(kind.Entry);
    }
    filters.prepend(tr("Conditions and problems") + " (" + all.join(' ') + ")");
    // A typed name of a missing file is accepted, as the loader passes it over.
    QFileDialog dialog(parent);
    dialog.setNameFilters(filters);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> TQtPrompts::AskSaveFile(QWidget* parent) {
    // The chosen kind's ending is added to a name typed without one (a condition file's by the
    // Save button's naming rule); a name typed with an ending keeps it, and the Save button goes
    // by that: .lp and .mps are whole problems, any other a condition file. Replacing an
    // existing file is confirmed by the dialog.
    QStringList filters;
    for (const TFileKind& kind : FileKinds)
        filters << QtFilter(kind.Entry);
    QFileDialog dialog(parent);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    auto suffixFor = [&](const QString& filter) {
        dialog.setDefaultSuffix(
            QString::fromUtf8(FileKinds[std::max<qsizetype>(filters.indexOf(filter), 0)].Suffix));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    if (filters.contains(saveFilter_)) dialog.selectNameFilter(saveFilter_);
    suffixFor(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    saveFilter_ = dialog.selectedNameFilter();
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> TQtPrompts::AskSaveAs(QWidget* parent, std::string_view title,
                                                 std::string_view filter, std::string_view suffix,
                                                 std::string_view suggested) {
    auto q = [](std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); };
    // The dialog adds the ending itself, so that it asks about the file that will be written.
    QFileDialog dialog(parent, q(title), q(suggested), q(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(q(suffix));
    // With several filters, a name typed without an ending takes the chosen filter's own.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        static const QRegularExpression ending(R"(\*\.(\w+))");
        if (const QRegularExpressionMatch m = ending.match(f); m.hasMatch())
            dialog.setDefaultSuffix(m.captured(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

bool TQtPrompts::AskReplace(std::string_view path) {
    const QString name = QString::fromUtf8(path.data(), qsizetype(path.size()));
    return QMessageBox::question(ActiveParent(), QApplication::applicationName(),
                                 tr("%1 already exists.\nDo you want to replace it?").arg(name)) ==
           QMessageBox::Yes;
}

TSaveAnswer TQtPrompts::AskSaveChanges(QWidget* parent, TChangesAt at) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    tr("The conditions have changed since they were loaded or saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(at == TChangesAt::Ending
                               ? tr("Do you want to save them before Tesselo ends?")
                               : tr("Do you want to save them before another file replaces "
                                    "them?"));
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

bool TQtPrompts::AskDropPending(QWidget* parent, int count) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    count == 1 ? tr("Drop the new condition?")
                               : tr("Drop the %1 new conditions?").arg(count),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(
        tr("They are not in the list yet, and undo cannot bring them back. Ok commits them."));
    QPushButton* drop = box.addButton(tr("Drop them"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("Keep them"), QMessageBox::RejectRole);
    // Enter, Escape and closing the box keep them: the question came from a key pressed in
    // haste.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == drop;
}

TPendingAnswer TQtPrompts::AskPending(QWidget* parent, int count) {
    QMessageBox box(
        QMessageBox::Question, QApplication::applicationName(),
        tr("New conditions wait in the Add Condition window, not yet committed: %1.").arg(count),
        QMessageBox::NoButton, parent);
    box.setInformativeText(tr("Commit them and draw all, or draw without them?"));
    QPushButton* commit = box.addButton(tr("Commit"), QMessageBox::AcceptRole);
    QPushButton* leaveOut = box.addButton(tr("Leave out"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(commit); // what the list shows is what is drawn
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == commit) return TPendingAnswer::Commit;
    if (box.clickedButton() == leaveOut) return TPendingAnswer::LeaveOut;
    return TPendingAnswer::Cancel;
}

bool TQtPrompts::AskNextCondition(QWidget* main, std::string_view title, std::string_view text) {
    if (!nextBox_ || nextBox_->parentWidget() != main) {
        delete nextBox_;
        nextBox_ = new TNextConditionBox(main);
    }
    TNextConditionBox& box = *nextBox_;
    box.Nodes = nodes_;
    box.RetranslateUi();
    box.setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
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
    // Not modal: Back, Pause, the step and the other windows stay in reach while the stop
    // waits; the drawing waits in a loop of its own until the box is answered or closed.
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.raise();
    box.activateWindow();
    box.Next->setFocus();
    QEventLoop wait;
    int answer = QDialog::Rejected;
    const auto answered = QObject::connect(&box, &QDialog::finished, &wait, [&](int result) {
        answer = result;
        wait.quit();
    });
    wait.exec();
    QObject::disconnect(answered);
    return answer == QDialog::Accepted;
}

void TQtPrompts::EndNextCondition() {
    if (nextBox_ && nextBox_->isVisible()) nextBox_->reject();
}

} // namespace tesselo
