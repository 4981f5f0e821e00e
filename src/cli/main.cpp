// SPDX-License-Identifier: MIT
#include "cli/checked_output.h"
#include "cli/tool_command.h"
#include "files/data_folder.h"
#include "files/program_name.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <memory>

#include <unistd.h>

// Command-line tool for scripting and backups: see `zrtool --help`.
int main(int argc, char** argv)
{
    CheckedOutput::holdClosedStandardStreams();
    CheckedOutput output(STDOUT_FILENO);
    // std::cout now writes through CheckedOutput, which records write errors. The plain buffer is
    // put back before finish is called.
    std::streambuf* const plainOutput = std::cout.rdbuf(&output);

    const ToolArguments args(argv + 1, argv + argc);
    std::unique_ptr<QCoreApplication> app;
    if (commandPaints(args)) {
        // Painting commands get a GUI application on the offscreen platform. The platform is set
        // before the application is made, because it is chosen at that moment.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The program's per-user folders hold the backups of every read.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    ToolContext tool { std::cout, std::cerr,
        findDataFolder(QCoreApplication::applicationDirPath().toStdString()) };
    const int exitCode = runTool(args, tool);

    // Flushed while still going through CheckedOutput, so buffered output is checked too.
    std::cout.flush();
    std::cout.rdbuf(plainOutput);
    if (const int error = output.finish(); error != 0) {
        std::cerr << "zrtool: standard output could not be written: " << std::strerror(error)
                  << '\n';
        // A failed standard output overrides the command's own exit code.
        return outputFailureExitCode(args);
    }
    return exitCode;
}
