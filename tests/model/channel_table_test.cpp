// SPDX-License-Identifier: MIT
#include "model/channel_table.h"
#include "model/key_codes.h"

#include <gtest/gtest.h>

namespace
{

// appendDefaultChannels writes 13 records in a fixed order: channel 1, then 222 ahead of 221, then
// 223 to 232. Every one shares the same Shift, DUP, Used, Power and blank name, and only channel 1
// has Scan on.
TEST(ChannelTable, DefaultChannelsInTheirOrder)
{
    ChannelTable table;
    table.appendDefaultChannels();
    const std::vector<int> expected { 1, 222, 221, 223, 224, 225, 226, 227, 228, 229, 230, 231,
        232 };
    ASSERT_EQ(table.count(), 13);
    for (int i = 0; i < table.count(); ++i) {
        const FreData& record = table.at(i);
        EXPECT_EQ(record.ChNo, expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(record.Scan, record.ChNo == 1 ? 1 : 0);
        EXPECT_EQ(record.Shift, 1.6);
        EXPECT_EQ(record.DUP, static_cast<int16_t>(Dup::Simplex));
        EXPECT_EQ(record.Used, 1);
        EXPECT_EQ(record.Power, 2);
        EXPECT_EQ(record.Name, "        ");
    }
    // Indexes 0, 2 and 3 hold channels 1, 221 and 223, each with its own receive frequency.
    EXPECT_EQ(table.at(0).FreRx, 440);
    EXPECT_EQ(table.at(2).FreRx, 144);
    EXPECT_EQ(table.at(3).FreRx, 95);
}

// A record from appendNew gets other defaults than the built-in channels: Shift 7.6, both tone
// indices 13, both code indices 1, the offset switched on and Scan on.
TEST(ChannelTable, NewChannelStartsWithRepeaterDefaults)
{
    ChannelTable table;
    ASSERT_TRUE(table.appendNew(7, 440));
    const FreData& record = table.at(0);
    EXPECT_EQ(record.ChNo, 7);
    EXPECT_EQ(record.FreRx, 440);
    EXPECT_EQ(record.Shift, 7.6);
    EXPECT_EQ(record.EnCTCSS, 13);
    EXPECT_EQ(record.DeCTCSS, 13);
    EXPECT_EQ(record.EnCDCSS, 1);
    EXPECT_EQ(record.DeCDCSS, 1);
    EXPECT_EQ(record.OffsetSwitch, 1);
    EXPECT_EQ(record.Scan, 1);
}

// The 13 defaults plus channel 5 make 14 records, with 5 at index 13. Of these, only channels 1
// and 5 are counted by countNormal.
TEST(ChannelTable, FindCountAndRemove)
{
    ChannelTable table;
    table.appendDefaultChannels();
    table.appendDefault(5, 145.5);
    EXPECT_EQ(table.find(5), 13);
    EXPECT_EQ(table.find(222), 1);
    EXPECT_FALSE(table.find(6).has_value());
    EXPECT_EQ(table.countNormal(), 2);

    // removeAt moves every later record down by one: 221 goes from index 2 to 1, and 5 from 13 to
    // 12.
    table.removeAt(1);
    EXPECT_EQ(table.count(), 13);
    EXPECT_EQ(table.at(1).ChNo, 221);
    EXPECT_EQ(table.find(5), 12);
    EXPECT_FALSE(table.find(222).has_value());
    FreData probe;
    probe.ChNo = 221;
    // A probe with only ChNo set is enough for exists to find channel 221.
    EXPECT_TRUE(table.exists(probe));
}

// Once kCapacity records are held, both appendDefault and appendNew return false and leave count
// unchanged.
TEST(ChannelTable, RefusesAnAppendBeyondItsCapacity)
{
    ChannelTable table;
    for (int n = 1; n <= ChannelTable::kCapacity; ++n)
        ASSERT_TRUE(table.appendDefault(n, 145));
    EXPECT_FALSE(table.appendDefault(1, 145));
    EXPECT_FALSE(table.appendNew(1, 440));
    EXPECT_EQ(table.count(), ChannelTable::kCapacity);
}

// getKeyName and getKeyCode undo each other on all 57 rows. A code with no row gives an empty
// name. The name lookup is case-sensitive, so "pager" is not found and gives 0.
TEST(KeyCodes, NamesAndCodesAreInverseOnEveryRow)
{
    ASSERT_EQ(setModeItems().size(), 57u);
    for (const auto& item : setModeItems()) {
        EXPECT_EQ(getKeyName(item.code), item.name);
        EXPECT_EQ(getKeyCode(item.name), item.code);
    }
    EXPECT_EQ(getKeyName(21), "PAGER");
    EXPECT_EQ(getKeyName(213), "PAGER--ACK");
    EXPECT_EQ(getKeyName(40), "");
    EXPECT_EQ(getKeyName(255), "");
    EXPECT_EQ(getKeyCode("pager"), 0);
    EXPECT_EQ(setModeItems().front().name, "None");
    EXPECT_EQ(setModeItems().back().name, "SCRAMBLE");
}

// Padding after the model text, whether spaces or a nul followed by other bytes, is ignored before
// the lookup. "ZR-20R" gives "ZR-20", and a text with no entry is returned unchanged.
TEST(KeyCodes, ModelNames)
{
    EXPECT_EQ(getModelName("K-517   "), "ZR-40");
    EXPECT_EQ(getModelName(std::string("K-517\0XY", 8)), "ZR-40");
    EXPECT_EQ(getModelName("ZR-20R"), "ZR-20");
    EXPECT_EQ(getModelName("XYZ"), "XYZ");
    EXPECT_EQ(getModelName(""), "");
}

} // namespace
