#include "ProblemFile.h"
#include "CNumbers.h"
#include "ConditionFile.h"
#include "ExactDecimal.h"
#include "GlpkRun.h"
#include "Int128.h"
#include "ProblemReadParts.h"
#include "Target.h"
#include "Translate.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <glpk.h>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace tesselo {

namespace {

const char* FormatName(TProblemFormat format) {
    switch (format) {
    case TProblemFormat::Lp:
        return TESSELO_TR_NOOP("Files", "an LP file");
    case TProblemFormat::FreeMps:
        return TESSELO_TR_NOOP("Files", "a free MPS file");
    case TProblemFormat::FixedMps:
        return TESSELO_TR_NOOP("Files", "a fixed MPS file");
    }
    return "";
}

bool IsMps(TProblemFormat format) {
    return format != TProblemFormat::Lp;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// A name or word from a file in quotes, for a message: control characters (a NUL included,
// which would end the message early) are shown as \xNN.
std::string Quoted(const std::string& name) {
    std::string s = "'";
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F) {
            s += ch;
            continue;
        }
        static constexpr char Hex[] = "0123456789ABCDEF";
        s += "\\x";
        s += Hex[c >> 4];
        s += Hex[c & 15];
    }
    return s + "'";
}

// The file plumbing is the file module's (FileIo); its failures name the file the person gave.
template <typename F> auto NamingFile(const std::string& path, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const TIoError& e) {
        throw TProblemError(path, e);
    }
}

// The reason in GLPK's messages for a file it was given as name: its error lines read
// "<name>:<line>: <message>" ("line 4: missing variable name"); warnings are not reasons.
// Without such a line, the first line that is not GLPK's announcement ("Unable to open ...").
std::string GlpkReason(const std::string& output, const std::string& name,
                       const std::string& shownName) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (end > start) lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    const std::string prefix = name + ":";
    for (const std::string& line : lines) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        const std::size_t colon = line.find(": ", prefix.size());
        if (colon == std::string::npos) continue;
        const std::string number = line.substr(prefix.size(), colon - prefix.size());
        const std::string message = line.substr(colon + 2);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
            message.compare(0, 8, "warning:") == 0)
            continue;
        return Fill(Tr("Files", "line %1: %2"), {number, message});
    }
    for (std::string line : lines) {
        if (line.compare(0, 7, "Reading") == 0 || line.compare(0, 7, "Writing") == 0) continue;
        for (std::size_t at = line.find(name); at != std::string::npos;
             at = line.find(name, at + shownName.size()))
            line.replace(at, name.size(), shownName);
        return line;
    }
    return Tr("Files", "GLPK gave no reason");
}

// ---- Reading ----

// The comment line above the objective of a maximised target in an MPS file Tesselo writes.
// MPS itself minimises, and the OBJSENSE section that would say otherwise is read by few
// programs (GLPK refuses it, COIN-OR's clp and cbc pass over it and minimise): the row holds
// the target negated, which every reader minimises to the same optimal point, and this line
// tells a person, and Tesselo reading the file back, that the problem is the maximum.
constexpr std::string_view NegatedMark =
    "* Maximize: the objective row is the target negated; its minimum is minus the maximum";

// The comment line above the objective of a target that Tesselo writes times its common
// denominator, followed by the denominator: a fraction such as 1/3 has no decimal that other
// programs read exactly, so the row holds the whole numerators, whose optimum lies at the same
// point and is the denominator times the target's. Tesselo reads the line back as that
// denominator. LP comments start with a backslash, MPS comments with an asterisk.
constexpr std::string_view ScaledMark = " The objective row is the target times ";

std::string ScaledLine(TProblemFormat format, std::int64_t den) {
    return (format == TProblemFormat::Lp ? "\\" : "*") + std::string(ScaledMark) +
           std::to_string(den) + ": its optimum is " + std::to_string(den) + " times the target's";
}

// The comment line above the objective of a minimised target in an MPS file Tesselo writes:
// MPS minimises anyway, but a file that says nothing of its sense may come from a Max model
// (glpsol writes one so), and is read with a note; this line spares Tesselo's own files it.
constexpr std::string_view MinimizedMark = "* Minimize: the objective row is the target";

// The comment line that GLPK's LP writer puts below the objective for its constant term, which
// its LP reader does not take: "\* constant term = 10 *\".
constexpr std::string_view LpConstantHead = "\\* constant term = ";

using detail::TMpsSense;

// The number of the first LpConstantHead line ("-2.5" of "\* constant term = -2.5 *\"), read
// exactly; nothing without one.
std::optional<TDecimal> LpConstantOf(const std::string& text) {
    for (std::size_t at = text.find(LpConstantHead); at != std::string::npos;
         at = text.find(LpConstantHead, at + 1)) {
        if (at != 0 && text[at - 1] != '\n') continue; // only at a line's start
        std::size_t k = at + LpConstantHead.size();
        const bool negative = k < text.size() && text[k] == '-';
        if (negative || (k < text.size() && text[k] == '+')) ++k;
        TDecimal d;
        if (ReadDecimal(text, k, d) != TDecimalError::None) continue;
        if (text.compare(k, 3, " *\\") != 0) continue;
        d.Negative = negative && d.Digits != 0;
        return d;
    }
    return std::nullopt;
}

// The denominator a ScaledMark line gives, 1 without one (or with one that names no usable
// denominator: it is then the comment it looks like).
std::int64_t ScaleOf(const std::string& text, TProblemFormat format) {
    const std::string mark = (format == TProblemFormat::Lp ? "\\" : "*") + std::string(ScaledMark);
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        if (at != 0 && text[at - 1] != '\n') continue; // only at a line's start
        std::int64_t den = 0;
        std::size_t k = at + mark.size();
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9' && den <= TargetDenLimit; ++k)
            den = den * 10 + (text[k] - '0');
        if (den >= 1 && den <= TargetDenLimit && k < text.size() && text[k] == ':') return den;
    }
    return 1;
}

// The sense of an MPS file's OBJSENSE section, which GLPK does not know: the section's lines
// become comment lines ("*"), so that GLPK reads the rest and its line numbers stay right.
// Accepts "OBJSENSE" with the sense on the next data line, or on the same line. Also finds
// the NegatedMark line, which GLPK reads as the comment it is.
TMpsSense TakeObjectiveSense(std::string& text, const std::string& path) {
    TMpsSense sense;
    std::optional<bool>& minimize = sense.Minimize;
    // Lines are found as they are needed, none kept: a file of 10^7 rows has 3·10^7 of them.
    struct TLine {
        std::size_t Start = 0, Length = 0, Next = 0; // Length without '\r'
    };
    auto lineAt = [&](std::size_t start) {
        const void* found = std::memchr(text.data() + start, '\n', text.size() - start);
        const std::size_t end =
            found ? std::size_t(static_cast<const char*>(found) - text.data()) : text.size();
        std::size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') --length;
        return TLine{start, length, end + 1};
    };
    auto word = [&](const TLine& line, std::size_t from) {
        const auto [start, length, next] = line;
        std::size_t b = from;
        while (b < length && (text[start + b] == ' ' || text[start + b] == '\t'))
            ++b;
        std::size_t e = b;
        while (e < length && text[start + e] != ' ' && text[start + e] != '\t')
            ++e;
        return text.substr(start + b, e - b);
    };
    // The line becomes "*" followed by blanks, keeping the text's length and line breaks.
    auto blank = [&](const TLine& line) {
        if (line.Length == 0) return;
        text[line.Start] = '*';
        for (std::size_t k = 1; k < line.Length; ++k)
            text[line.Start + k] = ' ';
    };
    std::size_t number = 0; // of the line, from 0
    for (TLine line; line.Next < text.size(); ++number) {
        line = lineAt(line.Next);
        const char head = line.Length > 0 ? text[line.Start] : '\0';
        if (head == '*') {
            std::string_view whole(text.data() + line.Start, line.Length);
            while (!whole.empty() && (whole.back() == ' ' || whole.back() == '\t'))
                whole.remove_suffix(1);
            if (whole == NegatedMark) sense.Negated = true;
            if (whole == MinimizedMark) sense.Minimized = true;
        }
        if (head != 'O' || word(line, 0) != "OBJSENSE") continue;
        TLine senseLine = line;
        std::size_t senseNumber = number;
        std::string given = word(line, 8);
        if (given.empty()) {
            // The next data line (one that starts with a blank); comment lines are passed over.
            bool found = false;
            for (std::size_t at = line.Next; at < text.size();) {
                senseLine = lineAt(at);
                ++senseNumber;
                found = true;
                if (senseLine.Length == 0 || text[senseLine.Start] != '*') break;
                at = senseLine.Next;
                found = false;
            }
            if (!found) ++senseNumber, senseLine = TLine{text.size(), 0, text.size() + 1};
            if (found && senseLine.Length > 0 &&
                (text[senseLine.Start] == ' ' || text[senseLine.Start] == '\t'))
                given = word(senseLine, 0);
        }
        const std::string lineNumber = std::to_string(senseNumber + 1);
        if (given.empty())
            throw TProblemError(
                path, Fill(Tr("Files", "line %1: OBJSENSE without a sense"), {lineNumber}));
        const std::string upper = Upper(given);
        if (upper == "MAX" || upper == "MAXIMIZE" || upper == "MAXIMISE")
            minimize = false;
        else if (upper == "MIN" || upper == "MINIMIZE" || upper == "MINIMISE")
            minimize = true;
        else
            throw TProblemError(
                path, Fill(Tr("Files", "line %1: unknown objective sense %2"),
                           {lineNumber,
                            Quoted(given.size() > 32 ? given.substr(0, 32) + "..." : given)}));
        blank(line);
        blank(senseLine);
    }
    return sense;
}

// The text as a file that GLPK can open by name, held in memory (a memfd, opened again through
// /proc/self/fd): reading and writing need no folder that can be written, and a stream read
// once (standard input, a pipe) can be read by GLPK again.
class TMemoryFile {
  public:
    TMemoryFile(const std::string& text, const std::string& path) {
        // The destructor does not run for a constructor that throws: the descriptor is closed
        // here.
        auto fail = [&](int err) {
            if (fd_ >= 0) ::close(fd_);
            throw TProblemError(path, Fill(Tr("Files", "cannot hold the file in memory for GLPK "
                                                       "(%1)"),
                                           {std::strerror(err)}));
        };
        fd_ = ::memfd_create("tesselo-mps", MFD_CLOEXEC);
        if (fd_ < 0) fail(errno);
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) fail(n < 0 ? errno : EIO);
            done += std::size_t(n);
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
        // GLPK opens the name itself; without /proc it could not, and would say less.
        if (::access(path_.c_str(), R_OK) != 0) fail(errno);
    }
    const std::string& Path() const { return path_; }

    ~TMemoryFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

  private:
    int fd_ = -1;
    std::string path_;
};

struct TReadJob {
    glp_prob* P = nullptr;
    const char* Path = nullptr;
    TProblemFormat Format = TProblemFormat::Lp;
};

int ReadCall(void* arg) {
    TReadJob& job = *static_cast<TReadJob*>(arg);
    job.P = glp_create_prob();
    switch (job.Format) {
    case TProblemFormat::Lp:
        return glp_read_lp(job.P, nullptr, job.Path);
    case TProblemFormat::FreeMps:
        return glp_read_mps(job.P, GLP_MPS_FILE, nullptr, job.Path);
    case TProblemFormat::FixedMps:
        return glp_read_mps(job.P, GLP_MPS_DECK, nullptr, job.Path);
    }
    return 1;
}

struct TDeleteProblem {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};
using TGlpProblem = std::unique_ptr<glp_prob, TDeleteProblem>;

// x1·a1 + x2·a2 (rel) rhs + more from GLPK's numbers, the sum exact, scaled to whole numbers;
// nothing when they do not fit.
std::optional<TCondition> WholeCondition(double a1, double a2, std::uint8_t rel, double rhs,
                                         double more = 0.0) {
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(rhs) || !std::isfinite(more))
        return std::nullopt;
    return detail::WholeCondition(DecimalOf(a1), DecimalOf(a2), rel, DecimalOf(rhs),
                                  DecimalOf(more));
}

// one and many hold %1 for the number.
std::string Plural(std::size_t n, const char* one, const char* many) {
    return Fill(Tr("Files", n == 1 ? one : many), {std::to_string(n)});
}

// The reason every refusal of a variable's bounds ends with.
constexpr const char* FirstQuadrant = TESSELO_TR_NOOP(
    "Files",
    "; the graphical method works in the first quadrant, where both variables are at least 0");

} // namespace

namespace detail {

std::optional<TCondition> WholeCondition(const TDecimal& a1, const TDecimal& a2, std::uint8_t rel,
                                         const TDecimal& rhs, const TDecimal& more) {
    const std::array<TAddend, 4> addends = {TAddend{0, a1}, TAddend{1, a2}, TAddend{2, rhs},
                                            TAddend{2, more}};
    const TWhole whole = ScaleToWhole(addends, 3);
    if (whole.Status != TWhole::TStatus::Ok) return std::nullopt;
    TCondition c;
    c.X1 = whole.Values[0];
    c.X2 = whole.Values[1];
    c.Rel = rel;
    c.Rhs = whole.Values[2];
    return c;
}

void TConditionsRead::Add(const TCondition& c, std::string rowName) {
    if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) == TAddResult::Dropped) {
        ++Dropped;
        return;
    }
    Read.Problem.Conds.push_back(c);
    Named = Named || !rowName.empty();
    Read.RowNames.push_back(std::move(rowName));
}

bool IsAxisName(std::string_view name, std::string_view axis) {
    return name.size() == axis.size() && Lower(std::string(name)) == axis;
}

bool AxesSwapped(std::string_view first, std::string_view second) {
    return (IsAxisName(first, "x2") && !IsAxisName(second, "x2")) ||
           (IsAxisName(second, "x1") && !IsAxisName(first, "x1"));
}

void FinishProblem(TConditionsRead& conditions, const TFileTarget& file, const std::string& path,
                   TProblemFormat format, const TMpsSense& sense, const TTargetGiven& given) {
    TProblemRead& read = conditions.Read;
    TProblem& problem = read.Problem;
    // The file's own target is read and checked only where it is used: the parts the caller
    // gives stand in its place first. Its decimals are exact fractions: 1.5 is 3/2, and the
    // target keeps them over a common denominator. The marked row of a maximum holds the target
    // negated, the marked scaled row the target times the scale.
    const std::optional<TRational> parts[2] = {given.C1, given.C2};
    TRational target[2];
    for (std::size_t j = 0; j < 2; ++j) {
        if (parts[j]) {
            target[j] = *parts[j];
            continue;
        }
        if (!file.Own[j]) throw TProblemError(path, Tr("Conditions", TargetRangeText));
        TCoefficientRead read = CoefficientOf(*file.Own[j]);
        if (read.Status == TCoefficientStatus::Number && sense.Scale != 1) {
            // c / scale: the denominator may pass the limit only to come back on reduction.
            const TInt128 den = TInt128(read.Value.Den) * sense.Scale; // 10^9·10^9
            const TInt128 g = TInt128(Gcd(Magnitude(read.Value.Num), TUInt128(den)));
            read =
                den / g > TargetDenLimit
                    ? TCoefficientRead{TCoefficientStatus::TooFine, {}}
                    : TCoefficientRead{read.Status,
                                       {std::int64_t(read.Value.Num / g), std::int64_t(den / g)}};
        }
        if (read.Status != TCoefficientStatus::Number)
            throw TProblemError(path, CoefficientWrong(read.Status));
        target[j] = read.Value;
    }
    if (const std::string wrong = CommonTarget(target[0], target[1], problem.Target);
        !wrong.empty())
        throw TProblemError(path, wrong);
    // MPS minimises unless OBJSENSE says otherwise; the marked negated row turns it round.
    const bool fileMinimizes = sense.Minimize.value_or(file.FileMinimizes);
    problem.Target.Minimize = given.Minimize.value_or(fileMinimizes != sense.Negated);
    // An MPS file that says nothing of its sense may well be a Max model's (glpsol writes it
    // so): minimised as MPS has it, and said.
    const bool senseUnsaid =
        IsMps(format) && !sense.Minimize && !sense.Negated && !sense.Minimized && !given.Minimize;

    // The constant term, as the file means it (see ReadProblem). The negated and the scaled rows
    // hold the constant negated and scaled as well.
    std::optional<TDecimal> constant = file.Constant;
    bool constantLeftOut = false;
    if (constant && constant->Digits != 0) {
        if (sense.Negated) constant->Negative = !constant->Negative;
        if (const auto k = ConstantOf(*constant, sense.Scale)) {
            problem.Target.ConstNum = k->Num;
            problem.Target.ConstDen = k->Den;
        } else {
            constantLeftOut = true;
        }
    }
    if (const std::string_view name = file.ObjectiveName;
        !name.empty() && name != "obj" && !(IsMps(format) && name == "R0000000"))
        problem.ObjectiveName = name;

    if (!conditions.Named) {
        read.RowNames.clear();
        read.RowNames.shrink_to_fit();
    }

    // Both markers ask for whole numbers throughout; one marker alone asks for that variable
    // whole and the other any number (the solve step's mixed answer), and the note says so.
    problem.Target.Integer = file.Marked == 2;
    if (file.Marked == 1) {
        problem.Target.MarkedAlone = file.Alone;
        read.Notes.push_back(
            Fill(Tr("Files", "only %1 is marked integer: solved with it alone in whole numbers"),
                 {Quoted(file.Alone == 1 ? problem.Name1 : problem.Name2)}));
    }
    if (senseUnsaid)
        read.Notes.push_back(
            Tr("Files", "the file does not say whether to maximize or minimize: minimized, as MPS "
                        "files are"));
    if (conditions.Ranged > 0)
        read.Notes.push_back(
            Plural(conditions.Ranged,
                   TESSELO_TR_NOOP("Files", "%1 ranged row read as two conditions each"),
                   TESSELO_TR_NOOP("Files", "%1 ranged rows read as two conditions each")));
    if (conditions.Dropped > 0)
        read.Notes.push_back(
            Plural(conditions.Dropped,
                   TESSELO_TR_NOOP("Files", "%1 condition without coefficients left out"),
                   TESSELO_TR_NOOP("Files", "%1 conditions without coefficients left out")));
    if (constantLeftOut)
        read.Notes.push_back(Fill(Tr("Files", "the target's constant term needs more than %1 "
                                              "in its numerator or denominator: left out"),
                                  {std::to_string(ConstantLimit)}));
}

} // namespace detail

namespace {

// "r.12": the name GLPK's LP reader gives a row without a label (r. and its line number).
bool IsLpMadeUpName(const std::string& name) {
    return name.size() > 2 && name.compare(0, 2, "r.") == 0 &&
           name.find_first_not_of("0123456789", 2) == std::string::npos;
}

TProblemRead ProblemOf(glp_prob* P, const std::string& path, TProblemFormat format,
                       const TMpsSense& sense, const TTargetGiven& given) {
    TProblemRead read;
    TProblem& problem = read.Problem;
    const int columns = glp_get_num_cols(P);
    // GLPK's LP writer holds a ranged row's range in a helper column of its own, "~r_4" (a name
    // no LP file can give a variable, since an LP name never starts with "~"): bounded, in that
    // one row alone, not in the target, continuous. Such a column is the row's range, not a
    // variable.
    std::vector<int> helper(std::size_t(columns) + 1, 0); // the helper column's row, 0 for none
    std::vector<int> real;
    for (int j = 1; j <= columns; ++j) {
        const char* name = glp_get_col_name(P, j);
        int ind[2] = {0, 0};
        double val[2] = {0, 0};
        const bool one = format == TProblemFormat::Lp && name &&
                         std::strncmp(name, "~r_", 3) == 0 &&
                         glp_get_mat_col(P, j, nullptr, nullptr) == 1 &&
                         glp_get_obj_coef(P, j) == 0.0 && glp_get_col_kind(P, j) == GLP_CV &&
                         (glp_get_col_type(P, j) == GLP_DB || glp_get_col_type(P, j) == GLP_FX);
        if (one && glp_get_mat_col(P, j, ind, val) == 1 && (val[1] == 1.0 || val[1] == -1.0) &&
            glp_get_row_type(P, ind[1]) == GLP_FX && helper[std::size_t(j)] == 0) {
            helper[std::size_t(j)] = ind[1];
            continue;
        }
        real.push_back(j);
    }
    if (real.size() != 2)
        throw TProblemError(path, Fill(Tr("Files", "has %1; Tesselo shows problems in exactly two"),
                                       {Plural(real.size(), TESSELO_TR_NOOP("Files", "%1 variable"),
                                               TESSELO_TR_NOOP("Files", "%1 variables"))}));
    // The columns on the x1 and x2 axes: a variable named x1 or x2 keeps that role whatever
    // order the file names them in, and the other one takes the other axis; variables with
    // other names go in the order of their first appearance.
    int column[2] = {real[0], real[1]};
    auto nameOf = [&](int col) {
        const char* name = glp_get_col_name(P, col);
        return std::string_view(name ? name : "");
    };
    if (detail::AxesSwapped(nameOf(column[0]), nameOf(column[1]))) std::swap(column[0], column[1]);
    const char* names[2] = {glp_get_col_name(P, column[0]), glp_get_col_name(P, column[1])};
    problem.Name1 = names[0] ? names[0] : "x1";
    problem.Name2 = names[1] ? names[1] : "x2";

    detail::TConditionsRead conditions{read};

    const int rows = glp_get_num_rows(P);
    // Which row each helper column ranges, and its coefficient there.
    std::vector<int> rangeColumn(std::size_t(rows) + 1, 0);
    for (int j = 1; j <= columns; ++j)
        if (helper[std::size_t(j)] != 0) rangeColumn[std::size_t(helper[std::size_t(j)])] = j;
    std::vector<int> ind(std::size_t(columns) + 1, 0);
    std::vector<double> val(std::size_t(columns) + 1, 0.0);
    for (int i = 1; i <= rows; ++i) {
        const int len = glp_get_mat_row(P, i, ind.data(), val.data());
        double a[2] = {0, 0};
        double c = 0; // the helper column's coefficient
        for (int k = 1; k <= len; ++k) {
            if (ind[std::size_t(k)] == column[0])
                a[0] = val[std::size_t(k)];
            else if (ind[std::size_t(k)] == column[1])
                a[1] = val[std::size_t(k)];
            else
                c = val[std::size_t(k)];
        }
        const char* rowName = glp_get_row_name(P, i);
        const std::string shown = rowName ? Quoted(rowName) : std::to_string(i);
        // The name GLPK's LP reader makes up for a row without a label, "r.<line>", is none of
        // the file's: the row is saved under a name of its own again.
        std::string kept =
            rowName && !(format == TProblemFormat::Lp && IsLpMadeUpName(rowName)) ? rowName : "";
        auto condition = [&](std::uint8_t rel, double rhs, double more = 0.0) {
            const std::optional<TCondition> c = WholeCondition(a[0], a[1], rel, rhs, more);
            if (!c)
                throw TProblemError(
                    path,
                    Fill(Tr("Files", "row %1 does not fit in 32-bit whole numbers"), {shown}));
            conditions.Add(*c, std::move(kept)); // a ranged row's second side has no name
            kept.clear();
        };
        const double lb = glp_get_row_lb(P, i), ub = glp_get_row_ub(P, i);
        if (const int h = rangeColumn[std::size_t(i)]; h != 0) {
            // a·x + c·r = b with l <= r <= u and c = ±1: a·x runs from b - u to b - l (c = 1),
            // or from b + l to b + u (c = -1, as GLPK writes it with l = 0), as a ranged row
            // does. Each end is the exact sum of the file's two decimals.
            const double l = glp_get_col_lb(P, h), u = glp_get_col_ub(P, h);
            condition(RelGreaterEqual, lb, c > 0 ? -u : l);
            condition(RelLessEqual, lb, c > 0 ? -l : u);
            ++conditions.Ranged;
            continue;
        }
        switch (glp_get_row_type(P, i)) {
        case GLP_LO:
            condition(RelGreaterEqual, lb);
            break;
        case GLP_UP:
            condition(RelLessEqual, ub);
            break;
        case GLP_FX:
            condition(RelEqual, lb);
            break;
        case GLP_DB: // lb <= row <= ub: both sides, the lower first
            condition(RelGreaterEqual, lb);
            condition(RelLessEqual, ub);
            ++conditions.Ranged;
            break;
        default: // a free row bounds nothing; GLPK's MPS reader removes them, LP has none
            break;
        }
    }

    // Bounds become conditions after the rows, x1's first: a lower bound above 0 as x >= lb, an
    // upper bound as x <= ub, a fixed value as x = v. Below 0 lies outside the first quadrant.
    int marked = 0;         // variables marked integer (or binary)
    std::uint8_t alone = 0; // the last one marked: 1 x1, 2 x2
    for (int j = 0; j < 2; ++j) {
        const int col = column[j];
        const std::string name = Quoted(j == 0 ? problem.Name1 : problem.Name2);
        const int type = glp_get_col_type(P, col);
        const double lb = glp_get_col_lb(P, col), ub = glp_get_col_ub(P, col);
        if (type == GLP_FR)
            throw TProblemError(path, Fill(Tr("Files", "variable %1 is free"), {name}) +
                                          Tr("Files", FirstQuadrant));
        if (type == GLP_UP)
            throw TProblemError(path, Fill(Tr("Files", "variable %1 has no lower bound"), {name}) +
                                          Tr("Files", FirstQuadrant));
        if (lb < 0)
            throw TProblemError(path, Fill(Tr("Files", "variable %1 has the lower bound %2"),
                                           {name, ShortText(lb)}) +
                                          Tr("Files", FirstQuadrant));
        auto bound = [&](std::uint8_t rel, double value, const char* which) {
            const std::optional<TCondition> c =
                WholeCondition(j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, rel, value);
            if (!c) throw TProblemError(path, Fill(Tr("Files", which), {name}));
            conditions.Add(*c, {});
        };
        if (type == GLP_FX) {
            bound(RelEqual, lb,
                  TESSELO_TR_NOOP("Files",
                                  "the fixed value of %1 does not fit in 32-bit whole numbers"));
        } else {
            if (lb > 0)
                bound(RelGreaterEqual, lb,
                      TESSELO_TR_NOOP(
                          "Files", "the lower bound of %1 does not fit in 32-bit whole numbers"));
            if (type == GLP_DB)
                bound(RelLessEqual, ub,
                      TESSELO_TR_NOOP(
                          "Files", "the upper bound of %1 does not fit in 32-bit whole numbers"));
        }
        if (glp_get_col_kind(P, col) != GLP_CV) ++marked, alone = std::uint8_t(j + 1);
    }

    // The target as GLPK holds it; the marked row of a maximum holds the target negated.
    detail::TFileTarget file;
    const double sign = sense.Negated ? -1.0 : 1.0;
    for (int j = 0; j < 2; ++j)
        if (const double own = sign * glp_get_obj_coef(P, column[j]); std::isfinite(own))
            file.Own[j] = DecimalOf(own);
    file.FileMinimizes = glp_get_obj_dir(P) == GLP_MIN;
    // In MPS the constant is minus the objective's RHS value, which GLPK hands as the value.
    file.Constant =
        IsMps(format) ? std::optional(DecimalOf(-glp_get_obj_coef(P, 0))) : sense.LpConstant;
    const char* objective = glp_get_obj_name(P);
    file.ObjectiveName = objective ? objective : "";
    file.Marked = marked;
    file.Alone = alone;
    detail::FinishProblem(conditions, file, path, format, sense, given);
    return read;
}

// ---- Writing ----

struct TRowOut {
    int Type;
    double A1, A2, Rhs;
    const char* Name;
};

struct TWriteJob {
    const char* Path = nullptr;
    TProblemFormat Format = TProblemFormat::Lp;
    int Direction = GLP_MAX;
    const char* Name1 = nullptr;
    const char* Name2 = nullptr;
    double C1 = 0, C2 = 0;
    double Constant = 0; // GLPK's objective constant: in MPS written as the RHS value
    const char* ObjectiveName = nullptr;
    bool Integer[2] = {false, false};
    const TRowOut* Rows = nullptr;
    int RowCount = 0;
};

// Every argument was checked before: no call here can meet a GLPK error.
int WriteCall(void* arg) {
    const TWriteJob& job = *static_cast<const TWriteJob*>(arg);
    glp_prob* P = glp_create_prob();
    glp_set_obj_dir(P, job.Direction);
    glp_add_cols(P, 2);
    glp_set_col_name(P, 1, job.Name1);
    glp_set_col_name(P, 2, job.Name2);
    for (int j = 1; j <= 2; ++j) {
        glp_set_col_bnds(P, j, GLP_LO, 0.0, 0.0);
        if (job.Integer[j - 1]) glp_set_col_kind(P, j, GLP_IV);
    }
    glp_set_obj_coef(P, 1, job.C1);
    glp_set_obj_coef(P, 2, job.C2);
    glp_set_obj_coef(P, 0, job.Constant);
    if (job.ObjectiveName) glp_set_obj_name(P, job.ObjectiveName);
    glp_add_rows(P, job.RowCount);
    for (int i = 0; i < job.RowCount; ++i) {
        const TRowOut& row = job.Rows[i];
        int ind[3] = {0, 0, 0};
        double val[3] = {0, 0, 0};
        int len = 0;
        if (row.A1 != 0) ++len, ind[len] = 1, val[len] = row.A1;
        if (row.A2 != 0) ++len, ind[len] = 2, val[len] = row.A2;
        glp_set_mat_row(P, i + 1, len, ind, val);
        glp_set_row_name(P, i + 1, row.Name);
        glp_set_row_bnds(P, i + 1, row.Type, row.Rhs, row.Rhs);
    }
    int result = 1;
    switch (job.Format) {
    case TProblemFormat::Lp:
        result = glp_write_lp(P, nullptr, job.Path);
        break;
    case TProblemFormat::FreeMps:
        result = glp_write_mps(P, GLP_MPS_FILE, nullptr, job.Path);
        break;
    case TProblemFormat::FixedMps:
        result = glp_write_mps(P, GLP_MPS_DECK, nullptr, job.Path);
        break;
    }
    glp_delete_prob(P);
    return result;
}

// GLPK writes a variable that has no coefficient anywhere (target coefficient 0, in no
// condition) as "x1 c1 0 $ empty column": the coefficient 0 in the first row, then a comment
// that only GLPK reads as one. clp and cbc refuse the line; without the comment every reader
// takes it, as the explicit 0 it is.
void KeepEmptyColumns(std::string& text) {
    static constexpr std::string_view Comment = "$ empty column";
    for (std::size_t at = text.find(Comment); at != std::string::npos;
         at = text.find(Comment, at + 1)) {
        const std::size_t after = at + Comment.size();
        if (after < text.size() && text[after] != '\n') continue; // only at a line's end
        std::size_t from = at;
        while (from > 0 && text[from - 1] == ' ')
            --from;
        text.erase(from, after - from);
        at = from;
    }
}

// GLPK writes an integer column without bounds as "PL BND1 x1", without a value: an MPS
// reader's default for a marked column is 0 to 1, and PL takes the upper bound away. cbc and clp
// read a bound line only with its value field and refuse the file ("No match for column"); a
// LO line alone would keep GLPK's upper bound of 1 on the marked column. PL with the value 0
// (which PL itself does not use) reads as x >= 0 with no upper bound in all three. fixed: the
// value goes to the fixed form's fifth field, from column 25.
void PlusInfinityBoundsWithValue(std::string& text, bool fixed) {
    const std::size_t bounds = text.find("\nBOUNDS\n");
    if (bounds == std::string::npos) return;
    for (std::size_t at = bounds + 8; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, 4, " PL ") == 0) {
            std::string value = " 0";
            if (fixed && end - at < 24) value.insert(0, 24 - (end - at) - 1, ' ');
            text.insert(end, value);
            end += value.size();
        } else if (at < text.size() && text[at] != ' ' && text[at] != '*') {
            break; // ENDATA, the next section
        }
        at = end + 1;
    }
}

// GLPK's MPS writer names the objective row R0000000 whatever its name: each such field that is
// not a line's first (the first is a column's name) becomes name, in fixed MPS padded to the
// field's 8 characters so that the later fields stay in their columns. No condition's row can
// be named R0000000 (RowNameFits).
void NameObjective(std::string& text, const std::string& name, bool fixed) {
    static constexpr std::string_view Glpk = "R0000000";
    std::string shown = name;
    if (fixed && shown.size() < Glpk.size()) shown.resize(Glpk.size(), ' ');
    for (std::size_t at = text.find(Glpk); at != std::string::npos; at = text.find(Glpk, at)) {
        const std::size_t after = at + Glpk.size();
        const bool field = at > 0 && text[at - 1] == ' ' &&
                           (after == text.size() || text[after] == ' ' || text[after] == '\n');
        std::size_t start = at;
        while (start > 0 && text[start - 1] != '\n')
            --start;
        const bool first = text.find_first_not_of(' ', start) == at;
        if (!field || first) {
            at = after;
            continue;
        }
        text.replace(at, Glpk.size(), shown);
        at += shown.size();
    }
}

// A number as GLPK writes it: in an LP file with 15 significant digits; in MPS, free or fixed,
// in a field of 12 characters, with as many digits from 12 down to 6 as fit.
std::string GlpkNumber(double v, TProblemFormat format) {
    char text[64];
    if (format == TProblemFormat::Lp) {
        std::snprintf(text, sizeof text, "%.15g", v);
        return text;
    }
    for (int digits = 12; digits >= 6; --digits) {
        if (v != 0.0 && std::fabs(v) < 0.002)
            std::snprintf(text, sizeof text, "%.*E", digits - 1, v);
        else
            std::snprintf(text, sizeof text, "%.*G", digits, v);
        if (char* e = std::strchr(text, 'E')) std::snprintf(e + 1, 8, "%d", std::atoi(e + 1));
        if (std::strlen(text) <= 12) break;
    }
    return text;
}

// Whether the coefficient r, given to GLPK as the double nearest it, reads back as r exactly.
bool WrittenExactly(TRational r, TProblemFormat format) {
    const double v = double(r.Num) / double(r.Den); // both exact: the division rounds once
    const TCNumbers numbers;                        // as GLPK writes and reads it
    const TCoefficientRead back =
        CoefficientOf(DecimalOf(std::strtod(GlpkNumber(v, format).c_str(), nullptr)));
    return back.Status == TCoefficientStatus::Number && back.Value == r;
}

// GLPK takes names of 1 to 255 characters without control characters; anything else would be a
// fatal error in glp_set_col_name.
void CheckName(const std::string& name, const std::string& path) {
    if (name.empty()) throw TProblemError(path, Tr("Files", "a variable has no name"));
    if (name.size() > 255)
        throw TProblemError(path,
                            Fill(Tr("Files", "the variable name %1 is longer than 255 characters"),
                                 {Quoted(name.substr(0, 20) + "...")}));
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F)
            throw TProblemError(path, Tr("Files", "a variable name holds a control character"));
    }
}

// Whether GLPK writes a row's name in the format as it is and reads it back the same: printable
// ASCII without blanks, at most 255 characters (8 in fixed MPS); in LP by GLPK's rules for a
// name (letters, digits and !"#$%&()/,.;?@_`'{}|~, not starting with a digit or a period), and
// not the r.<line> that reads back as no name. MPS's objective row is R0000000 as GLPK writes
// it: no condition can have that name; and a field that starts with "$" is a comment to GLPK's
// MPS reader.
bool RowNameFits(const std::string& name, TProblemFormat format) {
    if (name.empty() || name.size() > (format == TProblemFormat::FixedMps ? 8u : 255u))
        return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    if (IsMps(format)) return name != "R0000000" && name[0] != '$';
    if (name[0] == '.' || (name[0] >= '0' && name[0] <= '9') || IsLpMadeUpName(name)) return false;
    static constexpr std::string_view LpSigns = "!\"#$%&()/,.;?@_`'{}|~";
    for (const char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && LpSigns.find(ch) == LpSigns.npos)
            return false;
    return true;
}

// The name GLPK itself gives row i (from 1) that has none: r_3 in LP, R0000003 in MPS.
std::string GeneratedRowName(std::size_t i, TProblemFormat format) {
    if (format == TProblemFormat::Lp) return "r_" + std::to_string(i);
    char text[32];
    std::snprintf(text, sizeof text, "R%07zu", i);
    return text;
}

// The rows' names as written: each kept name that fits the format and is the first of its
// spelling, and for every other row GLPK's own name for it, or when that is taken a further
// number's (after the last row's). The names that could not be kept go into a note.
std::vector<std::string> WrittenRowNames(const std::vector<const std::string*>& wanted,
                                         TProblemFormat format, std::vector<std::string>& notes) {
    std::vector<std::string> names(wanted.size());
    std::unordered_set<std::string> taken;
    std::vector<std::size_t> refused;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!wanted[i] || wanted[i]->empty()) continue;
        if (RowNameFits(*wanted[i], format) && taken.insert(*wanted[i]).second)
            names[i] = *wanted[i];
        else
            refused.push_back(i);
    }
    std::size_t next = wanted.size();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!names[i].empty()) continue;
        std::string name = GeneratedRowName(i + 1, format);
        while (taken.count(name) != 0)
            name = GeneratedRowName(++next, format);
        taken.insert(name);
        names[i] = std::move(name);
    }
    if (!refused.empty()) {
        const std::size_t first = refused.front();
        const std::string shown = Quoted(
            wanted[first]->size() > 32 ? wanted[first]->substr(0, 32) + "..." : *wanted[first]);
        notes.push_back(
            refused.size() == 1
                ? Fill(Tr("Files", "the row name %1 cannot be kept in %2: written as %3"),
                       {shown, Tr("Files", FormatName(format)), names[first]})
                : Fill(Tr("Files", "%1 row names cannot be kept in %2: written as new names, %3 "
                                   "as %4 first"),
                       {std::to_string(refused.size()), Tr("Files", FormatName(format)), shown,
                        names[first]}));
    }
    return names;
}

} // namespace

std::optional<TProblemFormat> FormatFromName(const std::string& path) {
    const std::string lower = Lower(std::filesystem::path(path).extension().string());
    if (lower == ".lp") return TProblemFormat::Lp;
    if (lower == ".mps") return TProblemFormat::FreeMps;
    return std::nullopt;
}

std::string JoinNotes(const std::vector<std::string>& notes) {
    std::string line;
    for (const std::string& note : notes) {
        if (!line.empty()) line += "; ";
        line += note;
    }
    return line;
}

std::string TProblemRead::NoteLine() const {
    return JoinNotes(Notes);
}

std::string AxesNote(const TProblem& problem) {
    if (problem.Name1 == "x1" && problem.Name2 == "x2") return {};
    return Fill(Tr("Files", "x1 is %1, x2 is %2"), {problem.Name1, problem.Name2});
}

namespace {

// The problem in text, read from path (or from a copy in memory, when GLPK may not open path
// again: a stream, or text not of a file).
std::optional<TProblemRead> ReadProblemWith(std::string text, const std::string& path,
                                            bool openable, TProblemFormat format,
                                            const TTargetGiven& given,
                                            detail::TReaderChoice choice) {
    TMpsSense sense;
    std::string glpkPath = path;
    std::optional<TMemoryFile> copy;
    if (IsMps(format)) sense = TakeObjectiveSense(text, path);
    sense.Scale = ScaleOf(text, format);
    if (!IsMps(format)) sense.LpConstant = LpConstantOf(text);
    // The common forms are read here, exactly and fast; GLPK reads the rest (see QuickRead.cpp).
    if (choice != detail::TReaderChoice::GlpkOnly) {
        std::optional<TProblemRead> quick;
        if (format == TProblemFormat::FreeMps)
            quick = detail::QuickFreeMps(text, path, sense, given);
        else if (format == TProblemFormat::Lp)
            quick = detail::QuickLp(text, path, sense, given);
        if (quick || choice == detail::TReaderChoice::QuickOnly) return quick;
    }
    if (!openable || sense.Minimize) {
        copy.emplace(text, path);
        glpkPath = copy->Path();
    }

    TReadJob job;
    job.Path = glpkPath.c_str();
    job.Format = format;
    int result = 1;
    std::string output;
    if (!RunGlpk(ReadCall, &job, result, output))
        throw TProblemError(
            path, Fill(Tr("Files", "GLPK failed: %1"), {GlpkReason(output, glpkPath, path)}));
    const TGlpProblem problem(job.P);
    if (result != 0)
        throw TProblemError(
            path, Fill(Tr("Files", "not %1: %2"),
                       {Tr("Files", FormatName(format)), GlpkReason(output, glpkPath, path)}));
    return ProblemOf(problem.get(), path, format, sense, given);
}

TProblemRead ReadProblemFrom(std::string text, const std::string& path, bool openable,
                             TProblemFormat format, const TTargetGiven& given) {
    return *ReadProblemWith(std::move(text), path, openable, format, given,
                            detail::TReaderChoice::Either);
}

} // namespace

std::optional<TProblemRead> detail::ReadProblemTextWith(std::string text, const std::string& path,
                                                        TProblemFormat format, TReaderChoice choice,
                                                        const TTargetGiven& given) {
    return ReadProblemWith(std::move(text), path, false, format, given, choice);
}

TProblemRead ReadProblem(const std::string& path, TProblemFormat format,
                         const TTargetGiven& given) {
    // Only a regular file (or a stream where the tool allows one) is read: a device could
    // block or never end. GLPK opens a regular file itself; a stream is read once.
    bool openable = false;
    std::string text = NamingFile(path, [&] {
        TInputFile file(path);
        openable = !file.Stream() && path != StandardStream;
        return file.ReadRest();
    });
    return ReadProblemFrom(std::move(text), path, openable, format, given);
}

TProblemRead ReadProblemText(std::string text, const std::string& path, TProblemFormat format,
                             const TTargetGiven& given) {
    return ReadProblemFrom(std::move(text), path, false, format, given);
}

TProblemText ProblemText(const TProblem& problem, const std::string& path, TProblemFormat format,
                         std::span<const std::string> rowNames) {
    if (const std::string wrong =
            CheckTarget(problem.Target.C1, problem.Target.C2, problem.Target.Den);
        !wrong.empty())
        throw TProblemError(path, wrong);
    CheckName(problem.Name1, path);
    CheckName(problem.Name2, path);
    if (problem.Name1 == problem.Name2)
        throw TProblemError(
            path, Fill(Tr("Files", "both variables are named %1"), {Quoted(problem.Name1)}));

    // What the file will hold, and so what reading it back must give: the target in lowest
    // terms, as a file's is read.
    TProblem expected = problem;
    expected.Conds.clear();
    if (const std::string wrong = CommonTarget(Coefficient(problem.Target, 1),
                                               Coefficient(problem.Target, 2), expected.Target);
        !wrong.empty())
        throw TProblemError(path, wrong);
    const TTarget& target = expected.Target;
    std::vector<TRowOut> rows;
    std::vector<const std::string*> wantedNames; // the kept name of each row written, if any
    const bool named = !rowNames.empty();
    std::size_t unknown = 0, dropped = 0;
    bool x1InRows = false;
    for (std::size_t k = 0; k < problem.Conds.size(); ++k) {
        TCondition c = problem.Conds[k];
        if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) == TAddResult::Dropped) {
            ++dropped; // always holds: nothing to write
            continue;
        }
        if (c.Rel != RelGreaterEqual && c.Rel != RelLessEqual && c.Rel != RelEqual) {
            ++unknown; // such a byte cuts as "<=": written so
            c.Rel = RelLessEqual;
        }
        const int type = c.Rel == RelGreaterEqual ? GLP_LO
                         : c.Rel == RelLessEqual  ? GLP_UP
                                                  : GLP_FX;
        rows.push_back({type, double(c.X1), double(c.X2), double(c.Rhs), nullptr});
        if (named) wantedNames.push_back(k < rowNames.size() ? &rowNames[k] : nullptr);
        x1InRows = x1InRows || c.X1 != 0;
        expected.Conds.push_back(c);
    }
    if (rows.empty()) throw TProblemError(path, Tr("Files", "no conditions to write"));
    // Without any names GLPK names the rows itself, as WrittenRowNames would, and they are not
    // compared on reading back.
    std::vector<std::string> notes, writtenNames;
    if (named) {
        writtenNames = WrittenRowNames(wantedNames, format, notes);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].Name = writtenNames[i].c_str();
    }
    // The objective keeps its name by the rules for a row's, unless a row has it; otherwise it
    // is GLPK's own, which reads back as none.
    const std::string& objective = problem.ObjectiveName;
    if (!objective.empty()) {
        bool taken =
            std::find(writtenNames.begin(), writtenNames.end(), objective) != writtenNames.end();
        for (std::size_t i = 1; !named && !taken && i <= rows.size(); ++i)
            taken = GeneratedRowName(i, format) == objective; // GLPK's names for the rows
        if (RowNameFits(objective, format) && objective != "obj" && !taken)
            expected.ObjectiveName = objective;
        else
            notes.push_back(Fill(Tr("Files", "the objective's name %1 cannot be kept in %2"),
                                 {Quoted(objective), Tr("Files", FormatName(format))}));
    }

    // GLPK writes into memory; the text is checked there, and only then reaches path.
    std::optional<TMemoryFile> temp;
    temp.emplace(std::string(), path);
    TWriteJob job;
    job.Path = temp->Path().c_str();
    job.Format = format;
    // A maximum in MPS: the target negated and minimised, under NegatedMark (see there).
    const bool negated = IsMps(format) && !target.Minimize;
    job.Direction = target.Minimize || negated ? GLP_MIN : GLP_MAX;
    job.Name1 = problem.Name1.c_str();
    job.Name2 = problem.Name2.c_str();
    // Fractions whose decimals GLPK writes exactly go as those decimals: C / Den, both exact
    // doubles, divides to the double nearest the decimal, which GLPK writes as the decimal
    // itself when it has few enough digits. Others go as the whole numerators under ScaledMark.
    // Checked as written: a negated coefficient has a minus sign more in the MPS field.
    auto written = [&](int which) {
        TRational r = Coefficient(target, which);
        if (negated) r.Num = -r.Num; // |Num| <= 10^6 * Den, far from the int64 limits
        return WrittenExactly(r, format);
    };
    const bool decimals = written(1) && written(2);
    const std::int64_t scale = decimals ? 1 : target.Den;
    const double shown = double(target.Den) / double(scale); // Den or 1, exact
    // |C| <= 10^6, so the negation is exact; 0 stays 0 rather than -0.
    job.C1 = (negated ? -double(target.C1) : double(target.C1)) / shown + 0.0;
    job.C2 = (negated ? -double(target.C2) : double(target.C2)) / shown + 0.0;
    // A constant term goes where ReadProblem reads it: in MPS the RHS value minus the constant,
    // which GLPK writes as given; in LP GLPK's comment line. Negated and scaled with the row.
    // ConstNum·scale: 10^9·10^9 < 2^63; the double is the nearest to the decimal, which the
    // reading back below checks is read exactly.
    if (target.ConstNum != 0) {
        const double k = double(negated ? -target.ConstNum : target.ConstNum) * double(scale) /
                         double(target.ConstDen);
        job.Constant = IsMps(format) ? -k : k;
    }
    if (!expected.ObjectiveName.empty()) job.ObjectiveName = expected.ObjectiveName.c_str();
    job.Integer[0] = target.Integer || target.MarkedAlone == 1;
    job.Integer[1] = target.Integer || target.MarkedAlone == 2;
    job.Rows = rows.data();
    job.RowCount = int(rows.size());
    int result = 1;
    std::string output;
    if (!RunGlpk(WriteCall, &job, result, output))
        throw TProblemError(
            path, Fill(Tr("Files", "GLPK failed: %1"), {GlpkReason(output, temp->Path(), path)}));
    if (result != 0) throw TProblemError(path, GlpkReason(output, temp->Path(), path));

    std::string text = NamingFile(path, [&] { return ReadFileText(temp->Path()); });
    temp.reset();
    if (format == TProblemFormat::Lp && target.C1 == 0 && x1InRows) {
        // An LP file's variables come in the order in which they first appear, and GLPK leaves
        // a target coefficient of 0 out: x2 would come first. A term "+ 0 x1" at the start of the
        // target keeps x1 first.
        const std::string head = "\n obj:";
        const std::size_t at = text.find(head);
        if (at != std::string::npos) text.insert(at + head.size(), " + 0 " + problem.Name1);
    }
    if (IsMps(format)) {
        // The sense's mark goes last among GLPK's comment lines, just above NAME.
        const std::size_t at = text.find("\nNAME");
        if (at != std::string::npos)
            text.insert(at + 1, std::string(negated ? NegatedMark : MinimizedMark) + "\n");
    }
    if (scale != 1) {
        // Last among the comment lines: above NAME, or above the LP file's sense.
        const std::size_t at = text.find(IsMps(format) ? "\nNAME" : "\nM");
        if (at != std::string::npos) text.insert(at + 1, ScaledLine(format, scale) + "\n");
    }
    if (IsMps(format)) {
        KeepEmptyColumns(text);
        PlusInfinityBoundsWithValue(text, format == TProblemFormat::FixedMps);
        if (!expected.ObjectiveName.empty())
            NameObjective(text, expected.ObjectiveName, format == TProblemFormat::FixedMps);
    }

    TProblemRead back;
    try {
        back = ReadProblemText(text, path, format);
    } catch (const TProblemError& e) {
        throw TProblemError(
            path, Fill(Tr("Files", "the written file would not read back (%1)"), {e.Reason()}));
    }
    for (const auto& [mine, theirs] :
         {std::pair{&expected.Name1, &back.Problem.Name1}, {&expected.Name2, &back.Problem.Name2}})
        if (*mine != *theirs)
            throw TProblemError(
                path, Fill(Tr("Files", "the name %1 cannot be kept in %2 (it reads back as %3)"),
                           {Quoted(*mine), Tr("Files", FormatName(format)), Quoted(*theirs)}));
    if (back.Problem.Target.ConstNum != expected.Target.ConstNum ||
        back.Problem.Target.ConstDen != expected.Target.ConstDen)
        throw TProblemError(
            path, Fill(Tr("Files", "the target's constant %1 has no decimal that %2 holds exactly"),
                       {RationalText({target.ConstNum, target.ConstDen}),
                        Tr("Files", FormatName(format))}));
    if (!(back.Problem == expected) || (named && back.RowNames != writtenNames))
        throw TProblemError(path, Tr("Files", "the written file would not read back the same"));

    if (scale != 1)
        notes.push_back(Fill(Tr("Files", "target written times %1"), {std::to_string(scale)}));
    if (unknown > 0)
        notes.push_back(Plural(
            unknown,
            TESSELO_TR_NOOP("Files", "%1 condition with an unknown relation written as <="),
            TESSELO_TR_NOOP("Files", "%1 conditions with an unknown relation written as <=")));
    if (dropped > 0)
        notes.push_back(
            Plural(dropped, TESSELO_TR_NOOP("Files", "%1 condition without coefficients left out"),
                   TESSELO_TR_NOOP("Files", "%1 conditions without coefficients left out")));
    return {std::move(text), std::move(notes)};
}

std::vector<std::string> WriteProblem(const TProblem& problem, const std::string& path,
                                      TProblemFormat format,
                                      std::span<const std::string> rowNames) {
    TProblemText written = ProblemText(problem, path, format, rowNames);
    NamingFile(path, [&] { SaveBytes(path, written.Text); });
    return std::move(written.Notes);
}

} // namespace tesselo

namespace tesselo {

TProblemRead EitherMps(const std::function<TProblemRead(TProblemFormat)>& read) {
    try {
        return read(TProblemFormat::FreeMps);
    } catch (const TProblemError& free) {
        try {
            return read(TProblemFormat::FixedMps);
        } catch (const TProblemError&) {
            throw free;
        }
    }
}

TProblemRead ReadProblemFile(const std::string& path, const TTargetGiven& given) {
    const auto format = FormatFromName(path);
    if (!format) throw TProblemError(path, Tr("Files", "not an LP (.lp) or MPS (.mps) file"));
    if (*format != TProblemFormat::FreeMps) return ReadProblem(path, *format, given);
    return EitherMps([&](TProblemFormat f) { return ReadProblem(path, f, given); });
}

} // namespace tesselo
