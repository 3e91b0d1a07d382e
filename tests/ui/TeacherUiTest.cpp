// The teacher's part of the report pane: the worked solution of the problem drawn, and a
// claimed answer checked, its point marked on the picture where the frame puts it.
#include "TeacherPart.h"
#include "UiFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TEST_F(UiTest, ReportWorksTheSolutionAndChecksAClaim) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    TTeacherPart& part = *Report().Teacher;
    const std::string worked = part.WorkedText();
    EXPECT_NE(worked.find("Vertex 3 = (2, 6) is where line (3) 3x1 + 2x2 = 18 meets line (2)"),
              std::string::npos)
        << worked;
    EXPECT_NE(worked.find("Answer: (2, 6), z = 36."), std::string::npos);
    EXPECT_NE(part.Worked->toPlainText().indexOf("Answer: (2, 6), z = 36."), -1);

    // A wrong claim: said why, and its point marked where the frame has it.
    part.Claim->setText("x1=3, x2=5");
    part.CheckClicked();
    EXPECT_EQ(part.Verdict->text(), "Wrong: (3, 5) breaks condition 3: 3·3 + 2·5 = 19 > 18");
    ASSERT_TRUE(Main().Picture->Mark());
    EXPECT_DOUBLE_EQ(Main().Picture->Mark()->x(), Main().Drawing.Method.Frame().PixelX(3));
    EXPECT_DOUBLE_EQ(Main().Picture->Mark()->y(), Main().Drawing.Method.Frame().PixelY(5));
    part.Claim->setText("(2, 6)");
    part.CheckClicked();
    EXPECT_EQ(
        part.Verdict->text(),
        "Right: (2, 6) is optimal: it satisfies every condition and z = 36 there, the maximum");
    // A claim of no point takes the mark away; one that cannot be read says what is missing.
    part.Claim->setText("unbounded");
    part.CheckClicked();
    EXPECT_FALSE(Main().Picture->Mark());
    EXPECT_EQ(part.Verdict->text().left(6), "Wrong:");
    part.Claim->setText("x1=2");
    part.CheckClicked();
    EXPECT_EQ(part.Verdict->text(), "a point needs both x1 and x2: x1=2");

    // Solved again with another target, the claim is checked anew against it.
    part.Claim->setText("(2, 6)");
    Main().ExitOrBackClicked(); // Back
    Type(Main().C1Edit, "1");
    Type(Main().C2Edit, "0");
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_EQ(part.Verdict->text().left(6), "Wrong:") << part.Verdict->text().toStdString();
    EXPECT_NE(part.WorkedText().find("Max z = x1"), std::string::npos);
}

} // namespace
