#include "Teacher.h"
#include "CheckAnswer.h"
#include "Exercises.h"
#include "FileIo.h"
#include "ProblemFile.h"
#include "TikzPicture.h"
#include "Translate.h"
#include "WorkedSolution.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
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
    if (const std::string many = TooManyForWorked(p.Conds.size());
        !many.empty() && (!options.Worked.empty() || !options.TexDocument.empty())) {
        Complain(many);
        return false;
    }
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
        Complain(Tr("Tool", "--check: the numbers would need more than 127 bits"));
        return 2;
    }
}

bool RunPdfLatex(const std::string& tex, const std::string& pdfPath, std::string& why) {
    const QString pdflatex = QStandardPaths::findExecutable("pdflatex");
    if (pdflatex.isEmpty()) {
        why = Tr("Tool", "pdflatex is not installed (Debian: texlive-latex-base, texlive-pictures, "
                         "texlive-latex-extra); the LaTeX files are written");
        return false;
    }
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
    run.closeWriteChannel();
    const bool finished = run.waitForFinished(300000);
    const QString log = QString::fromLocal8Bit(run.readAll());
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        const qsizetype at = log.indexOf("\n!");
        why = Fill(Tr("Tool", "pdflatex failed: %1"),
                   {at < 0 ? std::string("exit ") + std::to_string(run.exitCode())
                           : log.mid(at + 1, 200).simplified().toStdString()});
        return false;
    }
    QFile pdf(dir.filePath("document.pdf"));
    if (!pdf.open(QIODevice::ReadOnly)) {
        why = Tr("Tool", "pdflatex wrote no PDF");
        return false;
    }
    const QByteArray bytes = pdf.readAll();
    try {
        SaveBytes(pdfPath, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const TIoError& e) {
        why = FileErrorReason(TFileAction::Save, e); // the caller names the file
        return false;
    }
    return true;
}

namespace {

std::string Two(int k) {
    return (k < 10 ? "0" : "") + std::to_string(k);
}

// The task a sheet sets for an exercise.
std::string Task(const TExercise& e) {
    return e.Target.Integer ? Tr("Exercises", "Solve it by the graphical method, in whole numbers.")
                            : Tr("Exercises", "Solve it by the graphical method.");
}

} // namespace

int WriteExercises(const TTeacherOptions& options) {
    TExerciseMix mix;
    if (const std::string wrong = ReadExerciseMix(options.Mix, mix); !wrong.empty()) {
        Complain("--mix: " + wrong);
        return 2;
    }
    const std::vector<TExercise> exercises = MakeExercises(options.Exercises, options.Seed, mix);
    const TMathText m(TTextFormat::Latex, PlainNames());
    const std::string dir = options.ExercisesDir.empty() ? "." : options.ExercisesDir;
    const std::string title =
        m.Words(Fill(Tr("Exercises", "The graphical method: %1 exercises (seed %2)"),
                     {std::to_string(exercises.size()), std::to_string(options.Seed)}));
    // The title above the exercises, each exercise a section, the key's worked solution in
    // its subsections.
    std::string sheet = "\\begin{center}\\Large\\bfseries " + title + "\\end{center}\n\n";
    std::string key = "\\begin{center}\\Large\\bfseries " + title + ": " +
                      m.Words(Tr("Exercises", "the key")) + "\\end{center}\n\n";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const TExercise& e = exercises[i];
        const TSolution s = Solve(e.Conds, e.Target);
        const std::string heading =
            "\\section*{" + m.Words(Fill(Tr("Exercises", "Exercise %1"), {std::to_string(i + 1)})) +
            "}\n\n";
        TTikzOptions grid;
        grid.Show = TShowOptions::None();
        grid.WidthCm = 7;
        sheet += "\\noindent\\begin{minipage}{\\linewidth}\n" + heading +
                 ProblemStatement(e.Conds, e.Target, m) + "\n\n" + m.Words(Task(e)) +
                 "\n\n\\begin{center}\n" + TikzGrid(e.Conds, s, PlainNames(), grid) +
                 "\\end{center}\n\\end{minipage}\n\\bigskip\n\n";
        TTikzOptions picture;
        picture.WidthCm = 9;
        TWorkedOptions worked;
        worked.Format = TTextFormat::Latex;
        worked.Level = 2;
        worked.Statement = false;
        key += (i ? "\\clearpage\n" : "") + heading + ProblemStatement(e.Conds, e.Target, m) +
               "\n\n\\begin{center}\n" + TikzPicture(e.Conds, e.Target, s, PlainNames(), picture) +
               "\\end{center}\n\n" + WorkedSolution(e.Conds, e.Target, s, PlainNames(), worked);
        const std::string lp = dir + "/exercise-" + Two(int(i + 1)) + ".lp";
        try {
            WriteProblem(TProblem{e.Conds, e.Target, "x1", "x2", {}}, lp, TProblemFormat::Lp);
        } catch (const std::exception& failure) {
            Complain(lp + ": " + failure.what());
            return 1;
        }
    }
    bool ok = true;
    for (const auto& [name, body] :
         {std::pair{std::string("sheet"), sheet}, std::pair{std::string("key"), key}}) {
        const std::string tex = LatexDocument(body);
        if (!WriteText(dir + "/" + name + ".tex", tex)) return 1;
        std::string why;
        if (!RunPdfLatex(tex, dir + "/" + name + ".pdf", why)) {
            Complain(dir + "/" + name + ".pdf: " + why);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace tesselo
