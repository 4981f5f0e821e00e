// SPDX-License-Identifier: MIT
#include "model/bulk_edit.h"
#include "support/case_name.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

constexpr int kBulkLow = 0;
constexpr int kBulkSkip = 0;

// 1 UHF, 2 VHF simplex, 3 broadcast, 4 UHF near the top with a Plus 7.6 MHz
// offset, 5 VHF near the bottom; 6 empty; 203 a PMS limit; VFO-A both bands.
Document bulkDocument()
{
    Document doc = makeEditDocument({ { 1, 440.0 }, { 2, 145.5 }, { 3, 95.0 }, { 4, 479.9 },
        { 5, 136.3 }, { 203, 144.0 }, { 221, 144.0 }, { 222, 440.0 } });
    for (const int channel : { 1, 2, 3, 4, 5 })
        doc.channels.at(*doc.channels.find(channel)).Power = 2;
    FreData& top = doc.channels.at(*doc.channels.find(4));
    top.Shift = 7.6;
    top.DUP = kPlus;
    top.OffsetSwitch = 0;
    return doc;
}

struct BulkCase {
    const char* name;
    ChannelView view;
    ColumnValue value;
    std::vector<int> channels;
    std::vector<int> applied;
    std::vector<RefusedChannel> refused;
    EditNotices notices;
    std::function<void(const Document&)> check;
    friend void PrintTo(const BulkCase& c, std::ostream* out) { *out << c.name; }
};

class ApplyToChannels : public ::testing::TestWithParam<BulkCase>
{
};

TEST_P(ApplyToChannels, GoesThroughEachRowsOwnRule)
{
    const BulkCase& c = GetParam();
    Document doc = bulkDocument();
    doc.editing.channelView = c.view;
    const BulkEditResult result = applyToChannels(doc, c.channels, c.value);
    EXPECT_EQ(result.applied, c.applied);
    EXPECT_EQ(result.refused, c.refused);
    EXPECT_EQ(result.notices, c.notices);
    c.check(doc);
}

using Refusal = BulkRefusal;
using Field = ChannelField;

INSTANTIATE_TEST_SUITE_P(Columns, ApplyToChannels,
    ::testing::Values(BulkCase { "PowerLowKeepsBroadcastAndEmptyRowsAsTheyAre", ChannelView::Normal,
                          ColumnValue::ofChoice(Field::Power, kBulkLow), { 1, 2, 3, 6 }, { 1, 2 },
                          { { 3, Refusal::BroadcastFixed }, { 6, Refusal::EmptyRow } }, {},
                          [](const Document& doc) {
                              EXPECT_EQ(recordOf(doc, 1).Power, kBulkLow);
                              EXPECT_EQ(recordOf(doc, 2).Power, kBulkLow);
                              EXPECT_EQ(recordOf(doc, 3).Power, 2);
                              EXPECT_FALSE(hasRecord(doc, 6));
                          } },
        // Scan is no transmit field: broadcast channels take it too.
        BulkCase { "SkipReachesBroadcastChannels", ChannelView::Normal,
            ColumnValue::ofChoice(Field::Scan, kBulkSkip), { 2, 3 }, { 2, 3 }, {}, {},
            [](const Document& doc) {
                EXPECT_EQ(recordOf(doc, 2).Scan, kBulkSkip);
                EXPECT_EQ(recordOf(doc, 3).Scan, kBulkSkip);
            } },
        BulkCase { "MinusFitsEachOffsetToItsOwnBand", ChannelView::Normal,
            ColumnValue::ofChoice(Field::DUP, kMinus), { 4, 5 }, { 4, 5 }, {}, {},
            [](const Document& doc) {
                EXPECT_EQ(unitsOf(recordOf(doc, 4).Shift), unitsOf(7.6));
                EXPECT_EQ(unitsOf(recordOf(doc, 5).Shift), unitsOf(0.3)); // 136.0 is the edge
                EXPECT_EQ(recordOf(doc, 5).OffsetSwitch, 0);
            } },
        BulkCase { "TypedOffsetIsLimitedOnlyWhereTheBandEnds", ChannelView::Normal,
            ColumnValue::ofText(Field::Shift, "7.6"), { 2, 4 }, { 2, 4 }, {},
            { EditNotice::OffsetLimited },
            [](const Document& doc) {
                EXPECT_EQ(unitsOf(recordOf(doc, 2).Shift), unitsOf(7.6));
                EXPECT_EQ(unitsOf(recordOf(doc, 4).Shift), unitsOf(0.1));
            } },
        BulkCase { "AFrequencyStartsEmptyRowsAndSnapsEach", ChannelView::Normal,
            ColumnValue::ofText(Field::FreRx, "145.003"), { 2, 6 }, { 2, 6 }, {}, {},
            [](const Document& doc) {
                EXPECT_EQ(unitsOf(recordOf(doc, 2).FreRx), unitsOf(145.0));
                EXPECT_EQ(unitsOf(recordOf(doc, 6).FreRx), unitsOf(145.0));
                EXPECT_EQ(unitsOf(recordOf(doc, 6).Shift), unitsOf(0.6)); // a new VHF channel
            } },
        BulkCase { "ClearingTheFrequencyKeepsChannelOne", ChannelView::Normal,
            ColumnValue::ofText(Field::FreRx, ""), { 1, 2 }, { 2 }, { { 1, Refusal::MustRetainChannelOne } },
            {},
            [](const Document& doc) {
                EXPECT_TRUE(hasRecord(doc, 1));
                EXPECT_FALSE(hasRecord(doc, 2));
            } },
        BulkCase { "OutOfBandIsToldOnceForManyRows", ChannelView::Normal,
            ColumnValue::ofText(Field::FreRx, "300"), { 1, 2, 5 }, { 1, 2, 5 }, {},
            { EditNotice::OutOfBand }, [](const Document&) {} },
        BulkCase { "ABankTickReachesEveryChannel", ChannelView::Normal,
            ColumnValue::ofBankTick(3, true), { 1, 3, 6 }, { 1, 3 }, { { 6, Refusal::EmptyRow } }, {},
            [](const Document& doc) {
                EXPECT_TRUE(doc.head.banks.contains(1, 3));
                EXPECT_TRUE(doc.head.banks.contains(3, 3));
                EXPECT_FALSE(doc.head.banks.contains(6, 3));
            } },
        // The view shows what is chosen; a row of another view is not the user's.
        BulkCase { "RowsOfOtherViewsAreLeftAlone", ChannelView::Normal,
            ColumnValue::ofChoice(Field::Power, kBulkLow), { 1, 203 }, { 1 }, {}, {},
            [](const Document& doc) { EXPECT_EQ(recordOf(doc, 203).Power, 2); } },
        BulkCase { "VfoChannelsHaveNoName", ChannelView::VfoA, ColumnValue::ofText(Field::Name, "RPT"),
            { 221, 222 }, {}, { { 221, Refusal::NotOnThisChannel }, { 222, Refusal::NotOnThisChannel } }, {},
            [](const Document& doc) { EXPECT_EQ(recordOf(doc, 221).Name, "        "); } }),
    [](const ::testing::TestParamInfo<BulkCase>& info) { return caseName(info.param.name); });

TEST(FillDown, CopiesTheSourceValueToTheRowsBelowItOnly)
{
    Document doc = bulkDocument();
    doc.channels.at(*doc.channels.find(2)).Power = kBulkLow;
    const std::vector<int> chosen { 1, 2, 3, 4, 5 };
    const BulkEditResult result = fillDown(doc, 2, chosen, Field::Power);
    EXPECT_EQ(result.applied, (std::vector<int> { 4, 5 }));
    EXPECT_EQ(result.refused, (std::vector<RefusedChannel> { { 3, Refusal::BroadcastFixed } }));
    EXPECT_EQ(recordOf(doc, 1).Power, 2) << "above the source";
    EXPECT_EQ(recordOf(doc, 5).Power, kBulkLow);
}

TEST(FillDown, AnOffsetIsFittedPerRowAndAFrequencyStartsEmptyRows)
{
    Document doc = bulkDocument();
    doc.channels.at(*doc.channels.find(1)).Shift = 7.6;
    const std::vector<int> below { 4, 6 };
    const BulkEditResult offsets = fillDown(doc, 1, below, Field::Shift);
    EXPECT_EQ(offsets.applied, (std::vector<int> { 4 }));
    EXPECT_EQ(unitsOf(recordOf(doc, 4).Shift), unitsOf(0.1));
    EXPECT_EQ(offsets.notices, EditNotices { EditNotice::OffsetLimited });

    fillDown(doc, 1, below, Field::FreRx);
    EXPECT_EQ(unitsOf(recordOf(doc, 6).FreRx), unitsOf(440.0));
}

TEST(FillDown, BankMembershipIsCopiedWhole)
{
    Document doc = bulkDocument();
    doc.head.banks.add(1, 1);
    doc.head.banks.add(1, 3);
    doc.head.banks.add(2, 2);
    const std::vector<int> below { 2 };
    fillDown(doc, 1, below, Field::Banks);
    EXPECT_EQ(doc.head.banks.bankListText(2), "1,3");
}

TEST(FillDown, ASourceWithoutAValueChangesNothing)
{
    for (const auto& [source, field] :
        { std::pair { 6, Field::Power }, std::pair { 3, Field::Power } }) {
        Document doc = bulkDocument();
        const Document before = doc;
        const std::vector<int> below { 4, 5, 7 };
        const BulkEditResult result = fillDown(doc, source, below, field);
        EXPECT_TRUE(result.applied.empty()) << source;
        EXPECT_EQ(recordOf(doc, 4).Power, recordOf(before, 4).Power) << source;
    }
}

} // namespace
