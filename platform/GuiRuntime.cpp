#include "GuiRuntime.h"
#include <QGuiApplication>
#include <cstdlib>

namespace tesselo {

void EnsureGuiRuntime() {
    if (QCoreApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tesselo";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

} // namespace tesselo
