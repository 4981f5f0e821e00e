// SPDX-License-Identifier: MIT
#include "model/channel_rows.h"
#include "model/document_content.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

namespace
{

TEST(ChannelRows, PasteFillsConsecutiveRowsAndCountsWhatDidNotFit)
{
    Document doc = makeTypicalEditDocument();
    copyChannels(doc, { 5, 6, 30 }); // 6 is an empty row
    ASSERT_EQ(doc.freClipRows.size(), 3U);
    const PasteResult result = pasteChannels(doc, 219);
    EXPECT_EQ(result.pasted, 2);
    EXPECT_EQ(result.notFitted, 1);
    EXPECT_TRUE(hasRecord(doc, 219));
    EXPECT_DOUBLE_EQ(recordOf(doc, 219).FreRx, 145.5);
    // The copied empty row removes its target, as a one-row paste does.
    EXPECT_FALSE(hasRecord(doc, 220));
    // The one-row clipboard still holds the first copied row.
    EXPECT_EQ(doc.freClip.ChNo, 5);
}

TEST(ChannelRows, OneRowBehavesAsTheOneRowCommands)
{
    Document doc = makeTypicalEditDocument();
    copyChannels(doc, { 150 });
    const PasteResult result = pasteChannels(doc, 31);
    EXPECT_EQ(result.pasted, 1);
    EXPECT_FALSE(hasRecord(doc, 31));

    // Rows outside 1-220 take no part.
    copyChannels(doc, { 221, 5 });
    EXPECT_EQ(doc.freClipRows.size(), 1U);
    EXPECT_TRUE(pasteChannels(doc, 221).notices.empty());
    EXPECT_DOUBLE_EQ(recordOf(doc, 221).FreRx, 144.0);
}

TEST(ChannelRows, RemovingEveryMemoryChannelKeepsOneAndSaysSoOnce)
{
    Document doc = makeTypicalEditDocument();
    doc.head.banks.add(30, 2);
    const EditNotices notices = deleteChannels(doc, { 1, 5, 30, 31, 203 });
    EXPECT_EQ(notices, EditNotices({ EditNotice::MustRetainOneChannel }));
    EXPECT_EQ(doc.channels.countNormal(), 1);
    EXPECT_TRUE(hasRecord(doc, 31));
    EXPECT_FALSE(hasRecord(doc, 203));
    EXPECT_FALSE(doc.head.banks.contains(30, 2));
}

TEST(ChannelRows, CutCopiesEveryRowEvenWhenARemovalIsRefused)
{
    Document doc = makeEditDocument({ { 5, 145.5 }, { 203, 144.0 } });
    const EditNotices notices = cutChannels(doc, { 5, 203 });
    EXPECT_EQ(notices, EditNotices({ EditNotice::MustRetainOneChannel }));
    EXPECT_TRUE(hasRecord(doc, 5));
    EXPECT_FALSE(hasRecord(doc, 203));
    ASSERT_EQ(doc.freClipRows.size(), 2U);
    EXPECT_EQ(doc.freClipRows[1].ChNo, 203);
}

TEST(DocumentContentTest, RestoringPutsBackRecordsInTheirOrderAndTheRegion)
{
    Document doc = makeTypicalEditDocument();
    const DocumentContent before = documentContent(doc);
    const std::string bandText = doc.radio.BandText;
    doc.channels.removeAt(0);
    doc.channels.appendDefault(1, 145.0);
    doc.head.Option.ScanRange = 7;
    doc.applyRegion(static_cast<int16_t>(doc.radio.RegionCode + 1));
    ASSERT_FALSE(documentContent(doc) == before);

    restoreDocumentContent(doc, before);
    EXPECT_TRUE(documentContent(doc) == before);
    EXPECT_EQ(doc.channels.at(0).ChNo, 1);
    EXPECT_DOUBLE_EQ(doc.channels.at(0).FreRx, 440.0);
    EXPECT_EQ(doc.radio.BandText, bandText);
}

} // namespace
