// tesselo-solve's simplex, dual, cuts, mixed and parametric options as a student runs them: the
// textbook problem's three tableaux and its dual, a Min that starts outside the region, the
// integer example's cuts, the stops' pictures, the
// JSON's exact fractions and the Hungarian words.
#include "Cases.h"
#include "SolveRunner.h"
#include "TempDir.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tesselo::testing {
namespace {

// Runs tesselo-solve on small LP files in a temporary folder and checks the exit status, then
// phrases, JSON fields or picture names in what the run leaves behind. Each test writes its own
// files with WriteText and passes the path to RunSolve, so the tests share only this text and
// their order does not matter. Its optimum is (2, 6) with z = 36; the tableaux, dual values and
// parametric pieces expected below are worked from these coefficients, so a change here means
// working them again.
const char* const TextbookLp = "Maximize\n z: 3 x1 + 5 x2\nSubject To\n x1 <= 4\n 2 x2 <= 12\n"
                               " 3 x1 + 2 x2 <= 18\nEnd\n";

TEST(ChapterToolTest, TextbookGoesThroughThreeTableauxAndItsDual) {
    TempDir dir;
    const std::string lp = WriteText(dir, "textbook.lp", TextbookLp);
    const RunResult r = RunSolve("--simplex --dual " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    // From (0, 0) x2 enters; the ratios 12/2 = 6 and 18/2 = 9 make s2 leave, giving z = 30. Then
    // x1 enters, and s3's (18 - 12)/3 = 2 is below s1's 4, which ends at (2, 6). The phrases are
    // looked for one by one, so their order in the report is not checked.
    for (const char* want : {"Stop 1: basic solution (0, 0), z = 0", "x2 enters, s2 leaves",
                             "Stop 2: basic solution (0, 6), z = 30", "x1 enters, s3 leaves",
                             "Stop 3: basic solution (2, 6), z = 36", "ratio test: s2 6, s3 9",
                             "Optimal after 2 pivots: (2, 6), z = 36.", "Min 4 y1 + 12 y2 + 18 y3",
                             "y1 = 0, y2 = 3/2, y3 = 1; value 36 = the primal optimum 36"})
        EXPECT_NE(r.Out.find(want), std::string::npos) << want << "\n" << r.Out;
}

TEST(ChapterToolTest, JsonHoldsEveryStopExactly) {
    TempDir dir;
    const std::string lp = WriteText(dir, "textbook.lp", TextbookLp);
    const RunResult r = RunSolve("--json --simplex --dual " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
    const QJsonArray stops = o["simplex"].toObject()["stops"].toArray();
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[1].toObject()["point"].toObject()["x2"].toObject()["fraction"].toString(), "6");
    const QJsonObject t = stops[2].toObject()["tableau"].toObject();
    // Index 3 is the s2 column, whose reduced cost is y2 = 3/2 with its sign turned. Row 0 is
    // s1's: x1 = 2 + s2/3 - s3/3 put into x1 + s1 = 4 gives s2 the entry 1/3.
    EXPECT_EQ(t["reduced_costs"].toArray()[3].toString(), "-3/2");
    EXPECT_EQ(t["rows"].toArray()[0].toObject()["entries"].toArray()[3].toString(), "1/3");
    const RunResult rhs = RunSolve("--json --parametric rhs:3:-6:30 " + lp, dir);
    ASSERT_EQ(rhs.Exit, 0) << rhs.Err;
    const QJsonArray pieces = QJsonDocument::fromJson(QByteArray::fromStdString(rhs.Out))
                                  .object()["parametric"]
                                  .toObject()["pieces"]
                                  .toArray();
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces[0].toObject()["kind"].toString(), "infeasible");
    const QJsonObject second = pieces[1].toObject();
    EXPECT_EQ(second["shadow_price"].toObject()["fraction"].toString(), "5/2");
    EXPECT_EQ(second["point_to"].toObject()["x2"].toObject()["fraction"].toString(), "6");
    EXPECT_EQ(second["tight"].toArray()[1].toString(), "x1");
    EXPECT_EQ(pieces[3].toObject()["value_to"].toObject()["fraction"].toString(), "42");
    const QJsonArray y = o["dual"].toObject()["y"].toArray();
    EXPECT_EQ(y[1].toObject()["fraction"].toString(), "3/2");
    EXPECT_EQ(o["dual"].toObject()["value"].toObject()["fraction"].toString(), "36");
}

TEST(ChapterToolTest, MinStartsOutsideTheRegionAndDrawsEachStop) {
    TempDir dir;
    const std::string lp = WriteText(dir, "diet.lp",
                                     "Minimize\n z: 2 x1 + 3 x2\nSubject To\n x1 + x2 >= 4\n"
                                     " x1 + 3 x2 >= 6\nEnd\n");
    const std::string steps = dir.File("steps");
    std::filesystem::create_directory(steps);
    // At the origin the conditions fall short by 4 and 6, hence w = 10. The costs 2 and 3 are not
    // negative, so the dual simplex can start from that same basis. Both methods draw into one
    // folder, told apart by the file prefix.
    const RunResult r = RunSolve("--simplex --dual-simplex --steps-dir " + steps + " " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    EXPECT_NE(r.Out.find("Stop 1 (Phase I): basic solution (0, 0), outside the region, w = 10"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("The dual simplex method:"), std::string::npos);
    EXPECT_NE(r.Out.find("Optimal after"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(steps + "/simplex-1.png"));
    EXPECT_TRUE(std::filesystem::exists(steps + "/dual-simplex-1.png"));
}

TEST(ChapterToolTest, IntegerExampleCutsEndAtTheWholeOptimum) {
    TempDir dir;
    const std::string lp = WriteText(dir, "integer.lp",
                                     "Maximize\n z: 5 x1 + 8 x2\nSubject To\n x1 + x2 <= 6\n"
                                     " 5 x1 + 9 x2 <= 45\nGeneral\n x1 x2\nEnd\n");
    const RunResult r = RunSolve("--cuts " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    // Without the whole-number marks the optimum is (9/4, 15/4) with z = 165/4, so cuts are needed
    // to come down to (0, 5).
    EXPECT_NE(r.Out.find("Whole optimum (0, 5), z = 40"), std::string::npos) << r.Out;
    const RunResult hu = RunSolve("--cuts --lang hu " + lp, dir);
    EXPECT_NE(hu.Out.find("Egészértékű optimum (0, 5), z = 40"), std::string::npos) << hu.Out;
}

TEST(ChapterToolTest, EachChapterWritesItsPictures) {
    // Two conditions draw the dual's own picture; a file marking x1 alone a stop per node of
    // its tree after the lines x1 = k; a parametric run its plot.
    TempDir dir;
    struct TCase {
        const char* Lp;
        const char* Options;
        std::vector<const char*> Files;
    };
    // With two conditions the dual has two variables and fits in a plane; the textbook's three
    // leave only dual.png. Marking x1 alone, the relaxed optimum x1 = 9/4 splits into x1 <= 2 and
    // x1 >= 3: three nodes and the picture of the lines make four files.
    const TCase cases[] = {
        {"Maximize\n z: 3 x1 + 2 x2\nSubject To\n x1 + x2 <= 4\n x1 + 3 x2 <= 6\nEnd\n",
         "--dual",
         {"dual-problem.png", "dual.png"}},
        {"Maximize\n z: 5 x1 + 8 x2\nSubject To\n x1 + x2 <= 6\n 5 x1 + 9 x2 <= 45\n"
         "General\n x1\nEnd\n",
         "",
         {"mixed-0.png", "mixed-1.png", "mixed-2.png", "mixed-3.png"}},
        {TextbookLp, "--parametric rhs:3:-6:30", {"parametric.png"}},
        {TextbookLp, "--dual", {"dual.png"}},
    };
    int k = 0;
    for (const TCase& c : cases) {
        const std::string lp = WriteText(dir, "p" + std::to_string(k) + ".lp", c.Lp);
        // k goes up only after the LP name has used it, so both names carry the same number and
        // each case gets an empty folder of its own.
        const std::string steps = dir.File("steps" + std::to_string(k++));
        std::filesystem::create_directory(steps);
        const RunResult r =
            RunSolve(std::string(c.Options) + " --steps-dir " + steps + " " + lp, dir);
        ASSERT_EQ(r.Exit, 0) << r.Err;
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(steps))
            files.push_back(e.path().filename().string());
        std::sort(files.begin(), files.end());
        // Equality also fails on a picture too many. The sort is needed because directory_iterator
        // promises no order; '-' comes before '.', hence dual-problem.png before dual.png in the
        // table.
        EXPECT_EQ(files, std::vector<std::string>(c.Files.begin(), c.Files.end())) << c.Options;
    }
}

TEST(ChapterToolTest, ParametricTableAndItsErrors) {
    TempDir dir;
    const std::string lp = WriteText(dir, "textbook.lp", TextbookLp);
    const RunResult r = RunSolve("--parametric c1:0:10 " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    // The best vertex changes where c1/5 reaches the 3/2 of 3 x1 + 2 x2 = 18, at c1 = 15/2. Both
    // pieces give 45 there: 2 * 15/2 + 30 and 4 * 15/2 + 15.
    EXPECT_NE(r.Out.find("0\t15/2\t(2, 6)\t2 c1 + 30\t30\t45"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("15/2\t10\t(4, 3)\t4 c1 + 15\t45\t55"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("Breakpoints: 15/2"), std::string::npos);
    // The third condition's right-hand side: no point below 0, then the bases in turn.
    const RunResult b = RunSolve("--parametric rhs:3:-6:30 " + lp, dir);
    ASSERT_EQ(b.Exit, 0) << b.Err;
    // Up to 12 the point is (0, b3/2); then x2 stays at 6 and x1 = (b3 - 12)/3, so z = b3 + 18;
    // from 24 on x1 <= 4 holds z at 42. Neighbouring pieces agree at the breakpoints: 30 at 12, 42
    // at 24.
    for (const char* row :
         {"-6\t0\tnone: no feasible point",
          "0\t12\tcondition 3, x1 = 0\t(0, 0)\t(0, 6)\t5/2 b3 + 0\t5/2\tx2, s1, s2",
          "12\t24\tcondition 3, condition 2\t(0, 6)\t(4, 6)\t1 b3 + 18\t1",
          "24\t30\tcondition 1, condition 2\t(4, 6)\t(4, 6)\t0 b3 + 42\t0",
          "Breakpoints: 0, 12, 24"})
        EXPECT_NE(b.Out.find(row), std::string::npos) << row << "\n" << b.Out;
    // An unknown coefficient, a range running backwards, a word for a number, a missing end;
    // condition numbers start at 1 and stop at this file's 3.
    for (const char* bad :
         {"c3:0:1", "c1:5:1", "c1:x:1", "c1:0", "rhs:0:0:1", "rhs:4:0:1", "rhs:x:0:1", "rhs:1:0"}) {
        const RunResult e = RunSolve(std::string("--parametric ") + bad + " " + lp, dir);
        EXPECT_EQ(e.Exit, 2) << bad;
        EXPECT_NE(e.Err.find("--parametric"), std::string::npos) << e.Err;
    }
}

} // namespace
} // namespace tesselo::testing
