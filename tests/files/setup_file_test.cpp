// SPDX-License-Identifier: MIT
#include "files/setup_file.h"
#include "files/transfer_settings.h"
#include "support/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The program folder holds the shipped language/mysetup.ini and the user folder holds the user's
// copy, both under a temporary folder.
class SetupFileTest : public ::testing::Test
{
protected:
    QString programFolder() const { return dir_.path() + "/program"; }
    QString userFolder() const { return dir_.path() + "/user"; }
    QString shipped() const { return programFolder() + "/language/mysetup.ini"; }
    QString user() const { return userFolder() + "/mysetup.ini"; }
    SetupFile setup() const
    {
        return SetupFile(programFolder().toStdString(), userFolder().toStdString());
    }
    // setup() builds the object without reading any file, while loaded() has also read both files.
    SetupFile loaded() const
    {
        SetupFile file = setup();
        file.load();
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(SetupFileTest, TheFirstRunCopiesTheShippedFileAndNeverWritesBesideTheProgram)
{
    const std::string shippedText
        = "[language]\r\nIsFirstRun=True\r\nSkin=0\r\ncomPort= 4 \r\nStopBit=1\r\n";
    writeAll(shipped(), shippedText);
    SetupFile file = loaded();
    // Reading writes nothing: the copy is made by the first write.
    EXPECT_FALSE(QFileInfo::exists(user()));
    const StartupSettings settings = file.read();
    EXPECT_TRUE(settings.isFirstRun);
    EXPECT_EQ(settings.comPort, 4);

    // The first write creates the user file from the shipped text with the key changed, keeping
    // the CRLF line ends and the key order, and "comPort= 4 " is rewritten as "comPort=4".
    ASSERT_TRUE(file.write("IsFirstRun", "0"));
    ASSERT_TRUE(file.write("comPort", "4"));
    EXPECT_EQ(
        readAll(user()), "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=4\r\nStopBit=1\r\n");
    EXPECT_EQ(readAll(shipped()), shippedText);
}

TEST_F(SetupFileTest, KeysTheUserFileLacksComeFromTheShippedFile)
{
    writeAll(shipped(), "[language]\ncomPort=2\nSkin=7\n");
    // An empty user file is what a crash of an older version could leave.
    for (const std::string& own : { std::string(), std::string("[language]\ncomPort=5\n") }) {
        writeAll(user(), own);
        SetupFile file = loaded();
        EXPECT_EQ(file.value("Skin"), "7");
        EXPECT_EQ(file.read().comPort, own.empty() ? 2 : 5);
        EXPECT_EQ(readAll(user()), own) << "loading alone changes nothing";
    }
}

TEST_F(SetupFileTest, MissingOrDamagedValuesTakeTheDefaults)
{
    for (const std::string& text :
        { std::string(), std::string("[language]\nIsFirstRun=yes\ncomPort=COM3\n"),
            std::string("garbage\0\xff\n=\n[", 14) }) {
        writeAll(user(), text);
        const StartupSettings settings = loaded().read();
        // "yes" is not a truth value and "COM3" is not a number, so both fall back to false and 0.
        EXPECT_FALSE(settings.isFirstRun);
        EXPECT_EQ(settings.comPort, 0);
    }
}

TEST_F(SetupFileTest, AReadOnlyProgramFolderIsOnlyRead)
{
    writeAll(shipped(), "[language]\ncomPort=2\nSkin=0\n");
    // The language folder and the shipped file are made read-only, so only the user folder can be
    // written.
    QFile::setPermissions(programFolder() + "/language", QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(shipped(), QFile::ReadOwner);

    SetupFile file = loaded();
    EXPECT_EQ(file.read().comPort, 2);
    ASSERT_TRUE(file.write("comPort", "5"));
    EXPECT_EQ(readAll(shipped()), "[language]\ncomPort=2\nSkin=0\n");
    // The user file starts as a copy of the shipped file, with only comPort changed.
    EXPECT_EQ(readAll(user()), "[language]\ncomPort=5\nSkin=0\n");
    EXPECT_EQ(loaded().read().comPort, 5);
    // Write access is given back so that the temporary folder can be removed.
    QFile::setPermissions(
        programFolder() + "/language", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SetupFileTest, WithoutAnyFileTheSettingsStartEmptyAndAreKept)
{
    SetupFile file = loaded();
    EXPECT_EQ(file.read().comPort, 0);
    ASSERT_TRUE(file.write("comPort", "3"));
    // The write creates only the user file, and no shipped file is made.
    EXPECT_FALSE(QFileInfo::exists(shipped()));
    EXPECT_EQ(loaded().read().comPort, 3);
}

TEST_F(SetupFileTest, TwoRunningCopiesKeepEachOthersKeys)
{
    writeAll(shipped(), "[language]\ncomPort=1\n");
    SetupFile first = loaded();
    SetupFile second = loaded();
    ASSERT_TRUE(first.write("comPort", "6"));
    // Writing a list of pairs sets several keys at once. The file it writes still keeps comPort=6,
    // which the first object wrote after this one loaded.
    ASSERT_TRUE(second.write({ { "MainLeft", "15" }, { "MainTop", "30" } }));
    const SetupFile after = loaded();
    EXPECT_EQ(after.read().comPort, 6);
    EXPECT_EQ(after.value("MainLeft"), "15");
    EXPECT_EQ(after.value("MainTop"), "30");
}

// The settings format writes true as -1; other programs write 1 or True.
TEST_F(SetupFileTest, TruthValuesReadAsTheSettingsFormatWritesThem)
{
    // "True" and "TRUE" both count, so the word is matched without regard to case, while "-2",
    // "yes" and "1.0" are false.
    const std::pair<const char*, bool> cases[] = { { "-1", true }, { "1", true }, { "True", true },
        { "TRUE", true }, { "0", false }, { "-2", false }, { "yes", false }, { "1.0", false } };
    for (const auto& [text, truth] : cases) {
        writeAll(user(),
            std::string("[language]\nIsFirstRun=") + text + "\nVerifyAfterWrite=" + text
                + "\nShowChangesBeforeWrite=" + text + "\n");
        const SetupFile file = loaded();
        EXPECT_EQ(file.read().isFirstRun, truth) << text;
        // TransferSettings reads its flags from the same file with the same truth rule.
        const TransferSettings transfer = TransferSettings::readFrom(file);
        EXPECT_EQ(transfer.verifyAfterWrite, truth) << text;
        EXPECT_EQ(transfer.showChangesBeforeWrite, truth) << text;
    }
}

TEST_F(SetupFileTest, AnUnwritableUserFolderKeepsChangesForTheRun)
{
    writeAll(shipped(), "[language]\ncomPort=1\n");
    // A plain file where the folder should be: nothing can be written there.
    writeAll(userFolder(), "not a folder");
    SetupFile file = loaded();
    EXPECT_FALSE(file.write("comPort", "9"));
    // The failed write still keeps the new value in memory for the rest of the run.
    EXPECT_EQ(file.read().comPort, 9);
    EXPECT_EQ(readAll(shipped()), "[language]\ncomPort=1\n");
}

} // namespace
