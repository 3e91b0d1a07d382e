#pragma once
// An exercise sheet and its key, written for the tool and the window alike: the problems of
// MakeExercises as a LaTeX sheet (each with an empty grid scaled to it), a LaTeX key (each
// problem's picture and worked solution), both also as PDF through pdflatex, and each problem
// as an LP file. The same count, seed and mix give the same files, byte for byte.
#include "Exercises.h"
#include <cstdint>
#include <string>
#include <vector>

namespace tesselo {

// Makes a PDF from a LaTeX document: the seam between the sheet and the pdflatex process, so
// that tests can stand in for a missing or failing pdflatex.
class TLatexRunner {
  public:
    virtual ~TLatexRunner() = default;
    // The PDF's bytes in pdf, or false with the reason in why.
    virtual bool MakePdf(const std::string& tex, std::string& pdf, std::string& why) = 0;
    // Why there is no typesetter at all, in words, or empty when there is one: the sheet then
    // says so once rather than once for each PDF.
    virtual std::string Missing() const = 0;
};

// pdflatex from the PATH, run in a temporary folder of its own with the PDF's dates and id
// fixed (SOURCE_DATE_EPOCH, and LatexDocument's settings), so the same text gives the same PDF.
class TPdfLatex : public TLatexRunner {
  public:
    bool MakePdf(const std::string& tex, std::string& pdf, std::string& why) override;
    std::string Missing() const override;
};

// What the sheet's files hold, before any is written.
struct TExerciseSheet {
    std::string Sheet, Key; // complete LaTeX documents
    std::vector<TExercise> Exercises;
};

TExerciseSheet MakeExerciseSheet(int count, std::uint64_t seed, const TExerciseMix& mix);

// The name of exercise k's LP file (k from 1): "exercise-07.lp".
std::string ExerciseLpName(int k);

// What writing the sheet did: the files written, in the order written, and what failed, each
// line naming its file. A missing pdflatex is said once, in NoPdf, with the LaTeX written.
struct TSheetWritten {
    std::vector<std::string> Written;
    std::vector<std::string> Failures;
    std::string NoPdf;
    bool Ok() const { return Failures.empty() && NoPdf.empty(); }
};

// Writes exercise-NN.lp, sheet.tex, sheet.pdf, key.tex and key.pdf into folder (which must
// exist), each whole or not at all. A file that cannot be written ends the writing there (the
// rest would fail alike); a PDF that pdflatex cannot make is a failure of its own and the
// writing goes on.
TSheetWritten WriteExerciseSheet(const TExerciseSheet& sheet, const std::string& folder,
                                 TLatexRunner& latex);

} // namespace tesselo
