// tesselo-solve's teacher options end to end: --check's exit statuses and words for a marking
// script, --worked in the format its name asks for and in Hungarian, and their usage errors.
#include "SolveRunner.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tesselo::testing {
namespace {

// Exit 0 means the claim holds, 1 that it was judged and is wrong, and 2 that it could not be
// judged. The objective is 3·x1 + 5·x2, so (4, 3) gives 12 + 15 = 27, short of 36.
TEST(TeacherTool, CheckSaysRightOrWrongInItsExitStatus) {
    TempDir dir;
    const struct {
        const char* Claim;
        int Exit;
        // Standard output is compared whole, final newline included; a claim that leaves out x2
        // must print nothing there.
        const char* Out;
    } cases[] = {
        {"x1=2, x2=6", 0,
         "right: (2, 6) is optimal: it satisfies every condition and z = 36 there, the maximum\n"},
        {"x1=4, x2=3", 1,
         "wrong: (4, 3) satisfies every condition, but z = 27 there; (2, 6) gives z = 36, the "
         "optimum\n"},
        {"x1=3, x2=5", 1, "wrong: (3, 5) breaks condition 3: 3·3 + 2·5 = 19 > 18\n"},
        {"unbounded", 1, "wrong: The problem is not unbounded: the optimum is (2, 6), z = 36\n"},
        {"x1=2", 2, ""},
    };
    for (const auto& c : cases) {
        // The single quotes keep a claim with a space in it together as one argument.
        const RunResult r =
            RunSolve(std::string("--example product-mix --check '") + c.Claim + "'", dir);
        EXPECT_EQ(r.Exit, c.Exit) << c.Claim << r.Err;
        EXPECT_EQ(r.Out, c.Out) << c.Claim;
    }
    // In Hungarian, with the file's own variable names.
    const RunResult hu = RunSolve("--lang hu --example product-mix --check 'x1=3, x2=5'", dir);
    EXPECT_EQ(hu.Exit, 1);
    EXPECT_EQ(hu.Out, "hibás: (3, 5) megsérti a(z) 3. feltételt: 3·3 + 2·5 = 19 > 18\n");
}

TEST(TeacherTool, WorkedSolutionInTheFormatOfItsName) {
    TempDir dir;
    const RunResult r =
        RunSolve("--example product-mix --worked " + dir.File("w.md") + " --worked " +
                     dir.File("w.txt") + " --tex " + dir.File("p.tex"),
                 dir);
    // --worked takes one file: the second is a usage error.
    EXPECT_EQ(r.Exit, 2);
    // One run per name, with only the extension differing, so the extension alone must choose the
    // format.
    for (const char* name : {"w.md", "w.tex", "w.txt"}) {
        const RunResult one = RunSolve("--example product-mix --worked " + dir.File(name), dir);
        // Stops the test here on failure, since the checks below read the files these runs write.
        ASSERT_EQ(one.Exit, 0) << one.Err;
    }
    EXPECT_NE(ReadText(dir.File("w.md")).find("| 3 | (2, 6) | 3·2 + 5·6 = 36 (optimal) |"),
              std::string::npos);
    EXPECT_NE(ReadText(dir.File("w.txt")).find("Answer: (2, 6), z = 36."), std::string::npos);
    const std::string tex = ReadText(dir.File("w.tex"));
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(tex.rfind("\\documentclass", 0), 0u);
    EXPECT_NE(tex.find("Answer: $(2, 6)$, $z = 36$."), std::string::npos);
    // With - the solution goes to standard output, and there is no extension to pick a format; the
    // answer line expected is plain text.
    const RunResult hu = RunSolve("--lang hu --example product-mix --worked -", dir);
    EXPECT_NE(hu.Out.find("Kidolgozott megoldás"), std::string::npos) << hu.Out;
    EXPECT_NE(hu.Out.find("Válasz: (2, 6), z = 36."), std::string::npos);
}

TEST(TeacherTool, ExercisesRefuseABadMixOrCount) {
    TempDir dir;
    // The last two cases ask for 3 exercises, so that the mix or the seed is what gets refused,
    // not the count.
    for (const char* args : {"--exercises 0", "--exercises 201", "--exercises 3 --mix sideways",
                             "--exercises 3 --seed -1"}) {
        const RunResult r =
            RunSolve(std::string(args) + " --exercises-dir " + dir.Path.string(), dir);
        EXPECT_EQ(r.Exit, 2) << args << r.Err;
    }
}

} // namespace
} // namespace tesselo::testing
