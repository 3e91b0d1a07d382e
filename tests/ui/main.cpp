#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings the windows keep (the language chosen) go to a folder of the run's own, never
// to the person's.
QTemporaryDir& SettingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString TestSettingsFolder() {
    return SettingsFolder().path();
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, TestSettingsFolder());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
