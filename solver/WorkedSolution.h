#pragma once
// The graphical method written out as a student is asked to write it in an exam: each
// condition's line with its intercepts and the side kept (by a test point), each vertex as
// the crossing of two named lines with the 2x2 system solved, the target at every vertex, and
// the optimum with the reason for it; on request the sensitivity and whole-number conclusions
// in sentences. Every number is an exact fraction from the solve step; the words go through
// Tr, so the text comes in the chosen language.
#include "MathText.h"
#include "Solve.h"
#include <optional>
#include <span>
#include <string>

namespace tesselo {

struct TWorkedOptions {
    TTextFormat Format = TTextFormat::Plain;
    bool Sensitivity = false; // a section on the shadow prices and ranges
    // The heading's level: 1 for a text of its own, 2 within a handout.
    int Level = 1;
    // The problem stated first; a handout that states it above its picture leaves it out.
    bool Statement = true;
};

// The format a file's name asks for: ".md" Markdown, ".tex" LaTeX, anything else plain text.
TTextFormat TextFormatOf(const std::string& path);

// The worked solution of conds under target (in LaTeX the body of a document: LatexDocument
// makes it one of its own); solution is Solve(conds, target). It always
// ends with the answer's line ("Answer: (2, 6), z = 36."). Written for problems a person
// works by hand: up to WorkedConditionLimit conditions (beyond, WorkedSolution refuses with
// TooManyForWorked). Throws TTooLarge when a step's numbers need more than 127 bits.
std::string WorkedSolution(std::span<const TCondition> conds, const TTarget& target,
                           const TSolution& solution, const TVariableNames& names,
                           const TWorkedOptions& options);

// Finding the two lines of each vertex looks at every condition: n·v steps.
constexpr std::size_t WorkedConditionLimit = 1000;
// Empty when a worked solution can be written for so many conditions, else why not.
std::string TooManyForWorked(std::size_t conditions);

// The answer's line alone, in the format given: "(2, 6), z = 36".
std::string AnswerText(const TTarget& target, const TSolution& solution, const TMathText& math);

// The problem as a textbook states it, "Max z = 3x1 + 5x2" and the conditions, numbered, with
// x1, x2 >= 0, in the format given (LaTeX: an array in display math).
std::string ProblemStatement(std::span<const TCondition> conds, const TTarget& target,
                             const TMathText& math);

} // namespace tesselo
