// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"
#include "files/backup_store.h"
#include "files/doc_file.h"
#include "files/kept_read.h"
#include "model/messages.h"
#include "support/rich_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class Backups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CollectingMessageSink sink;
        ASSERT_TRUE(buildImage(document, image, sink));
    }

    BackupResult keep(BackupStore& store, const std::string& radioId = "K-517", int count = 100)
    {
        RadioIdentification radio { radioId, 0, "V100", 0 };
        return keepRead(store, radio, image, document, "/home/u/club.dat", count).backup;
    }

    QTemporaryDir dir;
    Document document = makeRichDocument();
    RadioImage image;
};

} // namespace

TEST_F(Backups, KeepTheImageAsReadAndItsDataFile)
{
    BackupStore store(dir.filePath("backups").toStdString());
    const BackupResult kept = keep(store);
    ASSERT_TRUE(kept.ok) << kept.error;
    const std::vector<BackupEntry> listed = store.list();
    ASSERT_EQ(listed.size(), 1u);
    const BackupEntry& entry = listed.front();
    EXPECT_EQ(entry.info.radioId, "K-517");
    EXPECT_EQ(entry.info.firmwareVersion, "V100");
    EXPECT_EQ(entry.info.openFile, "/home/u/club.dat");
    EXPECT_EQ(entry.info.channelCount, document.channels.count());
    EXPECT_FALSE(entry.info.savedAt.empty());

    QFile raw(QString::fromStdString(entry.imagePath));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_EQ(
        bytes, QByteArray(reinterpret_cast<const char*>(image.bytes().data()), RadioImage::kSize));

    Document opened;
    opened.resetToBuiltInDefaults();
    ASSERT_TRUE(openDocFile(opened, entry.dataPath, opened.radio.RadioId).ok);
    Document decoded = document;
    decodeImage(decoded, image);
    EXPECT_EQ(opened.channels, decoded.channels);
    EXPECT_EQ(opened.head.banks, decoded.head.banks);
    EXPECT_EQ(opened.head.Option, decoded.head.Option);

    // Opening it makes the document a read would have made.
    Document reopened;
    ASSERT_TRUE(loadBackupDocument(entry, document, reopened));
    EXPECT_EQ(reopened.channels, decoded.channels);
    EXPECT_TRUE(reopened.docUntitled);
}

TEST_F(Backups, NothingIsOverwrittenWithinTheSameMoment)
{
    BackupStore store(dir.filePath("backups").toStdString());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(keep(store).ok);
    const std::vector<BackupEntry> listed = store.list();
    ASSERT_EQ(listed.size(), 5u);
    for (std::size_t i = 1; i < listed.size(); ++i)
        EXPECT_GT(listed[i - 1].name, listed[i].name) << "newest first, each its own name";
}

TEST_F(Backups, TheNewestHundredOfEachModelAreKept)
{
    BackupStore store(dir.filePath("backups").toStdString());
    ASSERT_TRUE(keep(store, "OTHER").ok);
    std::string oldest;
    for (int i = 0; i < 101; ++i) {
        const BackupResult kept = keep(store);
        ASSERT_TRUE(kept.ok) << kept.error;
        if (i == 0)
            oldest = kept.entry.name;
    }
    const std::vector<BackupEntry> listed = store.listOf("K-517", 0);
    ASSERT_EQ(listed.size(), 100u);
    EXPECT_NE(listed.back().name, oldest);
    EXPECT_FALSE(QFile::exists(dir.filePath("backups/" + QString::fromStdString(oldest) + ".bin")));
    EXPECT_EQ(store.listOf("OTHER", 0).size(), 1u) << "another model's backups stay";
}

TEST_F(Backups, AnUnwritableFolderFailsWithAReason)
{
    QFile blocker(dir.filePath("backups"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    BackupStore store(dir.filePath("backups").toStdString());
    const BackupResult kept = keep(store);
    EXPECT_FALSE(kept.ok);
    EXPECT_NE(kept.error.find("backups"), std::string::npos) << kept.error;
    EXPECT_TRUE(store.list().empty());
}
