// SPDX-License-Identifier: MIT
#include "channel_csv_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// What the plain row of csvRow() becomes.
FreData plainRecord()
{
    FreData record;
    record.ChNo = 1;
    record.Used = 1;
    record.Scan = 1;
    record.FreRx = 146.52;
    record.Shift = 0.6;
    record.Power = 2;
    record.EnCTCSS = 9; // 88.5
    record.DeCTCSS = 9;
    record.EnCDCSS = 1; // 023
    record.DeCDCSS = 1;
    record.OffsetSwitch = 1;
    record.DUP = 2;
    record.WN = 0;
    record.Step = 1; // 5 kHz
    record.SQLType = 0;
    record.Name = "TEST    ";
    return record;
}

constexpr int16_t kTone100 = 13;
constexpr int16_t kTone123 = 19;
constexpr int16_t kCode754 = 104;

struct RowCase {
    const char* name;
    std::map<std::string, std::string> columns;
    std::function<void(FreData&)> expect; // applied to plainRecord(); empty: the row is skipped
    const char* note; // the change or skip reason named in the report; "" for none
};

void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

class CsvImportRow : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(CsvImportRow, BecomesTheChannelTheGridWouldMake)
{
    const RowCase& row = GetParam();
    const Document document = freshDocument();
    const CsvImport imported = readChannelCsv(csvFile({ csvRow(row.columns) }), document);
    ASSERT_TRUE(imported.ok) << imported.error;
    const CsvImportReport& report = imported.report;

    if (!row.expect) {
        ASSERT_EQ(report.skipped.size(), 1u) << report.text();
        EXPECT_TRUE(imported.channels.empty());
        EXPECT_NE(report.skipped[0].notes.at(0).find(row.note), std::string::npos) << report.text();
        return;
    }
    ASSERT_EQ(imported.channels.size(), 1u) << report.text();
    FreData expected = plainRecord();
    row.expect(expected);
    EXPECT_EQ(imported.channels[0], expected) << report.text();
    if (std::string_view(row.note).empty()) {
        EXPECT_EQ(report.unchanged.size(), 1u) << report.text();
    } else {
        ASSERT_EQ(report.changed.size(), 1u) << report.text();
        EXPECT_NE(report.text().find(row.note), std::string::npos) << report.text();
    }
}

const RowCase kToneCases[] = {
    { "Plain", {}, [](FreData&) {}, "" },
    { "Tone", { { "Tone", "Tone" }, { "rToneFreq", "100.0" } },
        [](FreData& r) {
            r.SQLType = 2;
            r.EnCTCSS = kTone100;
        },
        "" },
    { "Tsql", { { "Tone", "TSQL" }, { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 3;
            r.EnCTCSS = r.DeCTCSS = kTone123;
        },
        "" },
    { "TsqlReverse", { { "Tone", "TSQL-R" }, { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 4;
            r.EnCTCSS = r.DeCTCSS = kTone123;
        },
        "" },
    { "Dtcs", { { "Tone", "DTCS" }, { "DtcsCode", "754" } },
        [](FreData& r) {
            r.SQLType = 5;
            r.EnCDCSS = r.DeCDCSS = kCode754;
        },
        "" },
    { "DtcsReversedPolarity",
        { { "Tone", "DTCS" }, { "DtcsCode", "754" }, { "DtcsPolarity", "RN" } },
        [](FreData& r) { r.EnCDCSS = kCode754; }, "DCS with polarity RN dropped" },
    { "DtcsR", { { "Tone", "DTCS-R" } }, [](FreData&) {}, "reversed DCS (DTCS-R) dropped" },
    // An unreadable tone column leaves the new-channel default tone (100.0).
    { "ToneNotStandard", { { "Tone", "Tone" }, { "rToneFreq", "100.1" } },
        [](FreData& r) { r.EnCTCSS = kTone100; }, "not a standard tone" },
    { "CrossToneTone",
        { { "Tone", "Cross" }, { "CrossMode", "Tone->Tone" }, { "rToneFreq", "100.0" },
            { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 3;
            r.EnCTCSS = kTone100;
            r.DeCTCSS = kTone123;
        },
        "" },
    { "CrossToneOnly", { { "Tone", "Cross" }, { "CrossMode", "Tone->" }, { "rToneFreq", "100.0" } },
        [](FreData& r) {
            r.SQLType = 2;
            r.EnCTCSS = kTone100;
        },
        "" },
    { "CrossReceiveTone",
        { { "Tone", "Cross" }, { "CrossMode", "->Tone" }, { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 1;
            r.DeCTCSS = kTone123;
        },
        "" },
    { "CrossDtcsDtcs",
        { { "Tone", "Cross" }, { "CrossMode", "DTCS->DTCS" }, { "RxDtcsCode", "754" } },
        [](FreData& r) {
            r.SQLType = 5;
            r.DeCDCSS = kCode754;
        },
        "" },
    { "CrossToneDtcs",
        { { "Tone", "Cross" }, { "CrossMode", "Tone->DTCS" }, { "rToneFreq", "100.0" } },
        [](FreData& r) {
            r.SQLType = 2;
            r.EnCTCSS = kTone100;
        },
        "receive DCS dropped" },
    { "CrossDtcsTone",
        { { "Tone", "Cross" }, { "CrossMode", "DTCS->Tone" }, { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 1;
            r.DeCTCSS = kTone123;
        },
        "transmit DCS dropped" },
    { "CrossDtcsOnly", { { "Tone", "Cross" }, { "CrossMode", "DTCS->" } }, [](FreData&) {},
        "transmit DCS dropped" },
    { "CrossReceiveDtcs", { { "Tone", "Cross" }, { "CrossMode", "->DTCS" } }, [](FreData&) {},
        "receive DCS dropped" },
};

const RowCase kDuplexCases[] = {
    { "Plus", { { "Duplex", "+" } },
        [](FreData& r) {
            r.DUP = 0;
            r.OffsetSwitch = 0;
        },
        "" },
    { "Minus", { { "Duplex", "-" } },
        [](FreData& r) {
            r.DUP = 1;
            r.OffsetSwitch = 0;
        },
        "" },
    { "OffsetOffTheGrid", { { "Duplex", "+" }, { "Offset", "0.610000" } },
        [](FreData& r) {
            r.DUP = 0;
            r.OffsetSwitch = 0;
        },
        "offset changed to 0.600" },
    { "Split", { { "Duplex", "split" }, { "Offset", "146.020000" } },
        [](FreData& r) {
            r.DUP = 1;
            r.OffsetSwitch = 0;
            r.Shift = 0.5;
        },
        "" },
    { "SplitOutOfBand", { { "Duplex", "split" }, { "Offset", "180.000000" } },
        [](FreData& r) {
            r.DUP = 0;
            r.OffsetSwitch = 0;
            r.Shift = 27.475; // up to the VHF edge, on the 25 kHz offset grid
        },
        "split transmit frequency changed to 173.995" },
    { "ReceiveOnly", { { "Duplex", "off" } }, [](FreData&) {},
        "receive only is not available: simplex" },
    { "ReceiveOnlyBroadcast",
        { { "Duplex", "off" }, { "Frequency", "95.100000" }, { "Mode", "WFM" },
            { "Offset", "0.000000" } },
        [](FreData& r) {
            r.FreRx = 95.1;
            r.Shift = 0.0;
        },
        "" },
};

const RowCase kModeAndValueCases[] = {
    { "Narrow", { { "Mode", "NFM" } }, [](FreData& r) { r.WN = 1; }, "" },
    { "WideOutsideBroadcast", { { "Mode", "WFM" } }, nullptr, "only received in the broadcast" },
    { "Am", { { "Mode", "AM" } }, nullptr, "mode AM is not available" },
    { "DigitalVoice", { { "Mode", "DV" } }, nullptr, "mode DV is not available" },
    { "OutOfBand", { { "Frequency", "118.100000" } }, nullptr, "118.100 MHz is outside" },
    { "NotANumber", { { "Frequency", "abc" } }, nullptr, "is not a number" },
    { "BetweenSteps", { { "Frequency", "145.003000" } }, [](FreData& r) { r.FreRx = 145.0; },
        "frequency snapped to 145.000" },
    { "OnTheFineGrid", { { "Frequency", "145.012500" } }, [](FreData& r) { r.FreRx = 145.0125; },
        "" },
    { "LongName", { { "Name", "REPEATER-LONG" } }, [](FreData& r) { r.Name = "REPEATER"; },
        "name cut to 8 characters" },
    { "OddName", { { "Name", "R\xC3\xA9#p!" } }, [](FreData& r) { r.Name = "Rp      "; },
        "characters the radio cannot show removed" },
    { "QuotedNameWithComma", { { "Name", "\"A,\"\"B\"\"\"" } },
        [](FreData& r) { r.Name = "A,B     "; }, "characters the radio cannot show removed" },
    { "StepNotAvailable", { { "TStep", "8.33" } }, [](FreData& r) { r.Step = 0; },
        "step 8.33 kHz not available: Auto" },
    { "StepAuto", { { "TStep", "" } }, [](FreData& r) { r.Step = 0; }, "" },
    { "Skip", { { "Skip", "S" } }, [](FreData& r) { r.Scan = 0; }, "" },
    { "Preferential", { { "Skip", "P" } }, [](FreData&) {}, "preferential scan (P)" },
    { "PowerLowWatts", { { "Power", "0.5W" } }, [](FreData& r) { r.Power = 0; }, "" },
    { "PowerOddWatts", { { "Power", "4.0W" } }, [](FreData&) {}, "power 4.0W taken as High" },
    { "PowerLevelName", { { "Power", "Mid" } }, [](FreData& r) { r.Power = 1; }, "" },
};

std::string caseName(const ::testing::TestParamInfo<RowCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tones, CsvImportRow, ::testing::ValuesIn(kToneCases), caseName);
INSTANTIATE_TEST_SUITE_P(Duplex, CsvImportRow, ::testing::ValuesIn(kDuplexCases), caseName);
INSTANTIATE_TEST_SUITE_P(
    ModesAndValues, CsvImportRow, ::testing::ValuesIn(kModeAndValueCases), caseName);

TEST(CsvImport, ReadsTheFormsFilesComeIn)
{
    const Document document = freshDocument();
    // A byte-order mark, CRLF line ends, a quoted name over two lines and a blank line.
    const std::string text = "\xEF\xBB\xBF" + std::string(kChannelCsvHeader) + "\r\n"
        + "1,\"A\r\nB\",146.520000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"
          "\r\n"
        + "\r\n"
        + "2,CLUB,145.500000,-,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n";
    const CsvImport imported = readChannelCsv(text, document);
    ASSERT_TRUE(imported.ok) << imported.error;
    ASSERT_EQ(imported.channels.size(), 2u) << imported.report.text();
    EXPECT_EQ(imported.channels[0].Name, "AB      ");
    EXPECT_EQ(imported.channels[1].Name, "CLUB    ");
    EXPECT_EQ(imported.channels[1].DUP, 1);
    EXPECT_EQ(imported.report.changed.at(0).line, 2);
}

TEST(CsvImport, ReadsTheOlderHeaderAndColumnsInAnyOrder)
{
    const Document document = freshDocument();
    // The older header has no RxDtcsCode, CrossMode or Power: DCS uses
    // DtcsCode both ways and the power keeps the new-channel default.
    const std::string older = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                              "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment\n"
                              "5,OLD,446.006250,,0.000000,DTCS,88.5,88.5,754,NN,NFM,6.25,S,x\n";
    const CsvImport fromOlder = readChannelCsv(older, document);
    ASSERT_EQ(fromOlder.channels.size(), 1u) << fromOlder.report.text();
    const FreData& record = fromOlder.channels[0];
    EXPECT_EQ(record.ChNo, 5);
    EXPECT_EQ(record.FreRx, 446.00625);
    EXPECT_EQ(record.SQLType, 5);
    EXPECT_EQ(record.EnCDCSS, kCode754);
    EXPECT_EQ(record.DeCDCSS, kCode754);
    EXPECT_EQ(record.Power, 2);
    EXPECT_EQ(record.WN, 1);
    EXPECT_EQ(record.Step, 2);
    EXPECT_EQ(record.Scan, 0);
    EXPECT_TRUE(fromOlder.report.changed.empty()) << fromOlder.report.text();

    const std::string shuffled = "Extra,Frequency,Name,Location,Duplex,Offset\n"
                                 "?,145.500000,SHUF,7,-,0.600000\n";
    const CsvImport fromShuffled = readChannelCsv(shuffled, document);
    ASSERT_EQ(fromShuffled.channels.size(), 1u) << fromShuffled.report.text();
    EXPECT_EQ(fromShuffled.channels[0].ChNo, 7);
    EXPECT_EQ(fromShuffled.channels[0].Name, "SHUF    ");
    EXPECT_EQ(fromShuffled.channels[0].DUP, 1);
}

TEST(CsvImport, RefusesWhatIsNotAChannelList)
{
    const Document document = freshDocument();
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        { "", "it is empty" },
        { "\xEF\xBB\xBF\r\n\r\n", "it is empty" },
        { std::string("\x7F"
                      "ELF\x02\x01\x01\0\0\0",
              10),
            "not a text file" },
        { "a,b,c\n1,2,3\n", "no \"Frequency\" column" },
        { std::string(kChannelCsvHeader) + "\n1,\"open,146.52\n", "never closed" },
    };
    for (const auto& bad : cases) {
        const CsvImport imported = readChannelCsv(bad.text, document);
        EXPECT_FALSE(imported.ok);
        EXPECT_NE(imported.error.find(bad.reason), std::string::npos) << imported.error;
        EXPECT_TRUE(imported.channels.empty());
    }
}

TEST(CsvImport, PlacesRowsAtTheirLocationOrFromAFirstChannel)
{
    const Document document = freshDocument();
    const std::string text = csvFile({ csvRow({ { "Location", "3" } }),
        csvRow({ { "Location", "0" } }), csvRow({ { "Location", "201" } }),
        csvRow({ { "Location", "3" }, { "Name", "AGAIN" } }),
        csvRow({ { "Location", "200" }, { "Mode", "AM" } }), csvRow({ { "Location", "200" } }) });

    const CsvImport byLocation = readChannelCsv(text, document);
    ASSERT_TRUE(byLocation.ok);
    ASSERT_EQ(byLocation.channels.size(), 2u);
    EXPECT_EQ(byLocation.channels[0].ChNo, 3);
    EXPECT_EQ(byLocation.channels[1].ChNo, 200); // the skipped AM row does not take it
    ASSERT_EQ(byLocation.report.notPlaced.size(), 3u);
    EXPECT_EQ(
        byLocation.report.notPlaced[0].notes[0], "location \"0\" is not a memory channel (1-200)");
    EXPECT_EQ(byLocation.report.notPlaced[1].notes[0],
        "location \"201\" is not a memory channel (1-200)");
    EXPECT_EQ(byLocation.report.notPlaced[2].notes[0], "channel 3 already taken by line 2");
    EXPECT_EQ(byLocation.report.skipped.size(), 1u);

    const CsvImport fromFirst = readChannelCsv(text, document, { CsvPlacement::FromFirst, 198 });
    ASSERT_EQ(fromFirst.channels.size(), 3u);
    EXPECT_EQ(fromFirst.channels[0].ChNo, 198);
    EXPECT_EQ(fromFirst.channels[2].ChNo, 200);
    ASSERT_EQ(fromFirst.report.notPlaced.size(), 2u);
    EXPECT_EQ(fromFirst.report.notPlaced[0].notes[0], "no memory channel left after channel 200");
}

TEST(CsvImport, StoresOverChannelsInPlaceAndKeepsTheirBanks)
{
    Document document = freshDocument(); // channel 1 and the twelve special channels
    document.head.banks.add(1, 4);
    const int countBefore = document.channels.count();
    const CsvImport imported
        = readChannelCsv(csvFile({ csvRow({ { "Location", "1" }, { "Name", "ONE" } }),
                             csvRow({ { "Location", "9" }, { "Name", "NINE" } }) }),
            document);
    EXPECT_EQ(channelsHoldingData(document, imported), 1);

    storeImportedChannels(document, imported);
    EXPECT_EQ(document.channels.count(), countBefore + 1);
    EXPECT_EQ(document.channels.at(0).Name, "ONE     "); // same table position
    EXPECT_EQ(document.channels.at(countBefore).ChNo, 9);
    EXPECT_TRUE(document.head.banks.contains(1, 4));
}

TEST(CsvImport, ReportNamesEveryRowAndWhatHappened)
{
    const Document document = freshDocument();
    const CsvImport imported = readChannelCsv(
        csvFile({ csvRow({ { "Name", "PLAIN" } }),
            csvRow({ { "Location", "2" }, { "Frequency", "145.003" } }),
            csvRow({ { "Mode", "AM" }, { "Name", "AIR" } }), csvRow({ { "Location", "250" } }) }),
        document);
    EXPECT_EQ(imported.report.text(),
        "Imported 1 row unchanged and 1 with changes; skipped 1; not placed 1.\n"
        "\nImported with changes:\n"
        "  line 3 -> channel 2 \"TEST\": frequency snapped to 145.000\n"
        "\nSkipped:\n"
        "  line 4 (Location 1) \"AIR\": mode AM is not available on this radio\n"
        "\nNot placed:\n"
        "  line 5 (Location 250) \"TEST\": location \"250\" is not a memory channel (1-200)\n"
        "\nImported unchanged:\n"
        "  line 2 -> channel 1 \"PLAIN\"\n");
}

} // namespace
