#pragma once
// tesselo-solve's parts for the teacher's desk: the worked solution, the handout in LaTeX,
// exercise sheets with their keys, and checking a claimed answer. TesseloSolve.cpp registers
// the options and calls these at their places.
#include "Decorations.h"
#include "Solve.h"
#include <cstdint>
#include <span>
#include <string>

namespace tesselo {

struct TTeacherOptions {
    std::string Worked;      // --worked FILE: .md Markdown, .tex LaTeX, else plain text; "-" out
    std::string Tex;         // --tex FILE: the picture as TikZ/pgfplots code
    std::string TexDocument; // --tex-document FILE: problem, picture and worked solution
    std::string Check;       // --check CLAIM
    bool CheckGiven = false;
    int Exercises = 0;              // --exercises N
    std::uint64_t Seed = 1;         // --seed S
    std::string Mix;                // --mix LIST
    std::string ExercisesDir = "."; // --exercises-dir DIR
};

// What the problem is, for the parts below.
struct TTeacherProblem {
    std::span<const TCondition> Conds;
    const TTarget& Target;
    const TSolution& Solution;
    TVariableNames Names;
    TShowOptions Show;
    int W = 418, H = 282;
    bool Sensitivity = false; // --ranges: the worked solution says the sensitivity too
};

// Writes --worked, --tex and --tex-document; false (after saying why on standard error) when
// a file cannot be written.
bool WriteTeacherFiles(const TTeacherOptions& options, const TTeacherProblem& problem);

// --check: the verdict on standard output; 0 when the claim is right, 1 when it is wrong, 2
// when it cannot be read.
int CheckClaim(const std::string& claim, const TTeacherProblem& problem);

// --exercises: the sheet, the key and the LP files in the folder (WriteExerciseSheet); 0, or
// 1 after saying why (also when pdflatex is missing: the LaTeX and LP files are written).
int WriteExercises(const TTeacherOptions& options);

} // namespace tesselo
