#include "GuiRuntime.h"
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace tesselo {

void StartGuiRuntime(int argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Our own runtime serves glyphs and files only: its start-up notices (no session runtime
    // folder and the like) are not the user's business. Errors still come through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
    });
    // The application keeps a reference to its count for as long as it lives.
    static int count = argc;
    static QGuiApplication app(count, argv);
}

bool FontsInstalled() {
    EnsureGuiRuntime();
    // Without a font file the database still names its generic families, but the font that
    // one resolves to has no family at all.
    return !QFontInfo(QFont()).family().isEmpty();
}

void EnsureGuiRuntime() {
    static char name[] = "tesselo";
    static char* argv[] = {name, nullptr};
    StartGuiRuntime(1, argv);
}

} // namespace tesselo
