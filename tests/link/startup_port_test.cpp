// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "files/program_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QByteArray startWith(
    const QByteArray& settings, const std::vector<PortEntry>& ports, Document* out = nullptr)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/language");
    const QString setupPath = dir.path() + "/language/mysetup.ini";
    QFile file(setupPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    ProgramContext context(dir.path().toStdString(), (dir.path() + "/user").toStdString());
    prepareProgram(context, ports);
    if (out != nullptr)
        *out = context.document;
    QFile written(QString::fromStdString(context.setup.userPath()));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

} // namespace

TEST(StartupPort, AVanishedPortIsReplacedAndWrittenBack)
{
    Document document;
    const QByteArray after = startWith("[language]\r\ncomPort=0\r\ncomPortName=ttyUSB3\r\n",
        { { "ttyS1", "16550A" }, { "ttyUSB0", "" } }, &document);
    EXPECT_EQ(document.comPortName, "ttyS1");
    EXPECT_EQ(portNumberOf(document.comPortName), 2);
    EXPECT_TRUE(after.contains("comPort=2\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("comPortName=ttyS1\r\n")) << after.constData();
}

TEST(StartupPort, APresentPortIsWrittenBackUnchanged)
{
    Document document;
    const QByteArray after = startWith("[language]\r\ncomPort=0\r\ncomPortName=ttyUSB0\r\n",
        { { "ttyS1", "" }, { "ttyUSB0", "" } }, &document);
    EXPECT_EQ(document.comPortName, "ttyUSB0");
    EXPECT_TRUE(after.contains("comPort=0\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("comPortName=ttyUSB0\r\n")) << after.constData();
}

TEST(StartupPort, NoPortsAtAllLeaveNone)
{
    Document document;
    const QByteArray after = startWith("[language]\r\ncomPort=4\r\n", {}, &document);
    EXPECT_EQ(document.comPortName, "");
    EXPECT_TRUE(after.contains("comPort=0\r\n")) << after.constData();
}
