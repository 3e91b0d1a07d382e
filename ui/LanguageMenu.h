#pragma once
// The Language menu: "English" and "Magyar", the one in use checked. A choice takes effect at
// once (every window hears a LanguageChange and writes its texts anew) and is remembered for the
// next start; until one is chosen the program speaks the desktop's language.
#include "Language.h"
#include <QCoreApplication>
#include <QToolButton>
#include <functional>
#include <string>

class QAction;

namespace tesselo {

// The language chosen last, from the settings ("Tesselo"/"Tesselo", key "language"); nothing
// when none was chosen or the setting holds no known code.
std::optional<TLanguage> StoredLanguage();
// The language a start speaks: the one chosen last, else the desktop's (EnvironmentLanguage).
// The desktop's is not stored: a person who never chose follows the desktop when it changes.
TLanguage StartLanguage();
// Remembers the language for the next start; the reason when the settings cannot be written
// (their folder read-only), nothing when they were.
std::optional<std::string> StoreLanguage(TLanguage language);

class TLanguageButton : public QToolButton {
    Q_DECLARE_TR_FUNCTIONS(TLanguageButton)

  public:
    explicit TLanguageButton(QWidget* parent);
    QAction* English;
    QAction* Magyar;
    // Uses and remembers the language, as a click on its menu entry does; a language that
    // cannot be remembered is still used, and NotKept hears why.
    void Choose(TLanguage language);
    std::function<void(const std::string& why)> NotKept;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowChecked();
};

} // namespace tesselo
