// SPDX-License-Identifier: MIT
#include "model/channel_edit.h"
#include "support/case_name.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

namespace
{

struct NewChannelCase {
    const char* text;
    double freRx;
    double shift;
    EditNotices notices;
    friend void PrintTo(const NewChannelCase& c, std::ostream* out)
    {
        *out << '"' << c.text << '"';
    }
};

class NewChannel : public ::testing::TestWithParam<NewChannelCase>
{
};

TEST_P(NewChannel, TakesTheBandsOffsetAndTheNewChannelDefaults)
{
    Document doc = makeTypicalEditDocument();
    const int countBefore = doc.channels.count();

    EXPECT_EQ(commitReceiveText(doc, 7, GetParam().text), GetParam().notices);

    ASSERT_EQ(doc.channels.count(), countBefore + 1);
    const FreData& record = doc.channels.at(countBefore); // appended at the end
    EXPECT_EQ(record.ChNo, 7);
    EXPECT_EQ(unitsOf(record.FreRx), unitsOf(GetParam().freRx));
    EXPECT_EQ(unitsOf(record.Shift), unitsOf(GetParam().shift));
    EXPECT_EQ(record.Used, 1);
    EXPECT_EQ(record.Scan, 1);
    EXPECT_EQ(record.Power, 2);
    EXPECT_EQ(record.EnCTCSS, 13);
    EXPECT_EQ(record.DeCTCSS, 13);
    EXPECT_EQ(record.EnCDCSS, 1);
    EXPECT_EQ(record.DeCDCSS, 1);
    EXPECT_EQ(record.OffsetSwitch, 1);
    EXPECT_EQ(record.DUP, kSimplex);
    EXPECT_EQ(record.WN, 0);
    EXPECT_EQ(record.Step, 0);
    EXPECT_EQ(record.SQLType, 0);
    EXPECT_EQ(record.Name, "        ");
}

INSTANTIATE_TEST_SUITE_P(ByBand, NewChannel,
    ::testing::Values(NewChannelCase { "145.5", 145.5, 0.6, {} },
        NewChannelCase { "435.0", 435.0, 7.6, {} }, NewChannelCase { "100.1", 100.1, 0.0, {} },
        NewChannelCase { "145.003", 145.0, 0.6, {} },
        NewChannelCase { "280", 174.0, 0.6, { EditNotice::OutOfBand } }),
    [](const auto& info) { return caseName(info.param.text); });

TEST(NewFreData, LeavesTheChannelsBanksAlone)
{
    Document doc = makeTypicalEditDocument();
    doc.head.banks.add(7, 4);
    createChannel(doc, 7, "145.5");
    EXPECT_EQ(doc.head.banks.bankListText(7), "4");
}

TEST(NewFreData, NeverMakesASecondRecordForAChannel)
{
    Document doc = makeTypicalEditDocument();
    const int countBefore = doc.channels.count();
    createChannel(doc, 5, "146.52");
    EXPECT_EQ(doc.channels.count(), countBefore);
    EXPECT_EQ(unitsOf(recordOf(doc, 5).FreRx), unitsOf(146.52));
}

TEST(NewFreData, FullTableFromADamagedFileIsLeftIntact)
{
    // 232 records, channel 1 twice, so channel 200 has none and no room either.
    Document doc = makeEditDocument({});
    for (int number = 1; number <= channel::kLast; ++number)
        doc.channels.appendDefault(number == 200 ? 1 : number, 145.0);
    ASSERT_TRUE(doc.channels.full());
    const ChannelTable before = doc.channels;

    EXPECT_EQ(commitReceiveText(doc, 200, "145.5"), EditNotices {});
    EXPECT_EQ(doc.channels, before);
}

TEST(CommitReceiveText, ChangesAnExistingChannel)
{
    Document doc = makeTypicalEditDocument();
    const auto order = tableOrder(doc);

    EXPECT_EQ(commitReceiveText(doc, 5, "435.0"), EditNotices {});
    EXPECT_EQ(unitsOf(recordOf(doc, 5).FreRx), unitsOf(435.0));
    // Only a new channel takes its band's offset; a simplex amount stays.
    EXPECT_EQ(unitsOf(recordOf(doc, 5).Shift), unitsOf(0.6));
    EXPECT_EQ(tableOrder(doc), order);

    EXPECT_EQ(commitReceiveText(doc, 222, "145"), EditNotices { EditNotice::OutOfBand });
    EXPECT_EQ(unitsOf(recordOf(doc, 222).FreRx), unitsOf(400.0));
}

TEST(CommitReceiveText, NewFrequencyReLimitsAPlusOffset)
{
    Document doc = makeTypicalEditDocument();
    setChannelField(doc, 30, kPlus, ChannelField::DUP);
    setChannelField(doc, 30, "7.6", ChannelField::Shift);
    commitReceiveText(doc, 30, "479.9");
    EXPECT_EQ(unitsOf(recordOf(doc, 30).Shift), unitsOf(0.1));
}

struct ClearCase {
    const char* name;
    int channel;
    const char* text;
    bool onlyNormalChannel; // channel is the table's only memory channel
    EditNotices notices;
    bool removed;
    friend void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }
};

class ClearReceiveText : public ::testing::TestWithParam<ClearCase>
{
};

TEST_P(ClearReceiveText, RemovesUnlessARuleKeepsTheChannel)
{
    const ClearCase& c = GetParam();
    Document doc = c.onlyNormalChannel
        ? makeEditDocument({ { c.channel, 145.5 }, { 221, 144.0 }, { 225, 440.0 } })
        : makeTypicalEditDocument();
    doc.head.banks.add(c.channel, 2);
    doc.head.banks.add(c.channel, 9);
    const bool hadRecord = hasRecord(doc, c.channel);
    Document before = doc;

    EXPECT_EQ(commitReceiveText(doc, c.channel, c.text), c.notices);

    if (c.removed) {
        EXPECT_FALSE(hasRecord(doc, c.channel));
        EXPECT_EQ(doc.channels.count(), before.channels.count() - 1);
        EXPECT_EQ(doc.head.banks.bankListText(c.channel), "");
    } else {
        EXPECT_EQ(hasRecord(doc, c.channel), hadRecord);
        EXPECT_EQ(doc.channels, before.channels);
        EXPECT_EQ(doc.head.banks, before.head.banks);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearReceiveText,
    ::testing::Values(ClearCase { "Channel30", 30, "", false, {}, true },
        ClearCase { "NotANumber", 30, "1.2.3", false, {}, true },
        ClearCase { "PmsLimit", 203, "", false, {}, true },
        ClearCase { "ChannelOne", 1, "", false, { EditNotice::MustRetainChannelOne }, false },
        ClearCase { "LastNormal", 7, "", true, { EditNotice::MustRetainOneChannel }, false },
        ClearCase { "Vfo", 225, "", false, {}, false },
        ClearCase { "PKey", 232, "", false, {}, false },
        ClearCase { "EmptyRow", 40, "", false, {}, false },
        ClearCase { "NotAChannel", 0, "", false, {}, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommitReceiveText, RemovalClosesTheGapInTableOrder)
{
    Document doc = makeEditDocument({ { 1, 440.0 }, { 30, 435.0 }, { 5, 145.5 }, { 221, 144.0 } });
    commitReceiveText(doc, 30, "");
    EXPECT_EQ(tableOrder(doc), (std::vector<int> { 1, 5, 221 }));
    EXPECT_EQ(receiveFrequencyOf(doc, 30), 0.0);
    EXPECT_EQ(receiveFrequencyOf(doc, 5), 145.5);
}

TEST(SetFreData, OffsetIsCappedAndKeptInBandAndSaysSo)
{
    const EditNotices limited { EditNotice::OffsetLimited };
    // Taking the offset down to the 25 kHz grid is no limit worth a word.
    const std::tuple<int, double, const char*, double, EditNotices> cases[] = {
        { kSimplex, 145.5, "120", 99.975, limited },
        { kSimplex, 145.5, "99.975", 99.975, {} },
        { kSimplex, 145.5, "0.61", 0.6, {} },
        { kSimplex, 145.5, "abc", 0.0, {} },
        { kPlus, 435.0, "120", 45.0, limited },
        { kPlus, 435.0, "45", 45.0, {} },
        { kMinus, 136.3, "0.6", 0.3, limited },
        { kMinus, 136.3, "0.3", 0.3, {} },
    };
    for (const auto& [dup, rx, text, expected, notices] : cases) {
        Document doc = makeEditDocument({ { 5, rx } });
        doc.channels.at(0).DUP = static_cast<int16_t>(dup);
        EXPECT_EQ(setChannelField(doc, 5, text, ChannelField::Shift), notices)
            << text << " at " << rx;
        EXPECT_EQ(unitsOf(recordOf(doc, 5).Shift), unitsOf(expected)) << text << " at " << rx;
    }
}

TEST(SetFreData, DirectionLimitsTheOffset)
{
    const std::tuple<double, double, int, double> cases[] = {
        { 479.9, 7.6, kPlus, 0.1 },
        { 136.3, 0.6, kMinus, 0.3 },
        { 435.0, 7.6, kMinus, 7.6 },
        { 479.9, 7.6, kSimplex, 7.6 },
    };
    for (const auto& [rx, shift, dup, expected] : cases) {
        Document doc = makeEditDocument({ { 5, rx } });
        doc.channels.at(0).Shift = shift;
        setChannelField(doc, 5, dup, ChannelField::DUP);
        EXPECT_EQ(recordOf(doc, 5).DUP, dup);
        EXPECT_EQ(unitsOf(recordOf(doc, 5).Shift), unitsOf(expected)) << rx << " dup " << dup;
    }
}

TEST(SetFreData, OffsetSwitchAndDirectionStayConsistent)
{
    Document doc = makeTypicalEditDocument();
    const auto state = [&] {
        const FreData& record = recordOf(doc, 5);
        return std::pair<int, int> { record.OffsetSwitch, record.DUP };
    };
    setChannelField(doc, 5, 1, ChannelField::OffsetSwitch);
    setChannelField(doc, 5, kPlus, ChannelField::DUP);
    EXPECT_EQ(state(), std::make_pair(0, kPlus)); // a direction puts the switch back
    setChannelField(doc, 5, 1, ChannelField::OffsetSwitch);
    EXPECT_EQ(state(), std::make_pair(1, kSimplex)); // the switch forces Simplex
    setChannelField(doc, 5, kSimplex, ChannelField::DUP);
    EXPECT_EQ(state(), std::make_pair(1, kSimplex)); // Simplex leaves the switch
    setChannelField(doc, 5, kMinus, ChannelField::DUP);
    EXPECT_EQ(state(), std::make_pair(0, kMinus));
    setChannelField(doc, 5, 0, ChannelField::OffsetSwitch);
    EXPECT_EQ(state(), std::make_pair(0, kMinus)); // switch item 0 leaves the direction
}

TEST(SetFreData, ListIndexesAreStoredUnchanged)
{
    const std::pair<ChannelField, int16_t FreData::*> fields[] = {
        { ChannelField::OffsetSwitch, &FreData::OffsetSwitch },
        { ChannelField::DeCTCSS, &FreData::DeCTCSS },
        { ChannelField::EnCTCSS, &FreData::EnCTCSS },
        { ChannelField::DeCDCSS, &FreData::DeCDCSS },
        { ChannelField::EnCDCSS, &FreData::EnCDCSS },
        { ChannelField::Power, &FreData::Power },
        { ChannelField::Scan, &FreData::Scan },
        { ChannelField::WN, &FreData::WN },
        { ChannelField::Step, &FreData::Step },
        { ChannelField::SQLType, &FreData::SQLType },
        { ChannelField::DUP, &FreData::DUP },
    };
    for (const auto& [field, member] : fields) {
        for (int index : { -1, 0, 7, 104 }) {
            Document doc = makeTypicalEditDocument();
            doc.channels.at(*doc.channels.find(31)).Used = 0;
            FreData expected = recordOf(doc, 31);
            EXPECT_EQ(setChannelField(doc, 31, index, field), EditNotices {});
            const FreData& record = recordOf(doc, 31);
            EXPECT_EQ(record.*member, index) << static_cast<int>(field);
            EXPECT_EQ(record.Used, 1);
            // No other field moves, apart from the documented switch/direction pair.
            expected.*member = static_cast<int16_t>(index);
            expected.Used = 1;
            if (field != ChannelField::DUP && field != ChannelField::OffsetSwitch) {
                EXPECT_EQ(record, expected) << static_cast<int>(field);
            }
        }
    }
}

TEST(SetFreData, NameIsCleanedAndPadded)
{
    const std::pair<std::string, std::string> cases[]
        = { { "abc", "abc     " }, { "  ab", "  ab    " }, { "ab   ", "ab      " },
              { "abcdefghij", "abcdefgh" }, { std::string("ab\0cd", 5), "ab      " },
              { "", "        " }, { "\xe9t\xe9", "\xe9t\xe9     " } };
    for (const auto& [text, stored] : cases) {
        Document doc = makeTypicalEditDocument();
        EXPECT_EQ(setChannelField(doc, 5, text, ChannelField::Name), EditNotices {});
        EXPECT_EQ(recordOf(doc, 5).Name, stored);
    }
}

TEST(SetFreData, MissingChannelChangesNothing)
{
    Document doc = makeTypicalEditDocument();
    const ChannelTable before = doc.channels;
    EXPECT_EQ(setChannelField(doc, 40, "145.5", ChannelField::FreRx),
        EditNotices { EditNotice::NoFindData });
    EXPECT_EQ(
        setChannelField(doc, 40, 1, ChannelField::Power), EditNotices { EditNotice::NoFindData });
    EXPECT_EQ(doc.channels, before);
}

TEST(DeleteFreData, ResetsTheScanRangeOfTheRemovedPair)
{
    // ScanRange 5-14 selects PMS pairs 1-10; removing either limit of the
    // selected pair falls back to band scanning (0).
    const std::tuple<int, int16_t, int16_t> cases[] = {
        { 203, 6, 0 },
        { 204, 6, 0 },
        { 203, 5, 5 },
        { 201, 5, 0 },
        { 202, 5, 0 },
        { 219, 14, 0 },
        { 220, 14, 0 },
        { 218, 14, 14 },
        { 30, 5, 5 },
    };
    for (const auto& [channel, before, after] : cases) {
        Document doc = makeTypicalEditDocument();
        doc.head.Option.ScanRange = before;
        EXPECT_EQ(deleteChannel(doc, channel), EditNotices {});
        EXPECT_EQ(doc.head.Option.ScanRange, after) << channel << " with " << before;
    }
}

TEST(DeleteFreData, LastMemoryChannelIsKeptEvenWhenAskedForAnEmptyOne)
{
    Document doc = makeEditDocument({ { 7, 145.5 }, { 203, 144.0 }, { 221, 144.0 } });
    doc.head.banks.add(12, 1);
    EXPECT_EQ(deleteChannel(doc, 12), EditNotices { EditNotice::MustRetainOneChannel });
    EXPECT_EQ(doc.head.banks.bankListText(12), "1");
    // A PMS limit is not a memory channel: it can go.
    EXPECT_EQ(deleteChannel(doc, 203), EditNotices {});
    EXPECT_EQ(tableOrder(doc), (std::vector<int> { 7, 221 }));
}

} // namespace
