// tesselo-solve in a pipe, as glpsol is used: a problem read from standard input ("-" or a pipe
// by name), in the format given or the one its text shows; a picture or a problem written to
// standard output ("-") with the report on standard error, or none with --quiet; the notes of a
// written problem said; a device written directly and its failure told.
#include "SolveRunner.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const char* const ProductMix = "Maximize\n obj: 3 x1 + 5 x2\nSubject To\n"
                               " plant1: x1 <= 4\n plant2: 2 x2 <= 12\n"
                               " plant3: 3 x1 + 2 x2 <= 18\nEnd\n";
const char* const ProductMixMps =
    "NAME mix\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\n L c2\n L c3\nCOLUMNS\n"
    " x1 obj 3 c1 1\n x1 c3 3\n x2 obj 5 c2 2\n x2 c3 2\n"
    "RHS\n rhs c1 4 c2 12\n rhs c3 18\nENDATA\n";

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Whatever the way in, the textbook problem is solved: optimum (2, 6).
TEST(PipeToolTest, ProblemFromStandardInput) {
    TempDir dir;
    WriteText(dir.File("mix.lp"), ProductMix);
    WriteText(dir.File("mix.mps"), ProductMixMps);
    WriteText(dir.File("lp-text.mps"), ProductMix);
    WriteBytes(dir.File("mix.tsc"), Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}}));
    const std::string lp = dir.File("mix.lp"), mps = dir.File("mix.mps"), tsc = dir.File("mix.tsc");
    const struct {
        std::string args;
    } cases[] = {
        {"--format lp - < " + lp},
        {"- < " + lp}, // the text says LP
        {"--format mps - < " + mps},
        {"--format freemps - < " + mps},
        {"- < " + mps}, // the text says MPS
        {"--format tsc - < " + tsc},
        {"- < " + tsc},                             // records: bytes of 0
        {"/dev/stdin < " + lp},                     // a name whose ending says nothing
        {"--format lp " + dir.File("lp-text.mps")}, // the format decides, whatever the name
    };
    for (const auto& k : cases) {
        const std::string& args = k.args;
        const RunResult r = RunSolve("--c1 3 --c2 5 " + args, dir);
        EXPECT_EQ(r.Exit, 0) << args << ": " << r.Err;
        EXPECT_NE(r.Out.find("Optimal solution:\n {x1=2.00   ;   x2=6.00}"), std::string::npos)
            << args << ": " << r.Out;
    }
    // Through a pipe, as a person types it: cat mix.lp | tesselo-solve -
    const RunResult piped = RunSolve("-", dir, "true; cat '" + lp + "' | LANG=C.UTF-8");
    EXPECT_NE(piped.Out.find("{x1=2.00   ;   x2=6.00}"), std::string::npos) << piped.Err;

    WriteText(dir.File("words"), "hello\n");
    const struct {
        std::string args, says;
    } refused[] = {
        {"- < " + dir.File("words"),
         "standard input: Not a condition file (it holds text, but no LP or MPS problem)"},
        {"--format lp - < " + tsc, "standard input: not an LP file"},
        {"--format csv -", "--format: not lp, mps, freemps, fixedmps or tsc: csv"},
    };
    for (const auto& k : refused) {
        const RunResult r = RunSolve(k.args, dir);
        EXPECT_NE(r.Exit, 0) << k.args;
        EXPECT_NE(r.Err.find(k.says), std::string::npos) << k.args << ": " << r.Err;
    }
}

TEST(PipeToolTest, FilesToStandardOutputAndTheReportAside) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    const std::string target = "--c1 3 --c2 5 ";
    const struct {
        std::string option, head;
    } cases[] = {
        {"--png -", "\x89PNG"},          {"--svg -", "<?xml"},           {"--pdf -", "%PDF-"},
        {"--write-lp -", "\\* Problem"}, {"--write-mps -", "* Problem"},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve(target + k.option + " " + file, dir);
        EXPECT_EQ(r.Exit, 0) << k.option << ": " << r.Err;
        EXPECT_EQ(r.Out.substr(0, k.head.size()), k.head) << k.option;
        EXPECT_NE(r.Err.find("Optimal solution:"), std::string::npos) << k.option;
        const RunResult quiet = RunSolve(target + "--quiet " + k.option + " " + file, dir);
        EXPECT_EQ(quiet.Out.substr(0, k.head.size()), k.head) << k.option;
        EXPECT_EQ(quiet.Err, "") << k.option;
    }
    // The PNG on standard output is the same as the one written to a file.
    ASSERT_EQ(RunSolve(target + "--quiet --png " + dir.File("p.png") + " " + file, dir).Exit, 0);
    const auto png = ReadBytes(dir.File("p.png"));
    EXPECT_EQ(RunSolve(target + "--quiet --png - " + file, dir).Out,
              std::string(png.begin(), png.end()));
    // --quiet alone: nothing printed, the exit status still tells.
    const RunResult silent = RunSolve(target + "--quiet " + file, dir);
    EXPECT_EQ(silent.Exit, 0);
    EXPECT_EQ(silent.Out + silent.Err, "");
    const RunResult two = RunSolve("--png - --svg - " + file, dir);
    EXPECT_EQ(two.Exit, 2);
    EXPECT_NE(two.Err.find("--png and --svg cannot both write to standard output"),
              std::string::npos)
        << two.Err;
}

// The notes the window's message line gives on saving are said by the tool too.
TEST(PipeToolTest, WrittenProblemNotesAreSaid) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    const RunResult r =
        RunSolve("--c1 1/3 --c2 1/7 --quiet --write-lp " + dir.File("o.lp") + " " + file, dir);
    EXPECT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(r.Err, "tesselo-solve: " + dir.File("o.lp") + ": target written times 21\n");
}

// A device node made in a temporary folder (c 1 7 refuses every byte as the full device does)
// is written, never replaced, and the failure says why.
TEST(PipeToolTest, FullDeviceFailsWithItsReasonAndStaysADevice) {
    TempDir dir;
    const std::string full = dir.File("full.png");
    if (!MakeDevice(full, 1, 7))
        GTEST_SKIP() << "device nodes cannot be made here (not the superuser, or not allowed)";
    const RunResult r = RunSolve("--example product-mix --quiet --png " + full, dir);
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, "tesselo-solve: " + full + ": Disk full (no space is left on the disk)\n");
    struct stat st {};
    ASSERT_EQ(::lstat(full.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

} // namespace
