#pragma once
// The program and the tool speak one language at a time, English or Magyar, from the .qm files
// that lrelease builds out of tesselo_en.ts and tesselo_hu.ts into the program's resources.
// The texts as the code writes them are no language of their own (the report's headings are
// the original Hungarian ones, the rest English): the program and the tool always put one of the
// two translations in use before they write anything.
#include <optional>
#include <string_view>

namespace tesselo {

enum class TLanguage { English, Hungarian };

// "en" and "hu"; nothing for any other code.
std::optional<TLanguage> LanguageFromCode(std::string_view code);
// "en" or "hu".
const char* LanguageCode(TLanguage language);

// The language of a locale's messages, as the C library picks that locale: LC_ALL, else
// LC_MESSAGES, else LANG, the first that is set and not empty. A locale of the language "hu"
// ("hu_HU.UTF-8", "hu") is Hungarian; every other one, C and POSIX included, is English.
TLanguage LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same for this process's environment: the desktop's language.
TLanguage EnvironmentLanguage();

// Puts the language's translation in place of the one before, for Qt's tr() and, through
// SetTranslator, for the texts of the layers below the windows; the application must exist.
// The windows hear of it through a LanguageChange event. False when the translation is missing
// from the resources: the texts as written stay.
bool UseLanguage(TLanguage language);
// Takes the translation away again: Tr() and tr() give the texts as written. For the tests of
// the layers below, which compare those; the program and the tool never run so.
void UseWrittenTexts();
// The language in use; nothing while the texts as written are.
std::optional<TLanguage> CurrentLanguage();

} // namespace tesselo
