// SPDX-License-Identifier: MIT
#include "cli/tool_command.h"
#include "files/data_folder.h"
#include "files/program_name.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>

// Command-line tool for scripting and backups: see `zrtool --help`.
int main(int argc, char** argv)
{
    const ToolArguments args(argv + 1, argv + argc);
    std::unique_ptr<QCoreApplication> app;
    if (commandPaints(args)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The program's per-user folders hold the backups of every read.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    ToolContext tool { std::cout, std::cerr,
        findDataFolder(QCoreApplication::applicationDirPath().toStdString()) };
    return runTool(args, tool);
}
