// Numbers in files read and write the same in every locale: in the window's process, under the
// German, Hungarian and Turkish locales (a comma for the decimal point), LP and MPS files with
// decimals open and solve, and a decimal target is saved as LP with a point. scripts/setup.sh
// generates the locales.
#include "Fakes.h"
#include "NumberText.h"
#include "UiFixture.h"
#include <clocale>
#include <cstdlib>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The test runs in the locale the process was started in, as the program does (Qt sets the C
// library's locale from LC_ALL and LANG when the application starts); ctest runs it once more
// under each of the three locales (TESSELO_LOCALE names the one asked for).
TEST_F(UiTest, DecimalProblemsOpenSolveAndSaveInThisLocale) {
    const char* asked = std::getenv("TESSELO_LOCALE");
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (asked && numeric.rfind(std::string(asked).substr(0, 5), 0) != 0)
        GTEST_SKIP() << asked << " is not generated here (scripts/setup.sh makes it)";
    if (asked) {
        ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the case that failed
    }
    const std::string sep(1, UserDecimalSeparator());
    Start();
    std::ofstream(Dir.File("mix.lp")) << "Maximize\n obj: 1.5 x1 + 2.5 x2\nSubject To\n"
                                         " a: 0.5 x1 <= 2\n b: 2 x2 <= 12\n"
                                         " c: 3 x1 + 2 x2 <= 18.0\nEnd\n";
    std::ofstream(Dir.File("mix.mps"))
        << "NAME mix\nOBJSENSE\n    MAX\nROWS\n N obj\n L a\n L b\n L c\nCOLUMNS\n"
           " x1 obj 1.5 a 0.5\n x1 c 3.0\n x2 obj 2.5 b 2.0\n x2 c 2.0\n"
           "RHS\n rhs a 2.0 b 12.0\n rhs c 18.0\nENDATA\n";
    for (const char* name : {"mix.lp", "mix.mps"}) {
        Prompts.OpenAnswers = {Dir.File(name)};
        Main().Document.Open();
        ASSERT_TRUE(Prompts.Errors.empty()) << name << ": " << Prompts.Errors.front();
        // 0.5 x1 <= 2 scaled to x1 <= 4, as the file's decimals are exact.
        EXPECT_EQ(App->Store.Conds,
                  (std::vector{Cond(1, 0, RelLessEqual, 4), Cond(0, 2, RelLessEqual, 12),
                               Cond(3, 2, RelLessEqual, 18)}))
            << name;
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep()) << name;
        // The optimum (2, 6), with whichever decimal separator the report writes.
        const std::string report = Report().Text();
        const std::string optimum = report.substr(report.rfind(":\n") + 2);
        EXPECT_EQ(optimum.rfind(" {x1=2", 0), 0u) << name << ": " << report;
        EXPECT_NE(optimum.find("x2=6"), std::string::npos) << name << ": " << report;
        Main().ExitOrBackClicked();
    }
    // A target typed as the locale writes it is saved with a point, and reads back.
    Type(Main().C1Edit, ("1" + sep + "5").c_str());
    Type(Main().C2Edit, ("2" + sep + "5").c_str());
    Main().SenseBox->setCurrentIndex(0);
    Prompts.SaveAnswers = {Dir.File("saved.lp")};
    EXPECT_TRUE(Main().Document.SaveAs());
    ASSERT_TRUE(Prompts.Errors.empty()) << Prompts.Errors.front();
    const std::string text = ReadFileText(Dir.File("saved.lp"));
    EXPECT_NE(text.find("obj: + 1.5 x1 + 2.5 x2"), std::string::npos) << text;
}

} // namespace
