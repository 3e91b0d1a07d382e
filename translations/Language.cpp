#include "Language.h"
#include "Translate.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

namespace tesselo {

namespace {

std::optional<TLanguage> current_;

// One translator for the whole run, installed while a language is in use; it lives until the
// program ends, after the application. The second holds Qt's own texts (the buttons of message
// boxes, the file dialogs) where the system has them (Debian's qt6-translations-l10n).
QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}
QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

// The seam the model, the exact core and the report translate through (Translate.h).
std::string QtTranslate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

std::optional<TLanguage> LanguageFromCode(std::string_view code) {
    if (code == "en") return TLanguage::English;
    if (code == "hu") return TLanguage::Hungarian;
    return std::nullopt;
}

const char* LanguageCode(TLanguage language) {
    return language == TLanguage::Hungarian ? "hu" : "en";
}

TLanguage LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view locale;
    for (const char* name : {lcAll, lcMessages, lang})
        if (name && *name) {
            locale = name;
            break;
        }
    // language[_territory][.codeset][@modifier]: only the language counts.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "hu" ? TLanguage::Hungarian : TLanguage::English;
}

TLanguage EnvironmentLanguage() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

void UseWrittenTexts() {
    if (current_) {
        QCoreApplication::removeTranslator(&QtTranslator());
        QCoreApplication::removeTranslator(&Translator());
    }
    current_.reset();
    SetTranslator(nullptr);
}

bool UseLanguage(TLanguage language) {
    UseWrittenTexts();
    QTranslator& translator = Translator();
    QTranslator& qt = QtTranslator();
    const QString code = LanguageCode(language);
    if (!translator.load(":/i18n/tesselo_" + code + ".qm")) return false;
    if (qt.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&translator);
    SetTranslator(QtTranslate);
    current_ = language;
    return true;
}

std::optional<TLanguage> CurrentLanguage() {
    return current_;
}

} // namespace tesselo
