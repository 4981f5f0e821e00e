// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

// Every test program runs with a locale whose decimal separator is ",", so
// any number formatted or parsed through the user's locale shows up as a
// failure instead of passing by luck on an English machine.
int main(int argc, char** argv)
{
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    // Per-user settings, data and backups go to a private folder, so tests
    // never touch the user's own files nor each other's when run at once.
    QTemporaryDir userHome;
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(variable, (userHome.path() + '/' + variable).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C.UTF-8");

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
