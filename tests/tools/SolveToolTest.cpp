// End-to-end runs of tesselo-solve on textbook problems whose optimum is known.
#include "ConditionFile.h"
#include "Golden.h"
#include "ProblemFile.h"
#include "SolveRunner.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The last line of the report: " {x1=A   ;   x2=B}".
std::pair<double, double> Optimum(const std::string& out) {
    const auto start = out.rfind(" {x1=");
    double x1 = -1, x2 = -1;
    if (start != std::string::npos)
        std::sscanf(out.c_str() + start, " {x1=%lf   ;   x2=%lf}", &x1, &x2);
    return {x1, x2};
}

TEST(SolveToolTest, TextbookProblemsExactly) {
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        int c1, c2;
        double x1, x2; // the true optimal vertex
    } cases[] = {
        {"two-constraints", {{1, 1, 1, 4}, {1, 3, 1, 6}}, 2, 3, 3, 1},
        {"products", {{2, 1, 1, 100}, {1, 1, 1, 80}}, 3, 2, 20, 60},
        {"symmetric", {{2, 1, 1, 8}, {1, 2, 1, 8}}, 3, 1, 4, 0},
        {"with-lower-bound", {{6, 4, 1, 24}, {1, 2, 1, 6}, {1, 1, 0, 1}}, 5, 4, 3, 1.5},
        {"lower-bound-first", {{1, 1, 0, 1}, {6, 4, 1, 24}, {1, 2, 1, 6}}, 5, 4, 3, 1.5},
        {"steep-target", {{1, 1, 1, 10}, {3, 1, 1, 15}}, 1, 5, 0, 10},
        {"textbook", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}}, 3, 5, 2, 6},
    };
    for (const auto& k : cases) {
        const std::string file = Problem(dir, std::string(k.name) + ".tsc", k.conds);
        const RunResult r = RunSolve(
            "--c1 " + std::to_string(k.c1) + " --c2 " + std::to_string(k.c2) + " " + file, dir);
        ASSERT_EQ(r.Exit, 0) << k.name << r.Err;
        const auto [x1, x2] = Optimum(r.Out);
        EXPECT_NEAR(x1, k.x1, 0.005) << k.name << "\n" << r.Out; // two decimals printed
        EXPECT_NEAR(x2, k.x2, 0.005) << k.name << "\n" << r.Out;
    }
}

// The one-condition example's final picture and its detail stop, pixel for pixel as they
// have always been drawn.
TEST(SolveToolTest, GoldenTrianglePictures) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{3, 2, 1, 12}});
    const RunResult r = RunSolve("--plain --detail --steps-dir " + dir.Path.string() + " --png " +
                                     dir.File("final.png") + " " + file,
                                 dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(r.Out, "Feasible solutions:\n {x1=0.00   ;   x2=0.00}\n"
                     " {x1=4.00   ;   x2=0.00}\n {x1=0.00   ;   x2=6.00}\n\n"
                     "Optimal solution:\n {x1=0.00   ;   x2=6.00}\n z = 18\n");
    EXPECT_TRUE(MatchesGolden(dir.File("final.png"), "triangle.png"));
    EXPECT_TRUE(MatchesGolden(dir.File("step-1.png"), "triangle-detail-step-1.png"));
}

// The textbook problem's final picture with each extra alone, all of them, and none: none is
// the plain picture of the method, as it was before there were extras.
TEST(SolveToolTest, GoldenTextbookPictures) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    struct Case {
        const char* options;
        const char* golden;
    } cases[] = {
        {"", "textbook-all.png"},
        {"--plain", "textbook-plain.png"},
        {"--hide numbers,lines,optimum,legend", "textbook-plain.png"},
        {"--hide lines,optimum,legend", "textbook-numbers.png"},
        {"--hide numbers,optimum,legend", "textbook-lines.png"},
        {"--hide numbers,lines,legend", "textbook-optimum.png"},
        {"--hide numbers,lines,optimum", "textbook-legend.png"},
        {"--presentation --size 800x600", "textbook-presentation.png"},
    };
    for (const auto& k : cases) {
        const std::string png = dir.File("out.png");
        const RunResult r =
            RunSolve(std::string(k.options) + " --c1 3 --c2 5 --png " + png + " " + file, dir);
        ASSERT_EQ(r.Exit, 0) << k.options << r.Err;
        EXPECT_TRUE(MatchesGolden(png, k.golden)) << k.options;
    }
}

// --json: the exact result, fractions as text and as numbers.
TEST(SolveToolTest, JsonResult) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{3, 2, 1, 12}, {1, 1, 1, 5}, {1, 3, 1, 12}});
    const RunResult r = RunSolve("--json --c1 1 --c2 2 " + file, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
    EXPECT_EQ(o["status"].toString(), "optimal");
    EXPECT_EQ(o["sense"].toString(), "max");
    EXPECT_EQ(o["value"].toObject()["fraction"].toString(), "17/2");
    const QJsonArray v = o["vertices"].toArray();
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(v[3].toObject()["x1"].toObject()["fraction"].toString(), "3/2");
    EXPECT_EQ(v[3].toObject()["x2"].toObject()["value"].toDouble(), 3.5);
    EXPECT_EQ(o["optimal"].toArray(), QJsonArray{3});

    const RunResult u = RunSolve("--json --min --c1 -1 --c2 0 " + file, dir);
    const QJsonObject w = QJsonDocument::fromJson(QByteArray::fromStdString(u.Out)).object();
    EXPECT_EQ(w["status"].toString(), "optimal");
    EXPECT_EQ(w["value"].toObject()["fraction"].toString(), "-4");
}

TEST(SolveToolTest, ReportLinesAndPictures) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{3, 2, 1, 12}, {1, 1, 1, 5}});
    const RunResult r = RunSolve("--detail --steps-dir " + dir.Path.string() + " --png " +
                                     dir.File("final.png") + " " + file,
                                 dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    // 3x1 + 2x2 <= 12 and x1 + x2 <= 5 meet at (2, 3); 2x1 + 3x2 is largest at (0, 5)
    EXPECT_EQ(r.Out, "Feasible solutions:\n {x1=0.00   ;   x2=0.00}\n {x1=4.00   ;   x2=0.00}\n"
                     " {x1=2.00   ;   x2=3.00}\n {x1=0.00   ;   x2=5.00}\n\n"
                     "Optimal solution:\n {x1=0.00   ;   x2=5.00}\n z = 15\n");
    for (const char* png : {"step-1.png", "step-2.png", "final.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.File(png))) << png;
    EXPECT_FALSE(std::filesystem::exists(dir.File("step-3.png")));
}

// Numbers are read and written with a point whatever the locale (Qt reads the locale from the
// environment with its own data, so no system locale is needed): a comma is refused under
// de_DE as under C, and the report's numbers, the sensitivity part's included, are the same.
TEST(SolveToolTest, NumbersWithAPointInEveryLocale) {
    TempDir dir;
    const std::string file = Problem(dir, "t.tsc", {{3, 2, 1, 12}, {1, 1, 1, 5}});
    std::string first;
    for (const char* env : {"LC_ALL=C", "LC_ALL=de_DE.UTF-8", "LC_ALL=hu_HU.UTF-8"})
        for (const char* lang : {"en", "hu"}) {
            const RunResult r = RunSolve(std::string("--lang ") + lang +
                                             " --ranges --step 0.5 --c1 0.5 --c2 2/5 " + file,
                                         dir, env);
            ASSERT_EQ(r.Exit, 0) << env << r.Err;
            EXPECT_NE(r.Out.find(" {x1=2.00   ;   x2=3.00}"), std::string::npos) << r.Out;
            EXPECT_NE(r.Out.find(" z = 11/5 (2.20)"), std::string::npos) << r.Out;
            // no number has a comma (the ranges' "[a, b]" have one between numbers)
            EXPECT_FALSE(std::regex_search(r.Out, std::regex("[0-9],[0-9]"))) << env << r.Out;
            for (const char* comma : {"--c1 1,5 ", "--step 0,5 "}) {
                const RunResult refused = RunSolve(comma + file, dir, env);
                EXPECT_EQ(refused.Exit, 2) << env << comma;
                EXPECT_EQ(refused.Out, "");
            }
        }
}

TEST(SolveToolTest, BadInputIsOneLineAndNonZeroExit) {
    TempDir dir;
    const std::string good = Problem(dir, "good.tsc", {{3, 2, 1, 12}});
    WriteBytes(dir.File("short.tsc"), std::vector<std::uint8_t>(40, 1));
    WriteBytes(dir.File("17.tsc"), std::vector<std::uint8_t>(17, 0));
    ASSERT_EQ(::symlink("loop.tsc", dir.File("loop.tsc").c_str()), 0);
    Problem(dir, "bad.tsc", {{0, 0, 1, 3}, {0, 0, 0, -1}}); // none names a line, all hold
    struct Case {
        std::string args;
        std::string says;
    } cases[] = {
        {dir.File("missing.tsc"), "File not found"},
        {dir.File("short.tsc"), "Read beyond end of file"},
        {dir.File("17.tsc"), ": Read beyond end of file (its size is not a whole number of "
                             "16-byte records)"},
        {dir.File("loop.tsc"),
         "loop.tsc: its path has too many symbolic links (one may point to itself)"},
        {dir.File("missing.lp"), ": File not found (it does not exist)"},
        {dir.Path.string(), "not a regular file"},
        {dir.File("bad.tsc"), "no condition to draw"},
        {"--c1 0 --c2 0 " + good, "coefficient other than 0"},
        {"--c1 -1000001 " + good, "--c1"},
        {"--c2 1000001 " + good, "--c2"},
        {"--c1 1/0 " + good, "--c1: not a whole number, a decimal or a fraction: 1/0"},
        {"--c2 2000001/2 " + good, "--c2: 2000001/2 is out of range (-1000000 to 1000000)"},
        {"--c1 0.0000000001 " + good, "--c1: 0.0000000001 needs a denominator above 1000000000"},
        {"--c1 0.5 --c2 999999 " + good,
         "Over their common denominator 2 the target's coefficients need numerators between"},
        {"--step 2.01 " + good, "--step"},
        {"--step 0 " + good, "--step"},
        {"--step 0.001 " + good, "--step"},
        {"--size 10 " + good, "--size"},
        {"--size 8001x10 " + good, "--size"},
        {"--frobnicate " + good, "unknown option: --frobnicate"},
        {"-x " + good, "unknown option: -x"},
        {good + " --c1", "--c1: a value is missing"},
        {"--hide numbers,axes " + good, "--hide: not numbers, lines, optimum or legend: axes"},
        {good + " " + good, "more than one condition file"},
        {"", "no condition file"},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve(k.args, dir);
        EXPECT_NE(r.Exit, 0) << k.args;
        EXPECT_NE(r.Err.find(k.says), std::string::npos) << k.args << ": " << r.Err;
        EXPECT_TRUE(r.Out.empty()) << k.args;
        // one line naming the problem
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << k.args << ": " << r.Err;
    }
}

// --help lists every option and exits 0 without solving; --version names the tool.
TEST(SolveToolTest, HelpAndVersion) {
    TempDir dir;
    for (const char* help : {"--help", "-h"}) {
        const RunResult r = RunSolve(help, dir);
        EXPECT_EQ(r.Exit, 0) << help << r.Err;
        for (const char* option :
             {"--c1 <N>", "--c2 <N>", "--max", "--min", "--size <WxH>", "--step <S>", "--detail",
              "--png <FILE>", "--steps-dir <DIR>", "--hide <LIST>", "--plain", "--json", "--ranges",
              "--write-lp <FILE>", "--write-mps <FILE>", "--version", "--status-exit", "FILE",
              "Exit status: 0"})
            EXPECT_NE(r.Out.find(option), std::string::npos) << help << ": " << option;
        // Qt's own options mean nothing to the tool: neither offered nor taken.
        EXPECT_EQ(r.Out.find("help-all"), std::string::npos) << r.Out;
        EXPECT_EQ(r.Out.find("Qt"), std::string::npos) << r.Out;
    }
    EXPECT_EQ(RunSolve("--help-all", dir).Exit, 2);
    // The version, then copyright and licence, as GNU programs give them.
    const RunResult v = RunSolve("--version", dir);
    EXPECT_EQ(v.Exit, 0) << v.Err;
    const std::string first = "tesselo-solve " TESSELO_VERSION "\nCopyright (C) ";
    EXPECT_EQ(v.Out.substr(0, first.size()), first) << v.Out;
    for (const char* line : {"Tesselo developers\n", "\nLicense GPLv3+: GNU GPL version 3 or later",
                             "\nThere is NO WARRANTY"})
        EXPECT_NE(v.Out.find(line), std::string::npos) << line << "\n" << v.Out;
}

// Records whose relation byte is none of the three are solved as "<=" conditions, and
// standard error says how many there were.
TEST(SolveToolTest, UnknownRelationsAreCountedOnStandardError) {
    TempDir dir;
    const std::string odd = Problem(dir, "odd.tsc", {{3, 2, 7, 12}, {1, 1, 200, 5}});
    const std::string plain = Problem(dir, "plain.tsc", {{3, 2, 1, 12}, {1, 1, 1, 5}});
    const RunResult r = RunSolve("--c1 2 --c2 3 " + odd, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(r.Err,
              "tesselo-solve: " + odd + ": 2 conditions with an unknown relation read as <=\n");
    const RunResult p = RunSolve("--c1 2 --c2 3 " + plain, dir);
    ASSERT_EQ(p.Exit, 0) << p.Err;
    EXPECT_EQ(r.Out, p.Out);
    EXPECT_EQ(p.Err, "");
}

} // namespace

namespace {

// Another solver's answer for a file: whether it found an optimum, and its value.
struct SolverAnswer {
    bool Optimal = false;
    double Value = NAN;
};

std::string TextOf(const std::string& path) {
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// glpsol's report: "Status:     OPTIMAL" (or "INTEGER OPTIMAL") and "Objective:  obj = 36
// (MAXimum)".
SolverAnswer Glpsol(const std::string& format, const std::string& file, const TempDir& dir) {
    const std::string out = dir.File("glpsol.txt");
    std::remove(out.c_str());
    // The report says more than the exit status: it is what is read.
    [[maybe_unused]] const int exit = std::system(("glpsol " + format + " '" + file + "' -o '" +
                                                   out + "' >'" + dir.File("glpsol.log") + "' 2>&1")
                                                      .c_str());
    const std::string text = TextOf(out);
    SolverAnswer a;
    const auto status = text.find("Status:");
    const std::string line =
        status == std::string::npos ? "" : text.substr(status, text.find('\n', status) - status);
    a.Optimal = line == "Status:     OPTIMAL" || line == "Status:     INTEGER OPTIMAL";
    const auto at = text.find("Objective:");
    const auto eq = text.find('=', at);
    if (at != std::string::npos && eq != std::string::npos)
        a.Value = std::strtod(text.c_str() + eq + 1, nullptr);
    return a;
}

// clp's and cbc's solution file starts with "Optimal - objective value -36" (or
// "Infeasible - ...", "Unbounded - ...").
SolverAnswer Coin(const std::string& program, const std::string& file, const TempDir& dir) {
    const std::string out = dir.File(program + ".txt");
    std::remove(out.c_str());
    [[maybe_unused]] const int exit =
        std::system((program + " '" + file + "' -solve -solution '" + out + "' >'" +
                     dir.File(program + ".log") + "' 2>&1")
                        .c_str());
    const std::string text = TextOf(out);
    SolverAnswer a;
    a.Optimal = text.rfind("Optimal", 0) == 0;
    const auto at = text.find("objective value");
    if (at != std::string::npos) a.Value = std::strtod(text.c_str() + at + 15, nullptr);
    return a;
}

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The problem Tesselo solved, written as LP, free MPS and fixed MPS, has the same optimum in
// glpsol, clp and cbc (in MPS a maximum is stored as the minimum of the negated target, so they
// report the value negated); read back, each file gives Tesselo the same problem, its target
// and sense included. With whole numbers asked, glpsol and cbc find the integer optimum and clp,
// which solves linear programs only, the LP optimum: every file reads in all three, its
// variables at least 0 with no upper bound.
TEST(SolveToolTest, WrittenFilesAgreeWithGlpsolClpAndCbc) {
    for (const char* program : {"glpsol", "clp", "cbc"})
        if (!Installed(program)) GTEST_SKIP() << "no " << program;
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        const char* target;
        int scale = 1; // the files hold the target times this (its common denominator)
        bool integer = false;
    } cases[] = {
        {"textbook", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}}, "--c1 3 --c2 5"},
        {"decimals", {{1, 1, 1, 4}, {1, 3, 1, 6}}, "--c1 1.5 --c2 2"},
        {"decimals-min", {{2, 1, 0, 8}, {1, 3, 0, 9}, {1, 1, 1, 20}}, "--min --c1 0.75 --c2 -1/8"},
        {"sevenths", {{1, 1, 1, 4}, {1, 3, 1, 6}}, "--c1 1/3 --c2 1/7", 21},
        {"thirds-min", {{2, 1, 0, 8}, {1, 3, 0, 9}, {1, 1, 1, 20}}, "--min --c1 2/3 --c2 0.5", 6},
        {"diet", {{2, 1, 0, 8}, {1, 3, 0, 9}, {1, 1, 1, 20}}, "--min --c1 3 --c2 2"},
        {"negative", {{-1, 1, 1, 2}, {1, -1, 1, 3}, {1, 1, 1, 11}}, "--c1 -1 --c2 4"},
        {"negative-min", {{-1, 1, 1, 2}, {1, -1, 1, 3}, {1, 1, 1, 11}}, "--min --c1 -2 --c2 -1"},
        {"equal", {{1, 1, 2, 7}, {2, -1, 0, -1}}, "--min --c1 1 --c2 -3"},
        {"equal-max", {{3, 1, 2, 7}, {1, 4, 1, 9}}, "--c1 -2 --c2 5"},
        {"fractions", {{3, 2, 1, 12}, {1, 1, 1, 5}, {1, 3, 1, 12}}, "--c1 1 --c2 2"},
        {"fractions-min", {{3, 2, 0, 7}, {1, 5, 0, 4}}, "--min --c1 2 --c2 3"},
        {"empty-column", {{0, 1, 1, 5}}, "--c1 0 --c2 1"}, // x1 in no condition, not in the target
        {"empty-column-min", {{0, 1, 1, 5}}, "--min --c1 0 --c2 -1"},
        {"never", {{1, 1, 1, 4}, {0, 0, 0, 5}}, "--c1 1 --c2 1"}, // 0x1 + 0x2 >= 5
        {"int-textbook", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}}, "--c1 3 --c2 5", 1, true},
        {"int-gap", {{1, 1, 1, 6}, {5, 9, 1, 45}}, "--c1 5 --c2 8", 1, true}, // 40, LP 165/4
        {"int-min",
         {{2, 1, 0, 8}, {1, 3, 0, 9}, {1, 1, 1, 20}},
         "--min --c1 0.75 --c2 -1/8",
         1,
         true},
        {"int-sevenths", {{1, 1, 1, 4}, {1, 3, 1, 6}}, "--c1 1/3 --c2 1/7", 21, true},
        {"int-negative", {{-1, 1, 1, 2}, {1, -1, 1, 3}, {1, 1, 1, 11}}, "--c1 -1 --c2 4", 1, true},
        {"int-equal", {{3, 1, 2, 7}, {1, 4, 1, 9}}, "--c1 -2 --c2 5", 1, true},
        {"int-empty-column", {{0, 1, 1, 5}}, "--c1 0 --c2 1", 1, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string file = Problem(dir, std::string(k.name) + ".tsc", k.conds);
        const std::string lp = dir.File(std::string(k.name) + ".lp");
        const std::string mps = dir.File(std::string(k.name) + ".mps");
        const RunResult r = RunSolve("--json --write-lp " + lp + " --write-mps " + mps + " " +
                                         k.target + (k.integer ? " --integer " : " ") + file,
                                     dir);
        ASSERT_EQ(r.Exit, 0) << r.Err;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
        const bool optimal = o["status"].toString() == "optimal";
        const double ours = o["value"].toObject()["value"].toDouble();
        const double whole = o["integer"].toObject()["value"].toObject()["value"].toDouble();
        if (k.integer) {
            ASSERT_EQ(o["integer"].toObject()["status"].toString(), "optimal");
        }
        const bool max = o["sense"].toString() == "max";
        // The same problem in fixed MPS, written by the model from the free one.
        const std::string fixed = dir.File(std::string(k.name) + "-fixed.mps");
        WriteProblem(ReadProblem(mps, TProblemFormat::FreeMps).Problem, fixed,
                     TProblemFormat::FixedMps);

        struct Run {
            const char* what;
            SolverAnswer answer;
            bool negated; // an MPS maximum
            bool relaxed; // clp: the LP optimum whatever the markers
        } runs[] = {
            {"glpsol lp", Glpsol("--lp", lp, dir), false, false},
            {"glpsol free mps", Glpsol("--freemps", mps, dir), max, false},
            {"glpsol fixed mps", Glpsol("--mps", fixed, dir), max, false},
            {"clp free mps", Coin("clp", mps, dir), max, true},
            {"clp fixed mps", Coin("clp", fixed, dir), max, true},
            {"cbc free mps", Coin("cbc", mps, dir), max, false},
            {"cbc fixed mps", Coin("cbc", fixed, dir), max, false},
            {"clp lp", Coin("clp", lp, dir), false, true},
            {"cbc lp", Coin("cbc", lp, dir), false, false},
        };
        for (const Run& run : runs) {
            EXPECT_EQ(run.answer.Optimal, optimal) << run.what;
            const double expected = (k.integer && !run.relaxed ? whole : ours) * k.scale;
            if (optimal) {
                EXPECT_NEAR(run.negated ? -run.answer.Value : run.answer.Value, expected,
                            1e-6 * (1 + std::fabs(expected)))
                    << run.what;
            }
        }

        // Read back with no target on the command line: the file's own.
        for (const std::string& back : {lp, mps, fixed}) {
            const RunResult b = RunSolve("--json " + back, dir);
            ASSERT_EQ(b.Exit, 0) << back << b.Err;
            const QJsonObject j =
                QJsonDocument::fromJson(QByteArray::fromStdString(b.Out)).object();
            EXPECT_EQ(j["target"], o["target"]) << back;
            EXPECT_EQ(j["sense"], o["sense"]) << back;
            EXPECT_EQ(j["vertices"], o["vertices"]) << back;
            EXPECT_EQ(j["status"], o["status"]) << back;
            EXPECT_EQ(j["integer"], o["integer"]) << back;
        }
    }
}

// An objective constant, in an MPS file as cbc writes it (the objective's RHS value is minus the
// constant): every z Tesselo gives includes it, the same as cbc's and clp's, and the files
// Tesselo writes carry it, read by cbc and clp (MPS) and by Tesselo itself (MPS and LP) alike.
TEST(SolveToolTest, ObjectiveConstantAsCbcAndClpReadIt) {
    for (const char* program : {"clp", "cbc"})
        if (!Installed(program)) GTEST_SKIP() << "no " << program;
    TempDir dir;
    const std::string text = "NAME          K\nROWS\n N  OBJROW\n L  c3\nCOLUMNS\n"
                             "    x1        OBJROW     -3.           c3        3.\n"
                             "    x2        OBJROW     -5.           c3        2.\nRHS\n"
                             "    RHS       OBJROW    2.5            c3        18.\nBOUNDS\n"
                             " UP BOUND     x1        4.\n UP BOUND     x2        6.\nENDATA\n";
    const std::string mps = dir.File("cbc.mps");
    WriteBytes(mps, std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::string lp = dir.File("back.lp"), back = dir.File("back.mps");
    const RunResult r =
        RunSolve("--json --write-lp " + lp + " --write-mps " + back + " " + mps, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
    EXPECT_EQ(o["value"].toObject()["fraction"].toString(), "-77/2"); // -36 - 2.5
    EXPECT_EQ(o["target"].toObject()["constant_fraction"].toString(), "-5/2");
    // (0, 0) is worth the constant alone
    EXPECT_EQ(o["vertices"].toArray()[0].toObject()["z"].toObject()["fraction"].toString(), "-5/2");
    for (const std::string& file : {mps, back})
        for (const char* program : {"clp", "cbc"}) {
            const SolverAnswer a = Coin(program, file, dir);
            EXPECT_TRUE(a.Optimal) << program << " " << file;
            EXPECT_NEAR(a.Value, -38.5, 1e-9) << program << " " << file;
        }
    for (const std::string& file : {lp, back}) {
        const RunResult b = RunSolve("--json " + file, dir);
        ASSERT_EQ(b.Exit, 0) << b.Err;
        const QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(b.Out)).object();
        EXPECT_EQ(j["value"], o["value"]) << file;
        EXPECT_EQ(j["target"], o["target"]) << file;
    }
}

// A target with decimals or fractions, from an LP file or the command line: every value is the
// problem's own (max 1.5 a + 2 b is worth 13/2 at (3, 1), not 13), exactly, and no note says
// anything was multiplied.
TEST(SolveToolTest, FractionalTargets) {
    TempDir dir;
    const std::string text = "Maximize\n obj: 1.5 a + 2 b\nSubject To\n c1: a + b <= 4\n"
                             " c2: a + 3 b <= 6\nEnd\n";
    WriteBytes(dir.File("p.lp"), std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::string lp = dir.File("p.lp");
    const std::string tsc = Problem(dir, "p.tsc", {{1, 1, 1, 4}, {1, 3, 1, 6}});
    struct Case {
        std::string args;
        const char *value, *c1, *c2;
        double number, c1Number;
        const char* z0; // the value at the vertex (4, 0)
    } cases[] = {
        {lp, "13/2", "3/2", "2", 6.5, 1.5, "6"},
        {"--c1 1/3 --c2 1/7 " + lp, "4/3", "1/3", "1/7", 4.0 / 3, 1.0 / 3, "4/3"},
        {"--c1 -0.25 --c2 5/8 " + tsc, "5/4", "-1/4", "5/8", 1.25, -0.25, "-1"},
        {"--min --c1 1.5 --c2 -1 " + tsc, "-2", "3/2", "-1", -2, 1.5, "6"}, // a point under de_DE
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args);
        const RunResult r = RunSolve("--json " + k.args, dir, "LC_ALL=de_DE.UTF-8");
        ASSERT_EQ(r.Exit, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
        EXPECT_EQ(o["value"].toObject()["fraction"].toString(), k.value);
        EXPECT_EQ(o["value"].toObject()["value"].toDouble(), k.number);
        const QJsonObject t = o["target"].toObject();
        EXPECT_EQ(t["c1_fraction"].toString(), k.c1);
        EXPECT_EQ(t["c2_fraction"].toString(), k.c2);
        EXPECT_EQ(t["c1"].toDouble(), k.c1Number);
        EXPECT_EQ(o["vertices"].toArray()[1].toObject()["z"].toObject()["fraction"].toString(),
                  k.z0);
    }
    // The report, the integer answer and the sensitivity part in the target's own values.
    const RunResult r = RunSolve("--integer --ranges " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    for (const char* line : {" {x1=3.00   ;   x2=1.00}   z = 13/2 (6.50)",
                             " (1) x1 + x2 <= 4   0      yes      5/4 (1.25)    [2, 6]",
                             " c1 range (c2 fixed): [2/3 (0.67), 2]",
                             " c2 range (c1 fixed): [3/2 (1.50), 9/2 (4.50)]"})
        EXPECT_NE(r.Out.find(line), std::string::npos) << line << "\n" << r.Out;
}

// The command line's target replaces an LP or MPS file's own before the file's is checked: a
// file whose target is 0 or out of range is solved with --c1 and --c2, and refused without them.
TEST(SolveToolTest, OptionsReplaceTheFilesTargetFirst) {
    TempDir dir;
    auto put = [&](const std::string& name, const std::string& text) {
        WriteBytes(dir.File(name), std::vector<std::uint8_t>(text.begin(), text.end()));
        return dir.File(name);
    };
    const std::string zero =
        put("zero.lp", "Maximize\n obj: 0 x + 0 y\nSubject To\n c: x + 2 y <= 4\nEnd\n");
    const std::string large = put("large.mps", "NAME\nROWS\n N obj\n L c\nCOLUMNS\n"
                                               " x obj 2000000 c 1\n y obj 1 c 2\nRHS\n"
                                               " rhs c 4\nENDATA\n");
    struct Case {
        std::string args;
        const char* says; // nullptr: solved, with value
        const char* value;
    } cases[] = {
        {zero, "coefficient other than 0", nullptr},
        {"--c1 1 --c2 1 " + zero, nullptr, "4"},
        {"--c2 1 " + zero, nullptr, "2"},
        {large, "between -1000000 and 1000000", nullptr},
        {"--max --c1 1 --c2 1 " + large, nullptr, "4"},
        {"--max --c2 1 " + large, "between -1000000 and 1000000", nullptr},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve("--json " + k.args, dir);
        if (k.says) {
            EXPECT_EQ(r.Exit, 1) << k.args;
            EXPECT_NE(r.Err.find(k.says), std::string::npos) << k.args << ": " << r.Err;
            EXPECT_TRUE(r.Out.empty()) << k.args;
            continue;
        }
        ASSERT_EQ(r.Exit, 0) << k.args << ": " << r.Err;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
        EXPECT_EQ(o["value"].toObject()["fraction"].toString(), k.value) << k.args;
    }
}

// Variables named x1 and x2 keep their roles whatever order the file gives them; other names
// are placed in order of appearance, and the report and the JSON say which is which.
TEST(SolveToolTest, FileVariablesOnTheirAxes) {
    TempDir dir;
    auto put = [&](const std::string& name, const std::string& text) {
        WriteBytes(dir.File(name), std::vector<std::uint8_t>(text.begin(), text.end()));
        return dir.File(name);
    };
    struct Case {
        std::string file;
        const char* axes; // the report's first line, "" when there is none
        const char* x1;
        const char* x2;
    } cases[] = {
        {put("swapped.lp",
             "Maximize\n obj: x2 + x1\nSubject To\n c1: x2 <= 5\n c2: x1 <= 1\nEnd\n"),
         "", "x1", "x2"},
        {put("upper.mps", "NAME\nOBJSENSE\n MAX\nROWS\n N obj\n L c1\n L c2\nCOLUMNS\n"
                          " X2 obj 1 c1 1\n X1 obj 1 c2 1\nRHS\n rhs c1 5 c2 1\nENDATA\n"),
         "x1 is X1, x2 is X2", "X1", "X2"},
        {put("named.lp", "Maximize\n obj: b + a\nSubject To\n c1: a <= 5\n c2: b <= 1\nEnd\n"),
         "x1 is b, x2 is a", "b", "a"},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve(k.file, dir);
        ASSERT_EQ(r.Exit, 0) << k.file << r.Err;
        const std::string axes = *k.axes ? std::string(k.axes) + "\n" : "";
        EXPECT_EQ(r.Out, axes + "Feasible solutions:\n {x1=0.00   ;   x2=0.00}\n"
                                " {x1=1.00   ;   x2=0.00}\n {x1=1.00   ;   x2=5.00}\n"
                                " {x1=0.00   ;   x2=5.00}\n\nOptimal solution:\n"
                                " {x1=1.00   ;   x2=5.00}\n z = 6\n")
            << k.file;
        const RunResult j = RunSolve("--json " + k.file, dir);
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(j.Out)).object();
        EXPECT_EQ(o["variables"].toObject(), (QJsonObject{{"x1", k.x1}, {"x2", k.x2}})) << k.file;
        EXPECT_EQ(o["value"].toObject()["fraction"].toString(), "6") << k.file;
    }
}

// A condition without coefficients that can never hold leaves no feasible point; the report
// and the JSON name it.
TEST(SolveToolTest, ConditionThatNeverHolds) {
    TempDir dir;
    const std::string file = Problem(dir, "never.tsc", {{1, 1, 1, 4}, {0, 0, 1, 3}, {0, 0, 0, 5}});
    const RunResult r = RunSolve(file, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    // the record that always holds is left out: the list, and the report, count 2
    EXPECT_EQ(r.Out, "No feasible solution.\nCondition 2 (0x1 + 0x2 >= 5) can never hold.\n");
    const RunResult j = RunSolve("--json " + file, dir);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(j.Out)).object();
    EXPECT_EQ(o["status"].toString(), "infeasible");
    EXPECT_EQ(o["never_holds"].toObject(), (QJsonObject{{"condition", 2}, {"count", 1}}));
}

// A file Tesselo cannot show is refused with its reason, exit 1, and nothing on the output.
TEST(SolveToolTest, LpFileItCannotShowIsRefused) {
    TempDir dir;
    const std::string three = dir.File("three.lp");
    WriteBytes(three, [] {
        const std::string t = "Maximize\n obj: x + y + z\nSubject To\n c1: x + y + z <= 4\nEnd\n";
        return std::vector<std::uint8_t>(t.begin(), t.end());
    }());
    const RunResult r = RunSolve(three, dir);
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Out.empty());
    EXPECT_NE(r.Err.find("three.lp"), std::string::npos) << r.Err;
}

} // namespace

namespace {

std::string FractionAt(const QJsonValue& v) {
    return v.isNull() ? "null" : v.toObject()["fraction"].toString().toStdString();
}

} // namespace

// --integer: the integer answer in the JSON and in the report, for textbook problems whose
// whole-number answer is known, including regions without any integer point.
TEST(SolveToolTest, IntegerAnswers) {
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        const char* target;
        const char* status;
        const char *x1, *x2, *value; // the integer optimum, "null" unless optimal
        const char* line;            // a line the report holds
    } cases[] = {
        {"textbook",
         {{1, 1, 1, 6}, {5, 9, 1, 45}},
         "--c1 5 --c2 8",
         "optimal",
         "0",
         "5",
         "40",
         " LP optimum z = 165/4 (41.25), integrality gap 5/4 (1.25)"},
        {"min",
         {{2, 2, 0, 3}},
         "--c1 1 --c2 1 --min",
         "optimal",
         "0",
         "2",
         "2",
         " LP optimum z = 3/2 (1.50), integrality gap 1/2 (0.50)"},
        {"unbounded",
         {{1, -1, 1, 1}},
         "--c1 1 --c2 1",
         "unbounded",
         "null",
         "null",
         "null",
         "Over whole numbers too the target has no maximum."},
        {"half-line",
         {{2, -2, 2, 1}},
         "--c1 1 --c2 1",
         "infeasible",
         "null",
         "null",
         "null",
         "No point with whole numbers lies in the region."},
        {"thin-strip",
         {{3, -3, 0, 1}, {3, -3, 1, 2}},
         "--c1 1 --c2 -1",
         "infeasible",
         "null",
         "null",
         "null",
         "No point with whole numbers lies in the region."},
        {"equal-whole",
         {{3, 2, 2, 7}},
         "--c1 1 --c2 1",
         "optimal",
         "1",
         "2",
         "3",
         " {x1=1.00   ;   x2=2.00}   z = 3"},
    };
    for (const auto& k : cases) {
        const std::string file = Problem(dir, std::string(k.name) + ".tsc", k.conds);
        const RunResult j = RunSolve(std::string(k.target) + " --integer --json " + file, dir);
        ASSERT_EQ(j.Exit, 0) << k.name << j.Err;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(j.Out)).object();
        const QJsonObject in = o["integer"].toObject();
        EXPECT_EQ(in["status"].toString().toStdString(), k.status) << k.name << j.Out;
        EXPECT_EQ(FractionAt(in["x1"]), k.x1) << k.name;
        EXPECT_EQ(FractionAt(in["x2"]), k.x2) << k.name;
        EXPECT_EQ(FractionAt(in["value"]), k.value) << k.name;

        const RunResult t = RunSolve(std::string(k.target) + " --integer " + file, dir);
        ASSERT_EQ(t.Exit, 0) << k.name << t.Err;
        EXPECT_NE(t.Out.find("\n" + std::string(k.line) + "\n"), std::string::npos)
            << k.name << "\n"
            << t.Out;
    }
    // Without --integer there is no integer part.
    const std::string file = Problem(dir, "plain.tsc", {{1, 1, 1, 6}, {5, 9, 1, 45}});
    const RunResult r = RunSolve("--c1 5 --c2 8 --json " + file, dir);
    EXPECT_FALSE(
        QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object().contains("integer"));
    EXPECT_EQ(RunSolve("--c1 5 --c2 8 " + file, dir).Out.find("Integer"), std::string::npos);
}

// The textbook problem's tree: the root branches on x1 at 9/4, every node has its bounds, and
// the report lists the nodes indented by depth, the new best among them. An LP file that marks
// both variables integer asks for all of it without --integer.
TEST(SolveToolTest, IntegerTreeFromAnLpFile) {
    TempDir dir;
    const std::string lp = dir.File("whole.lp");
    std::ofstream(lp) << "Maximize\n obj: 5 x1 + 8 x2\nSubject To\n c1: x1 + x2 <= 6\n"
                         " c2: 5 x1 + 9 x2 <= 45\nGeneral\n x1 x2\nEnd\n";
    const RunResult j = RunSolve("--json " + lp, dir);
    ASSERT_EQ(j.Exit, 0) << j.Err;
    EXPECT_EQ(j.Err, "");
    const QJsonObject in =
        QJsonDocument::fromJson(QByteArray::fromStdString(j.Out)).object()["integer"].toObject();
    const QJsonArray nodes = in["nodes"].toArray();
    ASSERT_GT(nodes.size(), 2);
    const QJsonObject root = nodes[0].toObject();
    EXPECT_EQ(root["status"].toString(), "branched");
    EXPECT_EQ(FractionAt(root["bound"]), "165/4");
    EXPECT_EQ(FractionAt(root["x1"]), "9/4");
    EXPECT_TRUE(root["bounds"].toArray().isEmpty());
    EXPECT_EQ(nodes[1].toObject()["bounds"].toArray(), QJsonArray{"x1 <= 2"});
    int best = 0;
    for (const auto& n : nodes)
        best += n.toObject()["status"].toString() == "integer_new_best";
    EXPECT_GE(best, 1);
    // The hull of x1 + x2 <= 6, 5x1 + 9x2 <= 45 in whole numbers.
    QJsonArray hull;
    for (const auto& [a, b] : {std::pair{0, 0}, {6, 0}, {3, 3}, {0, 5}})
        hull.append(
            QJsonObject{{"x1", QJsonObject{{"fraction", QString::number(a)}, {"value", a}}},
                        {"x2", QJsonObject{{"fraction", QString::number(b)}, {"value", b}}}});
    EXPECT_EQ(in["hull"].toArray(), hull);

    const RunResult t = RunSolve(lp, dir);
    ASSERT_EQ(t.Exit, 0) << t.Err;
    EXPECT_NE(t.Out.find("\nBranch and bound:\n Node 1 of " + std::to_string(nodes.size()) +
                         ": the whole region; LP optimum (9/4, 15/4), z = 165/4: branched, "
                         "x1 <= 2 | x1 >= 3\n   Node 2 of "),
              std::string::npos)
        << t.Out;
}
