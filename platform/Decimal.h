#pragma once
#include <string>

namespace tesselo {

// The user's decimal separator, from the locale settings of the environment.
char UserDecimalSeparator();

// A real in fixed notation with two decimals and the given separator ("%f" of the reports).
std::string FormatFixed2(double value, char separator);

} // namespace tesselo
