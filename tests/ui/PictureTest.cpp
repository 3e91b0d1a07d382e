// The drawing page's extras and the two ways to keep the result: the picture and the report.
#include "HeadlessHost.h"
#include "Records.h"
#include "UiFixture.h"
#include <QAction>
#include <QImage>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const auto Textbook = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});

// Each extra of the "Show" menu draws afresh when it is turned off; with all of them off the
// picture is the plain one of the method, as a headless solver draws it.
TEST_F(UiTest, ShowMenuTurnsTheExtrasOff) {
    Start(&Textbook);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    const TBitmap all = Main().Drawing.Method.Picture();
    EXPECT_EQ(Main().Show(), (TShowOptions{}));
    Main().ShowNumbers->setChecked(false);
    ASSERT_TRUE(FinishSweep());
    EXPECT_NE(Main().Drawing.Method.Picture(), all);
    Main().ShowLines->setChecked(false);
    Main().ShowOptimum->setChecked(false);
    ASSERT_TRUE(FinishSweep());
    const TBitmap legendOnly = Main().Drawing.Method.Picture();
    Main().ShowLegend->setChecked(false);
    ASSERT_TRUE(FinishSweep());
    EXPECT_NE(Main().Drawing.Method.Picture(), legendOnly);
    EXPECT_EQ(Main().Show(), TShowOptions::None());

    THeadlessHost host;
    host.Goal = {3, 5, false};
    host.Extras = TShowOptions::None();
    TGraphicalMethod plain(host);
    plain.SetPictureSize(Main().Drawing.Method.Picture().Width(),
                         Main().Drawing.Method.Picture().Height());
    plain.SolveDrawAndSweep(host.Inputs(App->Store.Conds));
    RunSweep(plain, host);
    EXPECT_EQ(Main().Drawing.Method.Picture(), plain.Picture());
}

// "Save picture..." writes the picture at the size shown; "Save report..." the text that
// "Copy to clipboard" copies, each under the name the dialog gives.
TEST_F(UiTest, SavePictureAndReport) {
    Start(&Textbook);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    Prompts.SaveAnswers = {Dir.File("picture")};
    Main().SavePictureClicked();
    const QImage saved(QString::fromStdString(Dir.File("picture.png")));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.width(), Main().Picture->width());
    EXPECT_EQ(saved.height(), Main().Picture->height());
    const TBitmap& shown = Main().Drawing.Method.Picture();
    EXPECT_EQ(saved.pixel(shown.Width() / 2, shown.Height() / 2) & 0xFFFFFFu,
              shown.Pixel(shown.Width() / 2, shown.Height() / 2));

    Prompts.SaveAnswers = {Dir.File("report")};
    Report().SaveClicked();
    const auto bytes = ReadBytes(Dir.File("report.txt"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Report().ClipboardText());
    EXPECT_EQ(Prompts.SaveAsFilters,
              (std::vector<std::string>{
                  "PNG pictures (*.png);;SVG pictures (*.svg);;PDF documents (*.pdf);;LaTeX "
                  "pictures (*.tex)",
                  "Text files (*.txt)"}));

    // ".tex": the same picture as TikZ code, drawn from the exact problem.
    Prompts.SaveAnswers = {Dir.File("picture.tex")};
    Main().SavePictureClicked();
    const auto tikz = ReadBytes(Dir.File("picture.tex"));
    const std::string tex(tikz.begin(), tikz.end());
    EXPECT_NE(tex.find("\\begin{tikzpicture}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("(3) $3x_{1} + 2x_{2} \\le 18$"), std::string::npos) << tex;

    // a folder that cannot be written to: a message that names the file
    Prompts.SaveAnswers = {Dir.File("no/such/folder/p.png")};
    Main().SavePictureClicked();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_NE(Prompts.Errors[0].find("Cannot save p.png"), std::string::npos);
}

// The report window writes its table's decimals as the report beside it does, with a point
// whatever separator the host's fields use: both say 1.13 for x1 = 9/8, its exact half rounded
// away from zero.
TEST_F(UiTest, ReportWindowTableFollowsTheReportsSeparator) {
    Start();
    THeadlessHost host;
    host.Separator = ',';
    host.Goal = {2, 3, false};
    TGraphicalMethod solver(host);
    solver.SetPictureSize(418, 282);
    const std::vector<TCondition> conds{{.X2 = 0, .X1 = 8, .Rel = RelLessEqual, .Rhs = 9},
                                        {.X2 = 8, .X1 = 0, .Rel = RelLessEqual, .Rhs = 27}};
    solver.SolveDrawAndSweep(host.Inputs(conds));
    RunSweep(solver, host);
    Report().ClearReport();
    for (const std::string& line : host.Report)
        Report().AppendReport(line);
    Report().SetTable(host.Table, ReportSeparator);
    EXPECT_NE(Report().Text().find(" {x1=1.13   ;   x2=3.38}"), std::string::npos)
        << Report().Text();
    EXPECT_EQ(Report().Cell(2, 0), "9/8  (1.13)");
    EXPECT_EQ(Report().Cell(2, 1), "27/8  (3.38)");
    EXPECT_EQ(Report().Cell(2, 2), "99/8  (12.38)");
    EXPECT_NE(Report().ClipboardText().find("2\t9/8\t27/8\t99/8\t1.125\t3.375\t12.375\tyes\n"),
              std::string::npos)
        << Report().ClipboardText();
}

} // namespace
