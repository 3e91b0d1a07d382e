// The window's exercise sheet: the dialog writes the files the tool writes for the same
// choices, off the window's thread with its busy bar shown meanwhile, says where they went,
// and says in words what it cannot do (a choice missing, a folder that cannot be made, a file
// that cannot be written, no pdflatex), writing only into temporary folders.
#include "ExercisesDialog.h"
#include "UiFixture.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <future>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// Stands in for pdflatex: a "PDF" of the input's length, made once the test lets it go on
// (so that the busy bar can be seen while the worker waits), or no pdflatex at all.
class HeldLatex : public TLatexRunner {
  public:
    // Read by Missing() alone; MakePdf does not look at it.
    bool Absent = false;
    // Fulfil it once for each runner: a second set_value() throws. It stands before Gone because
    // members are initialised in the order they are declared, and Gone is taken from it.
    std::promise<void> Go;
    std::shared_future<void> Gone = Go.get_future().share();
    // Blocks the calling thread until Go is fulfilled. One set_value() releases this call and
    // later ones, so the sheet and the key both get through. The length of the input goes into the
    // result, so a test can tell which text a PDF was made from.
    bool MakePdf(const std::string& tex, std::string& pdf, std::string&) override {
        Gone.wait();
        pdf = "%PDF " + std::to_string(tex.size());
        return true;
    }
    // An empty string means that pdflatex is there; other text is the reason the dialog gives
    // after "No PDF: ".
    std::string Missing() const override { return Absent ? "no typesetter" : ""; }
};

// Lets the window's events run until the dialog has said what the writing did.
bool WaitForResult(const TExercisesDialog& dialog) {
    // Written() stays empty until there is a result. The 30 second limit turns a worker that never
    // ends into a failed test instead of a hang, and the return value is then false.
    QElapsedTimer timer;
    timer.start();
    while (!dialog.Written() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return dialog.Written().has_value();
}

TEST_F(UiTest, ExerciseSheetIsWrittenOffTheThreadAsTheToolWritesIt) {
    Start();
    auto latex = std::make_shared<HeldLatex>();
    TExercisesDialog dialog(&Main(), latex);
    EXPECT_EQ(dialog.parentWidget(), &Main());
    TempDir dir;
    const std::string folder = dir.File("week 3"); // not there yet: made
    dialog.Count->setValue(4);
    dialog.Seed->setText("7");
    dialog.GreaterEqual->setChecked(false);
    // Kinds is indexed by the value of the enumeration. Edge and Integer are added to the kind
    // that is already checked when the dialog opens.
    dialog.Kinds[std::size_t(TExerciseKind::Edge)]->setChecked(true);
    dialog.Kinds[std::size_t(TExerciseKind::Integer)]->setChecked(true);
    dialog.Folder->setText(QString::fromStdString(folder));
    dialog.WriteButton->click();
    // The worker waits for pdflatex: the window goes on, its busy bar shown, Write disabled.
    EXPECT_TRUE(dialog.Writing());
    EXPECT_FALSE(dialog.Busy->isHidden());
    EXPECT_FALSE(dialog.WriteButton->isEnabled());
    EXPECT_EQ(dialog.Result->text(), "Writing the sheet, the key and the LP files...");
    // The checks above depend on the worker still being held, so this has to come after them, and
    // before the wait, which would otherwise run to its limit.
    latex->Go.set_value();
    // Stops the test on failure, because Written() is dereferenced below.
    ASSERT_TRUE(WaitForResult(dialog));
    EXPECT_TRUE(dialog.Busy->isHidden());
    EXPECT_TRUE(dialog.WriteButton->isEnabled());
    EXPECT_TRUE(dialog.Written()->Ok());

    TExerciseMix mix;
    // These words must match the dialog's choices: max, min, le and unique as it opens, edge and
    // integer checked above, and no ge because GreaterEqual was unchecked.
    ASSERT_EQ(ReadExerciseMix("max,min,le,unique,edge,integer", mix), "");
    // The same count and seed as typed into the dialog, since the files are compared with this
    // sheet's text.
    const TExerciseSheet sheet = MakeExerciseSheet(4, 7, mix);
    EXPECT_TRUE(ReadText(folder + "/sheet.tex") == sheet.Sheet);
    EXPECT_TRUE(ReadText(folder + "/key.tex") == sheet.Key);
    EXPECT_EQ(ReadText(folder + "/key.pdf"), "%PDF " + std::to_string(sheet.Key.size()));
    // The whole folder is compared, so a leftover file fails the test as much as a lacking one.
    EXPECT_EQ(NamesIn(folder),
              (std::vector<std::string>{"exercise-01.lp", "exercise-02.lp", "exercise-03.lp",
                                        "exercise-04.lp", "key.pdf", "key.tex", "sheet.pdf",
                                        "sheet.tex"}));
    EXPECT_EQ(dialog.Result->text().toStdString(),
              "Written in " + folder +
                  ": sheet.tex, sheet.pdf, key.tex, key.pdf; the problems as LP files: "
                  "exercise-01.lp to exercise-04.lp.");
}

TEST_F(UiTest, ExerciseSheetIsInTheFileMenuAfterPrint) {
    Start();
    const QList<QAction*> file = Main().FileMenu->actions();
    const qsizetype print = file.indexOf(Main().PrintAction);
    // indexOf() gives -1 for an action that is not in the menu; this check and the next keep
    // file[print + 1] in range.
    ASSERT_GE(print, 0);
    ASSERT_LT(print + 1, file.size());
    QAction* command = file[print + 1];
    EXPECT_EQ(command->text(), "Exercise s&heet...");
    TExercisesDialog* dialog = Main().Exercises;
    EXPECT_EQ(dialog->parentWidget(), &Main());
    EXPECT_FALSE(dialog->isVisible());
    // trigger() has to return with the dialog still open: one that ran its own event loop until
    // closed would hold the test here.
    command->trigger();
    EXPECT_TRUE(dialog->isVisible());
    dialog->Buttons->button(QDialogButtonBox::Close)->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(UiTest, ExerciseSheetSaysWhatItCannotDo) {
    Start();
    TempDir dir;
    // A plain file cannot have a folder under it, which makes "a file/sheets" impossible to
    // create.
    WriteBytes(dir.File("a file"), {'x'});
    // A folder that already bears the name key.tex keeps the key from being written there, while
    // the other names in "taken" stay free.
    std::filesystem::create_directories(dir.Path / "taken" / "key.tex");
    const struct {
        const char* Name;
        // Applied last, over a dialog that is otherwise ready to write, so each case spoils one
        // thing. The seed 9223372036854775808, for example, is one more than the largest allowed.
        std::function<void(TExercisesDialog&)> Choose;
        std::string Folder;
        bool Absent;
        std::string Result; // its start
        // What the folder holds afterwards. Empty marks a case refused before any work starts, and
        // the loop below branches on that.
        std::vector<std::string> Files;
    } cases[] = {
        {"no sense",
         [](TExercisesDialog& d) { d.Max->setChecked(false), d.Min->setChecked(false); },
         dir.File("new"),
         false,
         "Choose Max, Min or both.",
         {}},
        {"no relation",
         [](TExercisesDialog& d) {
             d.LessEqual->setChecked(false), d.GreaterEqual->setChecked(false);
         },
         dir.File("new"),
         false,
         "Choose at least one kind of condition: <=, >= or =.",
         {}},
        {"no kind",
         [](TExercisesDialog& d) { d.Kinds[0]->setChecked(false); },
         dir.File("new"),
         false,
         "Choose at least one kind of answer.",
         {}},
        {"seed too large",
         [](TExercisesDialog& d) { d.Seed->setText("9223372036854775808"); },
         dir.File("new"),
         false,
         "The seed is a whole number from 0 to 9223372036854775807.",
         {}},
        {"no folder", [](TExercisesDialog&) {}, "  ", false, "Choose a folder for the files.", {}},
        {"folder under a file",
         [](TExercisesDialog&) {},
         dir.File("a file") + "/sheets",
         false,
         "The folder " + dir.File("a file") + "/sheets cannot be made.",
         {}},
        {"a folder where the key goes",
         [](TExercisesDialog&) {},
         dir.File("taken"),
         false,
         "Written in " + dir.File("taken") +
             ": sheet.tex, sheet.pdf; the problems as LP files: exercise-01.lp to "
             "exercise-02.lp.\nNot written: ",
         {"exercise-01.lp", "exercise-02.lp", "key.tex", "sheet.pdf", "sheet.tex"}},
        {"no pdflatex",
         [](TExercisesDialog&) {},
         dir.File("plain"),
         true,
         "Written in " + dir.File("plain") +
             ": sheet.tex, key.tex; the problems as LP files: exercise-01.lp to "
             "exercise-02.lp.\nNo PDF: no typesetter.",
         {"exercise-01.lp", "exercise-02.lp", "key.tex", "sheet.tex"}},
    };
    for (const auto& c : cases) {
        auto latex = std::make_shared<HeldLatex>();
        latex->Absent = c.Absent;
        // Released before the click, so the worker does not wait in these cases.
        latex->Go.set_value();
        TExercisesDialog dialog(&Main(), latex);
        dialog.Count->setValue(2);
        dialog.Folder->setText(QString::fromStdString(c.Folder));
        c.Choose(dialog);
        dialog.WriteButton->click();
        if (c.Files.empty()) {
            // Refused at once: nothing started, nothing made.
            EXPECT_FALSE(dialog.Writing()) << c.Name;
            EXPECT_EQ(dialog.Result->text().toStdString(), c.Result) << c.Name;
            // The refused cases share the name "new", and none of them may create it.
            EXPECT_FALSE(std::filesystem::exists(dir.File("new"))) << c.Name;
            continue;
        }
        ASSERT_TRUE(WaitForResult(dialog)) << c.Name;
        EXPECT_EQ(dialog.Result->text().toStdString().substr(0, c.Result.size()), c.Result)
            << c.Name << ": " << dialog.Result->text().toStdString();
        // A partly done job does not count as Ok, even when only the PDFs are lacking.
        EXPECT_FALSE(dialog.Written()->Ok()) << c.Name;
        std::vector<std::string> names = NamesIn(c.Folder);
        // In "taken", key.tex is the folder made above, and there is no key.pdf because the key
        // was not written.
        EXPECT_EQ(names, c.Files) << c.Name;
    }
    // "a file" and "taken" were made by the test and "plain" by the last case; nothing else may
    // have appeared beside them.
    EXPECT_EQ(NamesIn(dir.Path), (std::vector<std::string>{"a file", "plain", "taken"}));
}

} // namespace
