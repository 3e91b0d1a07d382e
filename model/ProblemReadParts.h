#pragma once
// The parts of reading an LP or MPS file that GLPK's reading and the model's own quick reading
// (QuickRead.cpp) share, so that both turn what a file says into the same TProblemRead.
#include "ExactDecimal.h"
#include "ProblemFile.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesselo::detail {

// What a file says about its target beyond what GLPK reads.
struct TMpsSense {
    std::optional<bool> Minimize;       // an OBJSENSE section
    bool Negated = false;               // the NegatedMark line
    bool Minimized = false;             // the MinimizedMark line
    std::int64_t Scale = 1;             // the ScaledMark line
    std::optional<TDecimal> LpConstant; // LP: GLPK's constant-term comment line, exactly
};

// x1·a1 + x2·a2 (rel) rhs + more, the sum exact, scaled to whole numbers; nothing when they do
// not fit.
std::optional<TCondition> WholeCondition(const TDecimal& a1, const TDecimal& a2, std::uint8_t rel,
                                         const TDecimal& rhs, const TDecimal& more = {});

// The conditions of a file as they are read: those that always hold are counted and left out,
// and a row's name is kept beside its condition.
struct TConditionsRead {
    TProblemRead& Read;
    std::size_t Dropped = 0, Ranged = 0;
    bool Named = false; // a row with a name of its own
    void Add(const TCondition& c, std::string rowName);
};

// What the file holds of its target, as the reader found it.
struct TFileTarget {
    // The objective's coefficients of the x1 and x2 columns, the NegatedMark's sign taken in;
    // nothing for one that is not a finite number.
    std::optional<TDecimal> Own[2];
    bool FileMinimizes = true; // the sense the file gives (before OBJSENSE and the marks)
    // The constant term as the file means it (MPS: minus the objective's RHS value; LP: GLPK's
    // comment line), before the NegatedMark's sign.
    std::optional<TDecimal> Constant;
    std::string_view ObjectiveName; // the file's name of the objective, "" for none
    int Marked = 0;                 // variables marked integer (or binary)
    std::uint8_t Alone = 0;         // the last one marked: 1 x1, 2 x2
};

// The target, the sense, the constant, the objective's name and the notes of read, from what the
// file holds and what the caller gives (see ReadProblem).
void FinishProblem(TConditionsRead& conditions, const TFileTarget& file, const std::string& path,
                   TProblemFormat format, const TMpsSense& sense, const TTargetGiven& given);

// Whether a file's variable name is the axis name (x1, x2) in any case.
bool IsAxisName(std::string_view name, std::string_view axis);

// Whether the two columns, in the order of the file, go on the axes the other way round: a
// variable named x1 or x2 keeps that role in whatever order the file names them.
bool AxesSwapped(std::string_view first, std::string_view second);

// A problem of the common forms of free MPS (QuickFreeMps) or LP (QuickLp), read by the model
// itself, exactly and fast, or nothing for a text that uses anything else: then GLPK reads it.
// What they return is what GLPK's reading gives for the same text, and they return nothing for
// every text that GLPK refuses, which GLPK's reading then explains.
std::optional<TProblemRead> QuickFreeMps(std::string_view text, const std::string& path,
                                         const TMpsSense& sense, const TTargetGiven& given);
std::optional<TProblemRead> QuickLp(std::string_view text, const std::string& path,
                                    const TMpsSense& sense, const TTargetGiven& given);

// Which reading ReadProblemTextWith uses: the quick one where it takes the text and GLPK's
// otherwise (as ReadProblem does), the quick one alone (nothing where it does not take the
// text), or GLPK's alone. For the tests and fuzzers that hold the two against each other.
enum class TReaderChoice { Either, QuickOnly, GlpkOnly };
std::optional<TProblemRead> ReadProblemTextWith(std::string text, const std::string& path,
                                                TProblemFormat format, TReaderChoice choice,
                                                const TTargetGiven& given = {});

} // namespace tesselo::detail
