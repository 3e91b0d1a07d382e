#include "ConditionFile.h"
#include "SolveRunner.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The printed report in both languages, each under a locale of its own whose decimal separator
// is a comma: the optimal ray, the unbounded region, the optimum's z, the exact halves rounded
// away from zero, a nonzero value below a hundredth, an unknown relation's sign and the
// conditions' numbers. Each case names lines the report must hold, in English and in Hungarian.
TEST(ReportLinesTest, CasesInBothLanguages) {
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        const char* target;
        std::vector<std::string> english, hungarian;
    } cases[] = {
        {"ray", // x1 >= 2, x2 <= 3, max x2: the edge from (2, 3) along (1, 0)
         {{1, 0, 0, 2}, {0, 1, 1, 3}},
         "--c1 0 --c2 1 --ranges",
         {"The region goes on without end: from the first vertex in the direction (1, 0), and "
          "from the last in the direction (1, 0).",
          " this vertex is one end of the optimal edge: what follows holds for this end, the "
          "other end's differs",
          " {x1=2.00   ;   x2=3.00}",
          " and every point from it in the direction (1, 0): an optimal ray",
          " z = 3 on the whole optimal ray"},
         {"A tartomány végtelen: az első csúcsból a(z) (1, 0), az utolsóból a(z) (1, 0) irányban "
          "vég nélkül folytatódik.",
          " és belőle a(z) (1, 0) irányban minden pont: optimális félegyenes",
          " z = 3 az egész optimális félegyenesen", " ez a csúcs az optimális él egyik vége"}},
        {"open", // an unbounded region with a finite minimum
         {{1, 1, 0, 2}, {1, 3, 0, 3}},
         "--min --c1 2 --c2 1",
         {"The region goes on without end: from the first vertex in the direction (0, 1), and "
          "from the last in the direction (1, 0).",
          " {x1=0.00   ;   x2=2.00}", " z = 2"},
         {"A tartomány végtelen: az első csúcsból a(z) (0, 1), az utolsóból a(z) (1, 0) irányban "
          "vég nélkül folytatódik.",
          " z = 2"}},
        {"textbook",
         {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}},
         "--c1 3 --c2 5",
         {"Optimal solution:", " {x1=2.00   ;   x2=6.00}", " z = 36"},
         {"Optimális megoldás:", " {x1=2.00   ;   x2=6.00}", " z = 36"}},
        // 39/40 = 0.975, 201/200 = 1.005; the shadow price 1/40 = 0.025
        {"halves",
         {{40, 0, 1, 39}, {0, 200, 1, 201}},
         "--c1 1 --c2 1 --ranges",
         {" {x1=0.98   ;   x2=1.01}", " z = 99/50 (1.98)", "1/40 (0.03)"},
         {" {x1=0.98   ;   x2=1.01}", "1/40 (0.03)"}},
        // 107/40 = 2.675, 319/40 = 7.975
        {"more-halves",
         {{40, 0, 1, 107}, {0, 40, 1, 319}},
         "--c1 1 --c2 1",
         {" {x1=2.68   ;   x2=7.98}", " z = 213/20 (10.65)"},
         {" {x1=2.68   ;   x2=7.98}"}},
        // 383/2147483610 is not 0, and 799/200 = 3.995 rounds up
        {"tiny",
         {{2147483610, 0, 1, 383}, {0, 200, 1, 799}},
         "--c1 1 --c2 1 --ranges",
         {" {x1=<0.01   ;   x2=4.00}", "(383/2147483610, 799/200)"},
         {" {x1=<0.01   ;   x2=4.00}"}},
        // a record that always holds is left out: the list, and so the report, count without it
        {"numbering",
         {{1, 0, 1, 4}, {0, 0, 0, -1}, {0, 1, 1, 6}, {0, 0, 0, 5}},
         "--c1 1 --c2 1",
         {"Condition 3 (0x1 + 0x2 >= 5) can never hold."},
         {"A(z) 3. feltétel (0x1 + 0x2 >= 5) soha nem teljesülhet."}},
        // no whole-number point in the strip 1 <= 4x2 - 4x1 <= 3: a tree cut at 1,000 nodes,
        // whose deep nodes name their depth instead of running off to the right
        {"deep",
         {{-4, 4, 0, 1}, {-4, 4, 1, 3}, {1, 0, 1, 1000}},
         "--c1 1 --c2 1 --integer",
         {"                     [depth 11] Node 12 of 1000: "},
         {"                     [11. szint] "}},
        // a relation byte outside 0 to 2 cuts as <=, and the sensitivity table says so
        {"relation",
         {{1, 0, 7, 3}, {0, 1, 1, 4}},
         "--c1 1 --c2 1 --ranges",
         {" (1) x1 <= 3 "},
         {" (1) x1 <= 3 "}},
    };
    for (const auto& k : cases) {
        const std::string file = Problem(dir, std::string(k.name) + ".tsc", k.conds);
        for (const auto& [lang, env, lines] :
             {std::tuple{"en", "LC_ALL=de_DE.UTF-8", &k.english},
              std::tuple{"hu", "LC_ALL=hu_HU.UTF-8", &k.hungarian}}) {
            const RunResult r =
                RunSolve(std::string("--lang ") + lang + " " + k.target + " " + file, dir, env);
            ASSERT_EQ(r.Exit, 0) << k.name << " " << lang << r.Err;
            for (const std::string& line : *lines)
                EXPECT_NE(r.Out.find(line), std::string::npos)
                    << k.name << " " << lang << ": no \"" << line << "\" in\n"
                    << r.Out;
            // every line one a person can read (a 1,000-node tree gave lines of over 1,000)
            std::size_t longest = 0;
            for (std::size_t at = 0; at < r.Out.size();) {
                const std::size_t end = std::min(r.Out.find('\n', at), r.Out.size());
                longest = std::max(longest, end - at);
                at = end + 1;
            }
            EXPECT_LE(longest, 200u) << k.name << " " << lang;
        }
    }
}

} // namespace

namespace {

// A file that marks one variable alone integer: the report says plainly that its first optimum
// is the LP relaxation's, and the one with that variable alone whole follows; never silently.
TEST(ReportLinesTest, LoneIntegerMarkerIsTheLpRelaxation) {
    TempDir dir;
    const std::string text = "Maximize\n obj: 5 x1 + 8 x2\nSubject To\n c1: x1 + x2 <= 6\n"
                             " c2: 5 x1 + 9 x2 <= 45\nGeneral\n x1\nEnd\n";
    WriteBytes(dir.File("mixed.lp"), std::vector<std::uint8_t>(text.begin(), text.end()));
    for (const auto& [lang, line, mixed] :
         {std::tuple{"en",
                     "Only x1 is marked integer in the file: the optimum above is the LP "
                     "relaxation's, without whole numbers; the one with x1 alone whole follows.",
                     "Optimum with x1 alone whole:"},
          std::tuple{"hu",
                     "A fájlban csak x1 van egészként megjelölve: a fenti optimum az LP-lazításé, "
                     "egész számok nélkül; az alábbi az, amelyben csak x1 egész.",
                     "\n {x1=2.00   ;   x2=3.89}"}}) {
        const RunResult r =
            RunSolve(std::string("--lang ") + lang + " " + dir.File("mixed.lp"), dir);
        ASSERT_EQ(r.Exit, 0) << r.Err;
        const std::size_t relaxed = r.Out.find(" z = 165/4 (41.25)");
        const std::size_t said = r.Out.find(line);
        EXPECT_NE(relaxed, std::string::npos) << r.Out;
        EXPECT_NE(said, std::string::npos) << r.Out;
        EXPECT_GT(r.Out.find(mixed, said == std::string::npos ? 0 : said), said) << r.Out;
        EXPECT_NE(r.Err.find("'x1'"), std::string::npos) << r.Err; // the message line names it
    }
}

} // namespace
