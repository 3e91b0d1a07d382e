#pragma once
#include "ConditionFile.h"
#include "FractionEdit.h"
#include "Prompts.h"
#include "Records.h"
#include "SpinEdit.h"
#include "TempDir.h"
#include "Tesselo.h"
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

// The folder the tests' settings are kept in (main.cpp).
QString TestSettingsFolder();

namespace tesselo::testing {

// Answers every box and dialog at once, and remembers what was shown.
class FakePrompts : public TPrompts {
  public:
    std::vector<std::string> Messages, Errors;
    std::deque<std::optional<std::string>> OpenAnswers, SaveAnswers;

    void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
    void ShowError(std::string_view text) override { Errors.emplace_back(text); }
    std::optional<std::string> AskOpenFile(QWidget*) override { return Next(OpenAnswers); }
    std::optional<std::string> AskSaveFile(QWidget*) override { return Next(SaveAnswers); }
    // The other save dialogs (pictures, reports): their filters, and the same queue of answers.
    std::vector<std::string> SaveAsFilters;
    // Like the dialog, it adds the ending to an answer without one.
    std::optional<std::string> AskSaveAs(QWidget*, std::string_view, std::string_view filter,
                                         std::string_view suffix, std::string_view) override {
        SaveAsFilters.emplace_back(filter);
        auto name = Next(SaveAnswers);
        if (name && std::filesystem::path(*name).extension().empty())
            *name += "." + std::string(suffix);
        return name;
    }
    std::vector<std::string> ReplaceAsked;
    bool ReplaceAnswer = false;
    bool AskReplace(std::string_view path) override {
        ReplaceAsked.emplace_back(path);
        return ReplaceAnswer;
    }
    // Asked before the program ends or a load replaces changed conditions (when, in
    // SaveChangesAt). Without a queued answer: Cancel before the end, Discard before a load
    // (the load goes on, as the tests written before loads asked expect).
    int SaveChangesAsked = 0;
    std::vector<TChangesAt> SaveChangesAt;
    std::deque<TSaveAnswer> SaveChangesAnswers;
    TSaveAnswer AskSaveChanges(QWidget*, TChangesAt at) override {
        ++SaveChangesAsked;
        SaveChangesAt.push_back(at);
        if (SaveChangesAnswers.empty())
            return at == TChangesAt::Loading ? TSaveAnswer::Discard : TSaveAnswer::Cancel;
        const TSaveAnswer a = SaveChangesAnswers.front();
        SaveChangesAnswers.pop_front();
        return a;
    }
    // Asked before more than one pending condition is dropped: how many each time; drops them
    // unless told otherwise.
    std::vector<int> DropAsked;
    bool DropAnswer = true;
    bool AskDropPending(QWidget*, int count) override {
        DropAsked.push_back(count);
        return DropAnswer;
    }
    // Asked by Next >>> with pending conditions: how many each time; LeaveOut (what Next did
    // before it asked) when no answer is queued.
    std::vector<int> PendingAsked;
    std::deque<TPendingAnswer> PendingAnswers;
    TPendingAnswer AskPending(QWidget*, int count) override {
        PendingAsked.push_back(count);
        if (PendingAnswers.empty()) return TPendingAnswer::LeaveOut;
        const TPendingAnswer a = PendingAnswers.front();
        PendingAnswers.pop_front();
        return a;
    }
    // The stops of detail mode: their titles and texts; "Next condition" unless OnNext says
    // otherwise, or EndNextCondition was called meanwhile.
    std::vector<std::string> NextTitles, NextTexts;
    std::function<bool()> OnNext;
    int Ended = 0;
    bool AskNextCondition(QWidget*, std::string_view title, std::string_view text) override {
        NextTitles.emplace_back(title);
        NextTexts.emplace_back(text);
        const int ended = Ended;
        const bool goOn = OnNext ? OnNext() : true;
        return goOn && Ended == ended;
    }
    void EndNextCondition() override { ++Ended; }

  private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return {};
        auto v = q.front();
        q.pop_front();
        return v;
    }
};

// The whole program, started in a folder of its own (where def.tsc is looked for).
class UiTest : public ::testing::Test {
  protected:
    TempDir Dir;
    FakePrompts Prompts;
    std::unique_ptr<TTesselo> App;
    std::string OldDir;

    void SetUp() override { OldDir = std::filesystem::current_path().string(); }
    void TearDown() override {
        App.reset();
        std::filesystem::current_path(OldDir);
    }
    void Start(const std::vector<std::uint8_t>* defTsc = nullptr) {
        if (defTsc) WriteBytes(Dir.File("def.tsc"), *defTsc);
        std::filesystem::current_path(Dir.Path);
        App = std::make_unique<TTesselo>(Prompts);
        App->MainWindow.show();
    }
    TMainWindow& Main() { return App->MainWindow; }
    TConditionWindow& Conditions() { return App->ConditionWindow; }
    TReportWindow& Report() { return App->ReportWindow; }
    const std::vector<std::string>& Lines() { return App->List.Lines(); }

    void Select(int row) { Main().ListBox->setCurrentIndex(App->List.index(row)); }
    void Type(TSpinEdit* s, const char* text) { s->Edit()->setText(text); }
    void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
    // Runs the sweep on by calling the timer's handler directly, tick after tick, instead of
    // waiting for the 1 ms timer: at most maxTicks of them. True when the sweep has ended.
    bool FinishSweep(std::int64_t maxTicks = 10'000'000) {
        for (std::int64_t n = 0; n < maxTicks && Main().Drawing.Timer.isActive(); ++n)
            Main().Drawing.TimerTicked();
        QApplication::processEvents();
        return !Main().Drawing.Timer.isActive();
    }
    // The textbook problem (x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18) under max 3x1 + 5x2, solved
    // and its sweep run out: (2, 6), z = 36.
    void SolveTextbook() {
        static const auto textbook = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
        Start(&textbook);
        Type(Main().C1Edit, "3");
        Type(Main().C2Edit, "5");
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep());
    }
};

} // namespace tesselo::testing
