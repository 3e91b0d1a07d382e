// The variables' names of a problem file in every text the report and the picture write: a
// blank between coefficient and name; x1 and x2 write each text as it always was.
#include "Cases.h"
#include "IntegerReport.h"
#include "PictureFile.h"
#include "SensitivityReport.h"
#include "SolverFixture.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// Checks that the texts made from a problem's conditions, target and solution carry the variable
// names handed in. The first test calls the text functions directly, with default names and with
// custom ones. The fixture's tests put the names into the host's Extras, run the solver through
// drawing and sweep, and compare the report the host then holds. The last test computes region,
// optimum and sensitivity itself and gives names to the table alone. A default-constructed
// TVariableNames stands for x1 and x2.
const TVariableNames Plain;
const TVariableNames Workshop{"chairs", "tables"};

TEST(VariableNamesTest, TextsNameTheVariables) {
    // The last 2 divides both coefficients: 3/2 stays a fraction in brackets, while 2/2 is 1 and
    // is not written.
    const TTarget half{3, 2, false, false, 2}; // 3/2 x1 + x2
    const struct {
        const char* what;
        // Returning std::string by value matters for the lambda that takes front() of a temporary
        // vector: the line is copied before the vector goes.
        std::function<std::string(const TVariableNames&)> text;
        const char* plain;
        const char* named;
    } cases[] = {
        {"sum", [](auto& n) { return LinearText(3, 2, " ", n); }, "3x1 + 2x2",
         "3 chairs + 2 tables"},
        {"coefficients 1 and -1", [](auto& n) { return LinearText(1, -1, " ", n); }, "x1 - x2",
         "chairs - tables"},
        {"one variable", [](auto& n) { return LinearText(0, -5, " ", n); }, "-5x2", "-5 tables"},
        {"minus one", [](auto& n) { return LinearText(-1, 0, " ", n); }, "-x1", "-chairs"},
        {"list line", [](auto& n) { return ConditionLine(Le(3, 2, 18), n); },
         "3x1   +   2x2   <=   18", "3 chairs   +   2 tables   <=   18"},
        {"fractional target", [&](auto& n) { return TargetText(half, " ", n); }, "(3/2)x1 + x2",
         "(3/2) chairs + tables"},
        {"level line",
         [](auto& n) {
             return LevelLineLabel(TTarget{3, 5, false}, n);
         },
         "{3x1 + 5x2}", "{3 chairs + 5 tables}"},
        {"picture title",
         [](auto& n) {
             return PictureTitle(TTarget{3, 5, true}, n);
         },
         "Min z = 3x1 + 5x2", "Min z = 3 chairs + 5 tables"},
        {"vertex",
         [](auto& n) {
             return VertexLine({{2, 1}, {6, 1}}, ',', n);
         },
         " {x1=2,00   ;   x2=6,00}", " {chairs=2,00   ;   tables=6,00}"},
        {"never holds",
         [](auto& n) { return NeverHoldsLines(std::vector{Ge(0, 0, 5)}, n).front(); },
         "Condition 1 (0x1 + 0x2 >= 5) can never hold.",
         "Condition 1 (0 chairs + 0 tables >= 5) can never hold."},
        {"bound",
         [](auto& n) {
             return BoundText({2, false, 4}, n);
         },
         "x2 >= 4", "tables >= 4"},
        {"table heading",
         [](auto& n) {
             const std::string t = ReportTableText({}, '.', n);
             // Cuts before the third tab, each find starting one past the tab before it: with x1
             // and x2 the tabs stand at 6, 9 and 12, so the first 12 characters remain.
             return t.substr(0, t.find('\t', t.find('\t', t.find('\t') + 1) + 1));
         },
         "vertex\tx1\tx2", "vertex\tchairs\ttables"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.text(Plain), k.plain) << k.what;
        EXPECT_EQ(k.text(Workshop), k.named) << k.what;
    }
}

// Conditions must be committed before Report is called; it sets goal and names anew on each call,
// so one test can run it with several names.
class NamedReportTest : public ::testing::Test, public SolverFixture {
  protected:
    // The report of the textbook problem drawn with the names given.
    std::vector<std::string> Report(const TVariableNames& names) {
        Host.Goal = TTarget{3, 5, false};
        Host.Extras.Name1 = names.Name1;
        Host.Extras.Name2 = names.Name2;
        SolveDrawAndSweep();
        RunSweep();
        return Host.Report;
    }
};

// The whole report in the file's names, and with x1 and x2 the report as it always was.
TEST_F(NamedReportTest, ReportInTheFilesNames) {
    Commit({Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)});
    // The corner (4, 3) lies on 3*4 + 2*3 = 18 and (2, 6) on 3*2 + 2*6 = 18; the latter gives z =
    // 3*2 + 5*6 = 36.
    const std::vector<std::string> named = {
        "Lehetséges megoldások:",
        " {chairs=0.00   ;   tables=0.00}",
        " {chairs=4.00   ;   tables=0.00}",
        " {chairs=4.00   ;   tables=3.00}",
        " {chairs=2.00   ;   tables=6.00}",
        " {chairs=0.00   ;   tables=6.00}",
        "",
        "Optimális megoldás:",
        " {chairs=2.00   ;   tables=6.00}",
        " z = 36",
    };
    EXPECT_EQ(Report(Workshop), named);
    // Host.Goal was set inside Report, so this solve has to come after the first call.
    const TSolution solution = Solve(Store.Conds, Host.Goal);
    EXPECT_EQ(Report(Plain), ReportLines(solution.Region, solution.Optimum, Host.Goal, '.'));
}

// Whole numbers: the integer optimum and each node's bounds by name, the lines otherwise those
// of x1 and x2. The LP optimum (9/4, 15/4) is no whole point: the tree branches.
TEST_F(NamedReportTest, IntegerPartInTheFilesNames) {
    Commit({Le(1, 1, 6), Le(5, 9, 45)});
    Host.Goal = TTarget{5, 8, false, true};
    // Report is not used here because it would put its own goal, without the integer flag, in
    // place of this one.
    auto report = [&](const TVariableNames& names) {
        Host.Extras.Name1 = names.Name1;
        Host.Extras.Name2 = names.Name2;
        SolveDrawAndSweep();
        RunSweep();
        return Host.Report;
    };
    const std::vector<std::string> whole = report(Workshop), plain = report(Plain);
    // The loop below indexes plain by whole's size, so unequal lengths must end the test here.
    ASSERT_EQ(whole.size(), plain.size());
    bool branched = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string renamed = plain[i];
        // The search resumes where the new name was put in; it ends because neither name contains
        // x1 or x2.
        for (const auto& [from, to] : {std::pair{"x1", "chairs"}, {"x2", "tables"}})
            for (std::size_t at = renamed.find(from); at != std::string::npos;
                 at = renamed.find(from, at))
                renamed.replace(at, 2, to);
        EXPECT_EQ(whole[i], renamed) << i;
        // Branching on x1 = 9/4 splits it into x1 <= 2 and x1 >= 3, so this bound appears only if
        // the tree was reported.
        branched = branched || whole[i].find("chairs <= 2") != std::string::npos;
    }
    EXPECT_TRUE(branched);
}

// The sensitivity part names the conditions and the reduced costs by the file's names.
TEST(VariableNamesTest, SensitivityInTheFilesNames) {
    const std::vector<TCondition> conds = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    const TTarget target{3, 5, false};
    const TExactRegion region = ExactRegion(conds);
    const TExactOptimum optimum = ExactOptimum(region, target);
    const auto s = Sensitivity(conds, region, optimum, target);
    const TSensitivityTable t = SensitivityTable(conds, region, optimum, s, target, '.', Workshop);
    const std::vector<std::string> lines = SensitivityLines(t);
    EXPECT_EQ(t.Rows[2].Condition, "3 chairs + 2 tables <= 18");
    // Both reduced costs are 0 because both variables are positive at the optimum (2, 6).
    EXPECT_EQ(lines.back(), " reduced cost of chairs: 0; of tables: 0");
    // The same s without names gives x1 and x2: names enter only when the table is made.
    EXPECT_EQ(SensitivityLines(SensitivityTable(conds, region, optimum, s, target, '.')).back(),
              " reduced cost of x1: 0; of x2: 0");
}

} // namespace
