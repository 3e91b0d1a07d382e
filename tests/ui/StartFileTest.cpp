// The file named on the program's command line: opened in place of def.tsc, or named with the
// reason it cannot be read, the list then starting empty.
#include "UiFixture.h"
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class StartFileTest : public UiTest {
  protected:
    void StartWith(const std::string& file) {
        WriteBytes(Dir.File("def.tsc"), Records({{1, 1, 1, 5}, {1, 0, 1, 3}}));
        std::filesystem::current_path(Dir.Path);
        App = std::make_unique<TTesselo>(Prompts, file);
        App->MainWindow.show();
    }
    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(Dir.File(name)) << text;
        return Dir.File(name);
    }
};

TEST_F(StartFileTest, AGoodFileOpensInPlaceOfDefTsc) {
    struct Case {
        std::string file;
        std::vector<std::string> lines;
        std::string c1, c2;
        int sense;
    } cases[] = {
        {"plan.tsc", {"3x1   +   2x2   <=   12"}, "2", "3", 0},
        {"diet.lp", {"2x1   +   x2   >=   8", "x1   +   3x2   >=   9"}, "3", "2", 1},
    };
    WriteBytes(Dir.File("plan.tsc"), Records({{3, 2, 1, 12}}));
    Put("diet.lp", "Minimize\n cost: 3 x1 + 2 x2\nSubject To\n a: 2 x1 + x2 >= 8\n"
                   " b: x1 + 3 x2 >= 9\nEnd\n");
    for (const Case& k : cases) {
        StartWith(Dir.File(k.file));
        EXPECT_TRUE(Prompts.Errors.empty()) << k.file << ": " << Prompts.Errors.front();
        EXPECT_EQ(Lines(), k.lines) << k.file;
        EXPECT_EQ(Main().C1Edit->Edit()->text().toStdString(), k.c1) << k.file;
        EXPECT_EQ(Main().C2Edit->Edit()->text().toStdString(), k.c2) << k.file;
        EXPECT_EQ(Main().SenseBox->currentIndex(), k.sense) << k.file;
        // where the person starts from: nothing to undo, nothing changed
        Main().Document.Undo();
        EXPECT_EQ(Lines(), k.lines) << k.file;
        EXPECT_FALSE(App->Doc.Changed()) << k.file;
        App.reset();
    }
}

TEST_F(StartFileTest, AFileThatCannotBeReadIsNamedAndTheListStartsEmpty) {
    WriteBytes(Dir.File("short.tsc"), std::vector<std::uint8_t>(17, 0));
    Put("three.lp", "Maximize\n z: x1 + x2 + x3\nSubject To\n c: x1 + x2 + x3 <= 4\nEnd\n");
    std::filesystem::create_directory(Dir.File("folder.tsc"));
    const struct Case {
        std::string file, says;
    } cases[] = {
        {"missing.tsc", "Cannot open missing.tsc: it does not exist. (File not found)"},
        {"missing.lp", "Cannot open missing.lp: it does not exist. (File not found)"},
        {"short.tsc", "Cannot open short.tsc: its size is not a whole number of 16-byte records."},
        {"three.lp", "Cannot open three.lp: has 3 variables"},
        {"folder.tsc", "Cannot open folder.tsc"},
    };
    for (const Case& k : cases) {
        Prompts.Errors.clear();
        StartWith(Dir.File(k.file));
        ASSERT_EQ(Prompts.Errors.size(), 1u) << k.file;
        EXPECT_NE(Prompts.Errors[0].find(k.says), std::string::npos) << Prompts.Errors[0];
        EXPECT_TRUE(Lines().empty()) << k.file; // not def.tsc's two
        EXPECT_TRUE(Main().isVisible()) << k.file;
        App.reset();
    }
}

} // namespace

namespace {

// The Examples menu loads one like Load does, with its target and sense; undo takes it back.
TEST_F(UiTest, ExamplesMenuLoadsOneAndUndoTakesItBack) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    QMenu* menu = Main().ExamplesButton->menu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> names;
    QAction* productMix = nullptr;
    for (QAction* a : menu->actions()) {
        names.push_back(a->data().toString().toStdString());
        if (a->data().toString() == "product-mix") productMix = a;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"alternative-optima", "degenerate", "diet", "equality",
                                        "infeasible", "integer", "product-mix", "unbounded"}));
    ASSERT_NE(productMix, nullptr);
    EXPECT_TRUE(productMix->toolTip().startsWith("Product mix:"));
    EXPECT_TRUE(productMix->text().startsWith("product-mix (max 3x1 + 5x2): Product mix:"))
        << productMix->text().toStdString();
    const std::vector<std::string> before = Lines();
    productMix->trigger();
    EXPECT_TRUE(Prompts.Errors.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"x1   <=   4", "2x2   <=   12",
                                                 "3x1   +   2x2   <=   18"}));
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "3");
    EXPECT_EQ(Main().C2Edit->Edit()->text(), "5");
    Main().Document.Undo();
    EXPECT_EQ(Lines(), before);
}

} // namespace
