#pragma once
// The program speaks one language at a time. With no choice made it speaks as it always has
// (the texts written in the code: English windows, the report's Hungarian headings); English and
// Magyar translate every text, from the .qm files that lrelease builds out of tesselo_en.ts and
// tesselo_hu.ts into the program's resources.
#include <optional>
#include <string_view>

namespace tesselo {

enum class TLanguage { Default, English, Hungarian };

// "en" and "hu"; nothing for any other code.
std::optional<TLanguage> LanguageFromCode(std::string_view code);
// "en", "hu", or "" for the default.
const char* LanguageCode(TLanguage language);

// Puts the language's translation in place of the one before, for Qt's tr() and, through
// SetTranslator, for the texts of the layers below the windows; the application must exist.
// The windows hear of it through a LanguageChange event. False when the translation is missing
// from the resources: the default texts stay.
bool UseLanguage(TLanguage language);
TLanguage CurrentLanguage();

} // namespace tesselo
