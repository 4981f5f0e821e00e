// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "files/data_file_format.h"
#include "files/program_context.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(programFolder() + "/language");
        QFile::copy(QCoreApplication::applicationDirPath() + "/language/english.ini",
            programFolder() + "/language/english.ini");
    }

    QString programFolder() const { return dir_.path() + "/program"; }
    QString setupPath() const { return programFolder() + "/language/mysetup.ini"; }

    void writeSetup(const QByteArray& text)
    {
        QFile file(setupPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray readSetup() const
    {
        QFile file(dir_.path() + "/user/mysetup.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void start(ProgramContext& context, const std::vector<PortEntry>& ports = {})
    {
        prepareProgram(context, ports);
    }

    ProgramContext makeContext() const
    {
        return ProgramContext(programFolder().toStdString(), (dir_.path() + "/user").toStdString());
    }

    QTemporaryDir dir_;
};

TEST_F(StartupTest, WithoutInitFolderTheDocumentHoldsTheBuiltInDefaults)
{
    ProgramContext context = makeContext();
    start(context);
    const Document& document = context.document;
    EXPECT_EQ(context.texts.text(8900), "ZR-40 Memory Programmer");
    EXPECT_EQ(document.radio.RadioId, "K-517");
    EXPECT_EQ(document.radio.ModelName, "ZR-40");
    EXPECT_EQ(document.radio.FirmwareVersion, "V100");
    EXPECT_EQ(document.radio.RadioVariant, 0);
    EXPECT_EQ(document.radio.band, BandPlan {});
    EXPECT_TRUE(document.docUntitled);
    EXPECT_EQ(document.docPath, "new.dat");
    EXPECT_EQ(document.channels.count(), 13);
    EXPECT_EQ(document.head.Option, OptionData {});
    EXPECT_EQ(document.head.banks, BankTable {});
    EXPECT_EQ(document.editing.channelView, ChannelView::Normal);
}

TEST_F(StartupTest, FirstRunFlagIsResetAndThePortWrittenBack)
{
    writeSetup("[language]\r\nIsFirstRun=True\r\nSkin=1\r\ncomPort=7\r\n");
    ProgramContext first = makeContext();
    start(first);
    const QByteArray after = readSetup();
    EXPECT_TRUE(after.contains("IsFirstRun=0\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("Skin=1\r\n"));
    EXPECT_TRUE(after.contains("comPort=")) << after.constData();

    writeSetup("[language]\r\nIsFirstRun=0\r\nSkin=1\r\n");
    ProgramContext second = makeContext();
    start(second);
    EXPECT_TRUE(readSetup().startsWith("[language]\r\nIsFirstRun=0\r\nSkin=1\r\n"));
}

TEST_F(StartupTest, StartingNeverRewritesTheFileBesideTheProgram)
{
    // Copies of the program started at once all read this file; only the
    // user's own copy is written.
    const QByteArray shipped = "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n";
    writeSetup(shipped);
    const QDateTime before = QFileInfo(setupPath()).lastModified();
    for (int run = 0; run < 2; ++run) {
        ProgramContext context = makeContext();
        start(context, { { "ttyS0", "" } });
    }
    QFile file(setupPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), shipped);
    EXPECT_EQ(QFileInfo(setupPath()).lastModified(), before);
    EXPECT_TRUE(readSetup().contains("IsFirstRun=0\r\n")) << readSetup().constData();
}

TEST_F(StartupTest, ADiagnosticStartWritesNoSettings)
{
    // A first run whose stored port is gone would rewrite three keys.
    writeSetup("[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n");
    const QString userFile = dir_.path() + "/user/mysetup.ini";
    for (const bool userFileExists : { false, true }) {
        const QByteArray own = "[language]\r\nIsFirstRun=True\r\ncomPortName=ttyUSB0\r\n";
        if (userFileExists) {
            QDir().mkpath(dir_.path() + "/user");
            QFile file(userFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(own);
        }
        ProgramContext context = makeContext();
        context.setup.keepFilesUnchanged();
        start(context, { { "ttyS0", "" } });
        EXPECT_EQ(context.document.comPortName, "ttyS0") << "the check itself still runs";
        if (userFileExists)
            EXPECT_EQ(readSetup(), own);
        else
            EXPECT_FALSE(QFileInfo::exists(userFile)) << "the first run's copy was made";
    }
}

TEST_F(StartupTest, TheSelfCheckReportSaysWhyTheSettingsWereNotRead)
{
    QDir().mkpath(dir_.path() + "/user");
    QFile file(dir_.path() + "/user/mysetup.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[language]\r\ncomPort=3\r\n");
    ASSERT_TRUE(file.resize(2 * 1024 * 1024));
    file.close();
    ProgramContext context = makeContext();
    context.setup.keepFilesUnchanged();
    start(context);
    std::string report;
    describeInstallation(context, report);
    EXPECT_NE(report.find("mysetup.ini (not read: "), std::string::npos) << report;
    EXPECT_NE(report.find("is larger than 1048576 bytes"), std::string::npos) << report;
}

// A settings file the program cannot read, as the user keeps it: a long
// comment line takes it over the 1 MB the program reads.
QByteArray oversizedUserSettings()
{
    QByteArray text = "[language]\r\n; " + QByteArray(1100 * 1024, 'x') + "\r\n";
    text += "comPort=4\r\ncomPortName=ttyUSB1\r\nBackupCount=7\r\n"
            "RecentFile1=/home/u/club.dat\r\nGridHiddenColumns=3,7\r\n";
    return text;
}

TEST_F(StartupTest, ASettingsFileThatCannotBeReadIsLeftAsItIs)
{
    writeSetup("[language]\r\nIsFirstRun=1\r\ncomPort=1\r\ncomPortName=ttyS0\r\n");
    const QByteArray own = oversizedUserSettings();
    QDir().mkpath(dir_.path() + "/user");
    QFile file(dir_.path() + "/user/mysetup.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(own);
    file.close();

    ProgramContext context = makeContext();
    // The stored port is gone: a start would write the first one back.
    start(context, { { "ttyS1", "" } });
    EXPECT_EQ(readSetup(), own) << "the start left it byte for byte";
    EXPECT_NE(context.setup.loadProblem().find("larger than"), std::string::npos)
        << context.setup.loadProblem();
    // The values in force are the shipped defaults, and later writes (the
    // window's placement, a port chosen) keep away from the file too.
    EXPECT_EQ(context.setup.value("BackupCount"), "");
    EXPECT_EQ(context.setup.read().comPortName, "ttyS1");
    EXPECT_FALSE(context.setup.write("MainLeft", "15"));
    EXPECT_EQ(readSetup(), own);

    std::string report;
    describeInstallation(context, report);
    EXPECT_NE(report.find("it is left as it is and the default settings apply"), std::string::npos)
        << report;
}

TEST_F(StartupTest, ASettingsFileThatBecameUnreadableIsNotWrittenOver)
{
    QDir().mkpath(dir_.path() + "/user");
    QFile file(dir_.path() + "/user/mysetup.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[language]\r\ncomPort=2\r\n");
    file.close();
    ProgramContext context = makeContext();
    start(context);
    EXPECT_TRUE(context.setup.loadProblem().empty());
    // Another program (the user's editor) made it what cannot be read.
    const QByteArray grown = oversizedUserSettings();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(grown);
    file.close();
    EXPECT_FALSE(context.setup.write("comPort", "5"));
    EXPECT_EQ(readSetup(), grown);
}

TEST_F(StartupTest, AMissingSettingsFileDoesNotStopTheProgram)
{
    ProgramContext context = makeContext();
    start(context);
    EXPECT_EQ(context.document.comPortName, "");
}

TEST_F(StartupTest, DefaultsFileWithForeignBankSlotsLoadsAndLeavesANotice)
{
    Document defaults;
    defaults.resetToBuiltInDefaults();
    defaults.head.Option.Apo = 7;
    defaults.head.banks.add(1, 2);
    std::vector<uint8_t> bytes = encodeDataFile(defaults.head, defaults.channels.inUse());
    const std::size_t slot = datafile::bankSlotOffset(3, 4);
    bytes.at(slot) = 0xFF; // -1
    bytes.at(slot + 1) = 0xFF;
    QDir().mkpath(programFolder() + "/Init");
    QFile file(programFolder() + "/Init/ZR-40_0.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    ProgramContext context = makeContext();
    start(context);
    EXPECT_EQ(context.startupNoticeId, 10017);
    EXPECT_FALSE(context.startupNoticeDetail.empty());
    EXPECT_EQ(context.document.head.Option.Apo, 7);
    EXPECT_TRUE(context.document.head.banks.contains(1, 2));
    EXPECT_EQ(context.document.head.banks.at(3, 4), 0);
}

} // namespace
