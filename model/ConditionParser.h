#pragma once
#include "Condition.h"
#include <cstddef>
#include <string>
#include <string_view>

namespace tesselo {

// A condition typed as a person writes it, or where and why it could not be read.
struct TConditionParse {
    bool Ok = false;
    TCondition Condition; // when Ok
    // When not Ok: the 0-based position of the first character that could not be read, counted
    // in characters (a UTF-8 "≤" is one), and a short message for the person.
    std::size_t Position = 0;
    std::string Message;
};

// Reads one condition: "3x1 + 2x2 <= 18", "x1 <= 4", "-x1 + x2 >= -2", "x1 - x2 = 0",
// "2 x1 + 3.5 x2 <= 7".
//  - Relations: <=, >=, = and also ≤, ≥ (UTF-8), =<, => and ==. Strict < and > are refused: a
//    condition includes its line.
//  - Terms: an optional number (an optional '*' may follow it) and x1 or x2, case-insensitive,
//    in any order, signs + and - (also the minus sign U+2212) between them; spaces anywhere
//    between tokens. Each side holds each variable and one number without a variable at most
//    once; a second x1 on one side is refused rather than added, since it is more often a slip
//    for x2 than meant. Variables may stand on both sides ("x1 <= x2" is x1 - x2 <= 0); when
//    all of them stand on the right the sides are swapped ("4 >= x1" is x1 <= 4).
//  - Numbers: decimals and an exponent ("1e3", "2.5E-1") are read exactly; the decimal point is
//    '.', and also decimalSeparator when the caller passes the person's own (',' say). A
//    condition with decimals is scaled with all its numbers to whole ones and reduced by their
//    common factor: "2 x1 + 3.5 x2 <= 7" gives 4x1 + 7x2 <= 14, "1.5x1 <= 3" gives x1 <= 2.
//    One typed in whole numbers is kept as typed (2x1 + 4x2 <= 8 is not reduced).
//  - Refused: values that do not fit in signed 32 bits after scaling, both coefficients 0 where
//    that always holds (CheckCondition drops it: "0x1 + 0x2 <= 5"), anything after the
//    condition (a second relation included). Both coefficients 0 where that never holds
//    ("0x1 + 0x2 >= 5") is a condition: it leaves no feasible point.
//  - Variables' names: with the names a problem file gave the variables, "3 chairs + 2 tables
//    <= 18" reads too, each name as written (case counts, as in the file); x1 and x2 still
//    read as well.
TConditionParse ParseCondition(std::string_view text, char decimalSeparator = '.',
                               const TVariableNames& names = PlainNames());

} // namespace tesselo
