#pragma once
#include <QFont>

namespace tesselo {

// Stand-ins for the design's fonts: "MS Sans Serif" of 11 pixels (8 points) and "Times New
// Roman" of 19 pixels, both from the Liberation family.
QFont WindowFont(bool bold = false);
QFont LabelFont();

} // namespace tesselo
