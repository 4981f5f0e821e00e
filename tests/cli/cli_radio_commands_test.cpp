// SPDX-License-Identifier: MIT
#include "cli/radio_commands.h"

#include "cli/console_delegate.h"
#include "files/language_texts.h"

#include "files/backup_store.h"
#include "files/doc_file.h"
#include "link/demo_radio.h"
#include "link/exchange_harness.h"
#include "link/pty_radio.h"
#include "model/document.h"
#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

class ToolRadioCommands : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    static QByteArray fileBytes(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool sameTransferredBytes(const QByteArray& raw, const RadioImage& image)
    {
        if (raw.size() != RadioImage::kSize)
            return false;
        for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i) {
            if (static_cast<uint8_t>(raw[i]) != image.at(i))
                return false;
        }
        return true;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ToolRadioCommands, HelpAndMistakenCalls)
{
    struct Call {
        bool read;
        std::vector<std::string> args;
        int exitCode;
    };
    const Call calls[] = {
        { true, { "--help" }, 0 },
        { false, { "--help" }, 0 },
        { true, { "--port", "demo" }, 2 },
        { true, { "--out", "x.dat" }, 2 },
        { true, { "--port" }, 2 },
        { true, { "--port", "demo", "--out", "x.dat", "--bogus" }, 2 },
        { false, { "--port", "demo" }, 2 },
        { false, { "--port", "demo", "a.dat", "b.dat" }, 2 },
    };
    for (const Call& call : calls) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exitCode = call.read ? runReadCommand(call.args) : runWriteCommand(call.args);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, call.exitCode) << call.args.size();
        EXPECT_NE((exitCode == 0 ? out : err).find("usage: zrtool"), std::string::npos);
    }
}

TEST_F(ToolRadioCommands, PortThatCannotBeOpenedFails)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(runReadCommand({ "--port", "/dev/zr-no-such-port", "--out", path("r.dat") }), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("serial port could not be opened"), std::string::npos) << err;
    EXPECT_EQ(err.find("Settings"), std::string::npos) << "the tool has no menus: " << err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("r.dat"))));
}

TEST_F(ToolRadioCommands, ReadFromTheDemoRadioKeepsTheRawImage)
{
    testing::internal::CaptureStderr();
    const int exitCode = runReadCommand(
        { "--port", "demo", "--out", path("demo.dat"), "--image", path("demo.bin") });
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sameTransferredBytes(fileBytes(path("demo.bin")), DemoRadio().radio().memory()));
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("demo.dat"))));
}

TEST_F(ToolRadioCommands, DroppedAnswersAreRetriedWithoutAsking)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    fillPattern(radio.radio().memory());
    auto drops = std::make_shared<int>(3);
    radio.radio().setAnswerFilter([drops](const Bytes& request, Bytes answer) {
        return request[0] == 0x52 && request[1] == 0x10 && (*drops)-- > 0 ? Bytes {} : answer;
    });
    testing::internal::CaptureStderr();
    const int exitCode = runReadCommand({ "--port", radio.slavePath().toStdString(), "--out",
        path("r.dat"), "--image", path("r.bin") });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Trying again (1 of 3)"), std::string::npos) << err;
    EXPECT_TRUE(sameTransferredBytes(fileBytes(path("r.bin")), radio.radio().memory()));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ToolRadioCommands, SilentRadioFailsAfterTheAutomaticRetries)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    radio.radio().setAnswerFilter([](const Bytes&, Bytes) { return Bytes {}; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", path("r.dat") }), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Trying again (3 of 3)"), std::string::npos) << err;
    EXPECT_NE(err.find("reading from the radio failed"), std::string::npos) << err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("r.dat"))));
}

TEST_F(ToolRadioCommands, WriteSendsTheDataFileToTheRadio)
{
    Document document = DemoRadio::demoDocument();
    document.docPath = path("w.dat");
    ASSERT_TRUE(saveDocFile(document).ok);
    RadioImage expected;
    CollectingMessageSink sink;
    ASSERT_TRUE(buildImage(document, expected, sink));

    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWriteCommand({ "--port", radio.slavePath().toStdString(), path("w.dat") }), 0);
    testing::internal::GetCapturedStderr();
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        ASSERT_EQ(radio.radio().memory().at(i), expected.at(i)) << "address " << i;
}

TEST_F(ToolRadioCommands, AFileWithErrorsIsWrittenOnlyWhenForced)
{
    Document document = DemoRadio::demoDocument();
    document.head.Option.PasswordOn = 1;
    document.head.Option.Password = "12  ";
    document.docPath = path("w.dat");
    ASSERT_TRUE(saveDocFile(document).ok);

    PtyRadio refusing;
    ASSERT_TRUE(refusing.ready());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWriteCommand({ "--port", refusing.slavePath().toStdString(), path("w.dat") }), 1);
    const std::string refused = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refusing.radio().framesReceived(), 0);
    EXPECT_NE(refused.find("has 1 error that would keep the radio from working as meant:\n"
                           "error: Set Mode: Password: The power-on password is switched on"),
        std::string::npos)
        << refused;
    EXPECT_NE(refused.find("nothing was written"), std::string::npos) << refused;

    PtyRadio forced;
    ASSERT_TRUE(forced.ready());
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        runWriteCommand({ "--port", forced.slavePath().toStdString(), path("w.dat"), "--force" }),
        0);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("error: Set Mode: Password:"), std::string::npos) << written;
    EXPECT_NE(written.find("writing it anyway (--force)"), std::string::npos) << written;
    RadioImage expected;
    CollectingMessageSink sink;
    ASSERT_TRUE(buildImage(document, expected, sink));
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        ASSERT_EQ(forced.radio().memory().at(i), expected.at(i)) << "address " << i;
}

TEST_F(ToolRadioCommands, WriteOfAMissingFileSendsNothing)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWriteCommand({ "--port", radio.slavePath().toStdString(), path("none.dat") }), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(radio.radio().framesReceived(), 0);
}

TEST_F(ToolRadioCommands, ReadIntoAnUnwritablePathFailsBeforeTheTransfer)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    for (const std::string& out : { path("no-such-folder/r.dat"), dir.path().toStdString() }) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", out }), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot be written"), std::string::npos) << err;
    }
    EXPECT_EQ(radio.radio().framesReceived(), 0);
}

TEST_F(ToolRadioCommands, InterruptDuringAReadLeavesTheOutputFileUntouched)
{
    // Ctrl+C, a kill, and the terminal closing under the tool.
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        SCOPED_TRACE(signal);
        PtyRadio radio;
        ASSERT_TRUE(radio.ready());
        fillPattern(radio.radio().memory());
        radio.radio().setAnswerFilter([signal](const Bytes& request, Bytes answer) {
            if (request[0] == frame::kReadRequestMark && request[1] == 0x08 && request[2] == 0x00)
                QTimer::singleShot(0, [signal] { ::raise(signal); });
            return answer;
        });
        QFile old(QString::fromStdString(path("r.dat")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's older file");
        old.close();
        testing::internal::CaptureStderr();
        const int exitCode = runReadCommand({ "--port", radio.slavePath().toStdString(), "--out",
            path("r.dat"), "--image", path("r.bin") });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(exitCode, 0);
        EXPECT_NE(err.find("stopped by a signal"), std::string::npos) << err;
        EXPECT_EQ(fileBytes(path("r.dat")), "the user's older file");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("r.bin"))));
        const int framesAtStop = radio.radio().framesReceived();
        EXPECT_LT(framesAtStop, 200);
    }
}

namespace
{

// A radio that stores one byte of channel 1's slot wrongly.
void storeChannelOneWrongly(PtyRadio& radio)
{
    radio.radio().setAnswerFilter([&radio](const Bytes& request, Bytes answer) {
        if (request[0] == frame::kDataBlockMark && request[1] == 0x00 && request[2] == 0x10)
            radio.radio().memory().set(0x10, static_cast<uint8_t>(request[4] ^ 0x03));
        return answer;
    });
}

} // namespace

TEST_F(ToolRadioCommands, WriteWithVerifyReadsBackAndCompares)
{
    Document document = DemoRadio::demoDocument();
    document.docPath = path("w.dat");
    ASSERT_TRUE(saveDocFile(document).ok);
    for (const bool faulty : { false, true }) {
        PtyRadio radio;
        ASSERT_TRUE(radio.ready());
        if (faulty)
            storeChannelOneWrongly(radio);
        testing::internal::CaptureStderr();
        const int exitCode = runWriteCommand(
            { "--port", radio.slavePath().toStdString(), path("w.dat"), "--verify" });
        const std::string err = testing::internal::GetCapturedStderr();
        if (!faulty) {
            EXPECT_EQ(exitCode, 0) << err;
            EXPECT_NE(err.find("(verified)"), std::string::npos) << err;
        } else {
            EXPECT_EQ(exitCode, 1) << err;
            EXPECT_NE(err.find("verify failed"), std::string::npos) << err;
            EXPECT_NE(err.find("Channel 1 changed"), std::string::npos) << err;
        }
    }
}

TEST_F(ToolRadioCommands, ProgressOffATerminalIsOneLineAtStartAndOneAtTheEnd)
{
    // The test's stderr is captured into a file, not a terminal.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runReadCommand({ "--port", "demo", "--out", path("d.dat") }), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find('\r'), std::string::npos) << err;
    EXPECT_NE(err.find("Reading from Radio: started\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Reading from Radio: done\n"), std::string::npos) << err;
    EXPECT_EQ(err.find('%'), std::string::npos) << err;
    EXPECT_EQ(err.find("Settings"), std::string::npos) << "no menus in the tool's words";
}

TEST(ConsoleDelegate, WhatFollowsTheProgressStartsOnANewLine)
{
    LanguageTexts texts;
    testing::internal::CaptureStderr();
    {
        ConsoleDelegate delegate(texts, "Reading", true);
        delegate.started();
        delegate.showProgress(42);
        delegate.ended(false);
        std::cerr << "the port's own reason\n";
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "\rReading 42%\nthe port's own reason\n");
}

TEST_F(ToolRadioCommands, AReadOnATerminalEndsAtAHundredPercent)
{
    // The tool itself, its stderr a real terminal.
    termios raw {};
    cfmakeraw(&raw);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, &raw, nullptr), 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QProcess tool;
    tool.setStandardErrorFile(QString::fromLocal8Bit(name));
    tool.start(QCoreApplication::applicationDirPath() + "/zrtool",
        { "read", "--port", "demo", "--out", QString::fromStdString(path("d.dat")) });
    std::string terminal;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t count; (count = ::read(master, buffer, sizeof buffer)) > 0;)
            terminal.append(buffer, static_cast<std::size_t>(count));
    };
    while (!tool.waitForFinished(50) && tool.state() != QProcess::NotRunning)
        drain();
    drain();
    ::close(slave);
    ::close(master);
    EXPECT_EQ(tool.exitCode(), 0) << terminal;
    // The last figure the progress line shows.
    const std::size_t percent = terminal.rfind('%');
    ASSERT_NE(percent, std::string::npos) << terminal;
    const std::size_t figure = terminal.rfind(' ', percent) + 1;
    EXPECT_EQ(terminal.substr(figure, percent + 1 - figure), "100%") << terminal;
}

TEST_F(ToolRadioCommands, AReadThatCannotBeSavedAfterAllIsKeptAsANamedBackup)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    fillPattern(radio.radio().memory());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("out")));
    // The folder goes away while the radio is being read.
    radio.radio().setAnswerFilter([this](const Bytes& request, Bytes answer) {
        if (request[0] == frame::kReadRequestMark && request[1] == 0x10 && request[2] == 0x00)
            QDir(dir.filePath("out")).removeRecursively();
        return answer;
    });
    testing::internal::CaptureStderr();
    const int exitCode
        = runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", path("out/r.dat") });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    const std::size_t named = err.find("kept as the backup ");
    ASSERT_NE(named, std::string::npos) << err;
    const std::string backup = err.substr(named + 19, err.find(".dat", named) + 4 - named - 19);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(backup))) << backup;
}

namespace
{

// A read whose outputs and backup are made to fail while the radio is read.
struct LostOutputCase {
    const char* name;
    bool imageFolderGone;
    bool outFolderGone;
    bool backupsBlocked;
    bool outWritten;
    const char* said; // a part of the message
};

class ToolReadOutputs : public ToolRadioCommands,
                        public ::testing::WithParamInterface<LostOutputCase>
{
};

} // namespace

TEST_P(ToolReadOutputs, WhatCanBeSavedIsSavedAndTheReadIsKeptSomewhere)
{
    const LostOutputCase& c = GetParam();
    const QString backups = QString::fromStdString(BackupStore::standardFolder());
    QDir(backups).removeRecursively();
    if (c.backupsBlocked) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(backups).path()));
        QFile blocker(backups); // a file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const QByteArray tmpBefore = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("tmp")));
    qputenv("TMPDIR", dir.filePath("tmp").toLocal8Bit());
    for (const char* folder : { "img", "out" })
        ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));

    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    fillPattern(radio.radio().memory());
    radio.radio().setAnswerFilter([this, c](const Bytes& request, Bytes answer) {
        if (request[0] == frame::kReadRequestMark && request[1] == 0x10 && request[2] == 0x00) {
            if (c.imageFolderGone)
                QDir(dir.filePath("img")).removeRecursively();
            if (c.outFolderGone)
                QDir(dir.filePath("out")).removeRecursively();
        }
        return answer;
    });
    testing::internal::CaptureStderr();
    const int exitCode = runReadCommand({ "--port", radio.slavePath().toStdString(), "--out",
        path("out/r.dat"), "--image", path("img/r.bin") });
    const std::string err = testing::internal::GetCapturedStderr();
    qputenv("TMPDIR", tmpBefore);
    QFile::remove(backups);

    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    Document written;
    written.resetToBuiltInDefaults();
    EXPECT_EQ(openDocFile(written, path("out/r.dat"), written.radio.RadioId).ok, c.outWritten);
    const std::string inTemporary = "kept in the temporary folder as ";
    if (const std::size_t at = err.find(inTemporary); at != std::string::npos) {
        const std::size_t from = at + inTemporary.size();
        const std::string kept = err.substr(from, err.find(".dat", from) + 4 - from);
        EXPECT_EQ(kept.rfind(dir.filePath("tmp").toStdString(), 0), 0u) << kept;
        Document rescued;
        rescued.resetToBuiltInDefaults();
        EXPECT_TRUE(openDocFile(rescued, kept, rescued.radio.RadioId).ok) << kept;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolReadOutputs,
    ::testing::Values(LostOutputCase { "ImageFails", true, false, false, true, "img/r.bin" },
        LostOutputCase { "ImageAndBackupFail", true, false, true, true, "img/r.bin" },
        LostOutputCase {
            "OutputAndBackupFail", false, true, true, false, "kept in the temporary folder as " }),
    [](const auto& info) { return std::string(info.param.name); });
