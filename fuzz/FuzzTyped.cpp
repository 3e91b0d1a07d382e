// Any text typed as a condition (ParseCondition), with a point or a comma as the person's decimal
// separator, and the variables' names x1 and x2 or a problem file's (one of them beginning the
// other, too): no crash and no undefined behaviour; either a condition that CheckCondition keeps,
// whose line in the condition list, written with the same names, reads back as the same
// condition, or a refusal that points into the text and says why.
#include "ConditionParser.h"
#include <cstdio>
#include <cstdlib>

using namespace tesselo;

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

// Characters as the parser counts them: every byte that does not continue a UTF-8 sequence.
std::size_t Characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] % 2 ? ',' : '.';
    static const TVariableNames furniture{"chairs", "tables"}, prefix{"ab", "a"};
    const TVariableNames& names = data[0] / 2 % 3 == 0   ? PlainNames()
                                  : data[0] / 2 % 3 == 1 ? furniture
                                                         : prefix;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const TConditionParse r = ParseCondition(text, separator, names);
    if (!r.Ok) {
        Check(!r.Message.empty(), "a refusal says why");
        Check(r.Position <= Characters(text), "a refusal points into the text");
        return 0;
    }
    const TCondition& c = r.Condition;
    Check(c.Rel == RelGreaterEqual || c.Rel == RelLessEqual || c.Rel == RelEqual,
          "a relation of the three");
    Check(CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) != TAddResult::Dropped,
          "no condition that always holds");
    // A condition without coefficients is listed as "0   >=   5", which names no variable.
    if (c.X1 == 0 && c.X2 == 0) return 0;
    const std::string line = ConditionLine(c, names);
    const TConditionParse again = ParseCondition(line, '.', names);
    Check(again.Ok && again.Condition == c, "the list's line reads back as the condition");
    return 0;
}
