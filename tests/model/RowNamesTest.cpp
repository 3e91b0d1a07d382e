// The names an LP or MPS file gives its rows and variables: the rows' names travel with their
// conditions through every step of the history and are written back, the variables' names
// stand in the list's lines.
#include "Cases.h"
#include "Document.h"
#include "Fakes.h"
#include "TempDir.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

using TNames = std::vector<std::string>;

// The workshop: the second row has no label, so GLPK calls it r.6, a name the file never gave.
const char* const WorkshopLp = "Maximize\n profit: 3 chairs + 5 tables\n"
                               "Subject To\n"
                               " wood: chairs <= 4\n"
                               " 2 tables <= 12\n"
                               " paint: 3 chairs + 2 tables <= 18\n"
                               "End\n";

class RowNamesTest : public ::testing::Test, public DocumentFixture {
  protected:
    TempDir Dir;
    void SetUp() override {
        std::ofstream(Dir.File("workshop.lp")) << WorkshopLp;
        ASSERT_TRUE(Doc.Load(Dir.File("workshop.lp")).Ok());
    }
    // The rows' names as the store keeps them, "" for each row without one.
    TNames Names() const {
        TNames names;
        for (int i = 0; i < Store.CondCount(); ++i)
            names.push_back(Store.RowName(i));
        return names;
    }
};

// The list's lines name the file's variables, a blank between coefficient and name; the rows'
// names are the file's, GLPK's made-up one left out.
TEST_F(RowNamesTest, LoadKeepsTheFilesNames) {
    EXPECT_EQ(Names(), (TNames{"wood", "", "paint"}));
    EXPECT_EQ(List.Lines, (TNames{"chairs   <=   4", "2 tables   <=   12",
                                  "3 chairs   +   2 tables   <=   18"}));
    EXPECT_TRUE(Consistent());
}

// Every step of the history keeps each name with its condition, made, undone and made again:
// an edit keeps the row's name, a delete takes it with the row and undo brings it back in its
// place, a commit adds rows without names, a delete all and a load of a condition file take all
// names (the load the file's variables' names too) and undo gives them back.
TEST_F(RowNamesTest, NamesFollowTheirConditionsThroughTheHistory) {
    TDocument other; // writes the condition file
    other.Store().AddCommitted(std::vector{Cond(1, 1, 1, 9)});
    ASSERT_TRUE(other.Save(Dir.File("plain.tsc")).Ok());
    const struct {
        const char* what;
        std::function<void()> act;
        TNames names;
        TNames lines;
    } steps[] = {
        {"edit",
         [&] { Doc.Replace(2, Cond(3, 2, 1, 20)); },
         {"wood", "", "paint"},
         {"chairs   <=   4", "2 tables   <=   12", "3 chairs   +   2 tables   <=   20"}},
        {"delete",
         [&] { Doc.Delete(0); },
         {"", "paint"},
         {"2 tables   <=   12", "3 chairs   +   2 tables   <=   20"}},
        {"commit",
         [&] {
             Store.AddPending(1, -1, 9, 1);
             Doc.CommitPending();
         },
         {"", "paint", ""},
         {"2 tables   <=   12", "3 chairs   +   2 tables   <=   20",
          "chairs   -   tables   <=   9"}},
        {"delete all", [&] { Doc.DeleteAll(); }, {}, {}},
        {"load a condition file",
         [&] { ASSERT_TRUE(Doc.Load(Dir.File("plain.tsc")).Ok()); },
         {""},
         {"x1   +   x2   <=   9"}},
    };
    std::vector<TNames> names{Names()}, lines{List.Lines};
    for (const auto& k : steps) {
        k.act();
        EXPECT_EQ(Names(), k.names) << k.what;
        EXPECT_EQ(List.Lines, k.lines) << k.what;
        EXPECT_TRUE(Consistent()) << k.what;
        names.push_back(Names());
        lines.push_back(List.Lines);
    }
    // All the way back and forth again: each state as it was.
    for (std::size_t i = std::size(steps); i > 0; --i) {
        Doc.Undo();
        EXPECT_EQ(Names(), names[i - 1]) << "undo " << steps[i - 1].what;
        EXPECT_EQ(List.Lines, lines[i - 1]) << "undo " << steps[i - 1].what;
        EXPECT_TRUE(Consistent()) << "undo " << steps[i - 1].what;
    }
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Doc.Redo();
        EXPECT_EQ(Names(), names[i + 1]) << "redo " << steps[i].what;
        EXPECT_EQ(List.Lines, lines[i + 1]) << "redo " << steps[i].what;
        EXPECT_TRUE(Consistent()) << "redo " << steps[i].what;
    }
}

// A save writes each kept name and gives every other row GLPK's own name for it, made unique
// against the kept ones; a name the format cannot hold (longer than 8 characters in fixed MPS)
// is written under a new name, and the note says so. Each file reads back with those names.
TEST_F(RowNamesTest, SaveWritesTheNamesBack) {
    Doc.Replace(1, Cond(0, 2, 1, 12)); // an edit keeps the (missing) name
    Store.AddPending(1, 1, 100, 1);
    Doc.CommitPending();
    // A typed row's generated name clashes with a kept one: r_4 is kept in the third row.
    Store.RowNames[2] = "r_4";
    const struct {
        const char* file;
        TProblemFormat format;
        TNames names;
        std::vector<std::string> notes;
    } cases[] = {
        {"plan.lp", TProblemFormat::Lp, {"wood", "r_2", "r_4", "r_5"}, {}},
        {"plan.mps", TProblemFormat::FreeMps, {"wood", "R0000002", "r_4", "R0000004"}, {}},
        {"plan.fixed", TProblemFormat::FixedMps, {"wood", "R0000002", "r_4", "R0000004"}, {}},
    };
    for (const auto& k : cases) {
        const TFileResult r = Doc.Save(Dir.File(k.file), k.format);
        ASSERT_TRUE(r.Ok()) << k.file << ": " << r.Failure->Text();
        EXPECT_EQ(r.Notes, k.notes) << k.file;
        const TProblemRead back = ReadProblem(Dir.File(k.file), k.format);
        EXPECT_EQ(back.RowNames, k.names) << k.file;
        EXPECT_EQ(back.Problem.Conds, Store.Conds) << k.file;
        EXPECT_EQ(back.Problem.Name1 + " " + back.Problem.Name2, "chairs tables") << k.file;
    }

    // Names that a format cannot hold: too long for fixed MPS, a blank, a leading digit in LP.
    // A leading "$" is a comment in MPS.
    const TNames odd = {"labour_hours", "with blank", "2nd", "$wood"};
    const struct {
        const char* file;
        TProblemFormat format;
        TNames kept;  // the store's
        TNames names; // as read back
        const char* note;
    } refused[] = {
        {"long.fixed",
         TProblemFormat::FixedMps,
         {"labour_hours", "with blank", "2nd", "wood"},
         {"R0000001", "R0000002", "2nd", "wood"},
         "2 row names cannot be kept in a fixed MPS file: written as new names, 'labour_hours' "
         "as R0000001 first"},
        {"long.mps",
         TProblemFormat::FreeMps,
         odd,
         {"labour_hours", "R0000002", "2nd", "R0000004"},
         "2 row names cannot be kept in a free MPS file: written as new names, 'with blank' as "
         "R0000002 first"},
        {"dollar.mps",
         TProblemFormat::FreeMps,
         {"wood", "", "", "$paint"},
         {"wood", "R0000002", "R0000003", "R0000004"},
         "the row name '$paint' cannot be kept in a free MPS file: written as R0000004"},
        {"long.lp",
         TProblemFormat::Lp,
         odd,
         {"labour_hours", "r_2", "r_3", "$wood"},
         "2 row names cannot be kept in an LP file: written as new names, 'with blank' as r_2 "
         "first"},
    };
    for (const auto& k : refused) {
        Store.RowNames = k.kept;
        const TFileResult r = Doc.Save(Dir.File(k.file), k.format);
        ASSERT_TRUE(r.Ok()) << k.file << ": " << r.Failure->Text();
        EXPECT_EQ(r.Notes, std::vector<std::string>{k.note}) << k.file;
        EXPECT_EQ(ReadProblem(Dir.File(k.file), k.format).RowNames, k.names) << k.file;
    }
    // The names kept are the store's still: the next save may hold them.
    EXPECT_EQ(Store.RowName(0), "labour_hours");
}

// The file written back is one glpsol reads, with the rows' names and the optimum (2, 6),
// z = 36 of the workshop.
TEST_F(RowNamesTest, GlpsolReadsTheNamesWritten) {
    if (!HaveProgram("glpsol")) GTEST_SKIP() << "glpsol is not installed";
    ASSERT_TRUE(Doc.Save(Dir.File("saved.lp")).Ok());
    const std::string out = Dir.File("saved.out");
    const std::string cmd =
        "glpsol --lp '" + Dir.File("saved.lp") + "' -o '" + out + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string solved = ReadText(out);
    EXPECT_NE(solved.find("Objective:  profit = 36 "), std::string::npos)
        << solved; // its name kept
    for (const char* row : {" wood ", " r_2 ", " paint "})
        EXPECT_NE(solved.find(row), std::string::npos) << row << "\n" << solved;
    for (const char* column : {" chairs       B              2", " tables       B              6"})
        EXPECT_NE(solved.find(column), std::string::npos) << column << "\n" << solved;
}

} // namespace
