#pragma once
#include "Condition.h"
#include "FileIo.h"
#include "Target.h"
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesselo {

// A whole problem: the conditions, the target and the names of the two variables. The names of
// the rows are labels, not part of the problem: they travel beside it.
struct TProblem {
    std::vector<TCondition> Conds;
    TTarget Target;
    std::string Name1 = "x1", Name2 = "x2";
    // The objective's name in the file ("profit"); empty for GLPK's own (obj, and R0000000 in
    // MPS), which a file without a name of its own gets.
    std::string ObjectiveName;
    friend bool operator==(const TProblem&, const TProblem&) = default;
};

// CPLEX LP, free MPS and fixed MPS, read and written by GLPK.
enum class TProblemFormat { Lp, FreeMps, FixedMps };

// The format a file name asks for: ".lp" LP, ".mps" free MPS, in any case; nothing for any
// other name (fixed MPS is only chosen explicitly).
std::optional<TProblemFormat> FormatFromName(const std::string& path);

// A file that cannot be read or written, or a problem Tesselo cannot show: what() is
// "<file>: <reason>".
class TProblemError : public std::runtime_error {
  public:
    TProblemError(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), file_(file), reason_(reason) {}
    // A failure of the file itself: the reason is its short text ("File not found"), and Io()
    // keeps the whole failure.
    TProblemError(const std::string& file, const TIoError& io)
        : TProblemError(file, std::string(io.what())) {
        io_ = io;
    }
    const std::string& File() const { return file_; }
    const std::string& Reason() const { return reason_; }
    const std::optional<TIoError>& Io() const { return io_; }

  private:
    std::string file_, reason_;
    std::optional<TIoError> io_;
};

// A problem read from a file, and the notes for the message line about what was left out or
// changed on the way ("integer markers ignored").
// Notes as one line, separated by "; ".
std::string JoinNotes(const std::vector<std::string>& notes);

struct TProblemRead {
    TProblem Problem;
    std::vector<std::string> Notes;
    // The name of each condition's row in the file ("" for none), or empty when no condition
    // has a name.
    std::vector<std::string> RowNames;
    // The notes as one line, separated by "; " (JoinNotes).
    std::string NoteLine() const;
};

// Which of the file's variables stands on which axis, for the message line and the report:
// "x1 is apples, x2 is pears"; empty when they are named x1 and x2 themselves.
std::string AxesNote(const TProblem& problem);

// The parts of the target that a caller sets itself, as the tool's --c1, --c2, --max and --min
// do. They replace the file's own before its target is read and checked, so a file whose own
// target Tesselo cannot use (0, out of range, too fine a fraction) still opens when the parts it
// would need are given.
struct TTargetGiven {
    std::optional<TRational> C1, C2;
    std::optional<bool> Minimize;
};

// Reads a problem; throws TProblemError and returns nothing for a file that is missing, not a
// regular file, unreadable, not of the format, or not a problem Tesselo can show:
//  - exactly two variables, named as in the file. A variable named x1 or x2 (in any case) keeps
//    that role in whatever order the file names them, and the other one takes the other axis;
//    other names go in the order of their first appearance in the file (x1, then x2), and
//    AxesNote says which is which.
//  - The method works in the first quadrant: a free variable, one without a lower bound or one
//    whose lower bound is below 0 is refused, naming the variable. Bounds become conditions
//    after those of the rows, x1's first: a lower bound above 0 as x1 >= 1, an upper bound as
//    x1 <= 4, a fixed value as x1 = 3 (fixed at 0: x1 = 0). Integer or binary markers on both
//    variables (LP's General, Integer and Binary sections, MPS's INTORG markers) set
//    Target.Integer; a marker on one variable alone sets Target.MarkedAlone, and the note says
//    that variable alone is solved in whole numbers. The bound that GLPK
//    gives a binary variable, or a marked column of an MPS file without bounds (1), stays a
//    condition.
//  - Every row becomes a condition, in file order, and keeps its name in the RowNames read; a
//  ranged row
//    (MPS RANGES) becomes two, its >= side first, with a note, and its name goes with the
//    first. A row that GLPK's LP writer gives a helper column for its range ("r: x1 + x2 - ~r_4
//    = 1" with "0 <= ~r_4 <= 6") is the same ranged row, and reads as its two conditions; the
//    helper column is no variable of the problem. Conditions from bounds have no name, nor do the
//    rows of an LP file without a label (GLPK calls them r.<line>, a name the file never gave).
//    RowNames is empty when no condition has a name. Numbers with decimals are scaled exactly, row
//    by row, like a typed condition (ParseCondition): 2x + 3.5y <= 7 becomes 4x + 7y <= 14; a row
//    that does not fit in signed 32-bit whole numbers is refused. A row with both coefficients 0
//    that always holds is left out with a note; one that never holds is kept (CheckCondition), and
//    the problem has no feasible point.
//  - The target: the parts given replace the file's; what is left of the file's own is read
//    as exact decimals (1.5 is 3/2) and kept over a common denominator (CommonTarget), and
//    refused when a coefficient is out of range, too fine or CheckTarget refuses the whole. A
//    comment line with which WriteProblem marks a target written times its denominator reads
//    back as that denominator. A constant term of the target (Target.ConstNum / ConstDen) moves
//    no optimum and is carried into every value of z: in MPS the objective row's RHS value is
//    minus the constant, as cbc and clp read it (GLPK reads it as the constant itself); in LP,
//    which GLPK's reader holds no constant in, the comment line "\* constant term = 10 *\" that
//    GLPK writes. A constant beyond ConstantLimit is left out with a note. The objective's name
//    is kept in ObjectiveName.
//  - The sense: LP's Maximize or Minimize; MPS minimises unless an OBJSENSE section says MAX
//    (GLPK does not read that section: the text without it is handed to GLPK from memory); an
//    MPS file that says nothing of its sense (glpsol writes one so from a Max model) is
//    minimised with a note, unless the caller gives the sense. The
//    comment line with which WriteProblem marks a maximum stored negated reads back as the
//    maximum of the target.
TProblemRead ReadProblem(const std::string& path, TProblemFormat format,
                         const TTargetGiven& given = {});

// ReadProblem of a file's text already read (standard input, a file whose format was found in
// its content); path names it in messages.
TProblemRead ReadProblemText(std::string text, const std::string& path, TProblemFormat format,
                             const TTargetGiven& given = {});

// An MPS file in either form: read(FreeMps), or when the free form cannot read it read(FixedMps);
// the free form's reason is the one reported when neither can.
TProblemRead EitherMps(const std::function<TProblemRead(TProblemFormat)>& read);

// ReadProblem in the format the name asks for; an .mps file in free form or, failing that, in
// fixed form. A name that is neither .lp nor .mps is refused.
TProblemRead ReadProblemFile(const std::string& path, const TTargetGiven& given = {});

// Writes the problem with its names, the variables at least 0 and no other bounds, one row per
// condition. A row keeps its name from rowNames (empty, or one for each condition, "" for
// none) where the format can hold it (LP: GLPK's rules
// for a name, no blank, not starting with a digit or a period; MPS: no blank, not starting with
// "$", at most 8 characters in fixed MPS) and the names are unique; every other row gets GLPK's own
// name for it (r_3 in LP, R0000003 in MPS), made unique against the kept ones, and a note says
// which names could not be kept. A condition whose relation byte is not one of the three is written
// as
// "<=" (how it cuts), one with both coefficients 0 that always holds is left out; the notes say so.
// One that never holds is written as the row without coefficients it is. The text is read back
// in memory and compared, and only then written to path (SaveBytes: safely, links followed,
// devices written directly): names that the format cannot keep (an LP name with a space, a
// fixed-MPS name longer than 8 characters, ...) are refused with TProblemError and leave any
// earlier file untouched. A problem without conditions is refused: an LP file holds at least one.
// Additions to what GLPK writes keep a file read back the same, by Tesselo and by other programs:
//  - an LP file whose target leaves x1 out starts the target with "+ 0 x1", since LP's
//    variables come in the order of their first appearance;
//  - MPS has no sense that glpsol, clp and cbc all read, so a maximum is written as the minimum
//    of the negated target under a comment line that says so (and that ReadProblem reads back);
//  - in MPS a variable with no coefficient anywhere is written with an explicit 0 rather than
//    GLPK's own "$ empty column" remark, which clp and cbc refuse;
//  - a fractional target is written as its exact decimals when both end within 15 significant
//    digits (3/2 as 1.5); otherwise the row holds the target times its common denominator,
//    under a comment line that says so (1/3, 1/7 as 7 and 3, times 21), and a note says so.
// Both variables are marked integer when Target.Integer asks for whole numbers, one alone when
// Target.MarkedAlone says so; the objective keeps its name where the format can hold it (the
// rules for a row's name), and the constant term goes where ReadProblem reads it. An MPS
// minimum says so in a comment line, so that reading it back needs no note. In MPS, GLPK's
// "PL" bound lines of integer columns are written with a value field, which cbc and clp need.
// Returns the notes.
std::vector<std::string> WriteProblem(const TProblem& problem, const std::string& path,
                                      TProblemFormat format,
                                      std::span<const std::string> rowNames = {});

// What WriteProblem writes, and its notes, without writing it: path names it in messages.
struct TProblemText {
    std::string Text;
    std::vector<std::string> Notes;
};
TProblemText ProblemText(const TProblem& problem, const std::string& path, TProblemFormat format,
                         std::span<const std::string> rowNames = {});

} // namespace tesselo
