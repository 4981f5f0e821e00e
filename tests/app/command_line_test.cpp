// SPDX-License-Identifier: MIT
#include "app/command_line.h"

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

} // namespace
