// SPDX-License-Identifier: MIT
#include "app/after_first_paint.h"
#include "app/command_line.h"
#include "app/startup.h"
#include "files/data_folder.h"
#include "files/file_name.h"
#include "files/program_context.h"
#include "files/program_name.h"
#include "ui/commands/file_commands.h"
#include "ui/common/caption_loader.h"
#include "ui/common/visible_check_style.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

constexpr char kDesktopId[] = "io.github.zrprog.ZrProg";

// What is left of the command line once Qt took its own options: each
// argument as its bytes, so a file name in another code page opens.
QStringList commandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameText(argv[i]);
    return arguments;
}

// Standard output is an output like any file: a full disk or a closed
// stream is said, and the program ends with a failure.
int checkedStandardOutput(int exitCode)
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return exitCode;
    const int error = errno;
    std::fprintf(stderr, "zrprog: standard output: %s\n", std::strerror(error != 0 ? error : EIO));
    return 1;
}

int printAndQuit(const StartOptions& options)
{
    std::fputs(options.output.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
    return checkedStandardOutput(options.exitCode);
}

void nameTheProgram()
{
    // The per-user folder is named after the program, whatever its file is called.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZR_VERSION));
}

std::unique_ptr<ProgramContext> makeContext()
{
    return std::make_unique<ProgramContext>(
        findDataFolder(QCoreApplication::applicationDirPath().toStdString()),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
}

// The desktop's icon for the program when its theme has one, else the built-in one.
void setProgramIcon()
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/zrprog-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId), icon));
}

int runWithoutWindow(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    nameTheProgram();
    // No widget application has taken the toolkit's options out.
    const StartOptions options = parseStartOptions(withoutToolkitOptions(commandLine(argc, argv)));
    if (options.quit)
        return printAndQuit(options);
    const std::unique_ptr<ProgramContext> context = makeContext();
    // A diagnostic looks at the settings; it never changes them.
    context->setup.keepFilesUnchanged();
    prepareProgram(*context, systemPorts());
    std::string report;
    const bool complete = describeInstallation(*context, report);
    std::fputs(report.c_str(), stdout);
    return checkedStandardOutput(complete ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Help, version, the self-check and a wrong command line need no display.
    if (answersWithoutWindow(commandLine(argc, argv)))
        return runWithoutWindow(argc, argv);

    QApplication application(argc, argv);
    useVisibleCheckStyle();
    nameTheProgram();
    // Qt's own options (-platform, -style, ...) are gone from these.
    const StartOptions options = parseStartOptions(commandLine(argc, argv));
    if (options.quit)
        return printAndQuit(options);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    const std::unique_ptr<ProgramContext> context = makeContext();
    prepareProgram(*context);

    // No application display name: the desktop would append it to the main
    // window's title, which already starts with the program title.

    MainWindow window(*context);
    // Neither the port check nor the icon (the window manager's, not drawn
    // by the window) is needed for the first picture, and both take a while:
    // asking the system for its ports, and the icon theme.
    runAfterFirstPaint(window, [&context] {
        setProgramIcon();
        checkStoredPort(*context, systemPorts());
    });
    // Installed last, so that it takes its time before the work above runs.
    watchFirstPaint(window);
    window.show();
    if (!options.file.isEmpty()) {
        // Opened once the window shows, so its messages have a parent on screen.
        QTimer::singleShot(
            0, &window, [&window, &options] { window.fileCommands().openPath(options.file); });
    }
    return QApplication::exec();
}
