#include "Fonts.h"
#include "LanguageMenu.h"
#include "MainWindow.h"
#include "Tesselo.h"
#include "Version.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The program's command line: --help, --version and the file to open.
void SetUp(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("Tesselo");
    QCoreApplication::setApplicationVersion(TESSELO_VERSION);
    parser.setApplicationDescription(
        "Solves two-variable linear programs by the graphical method, exactly.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE",
                                 "A condition file (.tsc) or a whole problem (.lp or .mps) to "
                                 "open in place of def.tsc.");
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display: a core application is enough for them.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--version") == 0) {
            std::printf("tesselo %s\n%s", TESSELO_VERSION, tesselo::CopyrightLines);
            return 0;
        }
        for (const char* info : {"-h", "--help", "-?", "--help-all"})
            if (std::strcmp(argv[i], info) == 0) {
                QCoreApplication core(argc, argv);
                QCommandLineParser parser;
                SetUp(parser);
                parser.process(core); // prints and ends the program
            }
    }

    QApplication app(argc, argv);
    QCommandLineParser parser;
    SetUp(parser);
    parser.process(app); // an unknown option is named and ends the program
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "tesselo: more than one file: %s\n", qPrintable(files[1]));
        return 2;
    }
    std::optional<std::string> startFile;
    if (!files.isEmpty()) startFile = QFile::encodeName(files[0]).toStdString();

    // The desktop's own style (or -style's): the windows are laid out by Qt's layouts for any.
    QApplication::setFont(tesselo::WindowFont());
    // The desktop entry's name: the window manager ties the windows to it (its icon, its name).
    QGuiApplication::setDesktopFileName("org.tesselo.Tesselo");
    QApplication::setWindowIcon(tesselo::ProgramIcon());
    // The language chosen last, or the desktop's, before the windows write their texts.
    tesselo::UseLanguage(tesselo::StartLanguage());
    tesselo::TQtPrompts prompts;
    tesselo::TTesselo tesselo(prompts, startFile);
    tesselo.MainWindow.show();
    return QApplication::exec();
}
