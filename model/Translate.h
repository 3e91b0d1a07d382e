#pragma once
// The words that reach a person pass through Tr(context, text) on their way out; the text
// written at the call is the program's default, byte for byte. The layers below the windows do
// not use Qt's translation system themselves: the program and the tool hand it in through
// SetTranslator (their QCoreApplication::translate over the loaded .qm file), so that the model
// and the exact core stay free of Qt and, without a translator, every text is the default.
// lupdate reads Tr as QCoreApplication::translate and TESSELO_TR_NOOP as QT_TRANSLATE_NOOP
// (scripts/update-translations.sh).
#include <initializer_list>
#include <string>

// A text to be translated later, where it is named (a table of texts): the text itself.
#define TESSELO_TR_NOOP(context, text) text

namespace tesselo {

// context and text are UTF-8; the answer too.
using TTranslator = std::string (*)(const char* context, const char* text);

// Set once at start, before any text is made: a null translator gives the defaults.
void SetTranslator(TTranslator translator);
std::string Tr(const char* context, const char* text);
// text with %1, %2, ... replaced by args in that order, in one pass: a translation may put
// them in another order, and an argument that holds "%2" itself stays as it is.
std::string Fill(const std::string& text, std::initializer_list<std::string> args);

} // namespace tesselo
