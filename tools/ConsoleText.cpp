#include "ConsoleText.h"
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <string_view>
#include <utility>

namespace tesselo {

namespace {

bool utf8_ = true;

} // namespace

void ReadConsoleCharset() {
    const char* set = std::setlocale(LC_CTYPE, "");
    const char* codeset = set ? ::nl_langinfo(CODESET) : "";
    // A locale that is not installed leaves C in place; its ASCII is what the terminal gets.
    utf8_ = set && codeset && std::strcmp(codeset, "UTF-8") == 0;
}

std::string ConsoleText(std::string line) {
    if (utf8_) return line;
    static const std::pair<std::string_view, std::string_view> ascii[] = {
        {"∞", "inf"}, {"≈", "~"}, {"≤", "<="}, {"≥", ">="}, {"−", "-"}};
    for (const auto& [symbol, text] : ascii)
        for (std::size_t at = 0; (at = line.find(symbol, at)) != std::string::npos;
             at += text.size())
            line.replace(at, symbol.size(), text);
    return line;
}

} // namespace tesselo
