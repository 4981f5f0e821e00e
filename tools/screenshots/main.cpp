// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "files/program_context.h"
#include "shots.h"
#include "ui/common/visible_check_style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

// Usage: zrshots OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
// The pictures are drawn at scale 2 and named "name@2x.png": the user guide
// shows them at half their pixel size, sharp on a screen scaled to 2.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    useVisibleCheckStyle();
    if (argc != 2) {
        std::fputs("usage: zrshots OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    // A private copy of the program folder keeps the settings file beside
    // the program untouched: start-up writes the port back into it.
    QTemporaryDir programFolder;
    const QDir installed(QCoreApplication::applicationDirPath());
    for (const char* file : { "language/english.ini", "Init/ZR-40_0.dat" }) {
        QDir(programFolder.path()).mkpath(QFileInfo(QString::fromLatin1(file)).path());
        QFile::copy(installed.filePath(QString::fromLatin1(file)),
            programFolder.path() + QLatin1Char('/') + QString::fromLatin1(file));
    }
    ProgramContext context(programFolder.path().toStdString(),
        (programFolder.path() + QStringLiteral("/user")).toStdString());
    prepareProgram(context, {});

    renderMainWindowShots(context, folder);
    renderDialogShots(context, folder);
    renderBackupShots(context, folder);
    return 0;
}
