// SPDX-License-Identifier: MIT
#include "files/data_file_format.h"
#include "main_window_fixture.h"
#include "ui/commands/file_commands.h"

#include <QFile>
#include <QLabel>

namespace
{

class FileNoticeTest : public MainWindowTest
{
protected:
    QString text(int id) { return QString::fromStdString(context().texts.text(id)); }
};

TEST_F(FileNoticeTest, FileWithForeignBankSlotsOpensAndSaysSoOnce)
{
    addChannel(7, 145.5);
    document().head.banks.add(7, 1);
    std::vector<uint8_t> bytes = encodeDataFile(document().head, document().channels.inUse());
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
    MessageBoxAnswerer boxes;
    window().findChild<QAction*>("mnuFileOpen")->trigger();
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith(text(10017)));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Information);
    EXPECT_EQ(document().docPath, path.toStdString());
    EXPECT_EQ(cell(7, ChannelField::Banks), "1");
}

TEST_F(FileNoticeTest, StartUpNoticeShowsInTheStatusBar)
{
    context().startupNoticeId = 10017;
    context().startupNoticeDetail = "1 bank slot held no channel 1-220";
    openWindow();
    auto* status = window().findChild<QLabel*>("StatusText");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), text(10017));
}

} // namespace
