// Bad and extreme input through the loader, the store and tesselo-solve. Each row says what
// the user sees.
#include "ConditionFile.h"
#include "Fakes.h"
#include "SolveRunner.h"
#include <gtest/gtest.h>
#include <random>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TEST(ExtremeInputTest, FilesThroughTheTool) {
    TempDir dir;
    WriteBytes(dir.File("empty.tsc"), {});
    WriteBytes(dir.File("15.tsc"), std::vector<std::uint8_t>(15, 7));
    WriteBytes(dir.File("40.tsc"), std::vector<std::uint8_t>(40, 7));
    std::filesystem::create_directory(dir.File("folder.tsc"));
    std::mt19937 rng(99);
    std::vector<std::uint8_t> noise(1 << 20);
    for (auto& b : noise)
        b = std::uint8_t(rng());
    // noise in its reserved bytes is no condition file; noise elsewhere is records of any value
    WriteBytes(dir.File("reserved.tsc"), noise);
    for (std::size_t at = 0; at < noise.size(); at += RecordSize)
        noise[at + 9] = noise[at + 10] = noise[at + 11] = 0;
    WriteBytes(dir.File("noise.tsc"), noise);
    const std::string good = Problem(dir, "good.tsc", {{3, 2, 1, 12}});
    WriteBytes(dir.File("ro.tsc"), ReadBytes(good));
    // 2 * 10^9 records (32 GB, sparse): more than the memory holds at 200 bytes each
    WriteBytes(dir.File("huge.tsc"), {});
    const bool huge = ::truncate(dir.File("huge.tsc").c_str(), off_t(32'000'000'000)) == 0 &&
                      AvailableMemory() < 400'000'000'000;
    ::chmod(dir.File("ro.tsc").c_str(), 0444);

    struct Case {
        std::string args;
        int exit;
        const char* says; // on standard error, or the report's last line on standard output
    } cases[] = {
        // the user sees: no conditions, so nothing to solve
        {dir.File("empty.tsc"), 1, "no condition to draw"},
        // a file cut short: the platform's text, nothing loaded
        {dir.File("15.tsc"), 1, "Read beyond end of file"},
        {dir.File("40.tsc"), 1, "Read beyond end of file"},
        {dir.File("reserved.tsc"), 1, "Not a condition file"},
        {dir.File("folder.tsc"), 1, "not a regular file"},
        {dir.File("missing.tsc"), 1, "File not found"},
        // too large to hold: refused by name and count before a byte is read
        {huge ? dir.File("huge.tsc") : dir.File("missing.tsc"), 1,
         huge ? "huge.tsc: Out of memory (its 2000000000 conditions need about 400.0 GB of memory"
              : "File not found"},
        // a read-only file loads like any other
        {dir.File("ro.tsc"), 0, " {x1=0.00   ;   x2=6.00}"},
        // pictures: too small for a frame, the smallest that holds one, a very large one
        {"--size 1x1 " + good, 1, "too small to draw in"},
        {"--size 21x21 " + good, 0, "Optimal solution:"},
        {"--size 4000x4000 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
        // steps at both ends of the track bar
        {"--step 0.01 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
        {"--step 2.00 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
        // targets at both ends of their range
        {"--c1 1 --c2 1 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
        {"--c1 1000000 --c2 1000000 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
        {"--c1 1000000 --c2 1 --size 60x60 " + good, 0, " {x1=4.00   ;   x2=0.00}"},
        {"--c1 1 --c2 1000000 --size 60x60 " + good, 0, " {x1=0.00   ;   x2=6.00}"},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve(k.args, dir);
        EXPECT_EQ(r.Exit, k.exit) << k.args << "\n" << r.Err;
        const std::string& where = k.exit == 0 ? r.Out : r.Err;
        EXPECT_NE(where.find(k.says), std::string::npos) << k.args << "\n" << r.Out << r.Err;
        if (k.exit != 0) {
            EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << k.args;
        }
    }

    // a megabyte of records of noise: one "ERROR" at most, then whatever valid records it holds are
    // solved
    const RunResult r = RunSolve(dir.File("noise.tsc"), dir);
    std::size_t errors = 0;
    for (std::size_t at = r.Err.find("ERROR"); at != std::string::npos;
         at = r.Err.find("ERROR", at + 1))
        ++errors;
    EXPECT_LE(errors, 1u);
    EXPECT_TRUE(r.Exit == 0 || r.Err.find("no condition to draw") != std::string::npos) << r.Err;
}

TEST(ExtremeInputTest, ExtremeValuesThroughTheStore) {
    StoreFixture f;
    const int big = 2147483647;
    struct Case {
        int x1, x2, rhs, rel;
        bool kept;
        const char* line;
    } cases[] = {
        {1, 1, 1, 1, true, "x1   +   x2   <=   1"},
        {big, big, big, 0, true, "2147483647x1   +   2147483647x2   >=   2147483647"},
        {1, big, big, 2, true, "x1   +   2147483647x2   =   2147483647"},
        {big, 1, 1, 255, true, "2147483647x1   +   x2      1"},
        {1, 1, -2147483647 - 1, 1, true, "x1   +   x2   <=   -2147483648"},
        {0, 0, 5, 1, false, nullptr},
    };
    std::vector<TCondition> conds;
    for (const auto& k : cases)
        conds.push_back(Cond(k.x1, k.x2, k.rel, k.rhs));
    f.Store.AddCommitted(conds);
    std::vector<std::string> expected;
    for (const auto& k : cases)
        if (k.kept) expected.push_back(k.line);
    EXPECT_EQ(f.List.Lines, expected);
    EXPECT_DOUBLE_EQ(f.Store.Intercepts[2].AtX1, 2147483647.0);
    EXPECT_DOUBLE_EQ(f.Store.Intercepts[3].AtX1, 1.0 / 2147483647);
    EXPECT_TRUE(f.Consistent());
}

TEST(ExtremeInputTest, ExtremeConditionsThroughTheTool) {
    TempDir dir;
    const int big = 2147483647;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds;
        const char* says;
    } cases[] = {
        // the largest intercepts: a scale of 1/k pixels per unit
        {"huge", {{1, 1, 1, big}}, " {x1=0.00   ;   x2="},
        // the smallest: a region of a pixel or two round the origin
        {"tiny", {{big, big, 1, 1}}, "Optimal solution:"},
        // relations other than 0 and 1 count as "<="
        {"rel", {{3, 2, 200, 12}, {1, 1, 9, 5}}, "Optimal solution:"},
        {"unbounded", {{1, 1, 0, 2}}, "The target function is unbounded above"},
        {"infeasible", {{1, 1, 1, 2}, {1, 1, 0, 10}}, "No feasible solution."},
    };
    for (const auto& k : cases) {
        const RunResult r = RunSolve(Problem(dir, std::string(k.name) + ".tsc", k.conds), dir);
        EXPECT_EQ(r.Exit, 0) << k.name << r.Err;
        EXPECT_NE(r.Out.find(k.says), std::string::npos) << k.name << "\n" << r.Out;
    }
}

} // namespace
