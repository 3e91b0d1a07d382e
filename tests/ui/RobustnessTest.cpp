// A seeded random walk of clicks, keys, typing and resizes across the three windows. Every box
// is answered at once by the fake prompts. Afterwards the program still runs and the store
// keeps its invariants.
#include "UiFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <random>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

bool StoreConsistent(const TTesselo& app) {
    const TConditionStore& s = app.Store;
    if (s.Intercepts.size() != s.Conds.size()) return false;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < s.Conds.size(); ++i) {
        const TIntercept a = InterceptForm(s.Conds[i]), &b = s.Intercepts[i];
        // 0 / 0 is NaN, which equals nothing, itself included
        auto same = [](double x, double y) { return x == y || (x != x && y != y); };
        if (a.Rel != b.Rel || a.Rhs != b.Rhs || !same(a.AtX1, b.AtX1) || !same(a.AtX2, b.AtX2))
            return false;
        expected.push_back(ConditionLine(s.Conds[i]));
    }
    for (const auto& c : s.NewConds)
        expected.push_back(ConditionLine(c));
    return expected == app.List.Lines();
}

TEST_F(UiTest, RandomWalkKeepsTheProgramWhole) {
    const auto def = Records({{6, 4, 1, 24}, {1, 2, 1, 6}, {1, 1, 0, 1}});
    Start(&def);
    std::mt19937 rng(4242);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const char* values[] = {"0",           "1", "2", "3", "12",  "-1",         "2147483647",
                            "-2147483648", "",  "x", "7", "100", "99999999999"};
    std::vector<std::string> log;
    for (int step = 0; step < 3000; ++step) {
        const int action = pick(24);
        log.push_back(std::to_string(action));
        switch (action) {
        case 0:
            F1().Button3Click();
            break;
        case 1:
            F1().Button4Click();
            break;
        case 2:
            F2().Button1Click();
            break;
        case 3:
            F2().Button2Click();
            break;
        case 4:
            F2().Button3Click();
            break;
        case 5:
            F1().Button5Click();
            break;
        case 6:
            if (pick(10) == 0) F1().Button8Click();
            break;
        case 7:
            F1().Button1Click();
            break;
        case 8:
            if (F1().OnDrawingPage()) F1().Button2Click();
            break; // Back, never Exit
        case 9:
            F1().SpeedButton1Click();
            break;
        case 10:
            F1().SpeedButton2Click();
            break;
        case 11:
            F1().detail->click();
            break;
        case 12:
            F1().TrackBar1->setValue(1 + pick(200));
            break;
        case 13:
            Type(F2().SpinEdit1, values[pick(13)]);
            break;
        case 14:
            Type(F2().SpinEdit2, values[pick(13)]);
            break;
        case 15:
            Type(F2().SpinEdit3, values[pick(13)]);
            break;
        case 16:
            F2().ComboBox1->setCurrentIndex(pick(3) - 1);
            break;
        case 17:
            if (!Lines().empty()) Select(pick(int(Lines().size())));
            break;
        case 18:
            Key(pick(2) ? static_cast<QWidget*>(F2().SpinEdit1) : F2().SpinEdit2,
                std::array{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}[pick(3)]);
            break;
        case 19:
            F1().resize(40 + pick(700), 40 + pick(600));
            break;
        case 20:
            F3().Button1Click();
            break;
        case 21:
            F3().Button2Click();
            break;
        case 22:
            Type(F1().SpinEdit1, values[pick(13)]);
            break;
        default:
            for (int t = 0; t < 50 && F1().Timer.isActive(); ++t)
                F1().TimerTimer();
            break;
        }
        QApplication::processEvents();
        ASSERT_TRUE(StoreConsistent(*App)) << "after step " << step << ", action " << action;
    }
    // Still working: back to the first page, one known problem, solved.
    if (F1().OnDrawingPage()) F1().Button2Click();
    F1().Button8Click();
    F1().Button3Click();
    Type(F2().SpinEdit1, "3");
    Type(F2().SpinEdit2, "2");
    Type(F2().SpinEdit3, "12");
    F2().ComboBox1->setCurrentIndex(1);
    F2().Button1Click();
    F1().detail->setChecked(false);
    Type(F1().SpinEdit1, "2");
    Type(F1().SpinEdit2, "3");
    F1().TrackBar1->setValue(100);
    F1().Button1Click();
    ASSERT_TRUE(WaitForSweep());
    EXPECT_NE(F3().Text().find("Optimális megoldás:\n {x1=0"), std::string::npos) << F3().Text();
    for (const auto& m : Prompts.Messages)
        EXPECT_TRUE(m.find(" must be a whole number from ") != std::string::npos ||
                    m == "A condition needs a coefficient of x1 or x2 other than 0." ||
                    m == "Choose the relation: >=, <= or =." ||
                    m.rfind("Finish adding first", 0) == 0 || m.rfind("The target", 0) == 0)
            << m;
    EXPECT_TRUE(Prompts.Errors.empty());
}

} // namespace
