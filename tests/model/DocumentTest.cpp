// The document without a window: a load is one step of the history with everything it brings,
// a failed load changes nothing, a save picks its format by the name, and the changed state
// follows the history.
#include "Document.h"
#include "Fakes.h"
#include "Records.h"
#include "TempDir.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class DocumentTest : public ::testing::Test, public DocumentFixture {
  protected:
    TempDir Dir;
    std::string Put(const std::string& name, const std::string& text) {
        std::ofstream(Dir.File(name)) << text;
        return Dir.File(name);
    }
    // What the window is told: loaded or undone, and the target that came with it.
    struct Shown {
        bool Loaded;
        bool HasTarget;
        TTarget Target;
        std::string Line;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<Shown> Views;
    TDocument::TLoadView View() {
        return [this](bool loaded, const TLoadedRest& brought) {
            Views.push_back({loaded, brought.HasTarget, brought.Target, brought.MessageLine()});
        };
    }
};

const char* const Workshop = "Minimize\n cost: 3 chairs + 5 tables\n"
                             "Subject To\n wood: 2 chairs + 4 tables >= 40\n"
                             "General\n chairs\nEnd\n";

// An LP file brings its conditions, target, sense and names in one step; a condition file after
// it brings conditions only, keeps the target and gives back the names x1 and x2; undo and redo
// take each back whole, and the window hears of each.
TEST_F(DocumentTest, LoadIsOneStepWithWhatItBrings) {
    Store.AddCommitted(std::vector{Cond(1, 1, 1, 9)});
    Store.AddPending(2, 2, 2, 0); // a load drops it
    const TTarget workshop{.C1 = 3, .C2 = 5, .Minimize = true, .MarkedAlone = 1};
    const std::string relaxed =
        "only 'chairs' is marked integer: solved with it alone in whole numbers";
    const std::string line = "x1 is chairs, x2 is tables; " + relaxed;

    const TFileResult lp = Doc.Load(Put("workshop.lp", Workshop), View());
    ASSERT_TRUE(lp.Ok());
    EXPECT_EQ(lp.Notes, std::vector<std::string>{relaxed});
    EXPECT_EQ(Store.Conds, std::vector{Cond(2, 4, 0, 40)});
    EXPECT_EQ(Store.NewCount(), 0);
    EXPECT_EQ(Doc.Target(), workshop);
    EXPECT_EQ(Doc.Name1() + " " + Doc.Name2(), "chairs tables");
    EXPECT_FALSE(Doc.Changed());
    EXPECT_TRUE(Consistent());

    WriteBytes(Dir.File("odd.tsc"), Records({{5, 5, 7, 9}}));
    ASSERT_TRUE(Doc.Load(Dir.File("odd.tsc"), View()).Ok());
    EXPECT_EQ(Store.Conds, std::vector{Cond(5, 5, 7, 9)});
    EXPECT_EQ(Doc.Target(), workshop); // not in a condition file: kept
    EXPECT_EQ(Doc.Name1() + " " + Doc.Name2(), "x1 x2");
    EXPECT_EQ(Doc.History().Count(), 2);

    // Undone, a load leaves the pending conditions of the moment under those taken back.
    Store.AddPending(3, 3, 3, 1);
    Doc.Undo();
    EXPECT_EQ(Store.Conds, std::vector{Cond(2, 4, 0, 40)});
    EXPECT_EQ(Doc.Name1(), "chairs");
    EXPECT_EQ(Store.NewCount(), 1);
    EXPECT_TRUE(Consistent());
    Doc.Undo();
    EXPECT_EQ(Store.Conds, std::vector{Cond(1, 1, 1, 9)});
    EXPECT_EQ(Doc.Target(), TTarget{});
    EXPECT_EQ(Doc.Name1() + " " + Doc.Name2(), "x1 x2");
    EXPECT_TRUE(Doc.Changed());
    EXPECT_EQ(Store.NewCount(), 1);
    EXPECT_TRUE(Consistent());
    Doc.Redo();
    EXPECT_EQ(Store.Conds, std::vector{Cond(2, 4, 0, 40)});
    EXPECT_EQ(Doc.Target(), workshop);
    EXPECT_EQ(Store.NewCount(), 0);
    EXPECT_TRUE(Consistent());
    Doc.Redo();
    EXPECT_EQ(Store.Conds, std::vector{Cond(5, 5, 7, 9)});
    EXPECT_TRUE(Consistent());
    Doc.Undo();
    Doc.Undo();

    const Shown odd{true, false, workshop, "1 condition with an unknown relation read as <="};
    EXPECT_EQ(Views, (std::vector<Shown>{{true, true, workshop, line},
                                         odd,
                                         {false, false, workshop, odd.Line},
                                         {false, true, workshop, line},
                                         {true, true, workshop, line},
                                         odd,
                                         {false, false, workshop, odd.Line},
                                         {false, true, workshop, line}}));
}

// A file that cannot be read or shown changes nothing: the conditions, pending ones too, the
// target, the names, the history and the changed state; the window hears nothing.
TEST_F(DocumentTest, FailedLoadChangesNothing) {
    ASSERT_TRUE(Doc.Load(Put("workshop.lp", Workshop)).Ok());
    Doc.Replace(0, Cond(1, 1, 1, 1));
    Store.AddPending(2, 2, 2, 0);
    auto reserved = Records({{1, 1, 1, 1}});
    reserved[10] = 1;
    WriteBytes(Dir.File("reserved.tsc"), reserved);
    WriteBytes(Dir.File("short.tsc"), std::vector<std::uint8_t>(40, 1));
    const struct {
        std::string path;
        std::string text;
    } cases[] = {
        {Dir.File("missing.lp"), "Cannot open missing.lp: it does not exist. (File not found)"},
        {Put("three.lp", "Maximize\n obj: x + y + z\nSubject To\n c: x + y + z <= 4\nEnd\n"),
         "Cannot open three.lp: has 3 variables; Tesselo shows problems in exactly two."},
        {Dir.File("reserved.tsc"), "Cannot open reserved.tsc: the reserved bytes of its records "
                                   "are not 0. (Not a condition file)"},
        {Dir.File("short.tsc"), "Cannot open short.tsc: its size is not a whole number of "
                                "16-byte records. (Read beyond end of file)"},
    };
    const auto conds = Store.Conds, pending = Store.NewConds;
    for (const auto& k : cases) {
        const TFileResult r = Doc.Load(k.path, View());
        ASSERT_FALSE(r.Ok()) << k.path;
        EXPECT_EQ(r.Failure->Text(), k.text);
        EXPECT_EQ(Store.Conds, conds) << k.path;
        EXPECT_EQ(Store.NewConds, pending) << k.path;
        EXPECT_EQ(Doc.Target(), (TTarget{.C1 = 3, .C2 = 5, .Minimize = true, .MarkedAlone = 1}))
            << k.path;
        EXPECT_EQ(Doc.Name1(), "chairs") << k.path;
        EXPECT_EQ(Doc.History().Count(), 2) << k.path;
        EXPECT_EQ(Doc.History().Index(), 2) << k.path;
        EXPECT_TRUE(Doc.Changed()) << k.path;
        EXPECT_TRUE(Consistent()) << k.path;
    }
    EXPECT_TRUE(Views.empty());
}

// The name picks the format: .lp and .mps (any case) a whole problem with the target and the
// names, any other a condition file of the committed conditions; an explicit format writes a
// problem whatever the name. Every save counts as saved.
TEST_F(DocumentTest, SavePicksTheFormatByName) {
    ASSERT_TRUE(Doc.Load(Put("workshop.lp", Workshop)).Ok());
    Store.AddPending(1, 0, 4, 1); // pending: not saved
    Doc.SetTarget({-4, 7, false});
    const TProblem problem{{Cond(2, 4, 0, 40)}, {-4, 7, false}, "chairs", "tables", "cost"};
    const struct {
        const char* name;
        std::optional<TProblemFormat> format;  // asked for; nothing: by the name
        std::optional<TProblemFormat> written; // nothing: a condition file
    } cases[] = {
        {"plan.tsc", {}, {}},
        {"plan.txt", {}, {}},
        {"plan.LP", {}, TProblemFormat::Lp},
        {"plan.mps", {}, TProblemFormat::FreeMps},
        {"plan.out", TProblemFormat::Lp, TProblemFormat::Lp},
    };
    for (const auto& k : cases) {
        Doc.Replace(0, Cond(1, 1, 1, 1)); // two changes that end where they began
        Doc.Replace(0, Cond(2, 4, 0, 40));
        ASSERT_TRUE(Doc.Changed());
        const std::string path = Dir.File(k.name);
        const TFileResult r = k.format ? Doc.Save(path, *k.format) : Doc.Save(path);
        ASSERT_TRUE(r.Ok()) << k.name << ": " << r.Failure->Text();
        EXPECT_FALSE(Doc.Changed()) << k.name;
        if (k.written)
            EXPECT_EQ(ReadProblem(path, *k.written).Problem, problem) << k.name;
        else
            EXPECT_EQ(ReadBytes(path), FileOf(problem.Conds)) << k.name;
    }
}

// The changed state is the history's: undoing back to the state last saved is unchanged, and
// once a new change replaces the steps undone, that state cannot be reached again.
TEST_F(DocumentTest, ChangedFollowsTheHistory) {
    WriteBytes(Dir.File("plan.tsc"), Records({{1, 1, 1, 5}, {2, 2, 0, 6}}));
    ASSERT_TRUE(Doc.Load(Dir.File("plan.tsc")).Ok());
    const struct {
        const char* what;
        std::function<void()> act;
        bool changed;
    } steps[] = {
        {"delete", [&] { Doc.Delete(1); }, true},
        {"undo to the load", [&] { Doc.Undo(); }, false},
        {"add",
         [&] {
             Store.AddPending(3, 3, 3, 1);
             Doc.CommitPending();
         },
         true},
        {"save", [&] { ASSERT_TRUE(Doc.Save(Dir.File("plan.tsc")).Ok()); }, false},
        {"undo the add", [&] { Doc.Undo(); }, true},
        {"redo it", [&] { Doc.Redo(); }, false},
        {"undo it again", [&] { Doc.Undo(); }, true},
        {"another change instead", [&] { Doc.DeleteAll(); }, true},
        {"undo that", [&] { Doc.Undo(); }, true}, // the saved state is gone for good
        {"replace by the same", [&] { Doc.Replace(0, Store.Conds[0]); }, true},
    };
    for (const auto& k : steps) {
        k.act();
        EXPECT_EQ(Doc.Changed(), k.changed) << k.what;
        EXPECT_TRUE(Consistent()) << k.what;
    }
    EXPECT_EQ(Store.Conds, (std::vector{Cond(1, 1, 1, 5), Cond(2, 2, 0, 6)}));
    EXPECT_EQ(Doc.History().Count(), 2); // the load and the delete all
}

// A change of the target that later steps take back is no change: ticking integer twice, or a
// what-if slider moved and moved back, leaves nothing to save; a part left changed, a condition
// changed between, or a save between them is a change (the file holds the other target).
TEST_F(DocumentTest, TargetChangedBackIsNoChange) {
    const TTarget loaded{3, 5, false, false};
    TTarget whole = loaded, c1 = loaded, minimise = loaded;
    whole.Integer = true;
    c1.C1 = 8;
    minimise.Minimize = true;
    const struct {
        const char* what;
        std::function<void()> act;
        bool changed;
    } cases[] = {
        {"integer ticked twice",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             Doc.ChangeTarget(loaded, "Any numbers");
         },
         false},
        {"integer ticked once", [&] { Doc.ChangeTarget(whole, "Whole numbers"); }, true},
        {"c1 moved and moved back",
         [&] {
             Doc.ChangeTarget(c1, "What if: c1 = 8");
             Doc.ChangeTarget(loaded, "What if: c1 = 3");
         },
         false},
        {"integer ticked, the sense changed, integer back",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             TTarget both = whole;
             both.Minimize = true;
             Doc.ChangeTarget(both, "Target");
             Doc.ChangeTarget(minimise, "Any numbers");
         },
         true},
        {"ticked twice, then one undone",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             Doc.ChangeTarget(loaded, "Any numbers");
             Doc.Undo();
         },
         true},
        {"a condition deleted between the ticks",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             Doc.Delete(0);
             Doc.ChangeTarget(loaded, "Any numbers");
         },
         true},
        {"saved ticked, then ticked back",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             ASSERT_TRUE(Doc.Save(Dir.File("ticked.lp")).Ok());
             Doc.ChangeTarget(loaded, "Any numbers");
         },
         true},
        {"saved ticked, both ticks undone",
         [&] {
             Doc.ChangeTarget(whole, "Whole numbers");
             Doc.ChangeTarget(loaded, "Any numbers");
             ASSERT_TRUE(Doc.Save(Dir.File("back.lp")).Ok());
             Doc.Undo();
             Doc.Undo();
         },
         false},
    };
    for (const auto& k : cases) {
        WriteBytes(Dir.File("plan.tsc"), Records({{1, 1, 1, 5}, {2, 2, 0, 6}}));
        ASSERT_TRUE(Doc.Load(Dir.File("plan.tsc")).Ok());
        Doc.SetTarget(loaded);
        k.act();
        EXPECT_EQ(Doc.Changed(), k.changed) << k.what;
    }
}

// The target's coefficients are numerators over a common denominator: a step that changes the
// denominator takes it back and forth with them, whatever the step changed (a typed fraction, a
// decimal, back to whole numbers).
TEST_F(DocumentTest, TargetStepsCarryTheirCommonDenominator) {
    const struct {
        const char* what;
        TTarget before, after;
    } cases[] = {
        {"2 to 1.5", {.C1 = 2, .C2 = 3}, {.C1 = 3, .C2 = 6, .Den = 2}},
        {"1.5 back to 2", {.C1 = 3, .C2 = 6, .Den = 2}, {.C1 = 2, .C2 = 3}},
        {"c2 from 1/3 to 2/3, c1 the same",
         {.C1 = 3, .C2 = 1, .Den = 3},
         {.C1 = 3, .C2 = 2, .Den = 3}},
        {"1/2 and 3 as 1 and 6 over 2, to 1/4 and 3",
         {.C1 = 1, .C2 = 6, .Den = 2},
         {.C1 = 1, .C2 = 12, .Den = 4}},
    };
    for (const auto& k : cases) {
        Doc.SetTarget(k.before);
        Doc.ChangeTarget(k.after, "What if");
        EXPECT_EQ(Doc.Target(), k.after) << k.what;
        Doc.Undo();
        EXPECT_EQ(Doc.Target(), k.before) << k.what << ": undo";
        Doc.Redo();
        EXPECT_EQ(Doc.Target(), k.after) << k.what << ": redo";
    }
}

// A change of the target is a step that changes only its own parts: undoing a change of c1 keeps
// the sense that a tool set meanwhile and the integer box ticked after it, and a load between
// two changes is undone whole, its target with it. The window hears every change.
TEST_F(DocumentTest, TargetChangesAreStepsOfTheirOwnParts) {
    std::vector<std::pair<TTarget, TTarget>> heard;
    Doc.OnTargetChanged = [&](const TTarget& from, const TTarget& to) {
        heard.emplace_back(from, to);
    };
    const TTarget start{3, 5, false, false};
    Doc.SetTarget(start);
    Doc.ChangeTarget(start, "nothing");
    EXPECT_EQ(Doc.History().Count(), 0); // no change, no step

    Doc.ChangeTarget({8, 5, false, false}, "What if: c1");
    Doc.SetTarget({8, 5, true, false}); // the sense, outside the history
    Doc.ChangeTarget({8, 5, true, true}, "Whole numbers");
    ASSERT_TRUE(Doc.Load(Put("workshop.lp", Workshop)).Ok());
    // one marker alone: that variable alone whole, the marker kept
    const TTarget workshop{.C1 = 3, .C2 = 5, .Minimize = true, .MarkedAlone = 1};
    TTarget ticked = workshop;
    ticked.Integer = true;
    EXPECT_EQ(Doc.Target(), workshop);
    Doc.ChangeTarget(ticked, "Whole numbers");

    const struct {
        const char* what;
        TTarget now;
    } walk[] = {
        {"untick", workshop},
        {"unload", {8, 5, true, true}},
        {"untick before the load", {8, 5, true, false}},
        {"c1 back, the sense kept", {3, 5, true, false}},
    };
    for (const auto& k : walk) {
        Doc.Undo();
        EXPECT_EQ(Doc.Target(), k.now) << k.what;
    }
    EXPECT_FALSE(Doc.History().CanUndo());
    for (int i = 0; i < 4; ++i)
        Doc.Redo();
    EXPECT_EQ(Doc.Target(), ticked);
    // The load is no change of the target's step: the window hears the three steps' changes,
    // each way.
    ASSERT_EQ(heard.size(), 3u + 3u + 3u);
    EXPECT_EQ(heard[0], std::pair(start, TTarget{8, 5, false, false}));
    EXPECT_EQ(heard[3], std::pair(ticked, workshop));
    EXPECT_EQ(heard.back(), std::pair(workshop, ticked));
}

} // namespace
