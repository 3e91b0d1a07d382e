// The sensitivity in the windows: the report's part below the vertices and the fan on the
// picture, off until the Show menu turns it on.
#include "UiFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TEST_F(UiTest, ReportShowsTheSensitivityPart) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    EXPECT_FALSE(Main().ShowFan->isChecked());
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    const TSensitivityPart& part = *Report().Sensitivity;
    EXPECT_EQ(part.Heading->text(), "Sensitivity at the vertex (2, 6)");
    ASSERT_EQ(part.Table->model()->rowCount(), 3);
    const char* want[3][6] = {
        {"(1)", "x1 <= 4", "2", "no", "0", "[2, ∞)"},
        {"(2)", "2x2 <= 12", "0", "yes", "3/2 (1.50)", "[6, 18]"},
        {"(3)", "3x1 + 2x2 <= 18", "0", "yes", "1", "[12, 24]"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(part.Cell(r, c).toStdString(), want[r][c]) << r << ", " << c;
    const std::string target = part.Target->text().toStdString();
    EXPECT_NE(target.find("c1 range (c2 fixed): [0, 15/2 (7.50)]"), std::string::npos) << target;
    EXPECT_NE(target.find("c2 range (c1 fixed): [2, ∞)"), std::string::npos) << target;
    // Copy and Save report carry the part after the vertices' table.
    const std::string clip = Report().ClipboardText();
    EXPECT_NE(clip.find("\n\nSensitivity:\n at the vertex (2, 6)\n"), std::string::npos) << clip;
    EXPECT_NE(clip.find(" (3) 3x1 + 2x2 <= 18  0      yes      1             [12, 24]"),
              std::string::npos)
        << clip;

    // The fan changes the finished picture; turning it off again gives the plain one back.
    const TBitmap plain = Main().Drawing.Method.Picture();
    Main().ShowFan->setChecked(true);
    ASSERT_TRUE(FinishSweep());
    EXPECT_FALSE(Main().Drawing.Method.Picture() == plain);
    Main().ShowFan->setChecked(false);
    ASSERT_TRUE(FinishSweep());
    EXPECT_TRUE(Main().Drawing.Method.Picture() == plain);

    // Solved again with another target, the part follows: minimise x1 + x2 at the origin,
    // where the axes and no condition bind.
    Main().ExitOrBackClicked(); // Back
    Type(Main().C1Edit, "1");
    Type(Main().C2Edit, "1");
    Main().SenseBox->setCurrentIndex(1);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_EQ(part.Heading->text(), "Sensitivity at the vertex (0, 0)");
    EXPECT_EQ(part.Cell(2, 3), "no");
}

// Every cell of the sensitivity table is whole in its column: each column's longest text stands
// in a row of its own, among more rows than the fitting measures, and a column's texts grow
// down the table while its longest stands higher up.
TEST(SensitivityColumnsTest, EveryCellFitsItsColumn) {
    TSensitivityTable table;
    table.Vertex = "(2, 6)";
    for (int i = 0; i < 40; ++i) {
        const std::string grow(static_cast<std::size_t>(i / 4), '7');
        table.Rows.push_back({"(" + std::to_string(i + 1) + ")", "x1 <= " + grow, grow, "no",
                              "1/" + grow, "[" + grow + ", 9]"});
    }
    const std::string wide(60, 'W');
    table.Rows[3].Number = "(" + wide + ")";
    table.Rows[11].Condition = wide + "x1 + x2 <= 1";
    table.Rows[17].Slack = wide;
    table.Rows[23].Binding = wide;
    table.Rows[29].ShadowPrice = wide;
    table.Rows[35].RhsRange = "[" + wide + ", 9]";
    TSensitivityPart part(nullptr);
    part.SetTable(table);
    const QAbstractItemModel& model = *part.Table->model();
    for (int column = 0; column < model.columnCount(); ++column)
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_GE(part.Table->columnWidth(column),
                      part.Table->sizeHintForIndex(model.index(row, column)).width())
                << "row " << row << ", column " << column;
}

} // namespace
