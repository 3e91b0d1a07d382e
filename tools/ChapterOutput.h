#pragma once
// The tool's next chapter: the simplex method with its tableaux (--simplex, --bland,
// --dictionary, --dual-simplex), the dual (--dual), Gomory's cuts (--cuts), one variable whole
// (--mixed), parametric analysis (--parametric), as text in the chosen language and as JSON
// members with every fraction exact, and their stops' pictures in the steps folder.
#include "ChapterText.h"
#include "Condition.h"
#include "Exact.h"
#include "JsonWriter.h"
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

class TGraphicalMethod;

struct TChapterOptions {
    bool Simplex = false, Bland = false, Dictionary = false, DualSimplex = false;
    bool Dual = false, Cuts = false;
    int Mixed = 0;         // 1 or 2: that variable alone whole (from MixedName, once loaded)
    std::string MixedName; // as given: x1, x2 or a file's name for one of them
    std::optional<TParametricRange> Parametric;
    bool Any() const {
        return Simplex || DualSimplex || Dual || Cuts || Mixed != 0 || !MixedName.empty() ||
               Parametric.has_value();
    }
};

// "c1:LO:HI", "c2:LO:HI" or "rhs:N:LO:HI" (condition N's right-hand side, N from 1), LO below
// HI, each a whole number, a decimal or a fraction within the target's limits; throws
// std::invalid_argument with the words for the person. N is held against the conditions by
// CheckParametric once they are loaded.
TParametricRange ParseParametric(const std::string& value, char separator);
// Empty, or the words for a right-hand side's condition that the problem does not have.
std::string CheckParametric(const TParametricRange& range, std::size_t conditions);
// "x1" or "x2" (or the file's names for them); throws std::invalid_argument.
int ParseMixed(const std::string& value, const TVariableNames& names);

struct TChapterProblem {
    std::span<const TCondition> Conds;
    TTarget Target;
    std::span<const std::string> RowNames;
    TVariableNames Names;
};

// The variable whole alone: --mixed's, or a file's one marker (0 for none).
int MixedVariable(const TChapterOptions& options, const TChapterProblem& problem);

// The text after the report.
void PrintChapter(const TChapterOptions& options, const TChapterProblem& problem);
// The JSON members "simplex", "dual", "cuts", "mixed", "parametric" (those asked for).
void AddChapterMembers(std::vector<TJsonWriter::TMember>& members, const TChapterOptions& options,
                       const TChapterProblem& problem);
// Each stop over the solver's final picture: DIR/simplex-N.png, DIR/cut-N.png, DIR/dual.png
// (the optimality cone), DIR/dual-problem.png (the dual's own picture, for two conditions),
// DIR/mixed-0.png (the lines x_v = k) and mixed-N.png (each node), DIR/parametric.png.
// False when a file cannot be written (its name goes to standard error).
bool WriteChapterPictures(const TChapterOptions& options, const TChapterProblem& problem,
                          const TGraphicalMethod& solver, const std::string& dir);

} // namespace tesselo
