// One language at a time: every text of every window in the language chosen, switched while the
// windows are open, and the choice remembered for the next start.
#include "LanguageMenu.h"
#include "UiFixture.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <set>

namespace tesselo::testing {
namespace {

// Every text a person can see in the window or point at: titles, captions, tooltips, items,
// table headings and cells, the report. The language names of the Language menu are each in
// their own words, and the examples' names and descriptions are what their files say.
std::vector<QString> Texts(QWidget* window, const QWidget* examples) {
    std::vector<QString> texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        texts.push_back(w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.push_back(b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) texts.push_back(l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts.push_back(g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts.push_back(e->placeholderText());
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) texts.push_back(m->toPlainText());
        if (auto* s = qobject_cast<QStatusBar*>(w)) texts.push_back(s->currentMessage());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts.push_back(c->itemText(i));
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->horizontalHeaderItem(c)) texts.push_back(t->horizontalHeaderItem(c)->text());
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (t->item(r, c)) texts.push_back(t->item(r, c)->text());
        }
        if (auto* m = qobject_cast<QMenu*>(w); m && m->parent() != examples)
            for (QAction* a : m->actions())
                if (a->text() != "English" && a->text() != "Magyar") texts.push_back(a->text());
    }
    return texts;
}

// The sources of a .ts file whose translation differs from them: seen in a window of that
// language, they were left untranslated.
std::set<QString> UntranslatedSources(const char* language) {
    QFile file(QString(TESSELO_TRANSLATIONS) + "/tesselo_" + language + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::set<QString> sources, translations;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            translations.insert(translation);
            if (translation != source) sources.insert(source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(sources.size(), 0u);
    // A text that is another's translation ("Add" may be both) proves nothing.
    for (const QString& t : translations)
        sources.erase(t);
    return sources;
}

// Words that belong to one language only: seen in the other, a text was left behind.
const QRegularExpression EnglishWords(
    R"(\b(the|an|of|and|or|condition|conditions|add|edit|delete|load|save|exit|next|back|)"
    R"(show|pause|step|repaint|examples|target|function|operations|sensitivity|slack|binding|)"
    R"(shadow|price|range|copy|clipboard|close|result|report|pending|cancel|type|whole|number|)"
    R"(language|feasible|optimal|solution|picture|vertex|axis|line|lines|detail|yes|no)\b)",
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression HungarianWords(
    R"([áéíóöőúüűÁÉÍÓÖŐÚÜŰ]|\b(nincs|vagy|nem|igen|mutat|nyelv|ment|mindet|feltetel|megoldas)\b)",
    QRegularExpression::CaseInsensitiveOption);

class LanguageTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        QSettings("Tesselo", "Tesselo").remove("language");
    }
    void TearDown() override {
        UiTest::TearDown();
        UseWrittenTexts();
        for (const auto& [name, value] : savedLocale_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    // The desktop's locale for the rest of the test: LANG alone, the others unset.
    void SetDesktopLocale(const char* lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (!savedLocale_.count(name))
                savedLocale_[name] =
                    qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            qunsetenv(name);
        }
        qputenv("LANG", lang);
    }
    // A start as main makes it: the language before the windows.
    void StartAsMainDoes() {
        App.reset();
        UseWrittenTexts();
        UseLanguage(StartLanguage());
        StartTextbook();
    }
    void StartTextbook() {
        const auto textbook = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
        Start(&textbook);
        Type(Main().C1Edit, "3");
        Type(Main().C2Edit, "5");
    }
    void Choose(QAction* action) {
        action->trigger();
        QApplication::processEvents(); // the windows hear of it through a posted event
    }
    std::map<const char*, std::optional<QByteArray>> savedLocale_;
    // Every text of the three windows, with the lines of the long ones on their own.
    std::vector<QString> AllTexts() {
        std::vector<QString> all;
        for (QWidget* w : std::initializer_list<QWidget*>{&Main(), &Conditions(), &Report()})
            for (const QString& t : Texts(w, Main().ExamplesButton)) {
                all.push_back(t);
                for (const QString& line : t.split('\n'))
                    all.push_back(line);
            }
        return all;
    }
};

// The textbook problem drawn, the Add Condition window open: every text in the language just
// chosen, switching there and back while the windows stand open.
TEST_F(LanguageTest, EveryWindowSpeaksTheLanguageChosen) {
    StartTextbook();
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    Main().AddClicked();
    const std::set<QString> untranslated[] = {UntranslatedSources("en"), UntranslatedSources("hu")};
    const struct {
        const char* Name;
        QAction* TLanguageButton::*Action;
        int Ts; // index in untranslated
        const QRegularExpression* Foreign;
        std::string ReportHead, ReportOptimum;
    } languages[] = {
        {"Magyar", &TLanguageButton::Magyar, 1, &EnglishWords,
         "Lehetséges megoldások:", "Optimális megoldás:"},
        {"English", &TLanguageButton::English, 0, &HungarianWords,
         "Feasible solutions:", "Optimal solution:"},
        {"Magyar again", &TLanguageButton::Magyar, 1, &EnglishWords,
         "Lehetséges megoldások:", "Optimális megoldás:"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.Name);
        Choose(Main().LanguageButton->*l.Action);
        ASSERT_TRUE(FinishSweep()); // the report is written anew as the drawing ends
        const std::string report = Report().Text();
        EXPECT_EQ(report, l.ReportHead +
                              "\n {x1=0.00   ;   x2=0.00}\n {x1=4.00   ;   x2=0.00}\n"
                              " {x1=4.00   ;   x2=3.00}\n {x1=2.00   ;   x2=6.00}\n"
                              " {x1=0.00   ;   x2=6.00}\n\n" +
                              l.ReportOptimum + "\n {x1=2.00   ;   x2=6.00}\n z = 36");
        int looked = 0;
        for (const QString& text : AllTexts()) {
            if (text.isEmpty()) continue;
            ++looked;
            EXPECT_FALSE(l.Foreign->match(text).hasMatch())
                << "left in the other language: \"" << text.toStdString() << "\"";
            EXPECT_EQ(untranslated[l.Ts].count(text), 0u)
                << "untranslated: \"" << text.toStdString() << "\"";
        }
        EXPECT_GT(looked, 60); // the walk reached the windows' texts
    }
}

// A first start speaks the desktop's language, one of the two, never a mixture: Magyar for a
// Hungarian locale, English for any other; a choice is there again at the next start, whatever
// the desktop's.
TEST_F(LanguageTest, FirstStartFollowsTheDesktopThenTheChoice) {
    EXPECT_TRUE(QSettings("Tesselo", "Tesselo").fileName().startsWith(TestSettingsFolder()))
        << "the tests must not touch the person's settings";
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    const struct {
        const char* Lang;
        bool Magyar;
        const char* Exit;
        const char* Detail;
        std::string ReportHead;
    } desktops[] = {
        {"hu_HU.UTF-8", true, "Kilépés", "Részlet", "Lehetséges megoldások:"},
        {"en_US.UTF-8", false, "Exit", "detail", "Feasible solutions:"},
        {"de_DE.UTF-8", false, "Exit", "detail", "Feasible solutions:"},
        {"C", false, "Exit", "detail", "Feasible solutions:"},
    };
    for (const auto& d : desktops) {
        SCOPED_TRACE(d.Lang);
        SetDesktopLocale(d.Lang);
        StartAsMainDoes();
        EXPECT_EQ(Main().LanguageButton->Magyar->isChecked(), d.Magyar);
        EXPECT_EQ(Main().LanguageButton->English->isChecked(), !d.Magyar);
        EXPECT_EQ(Main().ExitButton->text().toStdString(), d.Exit);
        EXPECT_EQ(Main().DetailBox->text().toStdString(), d.Detail);
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep());
        EXPECT_EQ(Report().Text().rfind(d.ReportHead, 0), 0u) << Report().Text();
        EXPECT_EQ(StoredLanguage(), std::nullopt); // the desktop's is not a choice
    }

    SetDesktopLocale("hu_HU.UTF-8");
    for (const auto& [choose, exit, magyar] :
         {std::tuple{&TLanguageButton::English, "Exit", false},
          std::tuple{&TLanguageButton::Magyar, "Kilépés", true}}) {
        StartAsMainDoes();
        Choose(Main().LanguageButton->*choose);
        SetDesktopLocale(magyar ? "en_US.UTF-8" : "hu_HU.UTF-8"); // the desktop changes
        StartAsMainDoes();
        EXPECT_EQ(Main().LanguageButton->Magyar->isChecked(), magyar);
        EXPECT_EQ(Main().LanguageButton->English->isChecked(), !magyar);
        EXPECT_EQ(Main().ExitButton->text().toStdString(), exit);
    }
}

// What a load said on the message line is said again in the language chosen after it.
TEST_F(LanguageTest, MessageLineFollowsTheLanguage) {
    UseLanguage(TLanguage::English);
    StartTextbook();
    const std::string lp = Dir.File("workshop.lp");
    {
        std::FILE* f = std::fopen(lp.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("Maximize\n obj: 3 chairs + 5 tables\nSubject To\n wood: chairs <= 4\n"
                   " c2: 2 tables <= 12\n c3: 3 chairs + 2 tables <= 18\nEnd\n",
                   f);
        std::fclose(f);
    }
    Prompts.OpenAnswers.push_back(lp);
    Main().Document.Open();
    EXPECT_EQ(Main().StatusBar->currentMessage().toStdString(), "x1 is chairs, x2 is tables");
    Choose(Main().LanguageButton->Magyar);
    EXPECT_EQ(Main().StatusBar->currentMessage().toStdString(), "x1: chairs, x2: tables");
    Choose(Main().LanguageButton->English);
    EXPECT_EQ(Main().StatusBar->currentMessage().toStdString(), "x1 is chairs, x2 is tables");
}

// A language chosen where the settings cannot be written (here their file is a folder, which
// stops the superuser too) is used all the same, and the person is told it will not be kept.
TEST_F(LanguageTest, ChoiceThatCannotBeKeptIsSaid) {
    StartTextbook();
    const std::string file = QSettings("Tesselo", "Tesselo").fileName().toStdString();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    Prompts.Messages.clear();
    Choose(Main().LanguageButton->Magyar);
    EXPECT_EQ(CurrentLanguage(), TLanguage::Hungarian);
    std::filesystem::remove_all(file);
    ASSERT_EQ(Prompts.Messages.size(), 1u);
    EXPECT_NE(Prompts.Messages[0].find("Magyar"), std::string::npos) << Prompts.Messages[0];
    EXPECT_NE(Prompts.Messages[0].find(file), std::string::npos) << Prompts.Messages[0];
}

} // namespace
} // namespace tesselo::testing
