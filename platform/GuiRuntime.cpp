#include "GuiRuntime.h"
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace tesselo {

void EnsureGuiRuntime() {
    if (QCoreApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tesselo";
    static char* argv[] = {name, nullptr};
    // Our own runtime serves glyphs and files only: its start-up notices (no session runtime
    // folder and the like) are not the user's business. Errors still come through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
    });
    static QGuiApplication app(argc, argv);
}

} // namespace tesselo
