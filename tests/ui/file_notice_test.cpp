// SPDX-License-Identifier: MIT
#include "files/data_file_format.h"
#include "files/file_name.h"
#include "main_window_fixture.h"
#include "ui/commands/file_commands.h"

#include <QFile>
#include <QLabel>

#include <unistd.h>

namespace
{

// Checks the notices the window gives about files: an information box when an opened data file
// holds bank slots or field values it does not list, status-bar text for notices set before the
// window opens, and a file name whose bytes are not UTF-8. Each test prepares the files or the
// context first and only then opens the window or the file. The fixture only adds a lookup of
// texts by id.
class FileNoticeTest : public MainWindowTest
{
protected:
    QString text(int id) { return QString::fromStdString(context().texts.text(id)); }
};

TEST_F(FileNoticeTest, FileWithForeignBankSlotsOpensAndSaysSoOnce)
{
    addChannel(7, 145.5);
    document().head.banks.add(7, 1);
    // The document is encoded and its raw bytes patched, so the file holds what no valid document
    // could produce.
    std::vector<uint8_t> bytes = encodeDataFile(document().head, document().channels.inUse());
    // Two slots get 1000, written low byte first as 0xE8 then 0x03.
    for (const auto& [slot, bank] : { std::pair { 2, 1 }, { 9, 9 } }) {
        bytes.at(datafile::bankSlotOffset(slot, bank)) = 0xE8; // 1000
        bytes.at(datafile::bankSlotOffset(slot, bank) + 1) = 0x03;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("foreign.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    openWindow();
    window().fileCommands().chooseOpenPath
        = [&path](QWidget*, const QString&, const QString&) { return path; };
    ScriptedPrompts boxes(window());
    window().findChild<QAction*>("mnuFileOpen")->trigger();
    // Two foreign slots still give a single notice, and the open goes through.
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(text(10017)));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(document().docPath, path.toStdString());
    // Channel 7's own bank entry, set before encoding, survives the open.
    EXPECT_EQ(cell(7, ChannelField::Banks), "1");
}

TEST_F(FileNoticeTest, StartUpNoticeShowsInTheStatusBar)
{
    // Both the id and a detail are set, yet the label shows only the text for the id.
    context().startupNoticeId = 10017;
    context().startupNoticeDetail = "1 bank slot held no channel 1-220";
    openWindow();
    auto* status = window().findChild<QLabel*>("StatusText");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), text(10017));
}

TEST_F(FileNoticeTest, ASettingsFileThatCouldNotBeReadIsSaidInTheStatusBar)
{
    const QString user = QString::fromStdString(context().setup.userPath());
    QFile file(user);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A 2 MiB settings file makes load fail; its reason reaches the tooltip containing "larger
    // than".
    ASSERT_TRUE(file.resize(2 * 1024 * 1024));
    file.close();
    context().setup.load();
    context().startupNoticeId = 10017;
    openWindow();
    auto* status = window().findChild<QLabel*>("StatusText");
    ASSERT_NE(status, nullptr);
    // The start-up notice and the settings notice are joined by one space, each given once.
    EXPECT_EQ(status->text(), text(10017) + " " + text(10700)) << "both notices, once each";
    EXPECT_TRUE(status->toolTip().contains("larger than")) << status->toolTip().toStdString();
}

TEST_F(FileNoticeTest, ValuesNoListHasAreNamedWhenTheFileOpens)
{
    FreData& seven = addChannel(7, 145.5);
    // Power 32767 and Step 12 each get a line in the notice; channel 8's DUP of 1 gets none.
    seven.Power = 32767;
    seven.Step = 12;
    addChannel(8, 146.5).DUP = 1;
    QTemporaryDir folder;
    // The copy is saved so the window's own document can be cleared and the values come back only
    // from the file.
    Document copy = document();
    copy.docPath = folder.filePath("odd.dat").toStdString();
    ASSERT_TRUE(saveDocFile(copy).ok);
    document().channels.clear();

    openWindow();
    ScriptedPrompts boxes(window());
    ASSERT_TRUE(window().fileCommands().openPath(folder.filePath("odd.dat")));
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text,
        text(10701) + "\n" + text(10702).arg("7", "Power", "32767", "3") + "\n"
            + text(10702).arg("7", "Step", "12", "10"));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Information);
}

TEST_F(FileNoticeTest, AFileNameThatIsNotUtf8OpensSavesAndShowsEscaped)
{
    addChannel(7, 145.5);
    QTemporaryDir folder;
    // The folder's bytes come from encodeName, and byte 0xE9 is added raw, so the name is not
    // valid UTF-8.
    const std::string name = QFile::encodeName(folder.path()).toStdString() + "/caf\xe9.dat";
    Document copy = document();
    copy.docPath = name;
    ASSERT_TRUE(saveDocFile(copy).ok);
    document().channels.clear();

    openWindow();
    ScriptedPrompts boxes(window());
    // fileNameText turns the raw name into a QString that openPath maps back to the same bytes, as
    // docPath shows.
    ASSERT_TRUE(window().fileCommands().openPath(fileNameText(name)))
        << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(document().docPath, name);
    EXPECT_EQ(cell(7, ChannelField::FreRx), "145.50000");
    // The title shows the byte as the escape "\xe9".
    EXPECT_TRUE(window().windowTitle().contains("caf\\xe9.dat"))
        << window().windowTitle().toStdString();

    // Saved again under its own name, not one Qt made of it.
    document().channels.at(*document().channels.find(7)).FreRx = 146.5;
    boxes.answer(QMessageBox::Ok);
    // Save asks with the escaped name in quotes, and OK writes it back to the same raw name.
    ASSERT_TRUE(window().fileCommands().save());
    EXPECT_TRUE(boxes.seen().back().text.startsWith("\"caf\\xe9.dat\""))
        << boxes.seen().back().text.toStdString();
    Document reopened;
    // The file is read back by its raw byte name, without going through a QString.
    ASSERT_TRUE(openDocFile(reopened, name, "K-517").ok);
    EXPECT_EQ(reopened.channels.at(*reopened.channels.find(7)).FreRx, 146.5);
    // Qt removes only names that are UTF-8.
    EXPECT_EQ(::unlink(name.c_str()), 0);
}

} // namespace
