// tesselo-solve's sensitivity: the "sensitivity" object of --json and the lines of --ranges.
#include "SolveRunner.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

QJsonObject RunJson(const std::string& args, const TempDir& dir) {
    const RunResult r = RunSolve("--json " + args, dir);
    EXPECT_EQ(r.Exit, 0) << r.Err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
}

QJsonValue F(const char* fraction, double value) {
    return QJsonObject{{"fraction", fraction}, {"value", value}};
}

QJsonArray Range(QJsonValue low, QJsonValue high) {
    return {low, high};
}

QJsonObject Row(QJsonValue slack, bool binding, QJsonValue price, QJsonArray range) {
    return {{"slack", slack},           {"binding", binding},         {"shadow_price", price},
            {"shadow_price_up", price}, {"shadow_price_down", price}, {"rhs_range", range}};
}

// max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: optimum (2, 6), z = 36. Slacks 2, 0, 0;
// shadow prices 0, 3/2, 1; right-hand sides [2, ∞), [6, 18], [12, 24]; c1 in [0, 15/2] and
// c2 in [2, ∞); both variables positive, so both reduced costs 0.
TEST(SensitivityToolTest, TextbookJsonObject) {
    TempDir dir;
    const std::string file =
        Problem(dir, "textbook.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    const QJsonObject o = RunJson("--c1 3 --c2 5 " + file, dir);
    const QJsonValue none;
    const QJsonObject want{
        {"conditions",
         QJsonArray{Row(F("2", 2), false, F("0", 0), Range(F("2", 2), none)),
                    Row(F("0", 0), true, F("3/2", 1.5), Range(F("6", 6), F("18", 18))),
                    Row(F("0", 0), true, F("1", 1), Range(F("12", 12), F("24", 24)))}},
        {"c1_range", Range(F("0", 0), F("15/2", 7.5))},
        {"c2_range", Range(F("2", 2), none)},
        {"reduced_costs", QJsonObject{{"x1", F("0", 0)}, {"x2", F("0", 0)}}},
        {"degenerate", false},
        // The vertex the analysis describes is the optimal one the result names.
        {"vertex", o["optimal"].toArray().at(0)}};
    EXPECT_EQ(o["sensitivity"].toObject(), want)
        << QJsonDocument(o["sensitivity"].toObject()).toJson().toStdString();
}

// Three conditions through (2, 2): the rates up and down differ, and shadow_price is null
// exactly there; a side with no feasible change is null too, never a number.
TEST(SensitivityToolTest, DegenerateVertexHasTwoRates) {
    TempDir dir;
    const std::string file =
        Problem(dir, "degenerate.tsc", {{1, 1, 1, 4}, {1, 0, 1, 2}, {0, 1, 1, 2}});
    const QJsonObject s = RunJson("--c1 1 --c2 1 " + file, dir)["sensitivity"].toObject();
    EXPECT_TRUE(s["degenerate"].toBool());
    bool differs = false;
    for (const QJsonValue& v : s["conditions"].toArray()) {
        const QJsonObject c = v.toObject();
        const bool same = c["shadow_price_up"] == c["shadow_price_down"];
        differs = differs || !same;
        EXPECT_EQ(c["shadow_price"].isNull(), !same) << QJsonDocument(c).toJson().toStdString();
    }
    EXPECT_TRUE(differs);
}

TEST(SensitivityToolTest, NoSensitivityWithoutOptimum) {
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        const char* status;
    } cases[] = {
        {"infeasible.tsc", {{1, 1, 1, 2}, {1, 1, 0, 5}}, "infeasible"},
        {"unbounded.tsc", {{1, -1, 1, 2}}, "unbounded"},
    };
    for (const Case& k : cases) {
        const QJsonObject o = RunJson("--c1 1 --c2 1 " + Problem(dir, k.name, k.conds), dir);
        EXPECT_EQ(o["status"].toString(), k.status) << k.name;
        ASSERT_TRUE(o.contains("sensitivity")) << k.name;
        EXPECT_TRUE(o["sensitivity"].isNull()) << k.name;
    }
}

// --ranges: the report's lines first, then the sensitivity part, one line per condition.
TEST(SensitivityToolTest, RangesAfterReport) {
    TempDir dir;
    const std::string file =
        Problem(dir, "textbook.tsc", {{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    const RunResult plain = RunSolve("--c1 3 --c2 5 " + file, dir, "LC_ALL=C.UTF-8");
    const RunResult r = RunSolve("--ranges --c1 3 --c2 5 " + file, dir, "LC_ALL=C.UTF-8");
    ASSERT_EQ(r.Exit, 0) << r.Err;
    ASSERT_EQ(r.Out.substr(0, plain.Out.size()), plain.Out);
    const std::string part = r.Out.substr(plain.Out.size());
    EXPECT_EQ(part, "Sensitivity:\n"
                    " at the vertex (2, 6)\n"
                    "     condition        slack  binding  shadow price  rhs range\n"
                    " (1) x1 <= 4          2      no       0             [2, ∞)\n"
                    " (2) 2x2 <= 12        0      yes      3/2 (1.50)    [6, 18]\n"
                    " (3) 3x1 + 2x2 <= 18  0      yes      1             [12, 24]\n"
                    " c1 range (c2 fixed): [0, 15/2 (7.50)]\n"
                    " c2 range (c1 fixed): [2, ∞)\n"
                    " c1 : c2 keeping the vertex optimal: from 3 : 2 to 0 : 1\n"
                    " reduced cost of x1: 0; of x2: 0\n");
}

} // namespace
