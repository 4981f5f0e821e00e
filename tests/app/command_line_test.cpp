// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(StartOptions, AFileArgumentIsOpenedAtStart)
{
    const StartOptions options = parseStartOptions({ "zrprog", "/home/me/club.dat" });
    EXPECT_FALSE(options.quit);
    EXPECT_EQ(options.file, "/home/me/club.dat");
    EXPECT_FALSE(options.selfCheck);
    EXPECT_TRUE(parseStartOptions({ "zrprog" }).file.isEmpty());
}

TEST(StartOptions, HelpVersionAndSelfCheck)
{
    const StartOptions help = parseStartOptions({ "zrprog", "--help" });
    EXPECT_TRUE(help.quit);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.contains("--self-check"));
    EXPECT_TRUE(parseStartOptions({ "zrprog", "--version" }).quit);
    EXPECT_TRUE(parseStartOptions({ "zrprog", "--self-check" }).selfCheck);
}

TEST(StartOptions, AWrongCommandLineIsRefusedWithUsage)
{
    for (const QStringList& arguments :
        { QStringList { "zrprog", "--frobnicate" }, QStringList { "zrprog", "a.dat", "b.dat" } }) {
        const StartOptions options = parseStartOptions(arguments);
        EXPECT_TRUE(options.quit);
        EXPECT_EQ(options.exitCode, 2);
        EXPECT_TRUE(options.output.contains("[file]")) << options.output.toStdString();
    }
}

TEST(StartOptions, HelpAllIsHelpNotASelfCheck)
{
    const StartOptions options = parseStartOptions({ "zrprog", "--help-all" });
    EXPECT_TRUE(options.quit);
    EXPECT_EQ(options.exitCode, 0);
    EXPECT_TRUE(options.output.contains("--self-check"));
}

// Whether a command line is answered before any window, with the toolkit's
// own options (which a widget application takes out itself) around it.
struct WithoutWindowCase {
    const char* name;
    QStringList arguments;
    bool withoutWindow;
};

TEST(StartOptions, WhatIsAnsweredBeforeAWindowOpens)
{
    const WithoutWindowCase cases[] = {
        { "a file", { "zrprog", "club.dat" }, false },
        { "nothing", { "zrprog" }, false },
        { "toolkit options and a file", { "zrprog", "-platform", "xcb", "-reverse", "club.dat" },
            false },
        { "attached toolkit value", { "zrprog", "-style=fusion", "--platform", "xcb" }, false },
        { "unknown option", { "zrprog", "--bogus" }, true },
        { "misspelt help", { "zrprog", "--help-al" }, true },
        { "unknown option after toolkit options", { "zrprog", "-platform", "xcb", "--bogus" },
            true },
        { "two files", { "zrprog", "a.dat", "b.dat" }, true },
        { "help", { "zrprog", "-h" }, true },
        { "help-all", { "zrprog", "--help-all" }, true },
        { "version", { "zrprog", "-platform", "xcb", "--version" }, true },
        { "self-check", { "zrprog", "--self-check" }, true },
    };
    for (const WithoutWindowCase& c : cases)
        EXPECT_EQ(answersWithoutWindow(c.arguments), c.withoutWindow) << c.name;
    EXPECT_EQ(withoutToolkitOptions(
                  { "zrprog", "-platform", "xcb", "-reverse", "-style=fusion", "club.dat" }),
        QStringList({ "zrprog", "club.dat" }));
}

// The program itself, with no display of any kind to open.
TEST(StartOptions, AWrongCommandLineWithoutADisplayEndsWithTheUsage)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(variable));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    for (const QStringList& arguments : { QStringList { "--bogus" }, QStringList { "--help-al" },
             QStringList { "-platform", "xcb", "a.dat", "b.dat" } }) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/zrprog", arguments);
        ASSERT_TRUE(program.waitForFinished(30000)) << arguments.join(' ').toStdString();
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(program.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains("Usage:") && err.contains("[file]")) << err.toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

} // namespace
