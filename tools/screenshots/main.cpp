// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "files/program_context.h"
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

// Usage: zrshots OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zrshots OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    // A private settings folder keeps the real settings untouched.
    QTemporaryDir settingsFolder;
    ProgramContext context(QCoreApplication::applicationDirPath().toStdString(),
        settingsFolder.path().toStdString());
    prepareProgram(context, {});

    renderMainWindowShots(context, folder);
    renderDialogShots(context, folder);
    return 0;
}
