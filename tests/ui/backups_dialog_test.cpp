// SPDX-License-Identifier: MIT
#include "ui/dialogs/backups_dialog.h"

#include "codec/radio_image.h"
#include "files/doc_file.h"
#include "files/kept_read.h"
#include "link/demo_radio.h"
#include "model/messages.h"
#include "support/qstring_print.h"
#include "ui/radio_commands_support.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class BackupsWindow : public ::testing::Test
{
protected:
    BackupsWindow()
    {
        Document demo = DemoRadio::demoDocument();
        CollectingMessageSink sink;
        buildImage(demo, image, sink);
        for (const char* file : { "/a/first.dat", "/b/second.dat" })
            keepRead(store, { "K-517", 0, "V100", 0 }, image, rc.context.document, file, 100);
    }

    QTemporaryDir dir;
    BackupStore store { dir.filePath("backups").toStdString() };
    RadioImage image;
    RadioContext rc;
};

} // namespace

TEST_F(BackupsWindow, ListsNewestFirstAndOpensOneAsANewDocument)
{
    rc.context.document.docPath = "/mine.dat";
    rc.context.document.docUntitled = false;
    int settled = 0;
    int replaced = 0;
    BackupsDialog window(rc.context, store, { [&] { return ++settled > 0; }, [&] { ++replaced; } });
    ASSERT_EQ(window.table()->rowCount(), 2);
    EXPECT_EQ(window.table()->item(0, 5)->text(), "second.dat");
    EXPECT_EQ(window.table()->item(1, 5)->text(), "first.dat");
    EXPECT_EQ(window.table()->item(0, 1)->text(), "K-517");
    const QByteArray before = [&] {
        QFile file(QString::fromStdString(window.entries()[0].dataPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    window.openSelected();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(rc.context.document.docUntitled);
    EXPECT_FALSE(isDocModified(rc.context.document));
    EXPECT_EQ(rc.context.document.channels.count(), DemoRadio::demoDocument().channels.count());
    const auto repeater = rc.context.document.channels.find(3);
    ASSERT_TRUE(repeater.has_value());
    EXPECT_EQ(rc.context.document.channels.at(*repeater).Name, "RPT NRTH");
    QFile after(QString::fromStdString(store.list()[0].dataPath));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before) << "opening never changes the backup";
}

TEST_F(BackupsWindow, UnsettledChangesStopTheOpen)
{
    const ChannelTable channels = rc.context.document.channels;
    BackupsDialog window(rc.context, store, { [] { return false; }, [] { FAIL(); } });
    window.openSelected();
    EXPECT_EQ(rc.context.document.channels, channels);
}

TEST_F(BackupsWindow, ShowsTheChangesAgainstTheDocumentAndDeletes)
{
    rc.context.document = DemoRadio::demoDocument();
    rc.context.document.channels.at(*rc.context.document.channels.find(3)).Name = "CHANGED ";
    const Document before = rc.context.document;
    BackupsDialog window(rc.context, store, {});
    {
        ModalAnswerer answerer(window, { QMessageBox::Ok });
        window.showChangesOfSelected();
        EXPECT_TRUE(answerer.changes.contains(
            "|" + QString::fromStdString(rc.text(1118)) + "|RPT NRTH|CHANGED"))
            << answerer.changes.join("\n").toStdString();
    }
    EXPECT_EQ(rc.context.document.channels, before.channels);

    ModalAnswerer answerer(window, { QMessageBox::Yes });
    window.deleteSelected();
    EXPECT_EQ(window.table()->rowCount(), 1);
    EXPECT_EQ(store.list().size(), 1u);
}
