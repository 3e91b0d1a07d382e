// Load and Save with LP and MPS files: a whole problem, target and names included, into and out
// of the main window, and what stays as it was when a file is refused.
#include "Fakes.h"
#include "UiFixture.h"
#include <QComboBox>
#include <QStatusBar>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The target as the main window shows it: c1's text, c2's text and Max (0) or Min (1).
struct Shown {
    std::string C1, C2;
    int Sense;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Shown& s) {
        return o << s.C1 << " " << s.C2 << " " << (s.Sense ? "Min" : "Max");
    }
};

class ProblemFilesTest : public UiTest {
  protected:
    const std::vector<std::uint8_t> Def = Records({{3, 2, 1, 18}, {1, 0, 1, 4}});

    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(Dir.File(name)) << text;
        return Dir.File(name);
    }
    Shown Target() {
        return {Main().C1Edit->Edit()->text().toStdString(),
                Main().C2Edit->Edit()->text().toStdString(), Main().SenseBox->currentIndex()};
    }
    void SetTarget(const Shown& t) {
        Type(Main().C1Edit, t.C1.c_str());
        Type(Main().C2Edit, t.C2.c_str());
        Main().SenseBox->setCurrentIndex(t.Sense);
    }
    std::pair<std::string, std::string> Names() { return {Main().Name1(), Main().Name2()}; }
    void LoadFile(const std::string& path) {
        Prompts.OpenAnswers.push_back(path);
        Main().Document.Open();
    }
    bool SaveFile(const std::string& path) {
        Prompts.SaveAnswers.push_back(path);
        return Main().Document.SaveAs();
    }
    std::string Status() { return Main().StatusBar->currentMessage().toStdString(); }
};

const char* const WorkshopLp = "\\ a workshop\n"
                               "Maximize\n profit: 3 chairs + 5 tables\n"
                               "Subject To\n wood: 2 chairs + 4 tables <= 40\n"
                               " time: chairs + 3.5 tables <= 21\n"
                               "General\n chairs\nEnd\n";

// A file's conditions, target, sense and names replace the window's; the message line says
// which name is which and what was left out. The load counts as unchanged, and undo takes
// back all of it, the target's text as it stood (even when it was no number) included.
TEST_F(ProblemFilesTest, LoadSetsConditionsTargetAndNames) {
    Start(&Def);
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
        Shown target;
        std::pair<std::string, std::string> names;
        const char* status;
    } cases[] = {
        {"workshop.lp",
         WorkshopLp,
         {"2 chairs   +   4 tables   <=   40", "2 chairs   +   7 tables   <=   42"},
         {"3", "5", 0},
         {"chairs", "tables"},
         "x1 is chairs, x2 is tables; only 'chairs' is marked integer: solved with it alone in "
         "whole numbers"},
        {"diet.LP",
         "Minimize\n cost: 2 x1 + 3 x2\nSubject To\n a: x1 + x2 >= 4\n b: x1 - x2 = 0\nEnd\n",
         {"x1   +   x2   >=   4", "x1   -   x2   =   0"},
         {"2", "3", 1},
         {"x1", "x2"},
         ""},
        {"plant.mps",
         "NAME plant\nROWS\n N cost\n G need\nCOLUMNS\n u cost 4 need 1\n v cost -1 need 2\n"
         "RHS\n rhs need 6\nBOUNDS\n UP bnd u 5\nENDATA\n",
         {"u   +   2 v   >=   6", "u   <=   5"},
         {"4", "-1", 1},
         {"u", "v"},
         "x1 is u, x2 is v; the file does not say whether to maximize or minimize: minimized, as "
         "MPS files are"},
    };
    const Shown typed{"-7", "", 0}; // what the person left in the fields: c2 not finished
    for (const auto& k : cases) {
        Select(0);
        Main().DeleteClicked(); // a change of the person's own before the load
        SetTarget(typed);
        const auto linesBefore = Lines();
        const auto namesBefore = Names();
        const std::string statusBefore = Status();
        LoadFile(Put(k.name, k.text));
        EXPECT_EQ(Lines(), k.lines) << k.name;
        EXPECT_EQ(Target(), k.target) << k.name;
        EXPECT_EQ(Names(), k.names) << k.name;
        EXPECT_EQ(Status(), k.status) << k.name;
        EXPECT_FALSE(App->Doc.Changed()) << k.name;

        Main().Document.Undo();
        EXPECT_EQ(Lines(), linesBefore) << k.name;
        EXPECT_EQ(Target(), typed) << k.name;
        EXPECT_EQ(Names(), namesBefore) << k.name;
        EXPECT_EQ(Status(), statusBefore) << k.name; // the line spoke of the file taken back
        Main().Document.Redo();
        EXPECT_EQ(Lines(), k.lines) << k.name;
        EXPECT_EQ(Target(), k.target) << k.name;
        EXPECT_EQ(Names(), k.names) << k.name;
        EXPECT_EQ(Status(), k.status) << k.name;
    }
    // a condition file names no variables: the last problem's names go, and come back by undo
    LoadFile(Put("workshop.lp", WorkshopLp));
    LoadFile(Dir.File("def.tsc"));
    EXPECT_EQ(Names(), (std::pair<std::string, std::string>{"x1", "x2"}));
    EXPECT_EQ(Target(), (Shown{"3", "5", 0})); // not in a condition file: kept
    EXPECT_EQ(Status(), "");
    Main().Document.Undo();
    EXPECT_EQ(Names(), (std::pair<std::string, std::string>{"chairs", "tables"}));
    EXPECT_NE(Status(), "");
    EXPECT_TRUE(Prompts.Errors.empty());
    EXPECT_TRUE(Prompts.Messages.empty());
}

// A file Tesselo cannot show is refused by name and reason; the list, the target, the names,
// the history and the changed state stay as they were.
TEST_F(ProblemFilesTest, UnshowableFileChangesNothing) {
    Start(&Def);
    LoadFile(Put("workshop.lp", WorkshopLp));
    Select(1);
    Main().DeleteClicked();
    SetTarget({"12", "-", 1});
    const struct {
        const char* name;
        const char* text; // nothing for no file
        const char* error;
    } cases[] = {
        {"three.lp", "Maximize\n obj: x + y + z\nSubject To\n c: x + y + z <= 4\nEnd\n",
         "Cannot open three.lp: has 3 variables; Tesselo shows problems in exactly two."},
        {"free.lp", "Minimize\n obj: x + y\nSubject To\n c: x + y >= 1\nBounds\n x free\nEnd\n",
         "Cannot open free.lp: variable 'x' is free; the graphical method works in the first "
         "quadrant, where both variables are at least 0."},
        {"missing.mps", nullptr, "Cannot open missing.mps: it does not exist. (File not found)"},
    };
    const auto lines = Lines();
    const Shown target = Target();
    const auto names = Names();
    const int steps = App->Doc.History().Count(), at = App->Doc.History().Index();
    const std::string status = Status();
    for (const auto& k : cases) {
        Prompts.Errors.clear();
        LoadFile(k.text ? Put(k.name, k.text) : Dir.File(k.name));
        EXPECT_EQ(Prompts.Errors, std::vector<std::string>{k.error}) << k.name;
        EXPECT_EQ(Lines(), lines) << k.name;
        EXPECT_EQ(Target(), target) << k.name;
        EXPECT_EQ(Names(), names) << k.name;
        EXPECT_EQ(App->Doc.History().Count(), steps) << k.name;
        EXPECT_EQ(App->Doc.History().Index(), at) << k.name;
        EXPECT_TRUE(App->Doc.Changed()) << k.name;
        EXPECT_EQ(Status(), status) << k.name;
    }
}

// What is saved as LP or MPS loads back as the same problem: the committed conditions, the
// target as the fields hold it, and the names. A save of any kind counts as saved; a condition
// file saved after a problem holds only its conditions.
TEST_F(ProblemFilesTest, SavedProblemLoadsBackTheSame) {
    Start(&Def);
    LoadFile(Put("workshop.lp", WorkshopLp));
    Main().AddClicked();
    Conditions().TypedLine->setText("x1 - x2 >= -10");
    Conditions().OkClicked();
    ASSERT_EQ(App->Store.CondCount(), 3);
    const std::vector<TCondition> conds = App->Store.Conds;
    const Shown target{"-4", "7", 1};
    SetTarget(target);
    for (const char* name : {"plan.lp", "plan.mps"}) {
        App->Doc.Replace(0, Cond(1, 1, 1, 1)); // two steps that end where they began
        App->Doc.Replace(0, conds[0]);
        ASSERT_TRUE(App->Doc.Changed());
        ASSERT_TRUE(SaveFile(Dir.File(name))) << name;
        EXPECT_FALSE(App->Doc.Changed()) << name;
        EXPECT_TRUE(Main().Document.MayClose()) << name;

        Main().DeleteAllClicked();
        SetTarget({"1", "1", 0});
        LoadFile(Dir.File(name));
        EXPECT_EQ(App->Store.Conds, conds) << name;
        EXPECT_EQ(Target(), target) << name;
        EXPECT_EQ(Names(), (std::pair<std::string, std::string>{"chairs", "tables"})) << name;
    }
    EXPECT_EQ(
        std::count(Prompts.SaveChangesAt.begin(), Prompts.SaveChangesAt.end(), TChangesAt::Ending),
        0);
    ASSERT_TRUE(SaveFile(Dir.File("plan.tsc")));
    EXPECT_EQ(ReadBytes(Dir.File("plan.tsc")), FileOf(conds));

    // A target the fields cannot give, or nothing to write, is refused and nothing is saved.
    Main().DeleteAllClicked();
    Type(Main().C1Edit, "");
    EXPECT_FALSE(SaveFile(Dir.File("open.lp")));
    EXPECT_EQ(Prompts.Messages,
              std::vector<std::string>{"The target's coefficient c1 must be a whole number, "
                                       "decimal or fraction (such as 3/2) from -1000000 to "
                                       "1000000."});
    Type(Main().C1Edit, "2");
    EXPECT_FALSE(SaveFile(Dir.File("empty.mps")));
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Cannot save empty.mps: no conditions to write."});
    EXPECT_FALSE(std::filesystem::exists(Dir.File("open.lp")));
    EXPECT_FALSE(std::filesystem::exists(Dir.File("empty.mps")));
    EXPECT_TRUE(App->Doc.Changed());

    // what the reading and the writing changed is told on the message line
    WriteBytes(Dir.File("odd.tsc"), Records({{1, 1, 7, 3}}));
    LoadFile(Dir.File("odd.tsc"));
    ASSERT_EQ(Status(), "1 condition with an unknown relation read as <=");
    EXPECT_TRUE(SaveFile(Dir.File("odd.lp")));
    EXPECT_EQ(Status(), "1 condition with an unknown relation written as <=");
}

// The axes carry the names a problem file gives its variables; a condition file, or a file
// whose variables are x1 and x2, keeps x1 and x2.
TEST_F(UiTest, AxesCarryTheFilesVariableNames) {
    std::ofstream(Dir.File("shop.lp"))
        << "Maximize\n z: 3 chairs + 5 tables\nSubject To\n a: chairs <= 4\n b: 2 tables <= 12\n"
           " c: 3 chairs + 2 tables <= 18\nEnd\n";
    std::ofstream(Dir.File("plain.lp"))
        << "Maximize\n z: 3 x1 + 5 x2\nSubject To\n a: x1 <= 4\n b: 2 x2 <= 12\nEnd\n";
    WriteBytes(Dir.File("plain.tsc"), Records({{1, 0, 1, 4}, {0, 2, 1, 12}}));
    const struct {
        const char* file;
        const char *axis1, *axis2;
    } cases[] = {
        {"shop.lp", "chairs", "tables"}, {"plain.lp", "x1", "x2"}, {"plain.tsc", "x1", "x2"}};
    Start();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        Prompts.OpenAnswers.assign(1, Dir.File(k.file));
        Main().Document.Open();
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep());
        std::vector<std::string> texts;
        for (const TLabelBox& b : Main().Drawing.Method.Labels())
            texts.push_back(b.Text);
        for (const char* name : {k.axis1, k.axis2})
            EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
        if (std::string(k.axis1) != "x1") {
            EXPECT_EQ(std::find(texts.begin(), texts.end(), "x1"), texts.end());
        }
        Main().ExitOrBackClicked();
    }
}

} // namespace

namespace {

// The list, the report and the report window's tables name the variables as the file loaded
// last names them: the file's names after an LP file, x1 and x2 after a condition file. The
// list shows the rows' names of the file too.
class NamesShownTest : public ProblemFilesTest {};

TEST_F(NamesShownTest, ListAndReportUseTheFilesNames) {
    Start(&Def);
    const struct {
        const char* file;
        std::string text; // nothing: the condition file def.tsc
        std::vector<std::string> lines;
        const char* firstRow; // the list's first row as shown, with its number and row name
        const char* optimum;  // the report's optimal vertex
        const char* absent;   // in no line of the report
        std::vector<std::string> headings;
        const char* sensitivityCondition; // the third condition in the sensitivity table
    } cases[] = {
        {"shop.lp",
         "Maximize\n z: 3 chairs + 5 tables\nSubject To\n wood: chairs <= 4\n"
         " labour: 2 tables <= 12\n paint: 3 chairs + 2 tables <= 18\nEnd\n",
         {"chairs   <=   4", "2 tables   <=   12", "3 chairs   +   2 tables   <=   18"},
         "(1)   wood:   chairs   <=   4",
         "Optimális megoldás:\n {chairs=2.00   ;   tables=6.00}",
         "x1",
         {"chairs", "tables", "z"},
         "3 chairs + 2 tables <= 18"},
        {"def.tsc",
         "",
         {"3x1   +   2x2   <=   18", "x1   <=   4"},
         "(1)   3x1   +   2x2   <=   18",
         "Optimális megoldás:\n {x1=0.00   ;   x2=9.00}",
         "chairs",
         {"x1", "x2", "z"},
         nullptr},
    };
    for (const auto& k : cases) {
        LoadFile(k.text.empty() ? Dir.File(k.file) : Put(k.file, k.text));
        EXPECT_EQ(Lines(), k.lines) << k.file;
        EXPECT_EQ(App->List.data(App->List.index(0), Qt::DisplayRole).toString().toStdString(),
                  k.firstRow);
        Type(Main().C1Edit, "3");
        Type(Main().C2Edit, "5");
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep()) << k.file;
        const std::string report = Report().Text();
        EXPECT_NE(report.find(k.optimum), std::string::npos) << report;
        EXPECT_EQ(report.find(k.absent), std::string::npos) << report;
        std::vector<std::string> headings;
        for (int column = 0; column < 3; ++column)
            headings.push_back(Report()
                                   .Table->model()
                                   ->headerData(column, Qt::Horizontal)
                                   .toString()
                                   .toStdString());
        EXPECT_EQ(headings, k.headings) << k.file;
        if (k.sensitivityCondition) {
            EXPECT_EQ(Report().Sensitivity->Cell(2, 1).toStdString(), k.sensitivityCondition);
        }
        Main().ExitOrBackClicked();
    }
}

// The typed line of the Add window reads the names of the file loaded, as the list writes them.
TEST_F(NamesShownTest, TypedLineReadsTheFilesNames) {
    Start(&Def);
    LoadFile(Put("shop.lp", "Maximize\n z: 3 chairs + 5 tables\nSubject To\n wood: chairs <= 4\n"
                            "End\n"));
    Main().AddClicked();
    Conditions().TypedLine->setText("2 chairs + tables <= 10");
    Key(Conditions().TypedLine, Qt::Key_Return);
    EXPECT_FALSE(Conditions().TypedError->isVisible());
    EXPECT_EQ(App->Store.NewCount(), 1);
    EXPECT_EQ(Lines().back(), "2 chairs   +   tables   <=   10");
}

} // namespace
