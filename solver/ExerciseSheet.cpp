/*
 * Turns generated exercises into two LaTeX documents and writes them out with one LP file per
 * exercise. MakeExerciseSheet does the solving and composing in memory; WriteExerciseSheet then
 * saves the LP files, and after them each document's LaTeX and its PDF. Typesetting goes through
 * the TLatexRunner passed in, which is asked once whether it can run at all before any PDF is
 * tried. TPdfLatex is the runner that starts the real process, with a temporary folder for each
 * document.
 */
#include "ExerciseSheet.h"
#include "FileIo.h"
#include "MathText.h"
#include "ProblemFile.h"
#include "TikzPicture.h"
#include "Translate.h"
#include "WorkedSolution.h"
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tesselo {

namespace {

QString PdfLatexProgram() {
    return QStandardPaths::findExecutable("pdflatex");
}

// The task a sheet sets for an exercise.
std::string Task(const TExercise& e) {
    // Only the whole-number condition changes the wording, so an unbounded, infeasible or
    // degenerate exercise is not given away by its task.
    return e.Target.Integer ? Tr("Exercises", "Solve it by the graphical method, in whole numbers.")
                            : Tr("Exercises", "Solve it by the graphical method.");
}

} // namespace

std::string TPdfLatex::Missing() const {
    if (!PdfLatexProgram().isEmpty()) return {};
    return Tr("Tool", "pdflatex is not installed (Debian: texlive-latex-base, "
                      "texlive-latex-recommended, texlive-pictures, lmodern); the LaTeX files "
                      "are written");
}

// pdf is assigned only on success and why only on failure. The program is looked up again here, so
// the call does not depend on Missing having been asked first.
bool TPdfLatex::MakePdf(const std::string& tex, std::string& pdf, std::string& why) {
    const QString pdflatex = PdfLatexProgram();
    if (pdflatex.isEmpty()) {
        why = Missing();
        return false;
    }
    // The folder is deleted when dir goes out of scope, so the PDF has to be read into memory
    // before returning.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        why = Tr("Tool", "no temporary folder for pdflatex");
        return false;
    }
    QFile source(dir.filePath("document.tex"));
    if (!source.open(QIODevice::WriteOnly) ||
        source.write(tex.data(), qint64(tex.size())) != qint64(tex.size())) {
        why = Tr("Tool", "cannot write pdflatex's input");
        return false;
    }
    // Closing flushes the buffered text to disk; pdflatex could otherwise read a truncated
    // document.
    source.close();
    QProcess run;
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The PDF's dates and id from a fixed time, so that the same sheet is the same bytes.
    env.insert("SOURCE_DATE_EPOCH", "0");
    env.insert("FORCE_SOURCE_DATE", "1");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(pdflatex,
              {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "document.tex"});
    // With its input closed, a pdflatex that asks for something meets end of file instead of
    // waiting for an answer until the timeout.
    run.closeWriteChannel();
    // The limit is in milliseconds, so five minutes. The result is also false when the process
    // could not be started.
    const bool finished = run.waitForFinished(300000);
    const QString log = QString::fromLocal8Bit(run.readAll());
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        // TeX begins an error line with "!". The search includes the line break before it, at + 1
        // skips that break, and simplified() folds up to 200 characters into a single line for the
        // message. A log with no such line gives the exit code instead.
        const qsizetype at = log.indexOf("\n!");
        why = Fill(Tr("Tool", "pdflatex failed: %1"),
                   {at < 0 ? std::string("exit ") + std::to_string(run.exitCode())
                           : log.mid(at + 1, 200).simplified().toStdString()});
        return false;
    }
    QFile made(dir.filePath("document.pdf"));
    if (!made.open(QIODevice::ReadOnly)) {
        why = Tr("Tool", "pdflatex wrote no PDF");
        return false;
    }
    const QByteArray bytes = made.readAll();
    // The length is passed explicitly because a PDF is binary and may contain zero bytes.
    pdf.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// Pads to two digits only: 7 gives "07", 12 stays "12" and 100 gives "100".
std::string ExerciseLpName(int k) {
    return std::string("exercise-") + (k < 10 ? "0" : "") + std::to_string(k) + ".lp";
}

TExerciseSheet MakeExerciseSheet(int count, std::uint64_t seed, const TExerciseMix& mix) {
    TExerciseSheet out;
    out.Exercises = MakeExercises(count, seed, mix);
    const std::vector<TExercise>& exercises = out.Exercises;
    const TMathText m(TTextFormat::Latex, PlainNames());
    const std::string title =
        m.Words(Fill(Tr("Exercises", "The graphical method: %1 exercises (seed %2)"),
                     {std::to_string(exercises.size()), std::to_string(seed)}));
    // The title above the exercises, each exercise a section, the key's worked solution in
    // its subsections.
    std::string sheet = "\\begin{center}\\Large\\bfseries " + title + "\\end{center}\n\n";
    std::string key = "\\begin{center}\\Large\\bfseries " + title + ": " +
                      m.Words(Tr("Exercises", "the key")) + "\\end{center}\n\n";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const TExercise& e = exercises[i];
        // An exercise carries only its conditions, target and kind, so it is solved again here.
        // The one solution serves the sheet's grid, the key's picture and the worked steps, which
        // therefore agree.
        const TSolution s = Solve(e.Conds, e.Target);
        const std::string heading =
            "\\section*{" + m.Words(Fill(Tr("Exercises", "Exercise %1"), {std::to_string(i + 1)})) +
            "}\n\n";
        TTikzOptions grid;
        grid.Show = TShowOptions::None();
        grid.WidthCm = 7;
        // The minipage keeps heading, problem and grid together, since LaTeX does not break a page
        // inside it.
        sheet += "\\noindent\\begin{minipage}{\\linewidth}\n" + heading +
                 ProblemStatement(e.Conds, e.Target, m) + "\n\n" + m.Words(Task(e)) +
                 "\n\n\\begin{center}\n" + TikzGrid(e.Conds, s, PlainNames(), grid) +
                 "\\end{center}\n\\end{minipage}\n\\bigskip\n\n";
        TTikzOptions picture;
        picture.WidthCm = 9;
        TWorkedOptions worked;
        worked.Format = TTextFormat::Latex;
        worked.Level = 2;
        // The statement is already placed above the picture, so the worked solution leaves it out.
        worked.Statement = false;
        // Each exercise after the first starts a new page in the key.
        key += (i ? "\\clearpage\n" : "") + heading + ProblemStatement(e.Conds, e.Target, m) +
               "\n\n\\begin{center}\n" + TikzPicture(e.Conds, e.Target, s, PlainNames(), picture) +
               "\\end{center}\n\n" + WorkedSolution(e.Conds, e.Target, s, PlainNames(), worked);
    }
    out.Sheet = LatexDocument(sheet);
    out.Key = LatexDocument(key);
    return out;
}

TSheetWritten WriteExerciseSheet(const TExerciseSheet& sheet, const std::string& folder,
                                 TLatexRunner& latex) {
    TSheetWritten out;
    // An empty folder means the current one; without the ".", the paths would start with "/" and
    // point at the root.
    const std::string dir = folder.empty() ? "." : folder;
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        const TExercise& e = sheet.Exercises[i];
        const std::string lp = dir + "/" + ExerciseLpName(int(i + 1));
        try {
            WriteProblem(TProblem{e.Conds, e.Target, "x1", "x2", {}}, lp, TProblemFormat::Lp);
        } catch (const std::exception& failure) {
            // Files saved before the failure stay listed in Written, so the caller can tell how
            // far the writing got.
            out.Failures.push_back(lp + ": " + failure.what());
            return out;
        }
        out.Written.push_back(lp);
    }
    // Without pdflatex the reason is said once, not once for each PDF.
    out.NoPdf = latex.Missing();
    const bool typeset = out.NoPdf.empty();
    for (const auto& [name, tex] :
         {std::pair{"sheet", &sheet.Sheet}, std::pair{"key", &sheet.Key}}) {
        const std::string texPath = dir + "/" + name + ".tex";
        try {
            // The LaTeX is saved before its PDF is tried, so it remains when typesetting fails.
            SaveBytes(texPath, *tex);
        } catch (const TIoError& e) {
            out.Failures.push_back(FileErrorLine(TFileAction::Save, texPath, e));
            return out;
        }
        out.Written.push_back(texPath);
        if (!typeset) continue;
        const std::string pdfPath = dir + "/" + name + ".pdf";
        std::string pdf, why;
        if (!latex.MakePdf(*tex, pdf, why)) {
            out.Failures.push_back(pdfPath + ": " + why);
            continue;
        }
        try {
            SaveBytes(pdfPath, pdf);
        } catch (const TIoError& e) {
            out.Failures.push_back(FileErrorLine(TFileAction::Save, pdfPath, e));
            return out;
        }
        out.Written.push_back(pdfPath);
    }
    return out;
}

} // namespace tesselo
