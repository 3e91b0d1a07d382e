// tesselo-solve speaks one language: the locale's, or the one --lang names.
#include "SolveRunner.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace tesselo::testing {
namespace {

// The textbook problem: max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18, optimum (2, 6).
const std::string TextbookVertices = " {x1=0.00   ;   x2=0.00}\n"
                                     " {x1=4.00   ;   x2=0.00}\n"
                                     " {x1=4.00   ;   x2=3.00}\n"
                                     " {x1=2.00   ;   x2=6.00}\n"
                                     " {x1=0.00   ;   x2=6.00}\n"
                                     "\n";

// Writes the three conditions and returns the file's path. A row holds the coefficients of x1 and
// x2, the relation (1 for <=) and the right-hand side, so {0, 2, 1, 12} is 2 x2 <= 12. The target
// is not among them: tests that need the answer (2, 6) pass --c1 3 --c2 5 themselves.
std::string Textbook(const TempDir& dir) {
    return Problem(dir, "textbook.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
}

// Without --lang the locale's language, as the C library picks the messages' locale (LC_ALL,
// LC_MESSAGES, LANG); --lang overrides it.
TEST(LanguageTool, TextbookReportInEachLanguage) {
    const TempDir dir;
    const std::string file = Textbook(dir);
    const std::string english = "Feasible solutions:\n" + TextbookVertices + "Optimal solution:\n";
    const std::string hungarian =
        "Lehetséges megoldások:\n" + TextbookVertices + "Optimális megoldás:\n";
    // Only the language part of a locale's name counts: hu, hu_HU.UTF-8 and hu_HU@euro all give
    // Hungarian, while C, POSIX and a language the tool does not speak, such as de_DE, give
    // English.
    const struct {
        const char* Env;
        // Ends in a space unless empty, since it is joined straight onto --c1.
        const char* Option;
        // Refers to one of the two strings above, so they must be built before the table and
        // outlive it.
        const std::string& Report;
    } cases[] = {
        {"", "", english}, // C.UTF-8
        {"LANG=C", "", english},
        {"LANG=POSIX", "", english},
        {"LANG=de_DE.UTF-8", "", english},
        {"LANG=hu_HU.UTF-8", "", hungarian},
        {"LANG=hu", "", hungarian},
        {"LANG=hu_HU@euro", "", hungarian},
        {"LANG=en_US.UTF-8 LC_MESSAGES=hu_HU.UTF-8", "", hungarian},
        {"LANG=hu_HU.UTF-8 LC_MESSAGES=en_GB.UTF-8", "", english},
        {"LANG=hu_HU.UTF-8 LC_ALL=C", "", english},
        {"LC_ALL=hu_HU.UTF-8 LC_MESSAGES=C", "", hungarian},
        {"", "--lang en ", english},
        {"", "--lang=hu ", hungarian},
        {"LANG=hu_HU.UTF-8", "--lang en ", english},
        {"LC_ALL=C", "-lang hu ", hungarian},
    };
    for (const auto& c : cases) {
        // The target makes z = 3 * 2 + 5 * 6 = 36. The output is compared whole, so a stray or
        // untranslated line fails the row.
        RunResult r = RunSolve(std::string(c.Option) + "--c1 3 --c2 5 " + file, dir, c.Env);
        EXPECT_EQ(r.Exit, 0) << c.Env << " " << c.Option << r.Err;
        // a point whatever the locale
        EXPECT_EQ(r.Out, c.Report + " {x1=2.00   ;   x2=6.00}\n z = 36\n")
            << c.Env << " " << c.Option;
    }
}

// The sensitivity part's headings and cells follow the language too; its numbers do not.
TEST(LanguageTool, RangesInEachLanguage) {
    const TempDir dir;
    const std::string file = Textbook(dir);
    const RunResult en = RunSolve("--lang en --ranges --c1 3 --c2 5 " + file, dir);
    const RunResult hu = RunSolve("--lang hu --ranges --c1 3 --c2 5 " + file, dir);
    ASSERT_EQ(en.Exit, 0) << en.Err;
    ASSERT_EQ(hu.Exit, 0) << hu.Err;
    EXPECT_NE(en.Out.find("Sensitivity:\n at the vertex (2, 6)\n"), std::string::npos) << en.Out;
    // With c2 = 5 the vertex (2, 6) stays optimal until the target runs parallel to one of its two
    // edges: to 2 x2 = 12 at c1 = 0, and to 3 x1 + 2 x2 = 18 at c1 = 5 * 3/2 = 15/2.
    EXPECT_NE(en.Out.find(" c1 range (c2 fixed): [0, 15/2 (7.50)]"), std::string::npos) << en.Out;
    EXPECT_NE(hu.Out.find("Érzékenységvizsgálat:\n a(z) (2, 6) csúcsban\n"), std::string::npos)
        << hu.Out;
    EXPECT_NE(hu.Out.find(" c1 tartománya (c2 rögzített): [0, 15/2 (7.50)]"), std::string::npos)
        << hu.Out;
    // Finding the right headings does not rule out a mixed report, so each output is also searched
    // for a word of the other language.
    EXPECT_EQ(hu.Out.find("shadow"), std::string::npos) << hu.Out;
    EXPECT_EQ(en.Out.find("Lehetséges"), std::string::npos) << en.Out;
}

// What reaches a person on the error stream speaks the language as well, whichever option comes
// first; an unknown language is a bad option, exit code 2.
TEST(LanguageTool, MessagesAndBadLanguage) {
    const TempDir dir;
    const std::string file = Textbook(dir);
    // The first row gives --lang hu after the bad --c1, so the language has to be settled before
    // an option's error is worded. Over the common denominator 3, 1/3 and 999999 become 1/3 and
    // 2999997/3, past the limit of 1000000. In the last row --lang takes the file's path as its
    // code, which is why the message names that path. A missing file exits 1 rather than 2, as the
    // options themselves were in order.
    const struct {
        std::string Args;
        int Exit;
        std::string Err;
    } cases[] = {
        {"--c1 x --lang hu " + file, 2,
         "tesselo-solve: --c1: nem egész szám, tizedes tört vagy tört: x\n"},
        {"--lang en --c1 x " + file, 2,
         "tesselo-solve: --c1: not a whole number, a decimal or a fraction: x\n"},
        {"--lang hu --c1 1/3 --c2 999999 " + file, 2,
         "tesselo-solve: A(z) 3 közös nevezővel a célfüggvény együtthatóinak számlálója -1000000 "
         "és 1000000 közé kell essen.\n"},
        {"--lang hu --c1 0 --c2 0 " + file, 2,
         "tesselo-solve: A célfüggvénynek legalább egy 0-tól különböző együttható kell.\n"},
        {"--lang hu " + dir.File("missing.tsc"), 1,
         "tesselo-solve: " + dir.File("missing.tsc") + ": A fájl nem található (nem létezik)\n"},
        {"--lang de " + file, 2, "tesselo-solve: --lang: not en or hu: de\n"},
        {"--lang " + file, 2, "tesselo-solve: --lang: not en or hu: " + file + "\n"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunSolve(c.Args, dir);
        EXPECT_EQ(r.Exit, c.Exit) << c.Args;
        EXPECT_EQ(r.Err, c.Err) << c.Args;
    }
}

// --help speaks the language too; the options' names stay.
TEST(LanguageTool, HelpInEachLanguage) {
    const TempDir dir;
    const RunResult en = RunSolve("--help", dir, "LANG=en_US.UTF-8");
    const RunResult hu = RunSolve("--help", dir, "LANG=hu_HU.UTF-8");
    ASSERT_EQ(en.Exit, 0);
    ASSERT_EQ(hu.Exit, 0);
    EXPECT_NE(en.Out.find("Minimize the target."), std::string::npos) << en.Out;
    EXPECT_NE(en.Out.find("\nExit status: 0 when"), std::string::npos) << en.Out;
    EXPECT_NE(hu.Out.find("A célfüggvény minimalizálása."), std::string::npos) << hu.Out;
    EXPECT_NE(hu.Out.find("\nKilépési kód: 0, ha"), std::string::npos) << hu.Out;
    for (const char* option : {"--min", "--status-exit", "--lang <CODE>"})
        EXPECT_NE(hu.Out.find(option), std::string::npos) << option;
    // An English phrase left here would be a description without its translation, which the
    // searches for Hungarian text above could not notice.
    EXPECT_EQ(hu.Out.find("the target"), std::string::npos) << hu.Out;
}

// JSON keys never change with the language.
TEST(LanguageTool, JsonKeysStay) {
    const TempDir dir;
    const std::string file = Textbook(dir);
    const RunResult plain = RunSolve("--json --c1 3 --c2 5 " + file, dir);
    // Checked before the comparisons, because runs that failed alike could print the same nothing
    // and still compare equal.
    ASSERT_EQ(plain.Exit, 0);
    EXPECT_EQ(RunSolve("--lang hu --json --c1 3 --c2 5 " + file, dir).Out, plain.Out);
    EXPECT_EQ(RunSolve("--json --c1 3 --c2 5 " + file, dir, "LANG=hu_HU.UTF-8").Out, plain.Out);
}

} // namespace
} // namespace tesselo::testing
