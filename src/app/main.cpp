// SPDX-License-Identifier: MIT
#include "app/command_line.h"
#include "app/startup.h"
#include "files/data_folder.h"
#include "files/program_context.h"
#include "ui/caption_loader.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The per-user folder is named after the program, whatever its file is called.
    QApplication::setApplicationName(QStringLiteral("zrprog"));
    QApplication::setApplicationVersion(QStringLiteral(ZR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zrprog.ZrProg"));

    const StartOptions options = parseStartOptions(QCoreApplication::arguments());
    if (options.quit) {
        std::fputs(
            options.output.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }

    const QString userConfigFolder
        = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ProgramContext context(findDataFolder(QCoreApplication::applicationDirPath().toStdString()),
        userConfigFolder.toStdString());
    prepareProgram(context, systemPorts());
    if (options.selfCheck) {
        std::string report;
        const bool complete = describeInstallation(context, report);
        std::fputs(report.c_str(), stdout);
        return complete ? 0 : 1;
    }

    const QString title = plainLangText(context.texts, LanguageTexts::kProgramTitle);
    QApplication::setApplicationDisplayName(title);
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/zrprog-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.zrprog.ZrProg"), icon));

    FrmMain window(context);
    window.show();
    if (!options.file.isEmpty()) {
        // Opened once the window shows, so its messages have a parent on screen.
        QTimer::singleShot(
            0, &window, [&window, &options] { window.fileCommands().openPath(options.file); });
    }
    return QApplication::exec();
}
