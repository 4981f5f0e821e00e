// SPDX-License-Identifier: MIT
#include "support/qstring_print.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

// The title an X server holds for the program's main window, or nothing.
QString shownTitle()
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
    if (!tree.waitForFinished(5000))
        return {};
    static const QRegularExpression named(QStringLiteral("\"(ZR-40 Memory Programmer\\[[^\"]*)\""));
    const QRegularExpressionMatch match
        = named.match(QString::fromUtf8(tree.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// The program as a user starts it, on a real X server: the desktop shows the
// title the program sets and nothing appended to it.
TEST(DesktopTitle, ShowsTheProgramsTitleAlone)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: runs under xvfb-run";
    QProcess program;
    program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zrprog"));
    program.start();
    ASSERT_TRUE(program.waitForStarted(5000));
    QString title;
    for (int wait = 0; wait < 200 && title.isEmpty(); ++wait) {
        program.waitForFinished(100);
        title = shownTitle();
    }
    program.kill();
    program.waitForFinished(5000);
    EXPECT_EQ(title,
        "ZR-40 Memory Programmer[ZR-40:UHF(400 - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 "
        "MHz)][File:new.dat]");
}
