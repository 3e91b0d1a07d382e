// The handouts and exercise sheets through pdflatex: the TikZ pictures of the examples and of
// generated problems compile, the exercises come out the same bytes twice, and each key's
// answer is what tesselo-solve says of the exercise's LP file. Skipped when pdflatex is not
// installed. Documents are compiled side by side, a few pictures each.
#include "ExerciseSheet.h"
#include "SolveRunner.h"
#include "TempDir.h"
#include "TikzPicture.h"
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace tesselo::testing {
namespace {

bool HavePdfLatex() {
    return std::system("command -v pdflatex >/dev/null 2>&1") == 0;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Compiles dir/name.tex; empty when it compiled, else the log's first error.
std::string Compile(const std::filesystem::path& dir, const std::string& name) {
    const std::string cmd = "cd '" + dir.string() + "' && pdflatex -interaction=nonstopmode " +
                            "-halt-on-error " + name + ".tex >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0 && std::filesystem::exists(dir / (name + ".pdf"))) return {};
    const std::string log = ReadText((dir / (name + ".log")).string());
    const auto at = log.find("\n!");
    return at == std::string::npos ? "pdflatex failed" : log.substr(at, 400);
}

// The pictures, a document of several each, compiled side by side.
void CompileAll(const TempDir& dir, const std::vector<std::string>& pictures,
                std::size_t perDocument) {
    std::vector<std::future<std::string>> runs;
    for (std::size_t first = 0, doc = 0; first < pictures.size(); first += perDocument, ++doc) {
        std::string body;
        for (std::size_t i = first; i < std::min(pictures.size(), first + perDocument); ++i)
            body += "\\noindent " + pictures[i] + "\n\n";
        const std::filesystem::path folder = dir.Path / ("doc" + std::to_string(doc));
        std::filesystem::create_directory(folder);
        WriteText((folder / "pictures.tex").string(), LatexDocument(body));
        runs.push_back(
            std::async(std::launch::async, [folder] { return Compile(folder, "pictures"); }));
    }
    for (auto& run : runs)
        EXPECT_EQ(run.get(), "");
}

TEST(Latex, ExamplesAndGeneratedProblemsCompile) {
    if (!HavePdfLatex()) GTEST_SKIP() << "pdflatex is not installed";
    TempDir dir;
    std::vector<std::string> pictures;
    // The examples, as the tool writes them: --tex, and the handout of one of them.
    for (const char* name : {"product-mix", "alternative-optima", "degenerate", "diet", "equality",
                             "infeasible", "integer", "unbounded"}) {
        const std::string path = dir.File(std::string(name) + ".tex");
        const RunResult r = RunSolve(std::string("--example ") + name + " --tex " + path, dir);
        ASSERT_EQ(r.Exit, 0) << name << r.Err;
        pictures.push_back(ReadText(path));
    }
    // A hundred generated problems of every kind, drawn here.
    TExerciseMix mix;
    ASSERT_EQ(ReadExerciseMix("unique,degenerate,edge,unbounded,infeasible,integer,eq,le,ge", mix),
              "");
    for (const TExercise& e : MakeExercises(100, 2027, mix))
        pictures.push_back(
            TikzPicture(e.Conds, e.Target, Solve(e.Conds, e.Target), PlainNames(), {}));
    CompileAll(dir, pictures, 14);
}

TEST(Latex, HandoutOfTheTextbookProblemEndsInItsOptimum) {
    if (!HavePdfLatex()) GTEST_SKIP() << "pdflatex is not installed";
    TempDir dir;
    const RunResult r = RunSolve("--example product-mix --tex-document " + dir.File("h.tex"), dir);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    ASSERT_EQ(Compile(dir.Path, "h"), "");
    const std::string cmd =
        "pdftotext -layout '" + dir.File("h.pdf") + "' '" + dir.File("h.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = ReadText(dir.File("h.txt"));
    EXPECT_NE(text.find("Worked solution"), std::string::npos);
    EXPECT_NE(text.find("Max z = 3x1 + 5x2"), std::string::npos) << text;
    EXPECT_NE(text.find("Answer: (2, 6), z = 36."), std::string::npos) << text;
}

// "\tfrac{7}{2}" as "7/2", without the math's dollars.
std::string PlainMath(std::string s) {
    s = std::regex_replace(s, std::regex(R"(\\tfrac\{(\d+)\}\{(\d+)\})"), "$1/$2");
    s.erase(std::remove(s.begin(), s.end(), '$'), s.end());
    return s;
}

std::string Fraction(const QJsonValue& v) {
    return v.toObject()["fraction"].toString().toStdString();
}

std::string Point(const QJsonObject& o) {
    return "(" + Fraction(o["x1"]) + ", " + Fraction(o["x2"]) + ")";
}

// What tesselo-solve says of an LP file, in the key's words.
std::string ToolAnswer(const std::string& lp, const TempDir& dir) {
    const RunResult r = RunSolve("--json " + lp, dir);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
    if (o.contains("integer")) {
        const QJsonObject i = o["integer"].toObject();
        if (i["status"].toString() == "optimal")
            return "(" + i["x1"].toObject()["fraction"].toString().toStdString() + ", " +
                   i["x2"].toObject()["fraction"].toString().toStdString() +
                   "), z = " + Fraction(i["value"]);
    }
    const std::string status = o["status"].toString().toStdString();
    if (status == "infeasible") return "infeasible: no point satisfies every condition";
    if (status == "unbounded")
        return std::string("unbounded: z has no ") +
               (o["sense"].toString() == "min" ? "minimum" : "maximum");
    const QJsonArray vertices = o["vertices"].toArray(), optimal = o["optimal"].toArray();
    const std::string z = "z = " + Fraction(o["value"]);
    if (optimal.size() == 1) return Point(vertices[optimal[0].toInt()].toObject()) + ", " + z;
    return "every point of the segment from " + Point(vertices[optimal[0].toInt()].toObject()) +
           " to " + Point(vertices[optimal[1].toInt()].toObject()) + ", " + z;
}

TEST(Latex, ExercisesAreTheSameBytesAndTheKeyAgreesWithTheTool) {
    if (!HavePdfLatex()) GTEST_SKIP() << "pdflatex is not installed";
    TempDir one, two;
    for (const TempDir* d : {&one, &two}) {
        const RunResult r =
            RunSolve("--exercises 10 --seed 7 --mix max,min,unique,edge,integer,unbounded "
                     "--exercises-dir " +
                         d->Path.string(),
                     *d);
        ASSERT_EQ(r.Exit, 0) << r.Err;
    }
    std::vector<std::string> files = {"sheet.tex", "sheet.pdf", "key.tex", "key.pdf"};
    for (int k = 1; k <= 10; ++k)
        files.push_back(ExerciseLpName(k));
    for (const std::string& f : files) {
        const std::string a = ReadText(one.File(f));
        EXPECT_FALSE(a.empty()) << f;
        EXPECT_TRUE(a == ReadText(two.File(f))) << f << " differs between two runs";
    }
    // The tool writes what the window's exercise sheet writes for the same count, seed and mix.
    TExerciseMix mix;
    ASSERT_EQ(ReadExerciseMix("max,min,unique,edge,integer,unbounded", mix), "");
    const TExerciseSheet sheet = MakeExerciseSheet(10, 7, mix);
    EXPECT_TRUE(ReadText(one.File("sheet.tex")) == sheet.Sheet);
    EXPECT_TRUE(ReadText(one.File("key.tex")) == sheet.Key);
    // The key's answers in order, against the tool on each LP file.
    const std::string key = ReadText(one.File("key.tex"));
    std::vector<std::string> answers;
    const std::regex answer(R"(Answer: (.*)\.\n)");
    for (auto it = std::sregex_iterator(key.begin(), key.end(), answer);
         it != std::sregex_iterator(); ++it)
        answers.push_back(PlainMath((*it)[1]));
    ASSERT_EQ(answers.size(), 10u);
    for (std::size_t k = 0; k < answers.size(); ++k)
        EXPECT_EQ(answers[k], ToolAnswer(one.File(files[4 + k]), one)) << "exercise " << k + 1;
}

} // namespace
} // namespace tesselo::testing
