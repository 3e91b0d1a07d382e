#pragma once
// The Language menu: "English" and "Magyar", one checked at most. A choice takes effect at once
// (every window hears a LanguageChange and writes its texts anew) and is remembered for the
// next start; with none chosen yet the program keeps its default texts and neither is checked.
#include "Language.h"
#include <QCoreApplication>
#include <QToolButton>

class QAction;

namespace tesselo {

// The language chosen last, from the settings ("Tesselo"/"Tesselo", key "language"); the
// default when none was chosen or the setting holds no known code.
TLanguage StoredLanguage();
void StoreLanguage(TLanguage language);

class TLanguageButton : public QToolButton {
    Q_DECLARE_TR_FUNCTIONS(TLanguageButton)

  public:
    explicit TLanguageButton(QWidget* parent);
    QAction* English;
    QAction* Magyar;
    // Uses and remembers the language, as a click on its menu entry does.
    void Choose(TLanguage language);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowChecked();
};

} // namespace tesselo
