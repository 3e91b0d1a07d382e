// The model's quick reading of free MPS and LP files against GLPK's reading of the same bytes:
// where the quick one takes a text, both give the same problem, names and notes; where it does
// not, GLPK's reading (and its reasons) is what ReadProblem gives.
#include "ProblemReadParts.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::detail;

namespace {

// One row of the tables below. Text is a std::string rather than a literal because one row is put
// together at run time, with a row name of 256 characters from std::string(256, 'r').
struct TCase {
    // Shown by SCOPED_TRACE when a check fails. It need not be unique: "three variables", "a tab"
    // and "a row beyond 32 bits" each stand once for MPS and once for LP, so look at the text too
    // before deciding which row failed.
    const char* What;
    TProblemFormat Format;
    std::string Text;
};

// The outcome of one reading: the problem read, or the refusal's text.
struct TOutcome {
    // Set only when the reading returned. ReadWith leaves it empty when a TProblemError was
    // thrown, so check it before dereferencing.
    std::optional<TProblemRead> Read;
    // Stays empty after a successful reading, which lets two outcomes be compared by this text
    // alone when neither was refused.
    std::string Refusal;
};

// Turns the thrown refusal into a value, so that the outcomes of two readers can be held side by
// side and compared. Only TProblemError is caught: any other exception leaves this function and
// fails the test that called it, instead of passing for a refusal.
TOutcome ReadWith(const std::string& text, TProblemFormat format, TReaderChoice choice,
                  const TTargetGiven& given = {}) {
    TOutcome out;
    try {
        // Every reading gets the same second argument, "case", so it cannot be the cause of a
        // difference between the two readers. If the call throws, the assignment never happens and
        // Read stays empty.
        out.Read = ReadProblemTextWith(text, "case", format, choice, given);
    } catch (const TProblemError& e) {
        // The message is copied into the string here, as the exception object is gone once the
        // handler ends.
        out.Refusal = e.what();
    }
    return out;
}

// Uses EXPECT, not ASSERT, so one difference does not hide the others: problem, row names and
// notes are each compared and reported. Callers dereference their optionals to call it, so they
// must first have made sure that both readings succeeded.
void ExpectSame(const TProblemRead& quick, const TProblemRead& glpk) {
    EXPECT_EQ(quick.Problem, glpk.Problem);
    EXPECT_EQ(quick.RowNames, glpk.RowNames);
    EXPECT_EQ(quick.Notes, glpk.Notes);
}

constexpr TProblemFormat Mps = TProblemFormat::FreeMps, Lp = TProblemFormat::Lp;

// Texts of the common form, which the quick reading takes.
const TCase Taken[] = {
    {"the textbook problem as Tesselo writes it", Mps,
     "* Problem:\n*\n* Maximize: the objective row is the target negated; its minimum is minus "
     "the maximum\nNAME\nROWS\n N obj\n L a\n L b\n L c\nCOLUMNS\n x1 obj -3\n x1 a 1\n x1 c 3\n "
     "x2 obj -5\n x2 b 2\n x2 c 2\nRHS\n RHS1 a 4\n RHS1 b 12\n RHS1 c 18\nENDATA\n"},
    {"two entries a line, decimals, every relation, a constant and no final line break", Mps,
     "NAME  mix\nROWS\n N profit\n G r1\n E r2\n L r3\n N spare\nCOLUMNS\n apples profit 1.5 r1 "
     "2.5\n apples r2 -.25 r3 5.\n apples spare 7\n pears r1 3e1 profit +2\n pears r3 0\nRHS\n "
     "rhs r1 7 r2 -1.5E-1\n rhs profit -10 spare 4\n rhs r3 1000000\nENDATA"},
    {"rows named out of order, x2 named first, rows without coefficients", Mps,
     "NAME\nROWS\n N z\n L c\n G b\n L a\n G never\n L always\nCOLUMNS\n X2 a 1 z 4\n X2 c 1\n "
     "x1 b 1\n x1 z 3\n x1 c 2\nRHS\n v never 1\n v always 2\n v c 8\n v a 3 b 1\nENDATA\n"},
    {"a minimum that says so, with OBJSENSE", Mps,
     "NAME t\nOBJSENSE\n    MIN\nROWS\n N z\n G r\nCOLUMNS\n x1 z 1 r 1\n x2 z 1 r 1\nRHS\n R r "
     "2\nENDATA\n"},
    {"a maximum with OBJSENSE on its line, and comments between", Mps,
     "* a comment\nNAME\nOBJSENSE MAX\nROWS\n N z\n* another\n L r\nCOLUMNS\n x1 z 1 r 1\n x2 z 2 "
     "r 1\nRHS\n R r 4\nENDATA\n"},
    {"no RHS section: every right-hand side 0", Mps,
     "NAME\nROWS\n N z\n G r\n L s\nCOLUMNS\n x1 z 1 r 1\n x1 s 1\n x2 z 1 r -1\nENDATA\n"},
    {"the textbook problem as GLPK writes it", Lp,
     "\\* Problem: Unknown *\\\n\nMaximize\n obj: + 3 x1 + 5 x2\n\nSubject To\n r_1: + x1 <= "
     "4\n r_2: + 2 x2 <= 12\n r_3: + 3 x1 + 2 x2 <= 18\n\nEnd\n"},
    {"rows without labels, signs, decimals, zeros, x2 first, a constant and no End", Lp,
     "\\* constant term = -2.5 *\\\nminimize\n cost: -1.5 X2 - x1\nst\n x1 + X2 >= -3\n -2 x1 "
     "+ 0 X2 = 0.5\n a1: 3x1 - .5 X2 =< +7\n b: 0 x1 >= 1\n c: 0 x1 <= 1\n"},
    {"the objective on the sense's line, a row over two lines, comments between", Lp,
     "Max z: 2 a + 3 b\n\\ a comment\nsubject to\n c1: a\n + b <= 4\n c2: a => 1\nend"},
    {"both variables general", Lp,
     "Maximize\n obj: x1 + x2\nSubject To\n c: 2 x1 + 2 x2 <= 7\nGenerals\n x1\n x2\nEnd\n"},
    {"one variable integer, named only there", Lp,
     "Maximize\n obj: x1\nSubject To\n c: 2 x1 <= 7\nInteger\n y\nEnd\n"},
};

// Each text is read four times: by each reader with the target from the text, then by each with
// the target given. QuickOnly matters here: with Either, a text the quick reading had stopped
// taking could be read by GLPK, and the comparison would then set GLPK against itself and pass.
TEST(QuickReadTest, TakesTheCommonFormsAsGlpkReadsThem) {
    for (const TCase& c : Taken) {
        SCOPED_TRACE(c.What);
        const TOutcome quick = ReadWith(c.Text, c.Format, TReaderChoice::QuickOnly);
        const TOutcome glpk = ReadWith(c.Text, c.Format, TReaderChoice::GlpkOnly);
        // ASSERT is needed because ExpectSame dereferences both optionals. It also leaves the
        // whole test, so the rows of the table after a failing one are not tried in that run.
        ASSERT_TRUE(quick.Read) << "not taken: " << quick.Refusal;
        ASSERT_TRUE(glpk.Read) << glpk.Refusal;
        ExpectSame(*quick.Read, *glpk.Read);
        // With the parts of the target given instead.
        const TTargetGiven given{TRational{2, 3}, TRational{-1, 1}, false};
        // 2/3 has no finite decimal form, so no decimal in a text could stand for exactly this
        // value. A given part that was rounded or ignored by one reader only would show as a
        // difference between the two problems.
        const TOutcome quickGiven = ReadWith(c.Text, c.Format, TReaderChoice::QuickOnly, given);
        const TOutcome glpkGiven = ReadWith(c.Text, c.Format, TReaderChoice::GlpkOnly, given);
        // Both are checked at once and without the refusal's text, unlike the checks above. To see
        // why a reading failed here, print the Refusal of quickGiven and glpkGiven.
        ASSERT_TRUE(quickGiven.Read && glpkGiven.Read);
        ExpectSame(*quickGiven.Read, *glpkGiven.Read);
    }
}

// Texts of the common form whose target Tesselo cannot use: refused with GLPK's reading's words.
const TCase TargetRefused[] = {
    {"a coefficient out of range", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 z 1e7 r 1\n x2 r 1\nENDATA\n"},
    {"a coefficient too fine", Lp,
     "Maximize\n obj: 0.0000000001 x1 + x2\nSubject To\n c: x1 <= 4\n"},
    {"a target of 0", Lp, "Maximize\n obj: 0 x1 + 0 x2\nSubject To\n c: x1 + x2 <= 4\n"},
};

// Here the quick reading has to give the final answer itself: its refusal must match GLPK's word
// for word, so a change to the wording in one reader has to be made in the other. Nothing is
// dereferenced, so EXPECT is enough and every row of the table is tried.
TEST(QuickReadTest, RefusesATargetAsGlpkReadingDoes) {
    for (const TCase& c : TargetRefused) {
        SCOPED_TRACE(c.What);
        const TOutcome quick = ReadWith(c.Text, c.Format, TReaderChoice::QuickOnly);
        const TOutcome glpk = ReadWith(c.Text, c.Format, TReaderChoice::GlpkOnly);
        EXPECT_FALSE(quick.Read);
        // Together with the next check this also proves that GLPK's reading refused. A successful
        // reading leaves Refusal empty, so a text equal to a non-empty one can only come from a
        // thrown error.
        EXPECT_FALSE(quick.Refusal.empty());
        EXPECT_EQ(quick.Refusal, glpk.Refusal);
    }
}

// Texts beyond the common form, or refused: the quick reading leaves them to GLPK.
const TCase LeftToGlpk[] = {
    {"RANGES", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nRHS\n R r 4\nRANGES\n G r 2\nENDATA\n"},
    {"BOUNDS", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nBOUNDS\n UP B x1 3\nENDATA\n"},
    {"integer markers", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n M1 'MARKER' 'INTORG'\n x1 r 1\n M2 'MARKER' 'INTEND'\n x2 "
     "r 1\nENDATA\n"},
    {"a row named twice", Mps, "NAME\nROWS\n N z\n L r\n G r\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"a row not in ROWS", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 s 1\nENDATA\n"},
    {"a coefficient given twice", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1 r 2\n x2 r 1\nENDATA\n"},
    {"a right-hand side given twice", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nRHS\n R r 1\n R r 2\nENDATA\n"},
    {"two RHS vectors", Mps,
     "NAME\nROWS\n N z\n L r\n L s\nCOLUMNS\n x1 r 1\n x2 s 1\nRHS\n R r 1\n S s 2\nENDATA\n"},
    {"16 significant digits", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 0.1000000000000001\n x2 r 1\nENDATA\n"},
    {"a coefficient GLPK makes 0", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1e-13\n x2 r 1\nENDATA\n"},
    {"a number GLPK refuses", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1e\n x2 r 1\nENDATA\n"},
    {"a tab", Mps, "NAME\nROWS\n N z\n L\tr\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"line ends with carriage returns", Mps,
     "NAME\r\nROWS\r\n N z\r\n L r\r\nCOLUMNS\r\n x1 r 1\r\n x2 r 1\r\nENDATA\r\n"},
    {"a $ comment", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1 $ one\n x2 r 1\nENDATA\n"},
    {"an empty line", Mps, "NAME\nROWS\n N z\n\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"three variables", Mps,
     "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\n x3 r 1\nENDATA\n"},
    {"a variable in two places", Mps,
     "NAME\nROWS\n N z\n L r\n L s\nCOLUMNS\n x1 r 1\n x2 r 1\n x1 s 1\nENDATA\n"},
    {"one variable", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\nENDATA\n"},
    {"no ENDATA", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\n"},
    {"no NAME", Mps, "ROWS\n N z\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"a row beyond 32 bits", Mps, "NAME\nROWS\n N z\n L r\nCOLUMNS\n x1 r 1e10\n x2 r 1\nENDATA\n"},
    {"no objective row", Mps, "NAME\nROWS\n L r\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"a lower-case row type", Mps, "NAME\nROWS\n N z\n l r\nCOLUMNS\n x1 r 1\n x2 r 1\nENDATA\n"},
    {"a row name of 256 characters", Mps,
     "NAME\nROWS\n N z\n L " + std::string(256, 'r') + "\nCOLUMNS\n x1 z 1\n x2 z 1\nENDATA\n"},
    {"bounds", Lp,
     "Maximize\n obj: x1 + x2\nSubject To\n c: x1 + x2 <= 4\nBounds\n x1 <= 3\nEnd\n"},
    {"binaries", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 + x2 <= 4\nBinary\n x1\nEnd\n"},
    {"a keyword's beginning", Lp, "Maxi\n obj: x1 + x2\nSubject To\n c: x1 + x2 <= 4\n"},
    {"a label twice", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 <= 4\n c: x2 <= 4\n"},
    {"a label GLPK could make up", Lp, "Maximize\n obj: x1 + x2\nSubject To\n r.4: x1 <= 4\n"},
    {"a variable twice in a row", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 + x1 <= 4\n"},
    {"three variables", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 + x3 <= 4\n"},
    {"something after the right-hand side", Lp,
     "Maximize\n obj: x1 + x2\nSubject To\n c: x1 <= 4 \\ four\n"},
    {"no constraints", Lp, "Maximize\n obj: x1 + x2\nEnd\n"},
    {"something after End", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 <= 4\nEnd\n x2\n"},
    {"a tab", Lp, "Maximize\n obj: x1 +\tx2\nSubject To\n c: x1 <= 4\n"},
    {"a character GLPK does not know", Lp,
     "Maximize\n obj: x1 + x2\nSubject To\n c: x1 <= 4 * 2\n"},
    {"a number beyond 15 digits", Lp,
     "Maximize\n obj: x1 + x2\nSubject To\n c: 1.0000000000000001 x1 <= 4\n"},
    {"such that", Lp, "Maximize\n obj: x1 + x2\nsuch that\n c: x1 + x2 <= 4\n"},
    {"a row beyond 32 bits", Lp, "Maximize\n obj: x1 + x2\nSubject To\n c: x1 + x2 <= 1e12\n"},
};

// Two things are checked for each text: the quick reading alone gives no problem, and Either ends
// exactly as GlpkOnly does, whether that is a problem or a refusal.
TEST(QuickReadTest, LeavesTheRestToGlpk) {
    for (const TCase& c : LeftToGlpk) {
        SCOPED_TRACE(c.What);
        // Only the missing result is checked, not the words of the refusal, since what counts for
        // these texts is the outcome of Either below.
        EXPECT_FALSE(ReadWith(c.Text, c.Format, TReaderChoice::QuickOnly).Read);
        const TOutcome either = ReadWith(c.Text, c.Format, TReaderChoice::Either);
        const TOutcome glpk = ReadWith(c.Text, c.Format, TReaderChoice::GlpkOnly);
        // When both readings succeed, this compares two empty strings and passes. The next check
        // catches the case of one succeeding and the other not.
        EXPECT_EQ(either.Refusal, glpk.Refusal);
        // Compares whether each reading succeeded, not what it read. ASSERT guards the line below:
        // once the two agree, testing either.Read is enough to dereference both. When both
        // refused, the equal texts above are the whole comparison.
        ASSERT_EQ(bool(either.Read), bool(glpk.Read));
        if (either.Read) ExpectSame(*either.Read, *glpk.Read);
    }
}

} // namespace
