#include "Language.h"
#include "Translate.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tesselo {

namespace {

TLanguage current_ = TLanguage::Default;

// One translator for the whole run, installed while a language other than the default is in
// use; it lives until the program ends, after the application. The second holds Qt's own texts
// (the buttons of message boxes, the file dialogs) where the system has them (Debian's
// qt6-translations-l10n).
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
    switch (language) {
    case TLanguage::English:
        return "en";
    case TLanguage::Hungarian:
        return "hu";
    case TLanguage::Default:
        break;
    }
    return "";
}

bool UseLanguage(TLanguage language) {
    SetTranslator(QtTranslate);
    QTranslator& translator = Translator();
    QTranslator& qt = QtTranslator();
    if (current_ != TLanguage::Default) {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&translator);
    }
    current_ = TLanguage::Default;
    if (language == TLanguage::Default) return true;
    const QString code = LanguageCode(language);
    if (!translator.load(":/i18n/tesselo_" + code + ".qm")) return false;
    if (qt.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&translator);
    current_ = language;
    return true;
}

TLanguage CurrentLanguage() {
    return current_;
}

} // namespace tesselo
