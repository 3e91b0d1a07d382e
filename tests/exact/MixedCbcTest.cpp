// Mixed-integer optima against cbc on random problems, from LP files marking one variable
// integer (label cbc: it runs the program).
#include "Cases.h"
#include "MixedInteger.h"
#include "TempDir.h"
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tesselo {
namespace {

using namespace tesselo::testing;

// The optimum with x1 alone whole, by cbc, from an LP file marking only x1 integer.
std::optional<std::string> CbcValue(const std::vector<TCondition>& conds, const TTarget& t,
                                    int variable, const std::string& dir) {
    const std::string lp = dir + "/mixed.lp", out = dir + "/mixed.txt";
    {
        std::ofstream f(lp);
        f << (t.Minimize ? "Minimize\n" : "Maximize\n") << " z: " << Term(t.C1, "x1", true)
          << Term(t.C2, "x2", false) << "\nSubject To\n";
        for (std::size_t i = 0; i < conds.size(); ++i) {
            const TCondition& c = conds[i];
            f << " c" << i + 1 << ": " << Term(c.X1, "x1", true) << Term(c.X2, "x2", false) << " "
              << RelationText(c.Rel) << " " << c.Rhs << "\n";
        }
        f << "General\n " << (variable == 1 ? "x1" : "x2") << "\nEnd\n";
    }
    const std::string cmd = "cbc " + lp + " solve solution " + out + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    std::ifstream in(out);
    std::string first;
    std::getline(in, first);
    return first;
}

TEST(MixedIntegerCbcTest, SameOptimaAsCbc) {
    if (!HaveProgram("cbc")) GTEST_SKIP() << "cbc is not installed";
    TempDir dir;
    TRng rng(3204);
    int optimal = 0;
    for (int k = 0; k < 60; ++k) {
        std::vector<TCondition> conds;
        const int n = int(Uniform(rng, 1, 4));
        for (int i = 0; i < n; ++i)
            conds.push_back(Le(std::int32_t(Uniform(rng, 1, 30)), std::int32_t(Uniform(rng, 1, 30)),
                               std::int32_t(Uniform(rng, 10, 300))));
        if (k % 3 == 0)
            conds.push_back(Ge(std::int32_t(Uniform(rng, 1, 9)), std::int32_t(Uniform(rng, 0, 9)),
                               std::int32_t(Uniform(rng, 5, 60))));
        const TTarget t =
            k % 2 ? Max(std::int32_t(Uniform(rng, 1, 20)), std::int32_t(Uniform(rng, 1, 20)))
                  : Min(std::int32_t(Uniform(rng, 1, 20)), std::int32_t(Uniform(rng, 1, 20)));
        const int variable = 1 + k % 2;
        const TMixedAnswer a = MixedIntegerOptimum(conds, t, variable);
        const std::optional<std::string> cbc = CbcValue(conds, t, variable, dir.Path.string());
        ASSERT_TRUE(cbc);
        if (a.Status == TIntegerStatus::Optimal) {
            ++optimal;
            ASSERT_NE(cbc->find("Optimal"), std::string::npos) << *cbc << " " << CaseText(conds, t);
            // "Optimal - objective value 36.66666667": the exact value to 8 decimals.
            const double v = std::stod(cbc->substr(cbc->rfind(' ') + 1));
            EXPECT_NEAR(v, a.Value->ToDouble(), 1e-6 * (1 + std::abs(v))) << CaseText(conds, t);
            EXPECT_EQ((variable == 1 ? a.Point->X1 : a.Point->X2).Den, 1);
        } else {
            EXPECT_EQ(cbc->find("Optimal"), std::string::npos) << *cbc << " " << CaseText(conds, t);
        }
    }
    EXPECT_GT(optimal, 40);
}

} // namespace
} // namespace tesselo
