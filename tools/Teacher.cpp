/*
 * Turns a problem that is already solved into teaching texts, judges a claimed answer against it,
 * or makes exercise sheets that need no problem at all. Each entry point reports its own failures
 * on standard error through Complain and hands back only a bool or an exit status, so callers add
 * no message. Nothing is kept between calls. The solution passed in must belong to the same
 * conditions and target, since the texts and the verdict are built from all three.
 */
#include "Teacher.h"
#include "CheckAnswer.h"
#include "ExerciseSheet.h"
#include "FileIo.h"
#include "TikzPicture.h"
#include "Translate.h"
#include "WorkedSolution.h"
#include <iostream>

namespace tesselo {

namespace {

void Complain(const std::string& text) {
    std::cerr << "tesselo-solve: " << text << '\n';
}

// A text written whole or not at all (SaveBytes); "-" is standard output.
bool WriteText(const std::string& path, const std::string& text) {
    try {
        SaveBytes(path, text);
        return true;
    } catch (const TIoError& e) {
        Complain(FileErrorLine(TFileAction::Save, path, e));
        return false;
    }
}

// Used for both --tex and the handout, so the two show the same extras at the same size.
TTikzOptions PictureOptions(const TTeacherProblem& p) {
    TTikzOptions o;
    o.Show = p.Show;
    o.W = p.W;
    o.H = p.H;
    return o;
}

} // namespace

bool WriteTeacherFiles(const TTeacherOptions& options, const TTeacherProblem& p) {
    const bool any =
        !options.Worked.empty() || !options.Tex.empty() || !options.TexDocument.empty();
    if (!any) return true;
    // The limit on conditions concerns the worked solution, so --tex alone still goes ahead with
    // any number of them.
    if (const std::string many = TooManyForWorked(p.Conds.size());
        !many.empty() && (!options.Worked.empty() || !options.TexDocument.empty())) {
        Complain(many);
        return false;
    }
    // Each text is complete before its file is opened, so a TTooLarge leaves that file untouched;
    // files written earlier in the order worked, tex, handout remain.
    try {
        if (!options.Worked.empty()) {
            TWorkedOptions worked;
            worked.Format = TextFormatOf(options.Worked);
            worked.Sensitivity = p.Sensitivity;
            std::string text = WorkedSolution(p.Conds, p.Target, p.Solution, p.Names, worked);
            if (worked.Format == TTextFormat::Latex) text = LatexDocument(text);
            if (!WriteText(options.Worked, text)) return false;
        }
        if (!options.Tex.empty() &&
            !WriteText(options.Tex,
                       TikzPicture(p.Conds, p.Target, p.Solution, p.Names, PictureOptions(p))))
            return false;
        if (!options.TexDocument.empty() &&
            !WriteText(options.TexDocument, HandoutDocument(p.Conds, p.Target, p.Solution, p.Names,
                                                            PictureOptions(p), p.Sensitivity)))
            return false;
    } catch (const TTooLarge&) {
        Complain(Tr("Tool", "the worked solution's numbers would need more than 127 bits"));
        return false;
    }
    return true;
}

int CheckClaim(const std::string& claim, const TTeacherProblem& p) {
    const TClaimRead read = ReadClaim(claim, p.Names);
    if (!read.Claim) {
        Complain("--check: " + read.Error);
        return 2;
    }
    try {
        const TVerdict verdict = CheckAnswer(p.Conds, p.Target, p.Solution, *read.Claim, p.Names);
        std::cout << (verdict.Right ? Tr("Check", "right: ") : Tr("Check", "wrong: "))
                  << verdict.Reason << '\n';
        std::cout.flush();
        return verdict.Right ? 0 : 1;
    } catch (const TTooLarge&) {
        // Numbers too large give 2, not 1: no verdict was reached, and a marking script must not
        // count the claim as wrong.
        Complain(Tr("Tool", "--check: the numbers would need more than 127 bits"));
        return 2;
    }
}

int WriteExercises(const TTeacherOptions& options) {
    TExerciseMix mix;
    if (const std::string wrong = ReadExerciseMix(options.Mix, mix); !wrong.empty()) {
        Complain("--mix: " + wrong);
        // A bad mix is a usage error, found before any exercise is made.
        return 2;
    }
    TPdfLatex latex;
    const TSheetWritten written = WriteExerciseSheet(
        MakeExerciseSheet(options.Exercises, options.Seed, mix), options.ExercisesDir, latex);
    for (const std::string& failure : written.Failures)
        Complain(failure);
    if (!written.NoPdf.empty()) Complain(written.NoPdf);
    return written.Ok() ? 0 : 1;
}

} // namespace tesselo
