// A file marking only x1 integer, solved by tesselo-solve and by cbc (label cbc: it runs the
// program).
#include "Cases.h"
#include "SolveRunner.h"
#include "TempDir.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <gtest/gtest.h>

namespace tesselo::testing {
namespace {

// The optimum of a file marking only x1 integer, as the tool prints it and as cbc finds it.
TEST(ChapterCbcTest, FileMarkingOnlyX1SolvesToCbcsAnswer) {
    if (!HaveProgram("cbc")) GTEST_SKIP() << "cbc is not installed";
    TempDir dir;
    const std::string lp = WriteText(dir, "mixed.lp",
                                     "Maximize\n z: 5 x1 + 8 x2\nSubject To\n x1 + x2 <= 6\n"
                                     " 5 x1 + 9 x2 <= 45\nGeneral\n x1\nEnd\n");
    const RunResult r = RunSolve("--json " + lp, dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    const QJsonObject mixed =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object()["mixed"].toObject();
    ASSERT_EQ(mixed["status"].toString(), "optimal") << r.Out;
    const double ours = mixed["value"].toObject()["value"].toDouble();
    EXPECT_EQ(mixed["value"].toObject()["fraction"].toString(), "370/9");
    const std::string out = dir.File("cbc.txt");
    ASSERT_EQ(std::system(("cbc " + lp + " solve solution " + out + " >/dev/null 2>&1").c_str()),
              0);
    std::ifstream in(out);
    std::string first;
    std::getline(in, first);
    ASSERT_NE(first.find("Optimal"), std::string::npos) << first;
    EXPECT_NEAR(std::stod(first.substr(first.rfind(' ') + 1)), ours, 1e-6);
    const RunResult text = RunSolve(lp, dir);
    EXPECT_NE(text.Out.find("Optimum with x1 alone whole:"), std::string::npos) << text.Out;
    EXPECT_NE(text.Err.find("solved with it alone in whole numbers"), std::string::npos);
}

} // namespace
} // namespace tesselo::testing
