// SPDX-License-Identifier: MIT
#include "files/channel_row_text.h"
#include "files/language_texts.h"
#include "model/document.h"

#include <gtest/gtest.h>

namespace
{

// Loads a short language text set for the on/off, power and scan labels, builds the item lists
// from it and starts each test with no channels.
class RowTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        texts_.loadFromText(
            "[OTHER]\n1755=On\n1756=Off\n1205=Low\n1221=Mid\n1204=High\n1218=Skip\n1219=Scan\n");
        lists_ = ChannelItemLists::fromTexts(texts_);
        document_.channels.clear();
    }

    // Appends a used record for the channel and returns the copy stored at the end of the table,
    // so callers edit what the row texts read.
    FreData& add(int number)
    {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        document_.channels.append(record);
        return document_.channels.at(document_.channels.count() - 1);
    }

    std::string text(int number, ChannelField field)
    {
        // Picks one field out of the full row using the field's index in the row.
        return channelRowTexts(document_, number, lists_)[rowTextIndex(field)];
    }

    LanguageTexts texts_;
    ChannelItemLists lists_;
    Document document_;
};

TEST_F(RowTextTest, ShowsEveryFieldInItsColumnFormat)
{
    FreData& record = add(7);
    record.FreRx = 88;
    record.Shift = 7.6;
    record.OffsetSwitch = 1;
    record.DUP = 1;
    record.DeCTCSS = 13;
    record.EnCTCSS = 50;
    record.DeCDCSS = 1;
    record.EnCDCSS = 104;
    record.Name = "RPT A   ";
    record.Power = 1;
    record.Scan = 1;
    record.WN = 1;
    record.Step = 2;
    record.SQLType = 6;
    // Shows each field mapped to its column's text. DUP 1 gives "Minus", Power 1 gives "Mid", Step
    // 2 gives "6.25 KHz", SQLType 6 gives "PAGER" and Shift 7.6 gives "7.600". The last column,
    // banks, is empty.
    const RowTexts row = channelRowTexts(document_, 7, lists_);
    const RowTexts expected = { "88.00000", "7.600", "Off", "Minus", "100.0", "254.1", "023", "754",
        "RPT A", "Mid", "Scan", "Narrow", "6.25 KHz", "PAGER", "" };
    EXPECT_EQ(row, expected);
}

TEST_F(RowTextTest, ChannelWithoutRecordShowsNothing)
{
    add(7).FreRx = 145.5;
    // Channel 8 has no record, so its row is a default, empty RowTexts.
    EXPECT_EQ(channelRowTexts(document_, 8, lists_), RowTexts {});
}

// Out-of-range indices only change what is shown. The record still holds DUP 3 afterwards.
TEST_F(RowTextTest, IndexesOutsideTheirListShowTheFirstItemAndStayStored)
{
    FreData& record = add(3);
    record.DUP = 3;
    record.Power = -1;
    record.Step = 99;
    EXPECT_EQ(text(3, ChannelField::DUP), "Plus");
    EXPECT_EQ(text(3, ChannelField::Power), "Low");
    EXPECT_EQ(text(3, ChannelField::Step), "Auto");
    EXPECT_EQ(document_.channels.at(0).DUP, 3);
}

TEST_F(RowTextTest, NamesLoseTrailingBlanksAndWhatFollowsANul)
{
    struct Case {
        std::string stored;
        std::string shown;
    };
    // Trailing blanks are cut and leading blanks kept. A NUL ends the name, so "AB\0CDEFG" shows
    // as "AB".
    for (const Case& c : { Case { "AB      ", "AB" }, Case { "        ", "" },
             Case { "  LEAD  ", "  LEAD" }, Case { std::string("AB\0CDEFG", 8), "AB" } }) {
        add(9).Name = c.stored;
        EXPECT_EQ(text(9, ChannelField::Name), c.shown) << c.shown;
        // Cleared after each case so text(9, …) finds only the record just added.
        document_.channels.clear();
    }
}

// Banks added as 10 then 2 are shown as "2,10". Channel 221 shows no bank even though one was
// added for it.
TEST_F(RowTextTest, BanksAreListedInAscendingOrderAndNeverAbove220)
{
    add(5);
    add(205);
    add(221);
    document_.head.banks.add(5, 10);
    document_.head.banks.add(5, 2);
    document_.head.banks.add(205, 1);
    document_.head.banks.add(221, 1);
    EXPECT_EQ(text(5, ChannelField::Banks), "2,10");
    EXPECT_EQ(text(205, ChannelField::Banks), "1");
    EXPECT_EQ(text(221, ChannelField::Banks), "");
}

} // namespace
