// tesselo-solve: the graphical method without a window. Loads a condition file or a whole
// problem through the document and prints the report's lines or the exact result as JSON.
// Only when a picture is asked for does it draw the region and run the sweep to its end;
// otherwise the answer comes straight from the solve step, with the same words.
#include "ChapterOutput.h"
#include "ConsoleText.h"
#include "Document.h"
#include "ExactJson.h"
#include "Examples.h"
#include "GuiRuntime.h"
#include "HeadlessHost.h"
#include "IntegerReport.h"
#include "JsonWriter.h"
#include "Language.h"
#include "NumberText.h"
#include "PictureFile.h"
#include "SensitivityReport.h"
#include "Teacher.h"
#include "Translate.h"
#include "Version.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tesselo;

namespace {

// What --help prints above the option list.
const char* const Description = TESSELO_TR_NOOP(
    "Tool", "Solves a two-variable linear program by the graphical method and prints the report.\n"
            "FILE is a condition file (.tsc) or a whole problem (.lp or .mps); - reads standard "
            "input.");

struct TOptions {
    TTarget Target;
    // --c1 and --c2 as given; Target holds them over their common denominator once all options
    // are read.
    TRational C1{TTarget{}.C1, 1}, C2{TTarget{}.C2, 1};
    // Which parts of the target the command line gave: an LP or MPS file's own target fills
    // in the rest.
    bool C1Given = false, C2Given = false, SenseGiven = false;
    bool Json = false;
    bool Ranges = false; // the sensitivity part after the report (--json always carries it)
    TShowOptions Show;
    std::string WriteLp, WriteMps;
    int W = 418, H = 282;
    int StepPosition = 100; // the track bar's position: hundredths of a pixel per tick
    bool Detail = false;
    std::string Png, Svg, Pdf, StepsDir, File;
    std::string Example;     // an example's name, in place of File ("list" lists them)
    TTeacherOptions Teacher; // worked solutions, handouts, exercises, checking an answer
    bool StatusExit = false; // the exit status tells infeasible and unbounded problems apart
    TLoadFormat Format = TLoadFormat::ByName; // --format
    bool Quiet = false;                       // no report
    TChapterOptions Chapter; // the simplex method, the dual, cuts, mixed, parametric
};

// The exit statuses, as the manual page and --help name them.
constexpr int ExitSolved = 0, ExitFailed = 1, ExitUsage = 2, ExitInfeasible = 3, ExitUnbounded = 4;

const char* const ExitStatusHelp = TESSELO_TR_NOOP(
    "Tool",
    "Exit status: 0 when the problem was solved (whatever its answer), 1 when a file or a\n"
    "picture could not be read or written, 2 for a usage error. With --status-exit, 3 when the\n"
    "problem has no feasible point and 4 when its target is unbounded. With --check, 0 when\n"
    "the claim is right and 1 when it is wrong.\n");

class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool ParseInt(std::string_view s, long long& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

int IntOption(const std::string& name, const std::string& value, long long lo, long long hi) {
    long long v = 0;
    if (!ParseInt(value, v))
        throw TUsageError(Fill(Tr("Tool", "%1: not a whole number: %2"), {name, value}));
    if (v < lo || v > hi)
        throw TUsageError(Fill(Tr("Tool", "%1: %2 is out of range (%3 to %4)"),
                               {name, value, std::to_string(lo), std::to_string(hi)}));
    return int(v);
}

// A target's coefficient: a whole number, a decimal with a point or the user's decimal
// separator, or a fraction ("3/2", "1.5", "-0.25").
TRational CoefficientOption(const std::string& name, const std::string& value, char separator) {
    const TCoefficientRead read = ReadCoefficient(value, separator);
    switch (read.Status) {
    case TCoefficientStatus::Number:
        return read.Value;
    case TCoefficientStatus::OutOfRange:
        throw TUsageError(
            Fill(Tr("Tool", "%1: %2 is out of range (%3 to %4)"),
                 {name, value, std::to_string(-TargetLimit), std::to_string(TargetLimit)}));
    case TCoefficientStatus::TooFine:
        throw TUsageError(Fill(Tr("Tool", "%1: %2 needs a denominator above %3"),
                               {name, value, std::to_string(TargetDenLimit)}));
    default:
        throw TUsageError(
            Fill(Tr("Tool", "%1: not a whole number, a decimal or a fraction: %2"), {name, value}));
    }
}

// A step of 0.01 to 2.00 in hundredths, with a point or the user's decimal separator.
int StepOption(std::string value, char separator) {
    for (char& c : value)
        if (c == separator) c = '.';
    const auto dot = value.find('.');
    std::string whole = value.substr(0, dot),
                frac = dot == std::string::npos ? "" : value.substr(dot + 1);
    long long w = 0, f = 0;
    const bool ok = (whole.empty() || ParseInt(whole, w)) && (frac.empty() || ParseInt(frac, f)) &&
                    !(whole.empty() && frac.empty()) && frac.size() <= 2 &&
                    whole.find_first_of("+-") == std::string::npos &&
                    frac.find_first_of("+-") == std::string::npos && w <= 2;
    if (!ok)
        throw TUsageError(
            Fill(Tr("Tool", "--step: not a step in hundredths from 0.01 to 2.00: %1"), {value}));
    if (frac.size() == 1) f *= 10;
    const long long position = w * 100 + f;
    if (position < 1 || position > 200)
        throw TUsageError(Fill(Tr("Tool", "--step: %1 is out of range (0.01 to 2.00)"), {value}));
    return int(position);
}

// What an option does with its value (empty for a flag). The error texts name the option as
// the user wrote it, "--c1".
using TApply = std::function<void(TOptions&, const std::string& value, char separator)>;

struct TOptionRow {
    QStringList Names;     // without dashes; the first is the one the help and errors use
    const char* Help;      // the line --help prints
    const char* ValueName; // nullptr for a flag
    TApply Apply;
};

// Every option of the tool, in the order --help lists them. A new option is one more row
// here and, if it needs one, a field in TOptions. Its help goes in TESSELO_TR_NOOP("Tool", ...):
// --help speaks the language of the rest, and the translations test asks for its translation.
const std::vector<TOptionRow>& OptionTable() {
    static const std::vector<TOptionRow> table = {
        {{"c1"},
         TESSELO_TR_NOOP(
             "Tool",
             "The target's coefficient of x1: a whole number, a decimal or a fraction such as 3/2. "
             "Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie "
             "between -1000000 and 1000000."),
         "N",
         [](TOptions& o, const std::string& v, char separator) {
             o.C1 = CoefficientOption("--c1", v, separator);
             o.C1Given = true;
         }},
        {{"c2"},
         TESSELO_TR_NOOP(
             "Tool",
             "The target's coefficient of x2: a whole number, a decimal or a fraction such as 3/2. "
             "Over the common denominator of c1 and c2 (at most 1000000000) both numerators lie "
             "between -1000000 and 1000000."),
         "N",
         [](TOptions& o, const std::string& v, char separator) {
             o.C2 = CoefficientOption("--c2", v, separator);
             o.C2Given = true;
         }},
        {{"max"},
         TESSELO_TR_NOOP("Tool", "Maximize the target (the default)."),
         nullptr,
         [](TOptions& o, const std::string&, char) {
             o.Target.Minimize = false;
             o.SenseGiven = true;
         }},
        {{"min"},
         TESSELO_TR_NOOP("Tool", "Minimize the target."),
         nullptr,
         [](TOptions& o, const std::string&, char) {
             o.Target.Minimize = true;
             o.SenseGiven = true;
         }},
        {{"size"},
         TESSELO_TR_NOOP("Tool",
                         "The picture's size in pixels, 1 to 8000 each way (default 418x282)."),
         "WxH",
         [](TOptions& o, const std::string& v, char) {
             const auto x = v.find('x');
             if (x == std::string::npos)
                 throw TUsageError(Fill(Tr("Tool", "--size: expected WxH: %1"), {v}));
             // Twice 8000 x 8000 pixels (picture and background) stay within a gigabyte.
             o.W = IntOption("--size", v.substr(0, x), 1, 8000);
             o.H = IntOption("--size", v.substr(x + 1), 1, 8000);
         }},
        {{"step"},
         TESSELO_TR_NOOP("Tool", "The sweep's step, 0.01 to 2.00 pixels per tick (default 1.00)."),
         "S",
         [](TOptions& o, const std::string& v, char separator) {
             o.StepPosition = StepOption(v, separator);
         }},
        {{"integer"},
         TESSELO_TR_NOOP(
             "Tool",
             "Whole numbers only: also find the integer optimum, its hull and the branch-and-bound "
             "tree."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Target.Integer = true; }},
        {{"detail"},
         TESSELO_TR_NOOP("Tool", "Pause at every condition, as the window's detail mode does."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Detail = true; }},
        {{"format"},
         TESSELO_TR_NOOP(
             "Tool",
             "Read FILE as lp, mps (free or fixed), freemps, fixedmps or tsc, whatever its name; "
             "without it by its ending, or by what it holds when the ending says nothing."),
         "FORMAT",
         [](TOptions& o, const std::string& v, char) {
             static const std::pair<const char*, TLoadFormat> formats[] = {
                 {"lp", TLoadFormat::Lp},
                 {"mps", TLoadFormat::Mps},
                 {"freemps", TLoadFormat::FreeMps},
                 {"fixedmps", TLoadFormat::FixedMps},
                 {"tsc", TLoadFormat::Conditions}};
             for (const auto& [name, format] : formats)
                 if (v == name) {
                     o.Format = format;
                     return;
                 }
             throw TUsageError(
                 Fill(Tr("Tool", "--format: not lp, mps, freemps, fixedmps or tsc: %1"), {v}));
         }},
        {{"quiet"},
         TESSELO_TR_NOOP(
             "Tool", "Print no report (the exit status and the files written say what happened)."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Quiet = true; }},
        {{"png"},
         TESSELO_TR_NOOP(
             "Tool",
             "Save the final picture as a PNG file (- writes it to standard output, and the report "
             "then goes to standard error; so do --svg, --pdf, --write-lp and --write-mps)."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Png = v; }},
        {{"svg"},
         TESSELO_TR_NOOP(
             "Tool",
             "Save the final picture as an SVG file (lines and text kept as such), at --size."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Svg = v; }},
        {{"pdf"},
         TESSELO_TR_NOOP(
             "Tool",
             "Save the final picture as a one-page PDF file (lines and text kept as such), at "
             "--size."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Pdf = v; }},
        {{"steps-dir"},
         TESSELO_TR_NOOP("Tool", "Save the picture at each detail pause as DIR/step-N.png."),
         "DIR",
         [](TOptions& o, const std::string& v, char) { o.StepsDir = v; }},
        {{"hide"},
         TESSELO_TR_NOOP(
             "Tool",
             "Leave extras out of the picture: numbers, lines, optimum, legend (comma-separated)."),
         "LIST",
         [](TOptions& o, const std::string& v, char) {
             std::string list = v + ",";
             for (std::size_t at = 0, comma; (comma = list.find(',', at)) != std::string::npos;
                  at = comma + 1) {
                 const std::string item = list.substr(at, comma - at);
                 if (item == "numbers")
                     o.Show.AxisNumbers = false;
                 else if (item == "lines")
                     o.Show.ConditionLines = false;
                 else if (item == "optimum")
                     o.Show.OptimumLine = false;
                 else if (item == "legend")
                     o.Show.Legend = false;
                 else
                     throw TUsageError(Fill(
                         Tr("Tool", "--hide: not numbers, lines, optimum or legend: %1"), {item}));
             }
         }},
        {{"plain"},
         TESSELO_TR_NOOP("Tool", "Leave all extras out of the picture."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Show = TShowOptions::None(); }},
        {{"presentation"},
         TESSELO_TR_NOOP("Tool", "Text and lines twice as large, for a projector or a handout."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Show.Presentation = true; }},
        {{"json"},
         TESSELO_TR_NOOP("Tool", "Print the exact result as JSON in place of the report."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Json = true; }},
        {{"ranges"},
         TESSELO_TR_NOOP("Tool",
                         "Print the sensitivity (slacks, shadow prices, ranges) after the report."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Ranges = true; }},
        {{"write-lp"},
         TESSELO_TR_NOOP("Tool", "Write the problem as solved to an LP file."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.WriteLp = v; }},
        {{"write-mps"},
         TESSELO_TR_NOOP("Tool", "Write the problem as solved to a free MPS file."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.WriteMps = v; }},
        {{"example"},
         TESSELO_TR_NOOP("Tool", "Solve one of the examples shipped with Tesselo in place of FILE "
                                 "(\"list\" lists them)."),
         "NAME",
         [](TOptions& o, const std::string& v, char) { o.Example = v; }},
        {{"lang"},
         TESSELO_TR_NOOP(
             "Tool",
             "The language of the report and the messages: en (English) or hu (Magyar); without it "
             "the locale's (LC_ALL, LC_MESSAGES, LANG): hu for a Hungarian one, else en."),
         "CODE",
         [](TOptions&, const std::string& v, char) {
             // Put in use before the options are read (LanguageBeforeOptions); checked here,
             // in its place among them.
             if (!LanguageFromCode(v))
                 throw TUsageError(Fill(Tr("Tool", "--lang: not en or hu: %1"), {v}));
         }},
        {{"simplex"},
         TESSELO_TR_NOOP(
             "Tool",
             "Solve by the simplex method too: the standard form, each pivot's tableau, the "
             "entering and leaving variables and the ratio test (Phase I first when the origin is "
             "not feasible)."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.Simplex = true; }},
        {{"bland"},
         TESSELO_TR_NOOP(
             "Tool",
             "With --simplex: Bland's rule (the lowest improving variable enters) in place of "
             "Dantzig's."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.Bland = true; }},
        {{"dictionary"},
         TESSELO_TR_NOOP("Tool",
                         "With --simplex: each stop as a dictionary in place of a tableau."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.Dictionary = true; }},
        {{"dual-simplex"},
         TESSELO_TR_NOOP(
             "Tool",
             "Solve by the dual simplex method (a Min with c1, c2 >= 0, or a Max with both <= 0)."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.DualSimplex = true; }},
        {{"dual"},
         TESSELO_TR_NOOP(
             "Tool",
             "The dual problem, its optimum (the shadow prices), complementary slackness and the "
             "optimality cone."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.Dual = true; }},
        {{"cuts"},
         TESSELO_TR_NOOP(
             "Tool",
             "Gomory's fractional cuts from the optimal tableau until the LP optimum is whole."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Chapter.Cuts = true; }},
        {{"mixed"},
         TESSELO_TR_NOOP("Tool",
                         "Only this variable (x1 or x2) in whole numbers: branch and bound on it."),
         "VAR",
         [](TOptions& o, const std::string& v, char) { o.Chapter.MixedName = v; }},
        {{"parametric"},
         TESSELO_TR_NOOP("Tool",
                         "The optimal value as c1 (or c2, or with rhs:N:LO:HI condition N's "
                         "right-hand side) runs from LO to HI: breakpoints and optimal "
                         "vertices (or bases)."),
         "c1:LO:HI",
         [](TOptions& o, const std::string& v, char separator) {
             try {
                 o.Chapter.Parametric = ParseParametric(v, separator);
             } catch (const std::invalid_argument& e) {
                 throw TUsageError(e.what());
             }
         }},
        {{"worked"},
         TESSELO_TR_NOOP(
             "Tool",
             "Write the worked solution to FILE: Markdown for .md, LaTeX for .tex, plain text "
             "otherwise (- for standard output); with --ranges it says the sensitivity too."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Teacher.Worked = v; }},
        {{"tex"},
         TESSELO_TR_NOOP("Tool", "Write the picture as TikZ/pgfplots code for a LaTeX document."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Teacher.Tex = v; }},
        {{"tex-document"},
         TESSELO_TR_NOOP(
             "Tool",
             "Write a handout: a LaTeX document with the problem, its picture and the worked "
             "solution."),
         "FILE",
         [](TOptions& o, const std::string& v, char) { o.Teacher.TexDocument = v; }},
        {{"check"},
         TESSELO_TR_NOOP(
             "Tool", "Check a claimed answer (\"x1=2, x2=6\", \"(2, 6), z=36\", \"infeasible\", "
                     "\"unbounded\"): exit 0 when right, 1 when wrong, and why."),
         "CLAIM",
         [](TOptions& o, const std::string& v, char) {
             o.Teacher.Check = v;
             o.Teacher.CheckGiven = true;
         }},
        {{"exercises"},
         TESSELO_TR_NOOP(
             "Tool",
             "Make N fresh exercises (1 to 200) in place of FILE: a sheet and its key as LaTeX and "
             "PDF, and each problem as an LP file, in --exercises-dir."),
         "N",
         [](TOptions& o, const std::string& v, char) {
             o.Teacher.Exercises = IntOption("--exercises", v, 1, 200);
         }},
        {{"seed"},
         TESSELO_TR_NOOP(
             "Tool",
             "The exercises' seed (0 to 9223372036854775807, default 1): the same seed gives the "
             "same files."),
         "S",
         [](TOptions& o, const std::string& v, char) {
             long long seed = 0;
             if (!ParseInt(v, seed) || seed < 0)
                 throw TUsageError(Fill(Tr("Tool", "--seed: not a whole number from 0: %1"), {v}));
             o.Teacher.Seed = std::uint64_t(seed);
         }},
        {{"mix"},
         TESSELO_TR_NOOP(
             "Tool",
             "What the exercises hold (comma-separated): max, min; le, ge, eq; unique, degenerate, "
             "edge, unbounded, infeasible, integer (default max,min,le,ge,unique)."),
         "LIST",
         [](TOptions& o, const std::string& v, char) { o.Teacher.Mix = v; }},
        {{"exercises-dir"},
         TESSELO_TR_NOOP("Tool",
                         "The folder for the exercises' files (default: the current folder)."),
         "DIR",
         [](TOptions& o, const std::string& v, char) { o.Teacher.ExercisesDir = v; }},
        {{"list-examples"},
         TESSELO_TR_NOOP("Tool", "List the examples' names and descriptions."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.Example = "list"; }},
        {{"status-exit"},
         TESSELO_TR_NOOP(
             "Tool", "Exit with 3 when the problem has no feasible point and 4 when its target is "
                     "unbounded (with --integer: the whole-number problem's), instead of 0."),
         nullptr,
         [](TOptions& o, const std::string&, char) { o.StatusExit = true; }},
    };
    return table;
}

// The command line as Qt sees it, keeping each argument's own bytes: a file name that is not
// valid in the locale's encoding must still reach the file system unchanged, so such an
// argument stands in the list as a private-use character and its index.
class TArguments {
  public:
    TArguments(int argc, char** argv) : Raw(argv, argv + argc) {
        for (int i = 0; i < argc; ++i) {
            const QString text = QString::fromLocal8Bit(argv[i]);
            const bool exact = text.toLocal8Bit() == QByteArray(argv[i]);
            Args << (exact || argv[i][0] == '-' ? text : QString(Stand) + QString::number(i));
        }
    }
    const QStringList& List() const { return Args; }
    // The bytes an argument of List() came from.
    std::string Bytes(const QString& arg) const {
        if (arg.startsWith(Stand)) {
            bool ok = false;
            const int i = arg.mid(1).toInt(&ok);
            if (ok && i >= 0 && i < int(Raw.size())) return Raw[std::size_t(i)];
        }
        return arg.toLocal8Bit().toStdString();
    }

  private:
    static constexpr QChar Stand{0xE000};
    std::vector<std::string> Raw;
    QStringList Args;
};

// Options that say opposite things: given together, they are a usage error rather than the
// last one silently winning. An option that takes a value may be given once; a flag given
// twice says the same thing twice and is let be.
void RefuseConflicts(const QCommandLineParser& parser) {
    static const std::pair<const char*, const char*> conflicts[] = {
        {"max", "min"}, {"plain", "hide"}, {"example", "list-examples"}};
    for (const auto& [a, b] : conflicts)
        if (parser.isSet(a) && parser.isSet(b))
            throw TUsageError(Fill(Tr("Tool", "%1 and %2 cannot be given together"),
                                   {std::string("--") + a, std::string("--") + b}));
    for (const TOptionRow& row : OptionTable())
        if (row.ValueName && parser.values(row.Names[0]).size() > 1)
            throw TUsageError(Fill(Tr("Tool", "%1 is given more than once"),
                                   {"--" + row.Names[0].toStdString()}));
}

// The outputs that a command line may send to standard output: one at most, since two would be
// mixed into one stream.
std::vector<std::pair<const char*, const std::string*>> Outputs(const TOptions& o) {
    return {{"--png", &o.Png},
            {"--svg", &o.Svg},
            {"--pdf", &o.Pdf},
            {"--write-lp", &o.WriteLp},
            {"--write-mps", &o.WriteMps},
            {"--worked", &o.Teacher.Worked},
            {"--tex", &o.Teacher.Tex},
            {"--tex-document", &o.Teacher.TexDocument}};
}

void RefuseTwoOnStandardOutput(const TOptions& o) {
    const char* first = nullptr;
    for (const auto& [name, path] : Outputs(o)) {
        if (*path != StandardStream) continue;
        if (first)
            throw TUsageError(
                Fill(Tr("Tool", "%1 and %2 cannot both write to standard output"), {first, name}));
        first = name;
    }
}

bool WritesStandardOutput(const TOptions& o) {
    for (const auto& [name, path] : Outputs(o))
        if (*path == StandardStream) return true;
    return false;
}

// Parses the command line through QCommandLineParser; --help and --version print and exit 0,
// a usage error throws TUsageError (exit 2). Options take effect in the order given, and the
// first bad value is the one reported.
TOptions ParseOptions(int argc, char** argv, char separator) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help speaks the language of the rest (Qt's own words in it, "Usage:", "Options:", come
    // from Qt's translations where the system has them).
    auto translated = [](const char* text) { return QString::fromStdString(Tr("Tool", text)); };
    parser.setApplicationDescription(translated(Description));
    // The tool's own --help and --version: Qt's would offer --help-all, whose Qt options mean
    // nothing to a program without a window.
    const QCommandLineOption help({"h", "help"},
                                  translated(TESSELO_TR_NOOP("Tool", "Print this help and exit.")));
    const QCommandLineOption version(
        {"v", "version"},
        translated(TESSELO_TR_NOOP("Tool", "Print the version, copyright and licence and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    std::map<QString, const TOptionRow*> byName;
    for (const TOptionRow& row : OptionTable()) {
        parser.addOption(row.ValueName
                             ? QCommandLineOption(row.Names, translated(row.Help), row.ValueName)
                             : QCommandLineOption(row.Names, translated(row.Help)));
        for (const QString& name : row.Names)
            byName[name] = &row;
    }
    parser.addPositionalArgument(
        "FILE", translated(TESSELO_TR_NOOP("Tool", "The problem: a .tsc, .lp or .mps file.")));

    const TArguments args(argc, argv);
    if (!parser.parse(args.List())) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw TUsageError(Fill(
                Tr("Tool", "unknown option: %1"),
                {std::string(unknown[0].size() == 1 ? "-" : "--") + unknown[0].toStdString()}));
        // The other parse error of a line without "=" is an option that takes a value at its
        // very end.
        const QString last = args.List().size() > 1 ? args.List().back() : QString();
        QString name = last;
        while (name.startsWith('-'))
            name.remove(0, 1);
        if (last.startsWith('-') && byName.count(name) && byName.at(name)->ValueName)
            throw TUsageError(Fill(Tr("Tool", "%1: a value is missing"), {args.Bytes(last)}));
        throw TUsageError(parser.errorText().toStdString());
    }

    TOptions o;
    std::map<const TOptionRow*, int> seen; // how many of each option's values were applied
    for (const QString& name : parser.optionNames()) {
        if (help.names().contains(name)) {
            std::cout << parser.helpText().toStdString() << '\n' << Tr("Tool", ExitStatusHelp);
            std::exit(0);
        }
        if (version.names().contains(name)) {
            std::cout << "tesselo-solve " << TESSELO_VERSION << '\n' << CopyrightLines;
            std::exit(0);
        }
        const TOptionRow* row = byName.at(name);
        const QStringList values = parser.values(row->Names[0]);
        const int at = seen[row]++;
        row->Apply(o, row->ValueName && at < values.size() ? args.Bytes(values[at]) : "",
                   separator);
    }
    RefuseConflicts(parser);
    const QStringList files = parser.positionalArguments();
    if (!o.Example.empty()) {
        if (!files.isEmpty())
            throw TUsageError(
                Fill(Tr("Tool", "--example: an example takes the place of a file: %1"),
                     {args.Bytes(files[0])}));
        const std::string folder =
            ExamplesFolder(QCoreApplication::applicationDirPath().toStdString());
        if (o.Example == "list") {
            for (const TExample& e : ListExamples(folder))
                std::cout << e.Name << std::string(e.Name.size() < 20 ? 20 - e.Name.size() : 1, ' ')
                          << e.Description << '\n';
            std::exit(0);
        }
        const std::optional<TExample> example = FindExample(folder, o.Example);
        if (!example)
            throw TUsageError(Fill(
                Tr("Tool", "--example: no example named %1 in %2 (--list-examples lists them)"),
                {o.Example, folder}));
        o.File = example->Path;
        RefuseTwoOnStandardOutput(o);
        return o;
    }
    if (files.isEmpty() && o.Teacher.Exercises > 0) return o; // exercises need no problem
    if (files.isEmpty()) throw TUsageError(Tr("Tool", "no condition file given"));
    if (files.size() > 1)
        throw TUsageError(
            Fill(Tr("Tool", "more than one condition file: %1"), {args.Bytes(files[1])}));
    o.File = args.Bytes(files[0]);
    RefuseTwoOnStandardOutput(o);
    return o;
}

QJsonObject DirectionJson(const TDirection& d) {
    return {{"dx1", double(d.DX1)}, {"dx2", double(d.DX2)}};
}

const char* BranchStatusName(TBranchStatus s) {
    switch (s) {
    case TBranchStatus::Branched:
        return "branched";
    case TBranchStatus::PrunedByBound:
        return "pruned_by_bound";
    case TBranchStatus::Infeasible:
        return "infeasible";
    case TBranchStatus::IntegerNewBest:
        return "integer_new_best";
    case TBranchStatus::IntegerNotBetter:
        return "integer_not_better";
    case TBranchStatus::Unbounded:
        return "unbounded";
    case TBranchStatus::Cut:
        return "cut";
    }
    return "";
}

// The integer answer: its status, the integer optimum and its value (null unless optimal), the
// integer hull's vertices (and its rays when it is unbounded), and the branch-and-bound tree's
// nodes in the order they were solved, each with its bounds, status, LP bound and LP optimum.
QJsonObject IntegerJson(const TIntegerAnswer& a) {
    static const char* const statuses[] = {"optimal", "infeasible", "unbounded"};
    QJsonObject o;
    o["status"] = statuses[int(a.Status)];
    o["x1"] = OptionalJson(a.Point ? std::optional(a.Point->X1) : std::nullopt);
    o["x2"] = OptionalJson(a.Point ? std::optional(a.Point->X2) : std::nullopt);
    o["value"] = OptionalJson(a.Value);
    QJsonArray hull;
    for (const TExactPoint& v : a.Hull.Vertices)
        hull.append(QJsonObject{{"x1", FractionJson(v.X1)}, {"x2", FractionJson(v.X2)}});
    o["hull"] = hull;
    if (a.Hull.Kind == TRegionKind::Unbounded)
        o["hull_rays"] =
            QJsonObject{{"in", DirectionJson(a.Hull.InRay)}, {"out", DirectionJson(a.Hull.OutRay)}};
    QJsonArray nodes;
    for (const TBranchNode& n : a.Nodes) {
        QJsonArray bounds;
        for (const TBranchBound& b : n.Bounds)
            bounds.append(QString::fromStdString(BoundText(b)));
        nodes.append(QJsonObject{
            {"bounds", bounds},
            {"status", BranchStatusName(n.Status)},
            {"bound", OptionalJson(n.Bound)},
            {"x1", OptionalJson(n.LpOptimum ? std::optional(n.LpOptimum->X1) : std::nullopt)},
            {"x2", OptionalJson(n.LpOptimum ? std::optional(n.LpOptimum->X2) : std::nullopt)},
            {"depth", n.Depth},
            {"parent", n.Parent}});
    }
    o["nodes"] = nodes;
    o["tree_cut"] = a.TreeCut;
    return o;
}

// The exact result: status, sense and target, the file's variable on each axis, every vertex
// with x1, x2 and z as fractions and numbers, the optimal vertices, the rays of an unbounded
// region, the first condition that never holds (numbered from 1) when there is one, the
// integer answer when asked for, and the sensitivity. Written as it goes: the vertices never stand
// in memory as JSON. Further answers about the problem are further members (written in key order
// with the rest).
void WriteResult(TJsonWriter& w, const TSolution& solution, const TTarget& target,
                 const TDocument& doc, const TChapterOptions& chapter) {
    static const char* const regionKinds[] = {"empty", "point", "segment", "polygon", "unbounded"};
    static const char* const statuses[] = {"infeasible", "optimal", "optimal", "unbounded"};
    const TExactRegion& region = solution.Region;
    const TExactOptimum& optimum = solution.Optimum;
    using TPart = TJsonWriter&;
    std::vector<TJsonWriter::TMember> m;
    m.push_back({"status", [&](TPart o) { o.String(statuses[int(optimum.Kind)]); }});
    m.push_back({"optimum", [&](TPart o) {
                     if (optimum.Kind == TOptimumKind::Edge)
                         o.String("edge");
                     else if (optimum.Kind == TOptimumKind::Vertex)
                         o.String("vertex");
                     else
                         o.Null();
                 }});
    m.push_back({"region", [&](TPart o) { o.String(regionKinds[int(region.Kind)]); }});
    m.push_back({"sense", [&](TPart o) { o.String(target.Minimize ? "min" : "max"); }});
    // c1 and c2 as numbers (whole ones as before), and exactly as fractions.
    m.push_back({"target", [&](TPart o) {
                     const TRational c1 = Coefficient(target, 1), c2 = Coefficient(target, 2);
                     auto number = [](TRational c) {
                         return c.Den == 1 ? QJsonValue(double(c.Num))
                                           : QJsonValue(double(c.Num) / double(c.Den));
                     };
                     auto text = [](TRational c) {
                         return QString::fromStdString(RationalText(c));
                     };
                     QJsonObject t{{"c1", number(c1)},
                                   {"c2", number(c2)},
                                   {"c1_fraction", text(c1)},
                                   {"c2_fraction", text(c2)}};
                     // A file's constant term, which every z includes; only when there is one,
                     // so that the object stays as it was for every other problem.
                     if (target.ConstNum != 0) {
                         const TRational k{target.ConstNum, target.ConstDen};
                         t["constant"] = number(k);
                         t["constant_fraction"] = text(k);
                     }
                     o.Value(t);
                 }});
    // Which of the file's variables stands on which axis.
    m.push_back({"variables", [&](TPart o) {
                     o.Value(QJsonObject{{"x1", QString::fromStdString(doc.Name1())},
                                         {"x2", QString::fromStdString(doc.Name2())}});
                 }});
    const std::optional<TNeverHolds> never = FindNeverHolds(doc.Store().Conds);
    if (never)
        m.push_back({"never_holds", [&](TPart o) {
                         o.Value(QJsonObject{{"condition", double(never->First + 1)},
                                             {"count", double(never->Count)}});
                     }});
    m.push_back({"vertices", [&](TPart o) {
                     o.Rows(region.Vertices.size(), [&](TPart o, std::size_t i) {
                         o.BeginLineObject();
                         o.Key("x1");
                         WriteFraction(o, region.Vertices[i].X1);
                         o.Key("x2");
                         WriteFraction(o, region.Vertices[i].X2);
                         if (i < optimum.Values.size()) {
                             o.Key("z");
                             WriteFraction(o, optimum.Values[i]);
                         }
                         o.EndObject();
                     });
                 }});
    m.push_back({"optimal", [&](TPart o) {
                     o.Array(optimum.Optimal.size(),
                             [&](TPart v, std::size_t i) { v.Number(double(optimum.Optimal[i])); });
                 }});
    if (optimum.Value) m.push_back({"value", [&](TPart o) { WriteFraction(o, *optimum.Value); }});
    if (optimum.Ray)
        m.push_back({"optimal_ray", [&](TPart o) { o.Value(DirectionJson(*optimum.Ray)); }});
    if (region.Kind == TRegionKind::Unbounded)
        m.push_back({"rays", [&](TPart o) {
                         o.Value(QJsonObject{{"in", DirectionJson(region.InRay)},
                                             {"out", DirectionJson(region.OutRay)}});
                     }});
    if (solution.Integer)
        m.push_back({"integer", [&](TPart o) { o.Value(IntegerJson(*solution.Integer)); }});
    m.push_back({"sensitivity", [&](TPart o) { WriteSensitivity(o, solution.Sensitivity); }});
    AddChapterMembers(m, chapter, {doc.Store().Conds, target, doc.Store().RowNames, doc.Names()});
    w.Object(std::move(m));
}

// The report speaks of x1 and x2: first which of the file's variables they are.
void PrintAxes(const TDocument& doc) {
    const std::string axes = AxesNote(TProblem{{}, doc.Target(), doc.Name1(), doc.Name2(), {}});
    if (!axes.empty()) std::cout << axes << '\n';
}

// The answer on standard output from the solve step: the report's lines, or with --json the
// exact result.
bool PrintAnswer(const TOptions& options, const TSolution& solution, const TTarget& target,
                 char separator, const TDocument& doc) {
    if (options.Json) {
        TJsonWriter w(stdout);
        WriteResult(w, solution, target, doc, options.Chapter);
        return w.Finish();
    }
    auto print = [](const std::string& line) {
        const std::string shown = ConsoleText(line);
        std::fwrite(shown.data(), 1, shown.size(), stdout);
        std::fputc('\n', stdout);
    };
    PrintAxes(doc);
    ForEachReportLine(solution.Region, solution.Optimum, target, separator, print);
    // As the sweep reports it: an empty region names the condition that can never hold.
    if (solution.Region.Kind == TRegionKind::Empty)
        for (const std::string& line : NeverHoldsLines(doc.Store().Conds))
            print(line);
    for (const std::string& line : IntegerReportLines(solution, target, separator))
        print(line);
    if (std::fflush(stdout) != 0) return false;
    PrintChapter(options.Chapter, {doc.Store().Conds, target, doc.Store().RowNames, doc.Names()});
    return std::fflush(stdout) == 0;
}

// --ranges: the sensitivity part after the report (the JSON always carries it).
void PrintRanges(const TOptions& options, const std::vector<TCondition>& conds, const TSolution& s,
                 const TTarget& target, char separator) {
    if (!options.Ranges || options.Json) return;
    std::cout.flush(); // the report's lines before these
    // Whole lines at a time: ConsoleText changes no line break and no byte across one.
    WriteSensitivityLines(conds, s.Region, s.Optimum, s.Sensitivity, target, separator,
                          PlainNames(), [](std::string_view text) {
                              const std::string shown = ConsoleText(std::string(text));
                              std::fwrite(shown.data(), 1, shown.size(), stdout);
                          });
    std::fflush(stdout);
}

std::string TooSmallText(const TOptions& options) {
    return Fill(Tr("Tool", "a picture of %1x%2 is too small to draw in (it needs more than 20 "
                           "pixels each way)"),
                {std::to_string(options.W), std::to_string(options.H)});
}

// With --status-exit, what the answer is: 0 for an optimum, 3 for no feasible point, 4 for an
// unbounded target; for --integer the whole-number problem's answer, which is the one asked.
// Without it a problem solved is a success whatever its answer, as it has always been.
int AnswerExit(const TOptions& options, const TSolution& solution) {
    if (!options.StatusExit) return ExitSolved;
    if (solution.Integer) {
        switch (solution.Integer->Status) {
        case TIntegerStatus::Optimal:
            return ExitSolved;
        case TIntegerStatus::Infeasible:
            return ExitInfeasible;
        case TIntegerStatus::Unbounded:
            return ExitUnbounded;
        }
    }
    switch (solution.Optimum.Kind) {
    case TOptimumKind::Infeasible:
        return ExitInfeasible;
    case TOptimumKind::Unbounded:
        return ExitUnbounded;
    default:
        return ExitSolved;
    }
}

// Whether anything asks for a picture: without one the tool solves and prints, and neither
// draws the region nor sweeps the target's line across it.
bool NeedsPicture(const TOptions& options) {
    return !options.Png.empty() || !options.Svg.empty() || !options.Pdf.empty() ||
           !options.StepsDir.empty();
}

} // namespace

int Solve(int argc, char** argv);

int main(int argc, char** argv) {
    ReadConsoleCharset();
    StartGuiRuntime(argc, argv);
    QCoreApplication::setApplicationName("tesselo-solve");
    QCoreApplication::setApplicationVersion(TESSELO_VERSION);
    // Qt takes the environment's locale; printf-style numbers stay in the "C" form the file
    // messages have always had.
    std::setlocale(LC_NUMERIC, "C");
    // A problem may come through a pipe, as glpsol reads one (--lp /dev/stdin).
    ReadStreams(true);
    try {
        return Solve(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "tesselo-solve: " << Tr("Tool", "out of memory") << '\n';
    } catch (const std::exception& e) {
        std::cerr << "tesselo-solve: " << e.what() << '\n';
    }
    return ExitFailed;
}

namespace {

// --lang, looked for before the options are read, so that what they say is in that language
// too: "--lang CODE" or "--lang=CODE" (one dash too, as the parser takes words). An unknown code
// is left for the option itself to refuse. Without it the locale's language, as the window's
// first start takes the desktop's: one language, never the texts as written.
void LanguageBeforeOptions(int argc, char** argv) {
    std::optional<TLanguage> language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        for (const std::string_view name : {"--lang", "-lang"}) {
            if (arg == name && i + 1 < argc)
                language = LanguageFromCode(argv[i + 1]);
            else if (arg.size() > name.size() &&
                     arg.substr(0, name.size() + 1) == std::string(name) + "=")
                language = LanguageFromCode(arg.substr(name.size() + 1));
        }
    }
    UseLanguage(language.value_or(EnvironmentLanguage()));
}

} // namespace

int Solve(int argc, char** argv) {
    LanguageBeforeOptions(argc, argv);
    // Numbers are read and written with a point whatever the locale: the report as it has
    // always been written, and the command line the same under every LC_NUMERIC, so that a
    // script means the same everywhere ("--c1 1,5" is refused under de_DE as under C).
    const char separator = ReportSeparator;
    TOptions options;
    try {
        options = ParseOptions(argc, argv, separator);
    } catch (const TUsageError& e) {
        std::cerr << "tesselo-solve: " << e.what() << '\n';
        return ExitUsage;
    }
    if (options.Teacher.Exercises > 0) return WriteExercises(options.Teacher);
    // The file first: what it says about itself comes before what the options say. The
    // options' parts of the target replace an LP or MPS file's own before it is checked: only
    // what is left of the file's target must be usable.
    TTargetGiven given;
    if (options.C1Given) given.C1 = options.C1;
    if (options.C2Given) given.C2 = options.C2;
    if (options.SenseGiven) given.Minimize = options.Target.Minimize;
    // The new files of saves that a killed run left behind; said, since they were in the
    // person's folders.
    for (const std::string& left : RemoveLeftoverSaves())
        std::cerr << "tesselo-solve: "
                  << Fill(Tr("Tool", "removed %1, left by a save that did not end"), {left})
                  << '\n';
    // Every file to write is checked before anything is: a folder that may not be written in
    // refuses the run before the report is printed.
    for (const auto& [name, path] : Outputs(options)) {
        if (path->empty()) continue;
        try {
            CheckSavable(*path);
        } catch (const TIoError& e) {
            std::cerr << "tesselo-solve: " << FileErrorLine(TFileAction::Save, *path, e) << '\n';
            return ExitFailed;
        }
    }
    // A file on standard output takes it: the report goes to standard error instead, or
    // nowhere with --quiet. Standard output's descriptor is kept for the file, and descriptor 1
    // then points where the report goes, so every line of it follows.
    if (WritesStandardOutput(options) || options.Quiet) {
        std::fflush(stdout);
        std::cout.flush();
        if (WritesStandardOutput(options)) {
            const int data = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
            if (data < 0) {
                std::cerr << "tesselo-solve: " << std::strerror(errno) << '\n';
                return ExitFailed;
            }
            SetStandardOutput(data);
        }
        const int report =
            options.Quiet ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : STDERR_FILENO;
        if (report < 0 || ::dup2(report, STDOUT_FILENO) < 0) {
            std::cerr << "tesselo-solve: " << std::strerror(errno) << '\n';
            return ExitFailed;
        }
        if (report != STDERR_FILENO) ::close(report);
    }
    if (NeedsPicture(options) && !FontsInstalled())
        std::cerr << "tesselo-solve: "
                  << Tr("Tool", "no fonts are installed: the picture's letters will be empty "
                                "boxes (Debian: fonts-liberation)")
                  << '\n';
    TDocument doc;
    const TFileResult loaded = doc.Load(options.File, {}, given, options.Format);
    if (!loaded.Ok()) {
        std::cerr << "tesselo-solve: " << loaded.Failure->Line() << '\n';
        return 1;
    }
    if (!loaded.Notes.empty())
        std::cerr << "tesselo-solve: " << options.File << ": " << JoinNotes(loaded.Notes) << '\n';
    if (doc.Loaded().HasTarget) {
        const bool integer = options.Target.Integer;
        options.Target = doc.Target();
        // A file that marks both variables integer asks for whole numbers as --integer does.
        options.Target.Integer = integer || doc.Target().Integer;
    }
    if (!options.StepsDir.empty()) {
        struct stat dir {};
        if (::stat(options.StepsDir.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) {
            std::cerr << "tesselo-solve: "
                      << Fill(Tr("Tool", "--steps-dir: not a folder: %1"), {options.StepsDir})
                      << '\n';
            return 2;
        }
    }
    if (options.Chapter.Parametric) {
        if (const std::string wrong =
                CheckParametric(*options.Chapter.Parametric, doc.Store().Conds.size());
            !wrong.empty()) {
            std::cerr << "tesselo-solve: " << wrong << '\n';
            return 2;
        }
    }
    if (!options.Chapter.MixedName.empty()) {
        try {
            options.Chapter.Mixed = ParseMixed(options.Chapter.MixedName, doc.Names());
        } catch (const std::invalid_argument& e) {
            std::cerr << "tesselo-solve: " << e.what() << '\n';
            return 2;
        }
    }
    const TConditionStore& store = doc.Store();
    // The options' target over its common denominator, unless the file brought the whole target.
    if (const std::string wrong =
            doc.Loaded().HasTarget
                ? CheckTarget(options.Target.C1, options.Target.C2, options.Target.Den)
                : CommonTarget(options.C1, options.C2, options.Target);
        !wrong.empty()) {
        std::cerr << "tesselo-solve: " << wrong << '\n';
        return 2;
    }
    if (store.CondCount() == 0) {
        std::cerr << "tesselo-solve: "
                  << Fill(Tr("Tool", "%1: no condition to draw"), {options.File}) << '\n';
        return 1;
    }

    // A picture too small for a frame is refused with or without a picture to write, so
    // that the answer never depends on whether one was asked for.
    if (TFrame frame; !ChooseFrame(store.Conds, {}, false, options.W, options.H, frame)) {
        std::cerr << "tesselo-solve: " << TooSmallText(options) << '\n';
        return 1;
    }
    // The teacher's parts from the solve step: a check answers alone (for a marking script).
    if (const TTeacherOptions& t = options.Teacher;
        t.CheckGiven || !t.Worked.empty() || !t.Tex.empty() || !t.TexDocument.empty()) {
        const TSolution solution = Solve(store.Conds, options.Target);
        const TTeacherProblem problem{
            store.Conds,  options.Target, solution,  {doc.Name1(), doc.Name2()},
            options.Show, options.W,      options.H, options.Ranges};
        if (t.CheckGiven) return CheckClaim(t.Check, problem);
        if (!WriteTeacherFiles(t, problem)) return 1;
    }
    bool failed = false;
    int answered = 0; // the exit status the answer gives (--status-exit)
    if (!NeedsPicture(options)) {
        // The answer straight from the solve step: the same report and JSON as the sweep's.
        const TSolution solution =
            Solve(store.Conds, options.Target, {options.Json || options.Ranges});
        answered = AnswerExit(options, solution);
        if (!PrintAnswer(options, solution, options.Target, separator, doc)) return 1;
        PrintRanges(options, store.Conds, solution, options.Target, separator);
    } else {
        THeadlessHost host;
        host.Goal = options.Target;
        host.Extras = options.Show;
        host.Detail = options.Detail;
        host.StopsSeen = !options.StepsDir.empty();
        host.SensitivityShown = options.Json || options.Ranges;
        host.TableShown = false; // the report is printed from its lines
        host.Separator = separator;
        TGraphicalMethod solver(host);
        // Each "Next condition" pause of detail mode is a picture in the steps folder.
        host.OnPause = [&] {
            if (options.StepsDir.empty()) return true;
            const std::string path =
                options.StepsDir + "/step-" + std::to_string(host.Pauses) + ".png";
            try {
                SaveBytes(path, solver.Picture().PngBytes());
            } catch (const TIoError& e) {
                std::cerr << "tesselo-solve: " << FileErrorLine(TFileAction::Save, path, e) << '\n';
                failed = true;
            }
            return true;
        };
        solver.SetDrawEveryTick(false);
        // SVG and PDF are painted from the picture's shapes; a PNG needs its pixels alone.
        solver.SetRecordingShapes(!options.Svg.empty() || !options.Pdf.empty());
        solver.SetPictureSize(options.W, options.H);
        solver.SetStep(options.StepPosition);
        solver.SolveDrawAndSweep(host.Inputs(store.Conds));
        if (!solver.FrameDrawn()) {
            std::cerr << "tesselo-solve: " << TooSmallText(options) << '\n';
            return 1;
        }
        RunSweep(solver, host);
        answered = AnswerExit(options, solver.Solution());
        if (options.Json) {
            if (!PrintAnswer(options, solver.Solution(), solver.Target(), separator, doc)) return 1;
        } else {
            PrintAxes(doc);
            for (const std::string& line : host.Report) // as the sweep wrote it
                std::cout << ConsoleText(line) << '\n';
            PrintChapter(options.Chapter,
                         {store.Conds, solver.Target(), store.RowNames, doc.Names()});
        }
        if (!options.StepsDir.empty() &&
            !WriteChapterPictures(options.Chapter,
                                  {store.Conds, solver.Target(), store.RowNames, doc.Names()},
                                  solver, options.StepsDir))
            failed = true;
        PrintRanges(options, store.Conds, solver.Solution(), solver.Target(), separator);
        // PNG from the raster picture; SVG and PDF from the same picture's shapes.
        for (const auto& [path, format] : {std::pair{options.Png, TPictureFormat::Png},
                                           std::pair{options.Svg, TPictureFormat::Svg},
                                           std::pair{options.Pdf, TPictureFormat::Pdf}}) {
            if (path.empty()) continue;
            try {
                SavePictureFile(path, format, solver.Picture(), solver.PictureShapes(),
                                solver.Target(), doc.Names());
            } catch (const TIoError& e) {
                std::cerr << "tesselo-solve: " << FileErrorLine(TFileAction::Save, path, e) << '\n';
                return ExitFailed;
            }
        }
    }
    // The problem as solved, for another LP tool.
    doc.SetTarget(options.Target);
    for (const auto& [path, format] : {std::pair{options.WriteLp, TProblemFormat::Lp},
                                       std::pair{options.WriteMps, TProblemFormat::FreeMps}}) {
        if (path.empty()) continue;
        const TFileResult saved = doc.Save(path, format);
        if (!saved.Ok()) {
            std::cerr << "tesselo-solve: " << saved.Failure->Line() << '\n';
            return ExitFailed;
        }
        // What the writing renamed or scaled, as the window's message line says it.
        if (!saved.Notes.empty())
            std::cerr << "tesselo-solve: " << (path == StandardStream ? "-" : path) << ": "
                      << JoinNotes(saved.Notes) << '\n';
    }
    return failed ? 1 : answered;
}
