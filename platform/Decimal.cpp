#include "Decimal.h"
#include <QLocale>
#include <cstdio>

namespace tesselo {

char UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}

std::string FormatFixed2(double value, char separator) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = separator;
    return s;
}

} // namespace tesselo
