// SPDX-License-Identifier: MIT
#include "files/file_name.h"
#include "main_window_fixture.h"
#include "ui/commands/file_commands.h"
#include "ui/common/caption_loader.h"
#include "ui/window/recent_files.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <unistd.h>

namespace
{

// The fixture checks the temporary folder, then opens the main window. Every file a test makes
// lives in folder_ and is removed with it.
class DataFilesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // An ASSERT failing here returns from SetUp, so openWindow is not reached when the folder
        // could not be made.
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        openWindow();
    }

    // A data file holding channel 88 on the frequency.
    QString dataFile(const QString& name, double mhz = 145.25)
    {
        // The file is built from a fresh document, not the window's, so opening it changes the
        // window's document in a visible way (channel 88 appears).
        Document made;
        newDocument(made, context().programFolder);
        FreData record;
        record.ChNo = 88;
        record.Used = 1;
        record.FreRx = mhz;
        record.DUP = 2;
        made.channels.append(record);
        made.docPath = folder_.filePath(name).toStdString();
        // This is EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed save still marks the test as failed.
        EXPECT_TRUE(saveDocFile(made).ok);
        return folder_.filePath(name);
    }
    void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // The file is written as raw bytes, so a test can hand openPath content that saveDocFile
        // would never produce.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString text(int id) { return langText(context().texts, id); }
    RecentFiles& recent() { return window().recentFiles(); }
    // The recent-files menu is looked up by object name, so renaming it breaks these tests.
    QMenu* recentMenu() { return window().findChild<QMenu*>("mnuFileRecent"); }

    QTemporaryDir folder_;
};

// What `zrprog FILE` does once its window shows.
TEST_F(DataFilesTest, AFileGivenAtStartIsOpenedLikeOpenDoes)
{
    const QString good = dataFile("club.dat");
    ScriptedPrompts boxes(window());
    EXPECT_TRUE(window().fileCommands().openPath(good));
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(QString::fromStdString(document().docPath), good);
    EXPECT_FALSE(document().docUntitled);
    EXPECT_TRUE(document().channels.find(88).has_value());
    EXPECT_TRUE(window().windowTitle().contains(good));
}

struct BadFileCase {
    const char* name;
    // An empty `bytes` means no file is written at all, which gives the missing-file case.
    QByteArray bytes; // empty: the file does not exist
    int textId;
};
// gtest prints this case by its name instead of dumping its byte array.
void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadFileAtStart : public DataFilesTest, public ::testing::WithParamInterface<BadFileCase>
{
};

// Whatever is wrong with the file, openPath returns false, shows exactly one box starting with the
// case's text, keeps the new untitled document, and leaves the recent list empty.
TEST_P(BadFileAtStart, LeavesTheNewDocumentAndSaysWhy)
{
    const QString path = folder_.filePath("given.dat");
    if (!GetParam().bytes.isEmpty())
        writeBytes(path, GetParam().bytes);
    ScriptedPrompts boxes(window());
    EXPECT_FALSE(window().fileCommands().openPath(path));
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(text(GetParam().textId)))
        << boxes.seen()[0].text.toStdString();
    EXPECT_TRUE(document().docUntitled);
    EXPECT_EQ(document().docPath, "new.dat");
    EXPECT_FALSE(document().channels.find(88).has_value());
    EXPECT_TRUE(recent().paths().isEmpty()) << "a file that did not open is not remembered";
}

// The cases are a missing file, a file of "K-517   " followed by 100 0xff bytes, and a file of
// "X-999   " followed by 4800 zero bytes. Missing and Damaged share text 10013, and OtherRadio
// expects 10007. The last lambda uses each case's name as the test's name.
INSTANTIATE_TEST_SUITE_P(DataFiles, BadFileAtStart,
    ::testing::Values(BadFileCase { "Missing", {}, 10013 },
        BadFileCase { "Damaged", QByteArray("K-517   ") + QByteArray(100, '\xff'), 10013 },
        BadFileCase { "OtherRadio", QByteArray("X-999   ") + QByteArray(4800, '\0'), 10007 }),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// Worked example: after files 0 to 8 are opened, the list is 8..1 and file 0 has fallen off.
// Reopening file 4 moves it to the front, giving 4,8,7,6,5,3,2,1, with no duplicate and still
// eight entries.
TEST_F(DataFilesTest, TheLastEightFilesAreListedNewestFirstAndSurviveARestart)
{
    QStringList opened;
    for (int index = 0; index < 9; ++index) {
        // Names with blanks, "&" and non-ASCII letters come back as they were.
        opened << dataFile(QStringLiteral("club & Zürich %1.dat").arg(index));
        ASSERT_TRUE(window().fileCommands().openPath(opened.last()));
    }
    ASSERT_TRUE(window().fileCommands().openPath(opened[4]));
    const QStringList expected { opened[4], opened[8], opened[7], opened[6], opened[5], opened[3],
        opened[2], opened[1] };
    EXPECT_EQ(recent().paths(), expected);
    // Pending events run before the menu is read, here and in the later tests.
    QApplication::processEvents();
    ASSERT_EQ(recentMenu()->actions().size(), 8);
    // The "&" in the file name shows up doubled so the menu displays it literally, while "&1"
    // makes the digit the item's shortcut letter.
    EXPECT_EQ(recentMenu()->actions().first()->text(), "&1 club && Zürich 4.dat");

    QMenu menu;
    // A second RecentFiles over the same setup reads back the same list. Its open callback only
    // accepts.
    RecentFiles afterRestart(
        context().setup, context().texts, &menu, &window(), [](const QString&) { return true; });
    EXPECT_EQ(afterRestart.paths(), expected);

    // This setup is loaded from the file in the folder of the user setup path, which shows the
    // list was written to disk and not only kept in memory.
    SetupFile fromDisk(context().programFolder,
        QFileInfo(QString::fromStdString(context().setup.userPath())).absolutePath().toStdString());
    fromDisk.load();
    RecentFiles readBack(
        fromDisk, context().texts, &menu, &window(), [](const QString&) { return true; });
    EXPECT_EQ(readBack.paths(), expected);
}

TEST_F(DataFilesTest, SavingAsPutsTheFileInTheList)
{
    window().fileCommands().chooseSavePath
        = [this](QWidget*, const QString&, const QString&) { return folder_.filePath("saved"); };
    window().findChild<QAction*>("mnuFileSaveAs")->trigger();
    EXPECT_EQ(recent().paths(), QStringList { folder_.filePath("saved.dat") });
}

TEST_F(DataFilesTest, ChoosingAListedFileOpensIt)
{
    const QString path = dataFile("club.dat", 146.5);
    // The newest entry is the first menu item, so triggering it opens this file.
    recent().add(path);
    QApplication::processEvents();
    recentMenu()->actions().first()->trigger();
    EXPECT_EQ(QString::fromStdString(document().docPath), path);
}

TEST_F(DataFilesTest, AListedFileThatIsGoneLeavesTheListWithAMessage)
{
    const QString kept = dataFile("kept.dat");
    const QString gone = dataFile("gone.dat");
    // Listed last, so that the list gets shorter than the one stored.
    recent().add(gone);
    recent().add(kept);
    QFile::remove(gone);
    QApplication::processEvents();
    ScriptedPrompts boxes(window());
    // The gone file was added first, so it is the last item.
    recentMenu()->actions().last()->trigger();
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(text(10030)));
    EXPECT_TRUE(boxes.seen()[0].text.contains("gone.dat"));
    EXPECT_EQ(recent().paths(), QStringList { kept });
    // The document stays the new untitled one, since nothing opened.
    EXPECT_TRUE(document().docUntitled);
    QApplication::processEvents();
    EXPECT_EQ(recentMenu()->actions().size(), 1);

    // It stays dropped after a restart.
    SetupFile fromDisk(context().programFolder,
        QFileInfo(QString::fromStdString(context().setup.userPath())).absolutePath().toStdString());
    fromDisk.load();
    QMenu menu;
    RecentFiles afterRestart(
        fromDisk, context().texts, &menu, &window(), [](const QString&) { return true; });
    EXPECT_EQ(afterRestart.paths(), QStringList { kept });
}

TEST_F(DataFilesTest, AFileNamedInAnotherCodePageIsListedOpenedAndKeptAsItsBytes)
{
    // "café.dat" in Latin-1, byte 0xE9, which is not UTF-8.
    const std::string bytes = QFile::encodeName(folder_.path()).toStdString() + "/caf\xe9.dat";
    Document copy = document();
    copy.docPath = bytes;
    ASSERT_TRUE(saveDocFile(copy).ok);
    ScriptedPrompts boxes(window());
    // fileNameText turns the bytes into a QString for openPath. The checks below show the original
    // bytes survive the round trip.
    ASSERT_TRUE(window().fileCommands().openPath(fileNameText(bytes)));
    QApplication::processEvents();
    // The byte that is not UTF-8 shows in the menu as the escape text "\xe9".
    EXPECT_EQ(recentMenu()->actions().first()->text(), "&1 caf\\xe9.dat");

    SetupFile fromDisk(context().programFolder,
        QFileInfo(QString::fromStdString(context().setup.userPath())).absolutePath().toStdString());
    fromDisk.load();
    QMenu menu;
    QStringList opened;
    // The callback records the path it is handed instead of opening it, so the test can compare
    // that path byte for byte.
    RecentFiles afterRestart(fromDisk, context().texts, &menu, &window(), [&](const QString& path) {
        opened << path;
        return true;
    });
    QApplication::processEvents();
    menu.actions().first()->trigger();
    EXPECT_TRUE(boxes.seen().empty());
    ASSERT_EQ(opened.size(), 1) << "it is there, not gone";
    // fileNameBytes must give back exactly the bytes the file was saved under.
    EXPECT_EQ(fileNameBytes(opened[0]).toStdString(), bytes);
    // Qt removes only names that are UTF-8.
    EXPECT_EQ(::unlink(bytes.c_str()), 0);
}

} // namespace
