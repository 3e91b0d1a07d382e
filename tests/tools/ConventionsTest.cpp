// tesselo-solve as a Unix tool: opposite options refused, exit statuses that tell the answers
// apart on request, and a report a C locale can show (--help and --version: SolveToolTest).
#include "SolveRunner.h"
#include <gtest/gtest.h>

namespace tesselo::testing {
namespace {

// Options that say opposite things, or a value given twice, are usage errors that name them;
// a flag said twice says the same thing.
TEST(ConventionsTest, ConflictingOptionsAreRefused) {
    const TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    const struct {
        std::string Args;
        int Exit;
        std::string Err;
    } cases[] = {
        {"--max --min " + file, 2, "tesselo-solve: --max and --min cannot be given together\n"},
        {"--min " + file + " --max", 2,
         "tesselo-solve: --max and --min cannot be given together\n"},
        {"--plain --hide legend " + file, 2,
         "tesselo-solve: --plain and --hide cannot be given together\n"},
        {"--example product-mix --list-examples", 2,
         "tesselo-solve: --example and --list-examples cannot be given together\n"},
        {"--c1 3 --c1 4 " + file, 2, "tesselo-solve: --c1 is given more than once\n"},
        {"--size 100x100 --size=200x200 " + file, 2,
         "tesselo-solve: --size is given more than once\n"},
        {"--png a.png --png b.png " + file, 2, "tesselo-solve: --png is given more than once\n"},
        {"--lang hu --max --min " + file, 2,
         "tesselo-solve: a(z) --max és a(z) --min nem adható meg együtt\n"},
        {"--max --max --detail --detail " + file, 0, ""},
    };
    for (const auto& c : cases) {
        const RunResult r = RunSolve(c.Args, dir);
        EXPECT_EQ(r.Exit, c.Exit) << c.Args;
        EXPECT_EQ(r.Err, c.Err) << c.Args;
        if (c.Exit != 0) {
            EXPECT_EQ(r.Out, "") << c.Args;
        }
    }
}

// 0 for any solved problem, as always; with --status-exit 3 for no feasible point and 4 for an
// unbounded target, the whole-number problem's answer when --integer asks for it. JSON's status
// says the same.
TEST(ConventionsTest, StatusExit) {
    const TempDir dir;
    const std::string nowhole =
        Problem(dir, "nowhole.tsc", {{2, 0, 0, 1}, {2, 0, 1, 1}, {0, 1, 1, 5}});
    const struct {
        std::string Problem;
        int Plain, WithStatus;
        const char* Json;
    } cases[] = {
        {"--example product-mix", 0, 0, "optimal"},
        {"--example alternative-optima", 0, 0, "optimal"},
        {"--example infeasible", 0, 3, "infeasible"},
        {"--example unbounded", 0, 4, "unbounded"},
        {"--example integer --integer", 0, 0, "optimal"},
        // x1 = 1/2 exactly, x2 up to 5: feasible, but no whole-number point
        {"--integer " + nowhole, 0, 3, "optimal"},
        {"--png " + dir.File("u.png") + " --example unbounded", 0, 4, "unbounded"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunSolve(c.Problem, dir).Exit, c.Plain) << c.Problem;
        const RunResult r = RunSolve("--status-exit " + c.Problem, dir);
        EXPECT_EQ(r.Exit, c.WithStatus) << c.Problem << r.Err;
        EXPECT_NE(r.Out, "") << c.Problem; // the report is printed all the same
        const RunResult j = RunSolve("--json --status-exit " + c.Problem, dir);
        EXPECT_EQ(j.Exit, c.WithStatus) << c.Problem;
        EXPECT_NE(j.Out.find(std::string("\"status\": \"") + c.Json + "\""), std::string::npos)
            << c.Problem << j.Out;
    }
    // a failure is a failure, whatever the answer would have been
    EXPECT_EQ(RunSolve("--status-exit " + dir.File("missing.tsc"), dir).Exit, 1);
}

// A locale whose character set is ASCII gets the report's symbols in ASCII; a UTF-8 one, and
// JSON always, the symbols themselves.
TEST(ConventionsTest, AsciiWhereTheLocaleCannotShowInfinity) {
    const TempDir dir;
    const std::string args = "--ranges --example product-mix";
    const RunResult c = RunSolve(args, dir, "LC_ALL=C");
    const RunResult posix = RunSolve(args, dir, "LANG=POSIX");
    const RunResult utf8 = RunSolve(args, dir, "LC_ALL=C.UTF-8");
    for (const RunResult* ascii : {&c, &posix}) {
        ASSERT_EQ(ascii->Exit, 0) << ascii->Err;
        EXPECT_NE(ascii->Out.find(" c2 range (c1 fixed): [2, inf)\n"), std::string::npos)
            << ascii->Out;
        for (const char ch : ascii->Out)
            EXPECT_EQ(static_cast<unsigned char>(ch) & 0x80, 0) << ascii->Out;
    }
    EXPECT_NE(utf8.Out.find(" c2 range (c1 fixed): [2, ∞)\n"), std::string::npos) << utf8.Out;
    // the same report otherwise, byte for byte
    std::string shown = utf8.Out;
    for (std::size_t at = 0; (at = shown.find("∞", at)) != std::string::npos;)
        shown.replace(at, std::string("∞").size(), "inf");
    EXPECT_EQ(c.Out, shown);
}

} // namespace
} // namespace tesselo::testing
