// The answer without a picture: straight from the solve step, the report and the JSON are the
// ones the drawn sweep gives, and the JSON is the text Qt's own JSON writer makes of it, but
// for the long lists' rows, each on a line of its own.
#include "JsonWriter.h"
#include "SolveRunner.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <stdexcept>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// Qt's indented text of the same JSON, read back and written again.
std::string QtText(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError)
        return "not JSON: " + error.errorString().toStdString();
    return d.toJson(QJsonDocument::Indented).toStdString();
}

TEST(AnswerWithoutPictureTest, SameReportAndJsonAsTheDrawnSweep) {
    TempDir dir;
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> conds; // x1, x2, rel, rhs
        const char* target;
    } cases[] = {
        {"vertex", {{3, 2, 1, 12}, {1, 1, 1, 5}, {1, 3, 1, 12}}, "--c1 1 --c2 2"},
        {"edge", {{1, 1, 1, 4}, {1, 3, 1, 6}}, "--c1 1 --c2 1"},
        {"min", {{2, 1, 0, 8}, {1, 3, 0, 9}, {1, 1, 1, 20}}, "--min --c1 3 --c2 2"},
        {"integer", {{3, 2, 1, 12}, {1, 1, 1, 5}, {1, 3, 1, 12}}, "--integer --c1 1 --c2 2"},
        {"unbounded", {{1, -1, 1, 2}, {1, 1, 0, 1}}, "--c1 1 --c2 1"},
        {"unbounded-min", {{1, -1, 1, 2}, {1, 1, 0, 1}}, "--min --c1 -1 --c2 0"},
        {"optimal-ray", {{1, -1, 1, 2}, {1, 1, 0, 1}}, "--c1 -1 --c2 1"},
        {"infeasible", {{1, 1, 1, 2}, {1, 1, 0, 5}}, "--c1 1 --c2 1"},
        {"point", {{1, 0, 2, 3}, {0, 1, 2, 4}}, "--c1 1 --c2 1"},
        {"segment", {{1, 1, 2, 7}, {2, -1, 0, -1}}, "--min --c1 1 --c2 -3"},
        {"origin", {{1, 1, 1, 0}}, "--c1 1 --c2 1"},
        {"far",
         {{2147483647, 1, 1, 2147483647}, {1, 2147483647, 1, 2147483646}},
         "--c1 1000000 --c2 -999999"},
        {"tiny", {{2147483647, 2147483646, 0, 1}, {1, 1, 1, 1}}, "--min --c1 1 --c2 1"},
    };
    for (const auto& k : cases) {
        const std::string file = Problem(dir, std::string(k.name) + ".tsc", k.conds);
        for (const std::string format : {"", "--json "}) {
            const std::string args = format + k.target + " ";
            const RunResult fast = RunSolve(args + file, dir);
            const RunResult drawn = RunSolve(args + "--png " + dir.File("p.png") + " " + file, dir);
            ASSERT_EQ(fast.Exit, 0) << k.name << " " << format << fast.Err;
            ASSERT_EQ(drawn.Exit, 0) << k.name << " " << format << drawn.Err;
            EXPECT_EQ(fast.Out, drawn.Out) << k.name << " " << format;
            EXPECT_EQ(fast.Err, drawn.Err) << k.name << " " << format;
            if (!format.empty()) {
                // Valid JSON, every vertex and every condition's sensitivity a line.
                const std::string qt = QtText(fast.Out);
                ASSERT_EQ(qt.rfind("not JSON", 0), std::string::npos) << k.name << ": " << qt;
                const QJsonObject o =
                    QJsonDocument::fromJson(QByteArray::fromStdString(fast.Out)).object();
                const QJsonValue sensitivity = o["sensitivity"];
                const qsizetype rows =
                    o["vertices"].toArray().size() +
                    (sensitivity.isObject() ? sensitivity["conditions"].toArray().size() : 0);
                qsizetype lines = 0;
                std::istringstream in(fast.Out);
                for (std::string line; std::getline(in, line);) {
                    const std::size_t at = line.find_first_not_of(' ');
                    if (at != std::string::npos && line.compare(at, 2, "{\"") == 0) ++lines;
                }
                EXPECT_EQ(lines, rows) << k.name;
            }
        }
    }
}

// Every number is written as QJsonValue writes it: whole numbers up to 2^53 as integers, the
// rest in the shorter of the plain and exponent forms (the plain one when they tie).
TEST(AnswerWithoutPictureTest, NumbersAsQtWritesThem) {
    std::vector<double> values{0.0,
                               -0.0,
                               3,
                               -4,
                               8.5,
                               1e15,
                               1e16,
                               0.0001,
                               0.00012,
                               1e-5,
                               9007199254740992.0,
                               9007199254740994.0,
                               -9007199254740992.0,
                               9123456789100000.0,
                               1.5e17,
                               1.8e19,
                               9.223372036854776e18,
                               1e300,
                               5e-324,
                               1.7976931348623157e308,
                               1.0 / 3,
                               -2.0 / 3};
    std::mt19937_64 rng(20);
    for (int i = 0; i < 20000; ++i) {
        // any finite bit pattern, fractions of 32-bit integers, and powers of ten nearby
        const double bits = std::bit_cast<double>(rng());
        if (std::isfinite(bits)) values.push_back(bits);
        values.push_back(double(std::int32_t(rng())) / double(std::int32_t(rng() | 1)));
        values.push_back(std::pow(10.0, int(rng() % 60) - 30) * (1 + double(rng() % 1000) / 7));
    }
    QJsonArray array;
    for (double v : values)
        array.append(v);
    const QByteArray compact = QJsonDocument(array).toJson(QJsonDocument::Compact);
    std::string ours = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        ours += (i ? "," : "") + TJsonWriter::NumberText(values[i]);
    ours += "]";
    ASSERT_EQ(ours, compact.toStdString());
}

// Members in any order come out in key order, nested parts given whole or as callbacks, and
// empty arrays and objects, strings with escapes and null as QJsonDocument writes them.
TEST(AnswerWithoutPictureTest, ObjectsAndArraysAsQtWritesThem) {
    const QJsonObject nested{{"b", QJsonArray{1, 2.5, QJsonObject{}}},
                             {"a", QJsonValue()},
                             {"c", QJsonArray{}},
                             {"big", qint64(1) << 60}};
    const QString text = QString::fromUtf8("tab\tquote\" back\\ \x01 é");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        TJsonWriter w(out);
        w.Object({{"zeta", [](TJsonWriter& o) { o.Bool(true); }},
                  {"nested", [&](TJsonWriter& o) { o.Value(nested); }},
                  {"list",
                   [](TJsonWriter& o) {
                       o.Array(3, [](TJsonWriter& e, std::size_t i) { e.Number(double(i) / 2); });
                   }},
                  {"empty", [](TJsonWriter& o) { o.Array(0, nullptr); }},
                  {"text", [&](TJsonWriter& o) { o.String(text.toStdString()); }},
                  {"alpha", [](TJsonWriter& o) { o.Null(); }}});
        ASSERT_TRUE(w.Finish());
    }
    std::rewind(out);
    std::string got;
    for (int c; (c = std::fgetc(out)) != EOF;)
        got += char(c);
    std::fclose(out);
    const QJsonObject want{
        {"zeta", true},          {"nested", nested}, {"list", QJsonArray{0, 0.5, 1}},
        {"empty", QJsonArray{}}, {"text", text},     {"alpha", QJsonValue()}};
    EXPECT_EQ(got, QJsonDocument(want).toJson(QJsonDocument::Indented).toStdString());
}

// What a writer gives: write(w), then Finish.
std::string Written(const std::function<void(TJsonWriter&)>& write) {
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return "no temporary file";
    {
        TJsonWriter w(out);
        write(w);
        if (!w.Finish()) return "not written";
    }
    std::rewind(out);
    std::string got;
    for (int c; (c = std::fgetc(out)) != EOF;)
        got += char(c);
    std::fclose(out);
    return got;
}

// Fraction objects, written in one piece, are Qt's text at every depth: as the document, as
// members, as elements among nulls, and deeper than the indents at hand (written the general
// way), with the texts and doubles a fraction can have.
TEST(AnswerWithoutPictureTest, FractionObjectsAsQtWritesThem) {
    const struct {
        const char* Text;
        double Value;
    } fractions[] = {
        {"0", 0},
        {"-3/2", -1.5},
        {"7", 7},
        {"1/3", 1.0 / 3},
        {"-2/3", -2.0 / 3},
        {"1/100000", 1e-5},
        {"-9007199254740992", -9007199254740992.0},       // -2^53, still an integer to Qt
        {"9007199254740993", 9007199254740992.0},         // 2^53 + 1: its nearest double
        {"18446744073709551617", 18446744073709551616.0}, // beyond 2^64
        {"-170141183460469231731687303715884105728", -1.7014118346046923e38},
        {"170141183460469231731687303715884105727/170141183460469231731687303715884105726", 1.0},
        {"1/170141183460469231731687303715884105727", 5.877471754111438e-39},
    };
    const auto qtFraction = [](const auto& f) {
        return QJsonObject{{"fraction", f.Text}, {"value", f.Value}};
    };
    for (const auto& f : fractions)
        EXPECT_EQ(Written([&](TJsonWriter& w) { w.FractionObject(f.Text, f.Value); }),
                  QJsonDocument(qtFraction(f)).toJson(QJsonDocument::Indented).toStdString())
            << f.Text;
    // An object of fractions and a list of fractions and nulls, inside depth arrays: the
    // fractions' members are indented (depth + 2) * 4 spaces, 256 and more at 62 and 63.
    for (const int depth : {0, 1, 2, 61, 62, 63, 100}) {
        QJsonObject members;
        QJsonArray list;
        for (std::size_t i = 0; i < std::size(fractions); ++i) {
            members[QString("f%1").arg(i + 10)] = qtFraction(fractions[i]);
            list.append(qtFraction(fractions[i]));
            list.append(QJsonValue());
        }
        members["list"] = list;
        QJsonValue want = members;
        for (int d = 0; d < depth; ++d)
            want = QJsonArray{want};
        const QJsonDocument doc =
            want.isArray() ? QJsonDocument(want.toArray()) : QJsonDocument(want.toObject());
        const std::string got = Written([&](TJsonWriter& w) {
            for (int d = 0; d < depth; ++d)
                w.BeginArray();
            w.BeginObject();
            for (std::size_t i = 0; i < std::size(fractions); ++i) {
                w.Key("f" + std::to_string(i + 10));
                w.FractionObject(fractions[i].Text, fractions[i].Value);
            }
            w.Key("list");
            w.BeginArray();
            for (const auto& f : fractions) {
                w.FractionObject(f.Text, f.Value);
                w.Null();
            }
            w.EndArray();
            w.EndObject();
            for (int d = 0; d < depth; ++d)
                w.EndArray();
        });
        EXPECT_EQ(got, doc.toJson(QJsonDocument::Indented).toStdString()) << "depth " << depth;
    }
}

// An object begun on one line keeps all it holds on that line, at any depth, whatever it
// holds; the document around it is indented as Qt indents it, and it all reads back as the
// same values.
TEST(AnswerWithoutPictureTest, RowsOnOneLine) {
    const auto row = [](TJsonWriter& w, int n) {
        w.BeginLineObject();
        w.Key("a");
        w.BeginArray();
        w.FractionObject("1/2", 0.5);
        w.Null();
        w.BeginArray();
        w.EndArray();
        w.EndArray();
        w.Key("b");
        w.BeginObject();
        w.Key("c");
        w.Bool(n % 2 == 0);
        w.EndObject();
        w.Key("n");
        w.Number(n);
        w.EndObject();
    };
    const struct {
        const char* name;
        std::function<void(TJsonWriter&)> write;
        const char* want;
    } cases[] = {
        {"the document", [&](TJsonWriter& w) { row(w, 0); },
         R"({"a": [{"fraction": "1/2", "value": 0.5}, null, []], "b": {"c": true}, "n": 0})"
         "\n"},
        {"rows of a list",
         [&](TJsonWriter& w) {
             w.BeginObject();
             w.Key("rows");
             w.BeginArray();
             row(w, 1);
             row(w, 2);
             w.EndArray();
             w.Key("z");
             w.FractionObject("-3/2", -1.5);
             w.EndObject();
         },
         "{\n"
         "    \"rows\": [\n"
         R"(        {"a": [{"fraction": "1/2", "value": 0.5}, null, []], "b": {"c": false}, "n": 1},)"
         "\n"
         R"(        {"a": [{"fraction": "1/2", "value": 0.5}, null, []], "b": {"c": true}, "n": 2})"
         "\n"
         "    ],\n"
         "    \"z\": {\n"
         "        \"fraction\": \"-3/2\",\n"
         "        \"value\": -1.5\n"
         "    }\n"
         "}\n"},
        {"an empty row, a key to escape",
         [](TJsonWriter& w) {
             w.BeginArray();
             w.BeginLineObject();
             w.EndObject();
             w.BeginLineObject();
             w.Key("q\"");
             w.String("t\n");
             w.EndObject();
             w.EndArray();
         },
         "[\n    {},\n    {\"q\\\"\": \"t\\n\"}\n]\n"},
    };
    for (const auto& k : cases) {
        const std::string got = Written(k.write);
        EXPECT_EQ(got, k.want) << k.name;
        EXPECT_EQ(QtText(got), QtText(k.want)) << k.name;
        EXPECT_EQ(QtText(got).rfind("not JSON", 0), std::string::npos) << k.name;
    }
}

// Rows formatted by worker threads, in chunks, are the text of rows written one by one: around
// the chunk's size, as the document's first member and after one, with one thread and several.
// A row that throws stops the writing and the exception comes out of Rows.
TEST(AnswerWithoutPictureTest, RowsOnThreadsAsOneByOne) {
    const auto row = [](TJsonWriter& w, std::size_t i) {
        w.BeginLineObject();
        w.Key("i");
        w.Number(double(i));
        w.Key("x");
        w.FractionObject(std::to_string(i) + "/3", double(i) / 3);
        w.EndObject();
    };
    auto document = [&](std::size_t count, bool threads, unsigned threadCount) {
        return Written([&](TJsonWriter& w) {
            w.SetRowThreads(threadCount);
            w.BeginObject();
            w.Key("a");
            w.Number(1);
            w.Key("rows");
            if (threads) {
                w.Rows(count, row);
            } else {
                w.BeginArray();
                for (std::size_t i = 0; i < count; ++i)
                    row(w, i);
                w.EndArray();
            }
            w.Key("z");
            w.Rows(count, row); // the last member
            w.EndObject();
        });
    };
    constexpr std::size_t chunk = TJsonWriter::ChunkRows;
    for (const std::size_t count : {std::size_t(0), std::size_t(1), chunk - 1, chunk, chunk + 1,
                                    2 * chunk, 7 * chunk + 5, 40 * chunk + 3})
        for (const unsigned threadCount : {1u, 2u, 3u, 8u}) {
            const std::string one = document(count, false, 0),
                              many = document(count, true, threadCount);
            ASSERT_EQ(many, one) << count << " rows on " << threadCount << " threads";
        }
    EXPECT_EQ(QtText(document(3 * chunk, true, 4)).rfind("not JSON", 0), std::string::npos);

    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        TJsonWriter w(out);
        w.SetRowThreads(3);
        EXPECT_THROW(w.Rows(20 * chunk,
                            [&](TJsonWriter& o, std::size_t i) {
                                if (i == 9 * chunk + 7) throw std::runtime_error("row");
                                row(o, i);
                            }),
                     std::runtime_error);
    }
    std::fclose(out);
}

} // namespace
