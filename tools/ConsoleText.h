#pragma once
// The report's symbols for a terminal whose locale cannot show them: under LC_ALL=C the
// character set is ASCII, and "∞" would reach it as three bytes of nonsense.
#include <string>

namespace tesselo {

// Reads the environment locale's character set. Called first thing in main: Qt 6 starts by
// switching a locale that is not UTF-8 to C.UTF-8, after which the terminal's own is lost.
void ReadConsoleCharset();
// line as it is when that character set is UTF-8 (or was never read); otherwise with ∞, ≈, ≤, ≥ and
// − written in ASCII ("inf", "~", "<=", ">=", "-"). Every other byte stays as it is: a file's or a
// variable's name is shown as given.
std::string ConsoleText(std::string line);

} // namespace tesselo
