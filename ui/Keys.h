#pragma once
// The keys of the main window in one place: the Help menu's "Keys" page lists them, and the
// buttons' tooltips name the key beside what the button does.
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QToolButton>
#include <vector>

class QAction;
class QLabel;

namespace tesselo {

// One line of the Keys page: the keys, as the platform writes them, and what they do.
struct TKeyLine {
    QString Keys;
    QString Does;
};

// Every line of the Keys page, in the language in use.
std::vector<TKeyLine> KeyLines();

// A standard key's bindings on this platform; where the platform binds none (Save As and Quit
// on some desktops), the usual one: Ctrl+Shift+S, Ctrl+Q. Redo also takes Ctrl+Shift+Z and
// Ctrl+Y.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key);

// View's Larger text (Ctrl+=, Ctrl++) or Smaller text (Ctrl+-).
QList<QKeySequence> TextSizeKeys(bool larger);

// A key as the platform writes it ("Ctrl+O"); the first of a standard key's bindings.
QString KeyText(const QKeySequence& key);
QString KeyText(QKeySequence::StandardKey key);
// Every binding, "Ctrl+Y, Ctrl+Shift+Z".
QString KeysText(const QList<QKeySequence>& keys);

// A tooltip that names the key: "Draw the problem (F5)".
QString WithKey(const QString& does, const QString& keys);

// The Keys page: a small window that lists the keys; it does not hold the main window, so that
// a person can try a key while reading.
class TKeysPage : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TKeysPage)

  public:
    explicit TKeysPage(QWidget* parent);
    // The page as plain text, one key a line: "F5\tNext >>> on the list's page ...".
    QString Text() const;
    QLabel* Table;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Fill();
};

// "Help" in the status bar, beside Language: its menu holds "Keys" (F1).
class THelpButton : public QToolButton {
    Q_DECLARE_TR_FUNCTIONS(THelpButton)

  public:
    explicit THelpButton(QWidget* parent);
    QAction* Keys;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
};

} // namespace tesselo
