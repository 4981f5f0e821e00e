// SPDX-License-Identifier: MIT
#include "model/channel_edit.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

// Channel 5 with values no completion rule would produce, in banks 1 and 3.
Document makeClipboardDocument()
{
    Document doc = makeTypicalEditDocument();
    FreData& five = doc.channels.at(*doc.channels.find(5));
    five.FreRx = 145.003; // off the 5 kHz grid
    five.Shift = 0.61;
    five.DUP = 0;
    five.OffsetSwitch = 1;
    five.Scan = 0;
    five.Power = 1;
    five.SQLType = 3;
    five.Name = "REPEAT 5";
    five.reserved[3] = 0x5a;
    doc.head.banks.add(5, 1);
    doc.head.banks.add(5, 3);
    return doc;
}

// The record as pasted onto `channel`: every field of the source but the number.
FreData renumbered(FreData record, int channel)
{
    record.ChNo = static_cast<int16_t>(channel);
    return record;
}

TEST(Clipboard, PasteBeforeAnyCopyDoesNothing)
{
    Document doc = makeClipboardDocument();
    doc.freClip = recordOf(doc, 5); // a stale record must not count as copied
    const Document before = doc;
    EXPECT_EQ(pasteChannel(doc, 30), EditNotices {});
    EXPECT_EQ(pasteChannel(doc, 150), EditNotices {});
    EXPECT_EQ(doc.channels, before.channels);
    EXPECT_EQ(doc.head, before.head);
}

TEST(Clipboard, CopyThenPasteOntoAnEmptyRowAppends)
{
    Document doc = makeClipboardDocument();
    const FreData source = recordOf(doc, 5);
    const int countBefore = doc.channels.count();

    copyChannel(doc, 5);
    EXPECT_TRUE(doc.freClipFilled);
    EXPECT_EQ(pasteChannel(doc, 150), EditNotices {});

    ASSERT_EQ(doc.channels.count(), countBefore + 1);
    EXPECT_EQ(doc.channels.at(countBefore), renumbered(source, 150)); // no completion rules
    EXPECT_EQ(recordOf(doc, 5), source);
    EXPECT_EQ(doc.head.banks.bankListText(150), "");
    EXPECT_EQ(doc.head.banks.bankListText(5), "1,3");
}

TEST(Clipboard, PasteOverAChannelKeepsItsPlaceAndBanks)
{
    Document doc = makeClipboardDocument();
    doc.head.banks.add(30, 7);
    const auto order = tableOrder(doc);

    copyChannel(doc, 5);
    pasteChannel(doc, 30);

    EXPECT_EQ(tableOrder(doc), order);
    EXPECT_EQ(recordOf(doc, 30), renumbered(recordOf(doc, 5), 30));
    EXPECT_EQ(doc.head.banks.bankListText(30), "7");
}

TEST(Clipboard, CopiedEmptyRowRemovesThePasteTarget)
{
    Document doc = makeClipboardDocument();
    doc.head.banks.add(30, 2);
    copyChannel(doc, 12); // no record
    EXPECT_TRUE(doc.freClipFilled);
    EXPECT_EQ(doc.freClip.Used, 0);

    EXPECT_EQ(pasteChannel(doc, 30), EditNotices {});
    EXPECT_FALSE(hasRecord(doc, 30));
    EXPECT_EQ(doc.head.banks.bankListText(30), "");
}

// An empty row taken after a channel was copied replaces that copy: the
// paste empties its target and never brings the earlier channel back.
struct LaterEmptyRowCase {
    const char* name;
    bool cut; // the empty row is cut rather than copied
    int emptyRow;
    int target;
};

void PrintTo(const LaterEmptyRowCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClipboardLaterEmptyRow : public ::testing::TestWithParam<LaterEmptyRowCase>
{
};

TEST_P(ClipboardLaterEmptyRow, PasteEmptiesTheTarget)
{
    const LaterEmptyRowCase& c = GetParam();
    Document doc = makeClipboardDocument();
    doc.channels.at(*doc.channels.find(31)).Used = 0; // a record that is not in use
    doc.head.banks.add(30, 2);

    copyChannel(doc, 5);
    ASSERT_EQ(doc.freClip.Used, 1);
    if (c.cut)
        cutChannel(doc, c.emptyRow);
    else
        copyChannel(doc, c.emptyRow);
    EXPECT_TRUE(doc.freClipFilled);
    EXPECT_EQ(doc.freClip.Used, 0);

    const FreData five = recordOf(doc, 5);
    EXPECT_EQ(pasteChannel(doc, c.target), EditNotices {});
    EXPECT_FALSE(hasRecord(doc, c.target));
    EXPECT_EQ(doc.head.banks.bankListText(c.target), "");
    EXPECT_EQ(recordOf(doc, 5), five);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, ClipboardLaterEmptyRow,
    ::testing::Values(LaterEmptyRowCase { "CopiedRowWithoutRecordOntoAChannel", false, 12, 30 },
        LaterEmptyRowCase { "CopiedRowWithoutRecordOntoAnEmptyRow", false, 12, 150 },
        LaterEmptyRowCase { "CopiedUnusedRecordOntoAChannel", false, 31, 30 },
        LaterEmptyRowCase { "CutRowWithoutRecordOntoAChannel", true, 40, 30 },
        LaterEmptyRowCase { "CopiedEmptyPmsLimitOntoAChannel", false, 210, 30 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clipboard, RecordNotMarkedUsedCopiesAsAnEmptyRow)
{
    Document doc = makeClipboardDocument();
    doc.channels.at(*doc.channels.find(31)).Used = 0;
    copyChannel(doc, 31);
    EXPECT_EQ(doc.freClip.Used, 0);
}

TEST(Clipboard, CopiedEmptyRowCannotRemoveTheLastMemoryChannel)
{
    Document doc = makeEditDocument({ { 12, 145.5 }, { 221, 144.0 } });
    copyChannel(doc, 40);
    const ChannelTable before = doc.channels;
    EXPECT_EQ(pasteChannel(doc, 12), EditNotices { EditNotice::MustRetainOneChannel });
    EXPECT_EQ(doc.channels, before);
}

TEST(Clipboard, CutThenPasteMovesTheChannel)
{
    Document doc = makeClipboardDocument();
    const FreData source = recordOf(doc, 5);

    EXPECT_EQ(cutChannel(doc, 5), EditNotices {});
    EXPECT_TRUE(doc.freClipFilled);
    EXPECT_FALSE(hasRecord(doc, 5));
    EXPECT_EQ(doc.head.banks.bankListText(5), "");

    pasteChannel(doc, 31);
    EXPECT_EQ(recordOf(doc, 31), renumbered(source, 31));
}

TEST(Clipboard, RefusedCutKeepsTheChannelAndItsCopy)
{
    Document doc = makeEditDocument({ { 30, 435.0 }, { 221, 144.0 } });
    doc.head.banks.add(30, 4);
    const FreData source = recordOf(doc, 30);

    EXPECT_EQ(cutChannel(doc, 30), EditNotices { EditNotice::MustRetainOneChannel });
    EXPECT_EQ(recordOf(doc, 30), source);
    EXPECT_EQ(doc.head.banks.bankListText(30), "4");

    pasteChannel(doc, 31);
    EXPECT_EQ(recordOf(doc, 31), renumbered(source, 31));
}

TEST(Clipboard, CutOfAnEmptyRowRemovesNothing)
{
    Document doc = makeClipboardDocument();
    doc.head.banks.add(40, 1); // a member without a record
    const ChannelTable before = doc.channels;
    EXPECT_EQ(cutChannel(doc, 40), EditNotices {});
    EXPECT_TRUE(doc.freClipFilled);
    EXPECT_EQ(doc.freClip.Used, 0);
    EXPECT_EQ(doc.channels, before);
    EXPECT_EQ(doc.head.banks.bankListText(40), "1");
}

TEST(Clipboard, PmsPasteKeepsTheScanRange)
{
    Document doc = makeClipboardDocument();
    doc.head.Option.ScanRange = 6; // PMS pair 2: channels 203 and 204
    doc.channels.at(*doc.channels.find(203)).FreRx = 144.5;

    copyChannel(doc, 203);
    pasteChannel(doc, 204);
    EXPECT_EQ(recordOf(doc, 204), renumbered(recordOf(doc, 203), 204));
    EXPECT_EQ(doc.head.Option.ScanRange, 6);

    // A memory channel pastes onto a PMS limit unchanged, name and scan flag included.
    copyChannel(doc, 5);
    pasteChannel(doc, 203);
    EXPECT_EQ(recordOf(doc, 203), renumbered(recordOf(doc, 5), 203));
    EXPECT_EQ(doc.head.Option.ScanRange, 6);
}

TEST(Clipboard, ChannelsAbove220TakeNoPart)
{
    Document doc = makeClipboardDocument();
    copyChannel(doc, 221);
    EXPECT_FALSE(doc.freClipFilled);

    copyChannel(doc, 5);
    const ChannelTable before = doc.channels;
    EXPECT_EQ(pasteChannel(doc, 225), EditNotices {});
    EXPECT_EQ(cutChannel(doc, 232), EditNotices {});
    EXPECT_EQ(pasteChannel(doc, 0), EditNotices {});
    EXPECT_EQ(pasteChannel(doc, 233), EditNotices {});
    EXPECT_EQ(doc.channels, before);
    EXPECT_EQ(doc.freClip, recordOf(doc, 5));
}

} // namespace
