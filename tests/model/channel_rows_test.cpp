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

TEST(ChannelRows, PasteIntoMemoryChannelsNeverReachesThePmsLimits)
{
    Document doc = makeEditDocument({ { 1, 145.0 }, { 201, 144.0 }, { 202, 146.0 } });
    for (int number = 2; number <= 11; ++number)
        doc.channels.appendDefault(number, 145.0 + number * 0.0125);
    std::vector<int> eleven;
    for (int number = 1; number <= 11; ++number)
        eleven.push_back(number);
    copyChannels(doc, eleven);

    const PasteResult result = pasteChannels(doc, 195);
    EXPECT_EQ(result.pasted, 6);
    EXPECT_EQ(result.notFitted, 5);
    EXPECT_DOUBLE_EQ(recordOf(doc, 200).FreRx, recordOf(doc, 6).FreRx);
    EXPECT_DOUBLE_EQ(recordOf(doc, 201).FreRx, 144.0);
    EXPECT_DOUBLE_EQ(recordOf(doc, 202).FreRx, 146.0);
    EXPECT_FALSE(hasRecord(doc, 203));
}

struct KeptCase {
    const char* name;
    std::vector<int> removed;
    std::optional<int> kept;
};

class KeptFromRemoval : public ::testing::TestWithParam<KeptCase>
{
};

// Memory channels 1, 5, 30 and 31 and PMS limits 203 and 204.
TEST_P(KeptFromRemoval, NamesTheChannelTheMinimumRuleKeeps)
{
    const KeptCase& c = GetParam();
    Document doc = makeTypicalEditDocument();
    EXPECT_EQ(channelKeptFromRemoval(doc, c.removed), c.kept);
    // The named channel is the one the removal itself leaves.
    if (c.kept) {
        deleteChannels(doc, c.removed);
        EXPECT_EQ(doc.channels.countNormal(), 1);
        EXPECT_TRUE(hasRecord(doc, *c.kept));
    }
}

TEST(ChannelRows, NoChannelIsNamedWhenNothingElseWouldGo)
{
    // The one-channel message alone says it.
    const Document doc = makeEditDocument({ { 31, 145.0 }, { 203, 144.0 } });
    EXPECT_EQ(channelKeptFromRemoval(doc, { 30, 31, 32 }), std::nullopt);
    EXPECT_EQ(channelKeptFromRemoval(doc, { 31, 203 }), 31);
}

INSTANTIATE_TEST_SUITE_P(ChannelRows, KeptFromRemoval,
    ::testing::Values(KeptCase { "every_memory_channel", { 1, 5, 30, 31 }, 31 },
        KeptCase { "with_empty_rows_and_limits", { 1, 2, 5, 30, 31, 100, 203 }, 31 },
        KeptCase { "one_memory_channel_left_out", { 1, 5, 30 }, std::nullopt },
        KeptCase { "only_limits", { 203, 204 }, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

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
