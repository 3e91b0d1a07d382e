/*
 * Stores the interface language in the settings and offers the choice as a menu of two entries. At
 * a start the stored code is preferred to the environment's language. A choice in the menu
 * switches the language, stores it and then refreshes the check marks; a failure to store comes
 * back as text and goes to the NotKept callback, without undoing the switch.
 */
#include "LanguageMenu.h"
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QSettings>

namespace tesselo {

namespace {

// Reading and writing share this key; under another name, choices already stored would no longer
// be found.
constexpr const char* LanguageKey = "language";

} // namespace

std::optional<TLanguage> StoredLanguage() {
    const QSettings settings("Tesselo", "Tesselo");
    return LanguageFromCode(settings.value(LanguageKey).toString().toStdString());
}

TLanguage StartLanguage() {
    return StoredLanguage().value_or(EnvironmentLanguage());
}

std::optional<std::string> StoreLanguage(TLanguage language) {
    QSettings settings("Tesselo", "Tesselo");
    settings.setValue(LanguageKey, QString(LanguageCode(language)));
    settings.sync(); // written now, so that a failure is known while the person is there
    if (settings.status() == QSettings::NoError) return std::nullopt;
    return TLanguageButton::tr("%1 is in use, but the next start cannot know it: the settings "
                               "file %2 cannot be written.")
        .arg(language == TLanguage::Hungarian ? "Magyar" : "English", settings.fileName())
        .toStdString();
}

TLanguageButton::TLanguageButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // Each language is named in its own words, so that a person who cannot read the other
    // finds theirs.
    English = menu->addAction("English");
    Magyar = menu->addAction("Magyar");
    for (const auto& [action, language] :
         {std::pair{English, TLanguage::English}, std::pair{Magyar, TLanguage::Hungarian}}) {
        action->setCheckable(true);
        group->addAction(action);
        // triggered fires on a person's choice but not on setChecked, so ShowChecked cannot lead
        // back into Choose.
        connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
    }
    setMenu(menu);
    setText(tr("Language"));
    ShowChecked();
}

void TLanguageButton::Choose(TLanguage language) {
    // Comes before storing, so that a message from StoreLanguage is worded in the language just
    // chosen.
    UseLanguage(language);
    const std::optional<std::string> notKept = StoreLanguage(language);
    ShowChecked();
    // NotKept may be unset, and calling an empty std::function throws.
    if (notKept && NotKept) NotKept(*notKept);
}

void TLanguageButton::ShowChecked() {
    English->setChecked(CurrentLanguage() == TLanguage::English);
    Magyar->setChecked(CurrentLanguage() == TLanguage::Hungarian);
}

void TLanguageButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) setText(tr("Language"));
}

} // namespace tesselo
