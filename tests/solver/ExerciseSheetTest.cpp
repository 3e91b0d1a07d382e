// Writing an exercise sheet into a folder, with pdflatex stood in for: every file holds what
// the sheet made, a missing pdflatex is said once with the LaTeX still written, a PDF that
// cannot be made is a failure of its own, and a file that cannot be written stops the writing
// with its name.
#include "ExerciseSheet.h"
#include "ProblemFile.h"
#include "TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace tesselo::testing {
namespace {

// A typesetter that is there and makes a "PDF" of its input's length, or is missing, or fails
// on a document that holds the key's title.
class FakeLatex : public TLatexRunner {
  public:
    enum TMode { Works, Absent, FailsOnTheKey } Mode = Works;
    int Runs = 0;
    bool MakePdf(const std::string& tex, std::string& pdf, std::string& why) override {
        ++Runs;
        if (Mode == Absent || (Mode == FailsOnTheKey && tex.find("the key") != std::string::npos)) {
            why = Mode == Absent ? "no typesetter" : "pdflatex failed: ! Undefined control";
            return false;
        }
        pdf = "%PDF " + std::to_string(tex.size());
        return true;
    }
    std::string Missing() const override { return Mode == Absent ? "no typesetter" : ""; }
};

TEST(ExerciseSheet, FilesHoldTheSheetAndSayWhatFailed) {
    TExerciseMix mix;
    ASSERT_EQ(ReadExerciseMix("max,min,unique,edge,integer", mix), "");
    const TExerciseSheet sheet = MakeExerciseSheet(3, 7, mix);
    ASSERT_EQ(sheet.Exercises.size(), 3u);
    const std::vector<std::string> lp = {"exercise-01.lp", "exercise-02.lp", "exercise-03.lp"};
    auto with = [&](std::vector<std::string> names) {
        std::vector<std::string> all = lp;
        all.insert(all.end(), names.begin(), names.end());
        return all;
    };
    const struct {
        const char* Name;
        FakeLatex::TMode Mode;
        std::vector<std::string> Written; // in the order written
        std::string NoPdf;
        std::vector<std::string> Failures; // after the folder's name
        int Runs;
    } cases[] = {
        {"typeset",
         FakeLatex::Works,
         with({"sheet.tex", "sheet.pdf", "key.tex", "key.pdf"}),
         "",
         {},
         2},
        {"no pdflatex", FakeLatex::Absent, with({"sheet.tex", "key.tex"}), "no typesetter", {}, 0},
        {"the key fails",
         FakeLatex::FailsOnTheKey,
         with({"sheet.tex", "sheet.pdf", "key.tex"}),
         "",
         {"/key.pdf: pdflatex failed: ! Undefined control"},
         2},
    };
    for (const auto& c : cases) {
        TempDir dir;
        FakeLatex latex;
        latex.Mode = c.Mode;
        const TSheetWritten written = WriteExerciseSheet(sheet, dir.Path.string(), latex);
        std::vector<std::string> expected;
        for (const std::string& name : c.Written)
            expected.push_back(dir.File(name));
        EXPECT_EQ(written.Written, expected) << c.Name;
        EXPECT_EQ(written.NoPdf, c.NoPdf) << c.Name;
        std::vector<std::string> failures;
        for (const std::string& f : c.Failures)
            failures.push_back(dir.Path.string() + f);
        EXPECT_EQ(written.Failures, failures) << c.Name;
        EXPECT_EQ(written.Ok(), c.NoPdf.empty() && c.Failures.empty()) << c.Name;
        EXPECT_EQ(latex.Runs, c.Runs) << c.Name;
        // Nothing else in the folder: no half-written file is left behind.
        std::vector<std::string> names = c.Written;
        std::sort(names.begin(), names.end());
        EXPECT_EQ(NamesIn(dir.Path), names) << c.Name;
        EXPECT_EQ(ReadText(dir.File("sheet.tex")), sheet.Sheet) << c.Name;
        EXPECT_EQ(ReadText(dir.File("key.tex")), sheet.Key) << c.Name;
        if (c.Mode == FakeLatex::Works) {
            EXPECT_EQ(ReadText(dir.File("key.pdf")), "%PDF " + std::to_string(sheet.Key.size()));
        }
        // Each LP file reads back as its exercise.
        for (std::size_t k = 0; k < sheet.Exercises.size(); ++k) {
            const TProblemRead back = ReadProblem(dir.File(lp[k]), TProblemFormat::Lp);
            EXPECT_EQ(back.Problem.Conds, sheet.Exercises[k].Conds) << c.Name << k;
            EXPECT_EQ(back.Problem.Target, sheet.Exercises[k].Target) << c.Name << k;
        }
    }
}

TEST(ExerciseSheet, AFileThatCannotBeWrittenStopsTheWritingWithItsName) {
    const TExerciseSheet sheet = MakeExerciseSheet(2, 1, {});
    FakeLatex latex;
    // No such folder: the first file fails and nothing is written.
    TempDir dir;
    const std::string missing = dir.File("no-such-folder");
    TSheetWritten written = WriteExerciseSheet(sheet, missing, latex);
    ASSERT_EQ(written.Failures.size(), 1u);
    EXPECT_EQ(written.Failures[0].rfind(missing + "/exercise-01.lp: ", 0), 0u)
        << written.Failures[0];
    EXPECT_TRUE(written.Written.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A folder in the key's place: the sheet is written, the key is not, and no PDF of it made.
    std::filesystem::create_directory(dir.Path / "key.tex");
    written = WriteExerciseSheet(sheet, dir.Path.string(), latex);
    ASSERT_EQ(written.Failures.size(), 1u);
    EXPECT_NE(written.Failures[0].find(dir.File("key.tex")), std::string::npos)
        << written.Failures[0];
    EXPECT_EQ(written.Written.back(), dir.File("sheet.pdf"));
    EXPECT_EQ(latex.Runs, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("key.pdf")));
}

} // namespace
} // namespace tesselo::testing
