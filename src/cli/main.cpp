// SPDX-License-Identifier: MIT
#include "cli/tool_command.h"
#include "files/data_folder.h"

#include <QCoreApplication>

#include <iostream>

// Command-line tool for scripting and backups: see `zrtool --help`.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ToolContext tool { std::cout, std::cerr,
        findDataFolder(QCoreApplication::applicationDirPath().toStdString()) };
    const ToolArguments args(argv + 1, argv + argc);
    return runTool(args, tool);
}
