#include "Fonts.h"

namespace tesselo {

QFont WindowFont(bool bold) {
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

QFont LabelFont() {
    QFont f("Liberation Serif");
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(19);
    return f;
}

} // namespace tesselo
