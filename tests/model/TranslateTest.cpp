// The seam the texts below the windows are translated through.
#include "Translate.h"
#include "ConditionParser.h"
#include "FileIo.h"
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace tesselo {
namespace {

TEST(Translate, FillPutsEachArgumentInItsPlaceOnce) {
    const struct {
        const char* Text;
        std::initializer_list<std::string> Args;
        const char* Expected;
    } cases[] = {
        {"Node %1 of %2: ", {"3", "9"}, "Node 3 of 9: "},
        {"%2 a(z) %1", {"x", "y"}, "y a(z) x"}, // a translation may reorder them
        {"Cannot open %1: %2", {"%2.tsc", "it"}, "Cannot open %2.tsc: it"}, // no second pass
        {"100% of %1", {"it"}, "100% of it"},
        {"%3 stays", {"a"}, "%3 stays"}, // no argument for it
        {"%1%1", {"ab"}, "abab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.Text, c.Args), c.Expected) << c.Text;
}

// A translator handed in reaches the model's own texts, the typed line's reasons among them;
// without one they are the defaults.
TEST(Translate, ModelTextsGoThroughTheTranslator) {
    SetTranslator([](const char* context, const char* text) {
        if (std::strcmp(context, "Files") == 0 && std::strcmp(text, "File not found") == 0)
            return std::string("Nincs meg");
        if (std::strcmp(context, "Typed") == 0) return "[" + std::string(text) + "]";
        return std::string(text);
    });
    EXPECT_STREQ(IoErrorFromErrno(ENOENT).what(), "Nincs meg");
    EXPECT_EQ(ParseCondition("x1 <", '.').Message,
              "[strict < and > are not conditions; use <= or >=]");
    SetTranslator(nullptr);
    EXPECT_STREQ(IoErrorFromErrno(ENOENT).what(), "File not found");
    EXPECT_EQ(ParseCondition("x1 <", '.').Message,
              "strict < and > are not conditions; use <= or >=");
}

} // namespace
} // namespace tesselo
