// SPDX-License-Identifier: MIT
#include "channel_csv_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int16_t kCtcss100 = 13;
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
            r.EnCTCSS = kCtcss100;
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
    // An empty polarity is the normal one.
    { "DtcsEmptyPolarity", { { "Tone", "DTCS" }, { "DtcsCode", "754" }, { "DtcsPolarity", "" } },
        [](FreData& r) {
            r.SQLType = 5;
            r.EnCDCSS = r.DeCDCSS = kCode754;
        },
        "" },
    { "DtcsR", { { "Tone", "DTCS-R" } }, [](FreData&) {}, "reversed DCS (DTCS-R) dropped" },
    // Lists written for radios with one tone setting fill one tone column.
    { "TsqlFromTheOnlyTone", { { "Tone", "TSQL" }, { "rToneFreq", "123.0" }, { "cToneFreq", "" } },
        [](FreData& r) {
            r.SQLType = 3;
            r.EnCTCSS = r.DeCTCSS = kTone123;
        },
        "" },
    { "ToneFromTheOnlyTone", { { "Tone", "Tone" }, { "rToneFreq", "" }, { "cToneFreq", "100.0" } },
        [](FreData& r) {
            r.SQLType = 2;
            r.EnCTCSS = r.DeCTCSS = kCtcss100;
        },
        "" },
    // An unreadable tone column leaves the new-channel default tone (100.0).
    { "ToneNotStandard", { { "Tone", "Tone" }, { "rToneFreq", "100.1" } },
        [](FreData& r) { r.EnCTCSS = kCtcss100; }, "not a standard tone" },
    { "CrossToneTone",
        { { "Tone", "Cross" }, { "CrossMode", "Tone->Tone" }, { "rToneFreq", "100.0" },
            { "cToneFreq", "123.0" } },
        [](FreData& r) {
            r.SQLType = 3;
            r.EnCTCSS = kCtcss100;
            r.DeCTCSS = kTone123;
        },
        "" },
    { "CrossToneOnly", { { "Tone", "Cross" }, { "CrossMode", "Tone->" }, { "rToneFreq", "100.0" } },
        [](FreData& r) {
            r.SQLType = 2;
            r.EnCTCSS = kCtcss100;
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
            r.EnCTCSS = kCtcss100;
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
    // A transmit frequency the radio cannot reach skips the row: never a
    // channel that transmits where the list does not.
    { "OffsetOffTheGrid", { { "Duplex", "+" }, { "Offset", "0.610000" } }, nullptr,
        "0.610 MHz is not a multiple of 25 kHz" },
    { "OffsetLeavesTheBand", { { "Frequency", "136.100000" }, { "Duplex", "-" } }, nullptr,
        "offset -0.600 (transmit on 135.500 MHz) is not possible: it lies outside the band" },
    { "OffsetNotANumber", { { "Duplex", "+" }, { "Offset", "x" } }, nullptr,
        "offset \"x\" is not a number" },
    { "DuplexUnknown", { { "Duplex", "dup" } }, nullptr, "duplex \"DUP\" is not known" },
    { "Split", { { "Duplex", "split" }, { "Offset", "146.020000" } },
        [](FreData& r) {
            r.DUP = 1;
            r.OffsetSwitch = 0;
            r.Shift = 0.5;
        },
        "" },
    { "SplitUp", { { "Duplex", "split" }, { "Offset", "147.120000" } },
        [](FreData& r) {
            r.DUP = 0;
            r.OffsetSwitch = 0;
        },
        "" },
    { "SplitCrossBand",
        { { "Frequency", "145.800000" }, { "Duplex", "split" }, { "Offset", "435.000000" } },
        nullptr, "split (transmit on 435.000 MHz) is not possible: it lies outside the band" },
    { "SplitOffTheGrid", { { "Duplex", "split" }, { "Offset", "146.010000" } }, nullptr,
        "split (transmit on 146.010 MHz) is not possible: the offset 0.510" },
    { "SplitToItself", { { "Duplex", "split" }, { "Offset", "146.520000" } },
        [](FreData& r) { r.Shift = 0.0; }, "" },
    { "ReceiveOnly", { { "Duplex", "off" } }, nullptr,
        "receive only (Duplex off) is not available: the channel would transmit on 146.520" },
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
    { "Am", { { "Mode", "AM" } }, nullptr, "mode \"AM\" is not available" },
    { "DigitalVoice", { { "Mode", "DV" } }, nullptr, "mode \"DV\" is not available" },
    { "OutOfBand", { { "Frequency", "118.100000" } }, nullptr, "118.100 MHz is outside" },
    { "NotANumber", { { "Frequency", "abc" } }, nullptr, "is not a number" },
    { "BetweenSteps", { { "Frequency", "145.003000" } }, nullptr,
        "frequency 145.003 MHz is off the radio's channel grid (next below 145.000 MHz)" },
    { "BroadcastBetweenSteps",
        { { "Frequency", "95.150000" }, { "Mode", "WFM" }, { "Offset", "0.000000" } },
        [](FreData& r) {
            r.FreRx = 95.1;
            r.Shift = 0.0;
        },
        "frequency snapped to 95.100" },
    { "OnTheFineGrid", { { "Frequency", "145.012500" } }, [](FreData& r) { r.FreRx = 145.0125; },
        "" },
    { "LongName", { { "Name", "REPEATER-LONG" } }, [](FreData& r) { r.Name = "REPEATER"; },
        "name cut to 8 characters" },
    { "OddName", { { "Name", "R\xC3\xA9#p!" } }, [](FreData& r) { r.Name = "Rep     "; },
        "characters the radio cannot show removed" },
    { "AccentedName", { { "Name", "Caf\xC3\xA9" } }, [](FreData& r) { r.Name = "Cafe    "; },
        "accented letters written as base letters" },
    { "LettersWithoutAccents",
        { { "Name",
            "Gr\xC3\xBC\xC3\x9F"
            "e \xC3\x86" } },
        [](FreData& r) { r.Name = "Grusse A"; }, "name cut to 8 characters" },
    { "Windows1252Name", { { "Name", "Caf\xE9" } }, [](FreData& r) { r.Name = "Cafe    "; },
        "accented letters written as base letters" },
    { "TabInName", { { "Name", "A\tB" } }, [](FreData& r) { r.Name = "AB      "; },
        "characters the radio cannot show removed" },
    { "QuotedNameWithComma", { { "Name", "\"A,\"\"B\"\"\"" } },
        [](FreData& r) { r.Name = "A,B     "; }, "characters the radio cannot show removed" },
    { "StepNotAvailable", { { "TStep", "8.33" } }, [](FreData& r) { r.Step = 0; },
        "step \"8.33\" kHz not available: Auto" },
    { "StepAuto", { { "TStep", "" } }, [](FreData& r) { r.Step = 0; }, "" },
    { "Skip", { { "Skip", "S" } }, [](FreData& r) { r.Scan = 0; }, "" },
    { "Preferential", { { "Skip", "P" } }, [](FreData&) {}, "preferential scan (P)" },
    { "PowerLowWatts", { { "Power", "0.5W" } }, [](FreData& r) { r.Power = 0; }, "" },
    { "PowerOddWatts", { { "Power", "4.0W" } }, [](FreData&) {}, "power \"4.0W\" taken as 5.0W" },
    { "PowerMidWatts", { { "Power", "2.5W" } }, [](FreData& r) { r.Power = 1; }, "" },
    { "PowerBareNumber", { { "Power", "0.5" } }, [](FreData& r) { r.Power = 0; }, "" },
    { "PowerLevelName", { { "Power", "Mid" } }, [](FreData& r) { r.Power = 1; }, "" },
    { "PowerUnknown", { { "Power", "max" } }, [](FreData&) {}, "power \"max\" not known: 5.0W" },
};

std::string rowCaseName(const ::testing::TestParamInfo<RowCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Tones, CsvImportRow, ::testing::ValuesIn(kToneCases), rowCaseName);
INSTANTIATE_TEST_SUITE_P(Duplex, CsvImportRow, ::testing::ValuesIn(kDuplexCases), rowCaseName);
INSTANTIATE_TEST_SUITE_P(
    ModesAndValues, CsvImportRow, ::testing::ValuesIn(kModeAndValueCases), rowCaseName);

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

TEST(CsvImport, ReadsDecimalCommasWhereTheyCannotBeSeparators)
{
    const Document document = freshDocument();
    const std::string row = "1;A,B;145,650000;-;0,600000;Tone;123,0;88,5;023;NN;023;Tone->Tone;"
                            "FM;12,50;;0,5W;;;;;\n";
    for (const char separator : { ';', '\t' }) {
        std::string text = std::string(kChannelCsvHeader) + "\n" + row;
        std::replace(text.begin(), text.end(), ';', separator);
        std::replace(text.begin(),
            text.begin() + static_cast<std::ptrdiff_t>(kChannelCsvHeader.size()), ',', separator);
        const CsvImport imported = readChannelCsv(text, document);
        ASSERT_EQ(imported.channels.size(), 1u) << imported.report.text();
        const FreData& record = imported.channels[0];
        EXPECT_EQ(record.Name, "A,B     ");
        EXPECT_EQ(record.FreRx, 145.65);
        EXPECT_EQ(record.Shift, 0.6);
        EXPECT_EQ(record.EnCTCSS, kTone123);
        EXPECT_EQ(record.Step, 4);
        EXPECT_EQ(record.Power, 0);
        EXPECT_TRUE(imported.report.changed.empty()) << imported.report.text();
    }
    // In a comma-separated file a comma never is a decimal sign.
    EXPECT_TRUE(readChannelCsv(csvFile({ csvRow({ { "Frequency", "\"145,65\"" } }) }), document)
                    .channels.empty());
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
        csvRow({ { "Location", "x" } }), csvRow({ { "Location", "201" } }),
        csvRow({ { "Location", "3" }, { "Name", "AGAIN" } }),
        csvRow({ { "Location", "200" }, { "Mode", "AM" } }), csvRow({ { "Location", "200" } }) });

    const CsvImport byLocation = readChannelCsv(text, document);
    ASSERT_TRUE(byLocation.ok);
    ASSERT_EQ(byLocation.channels.size(), 2u);
    EXPECT_EQ(byLocation.channels[0].ChNo, 3);
    EXPECT_EQ(byLocation.channels[1].ChNo, 200); // the skipped AM row does not take it
    EXPECT_TRUE(byLocation.report.notes.empty());
    ASSERT_EQ(byLocation.report.notPlaced.size(), 3u);
    EXPECT_EQ(
        byLocation.report.notPlaced[0].notes[0], "location \"x\" is not a memory channel (1-200)");
    EXPECT_EQ(byLocation.report.notPlaced[1].notes[0],
        "location \"201\" is not a memory channel (1-200); the PMS limits, VFO, Home and P "
        "channels are imported only when asked for");
    EXPECT_EQ(byLocation.report.notPlaced[2].notes[0], "channel 3 already taken by line 2");
    EXPECT_EQ(byLocation.report.skipped.size(), 1u);

    const CsvImport fromFirst = readChannelCsv(text, document, { CsvPlacement::FromFirst, 198 });
    ASSERT_EQ(fromFirst.channels.size(), 3u);
    EXPECT_EQ(fromFirst.channels[0].ChNo, 198);
    EXPECT_EQ(fromFirst.channels[2].ChNo, 200);
    ASSERT_EQ(fromFirst.report.notPlaced.size(), 2u);
    EXPECT_EQ(fromFirst.report.notPlaced[0].notes[0], "no memory channel left after channel 200");
}

TEST(CsvImport, LocationsCountingFromZeroKeepTheFirstRow)
{
    const Document document = freshDocument();
    const std::string text = csvFile({ csvRow({ { "Location", "0" }, { "Name", "FIRST" } }),
        csvRow({ { "Location", "199" } }), csvRow({ { "Location", "200" } }) });
    EXPECT_TRUE(channelCsvCountsFromZero(text));
    EXPECT_FALSE(channelCsvCountsFromZero(csvFile({ csvRow({ { "Location", "1" } }) })));
    EXPECT_FALSE(channelCsvCountsFromZero("not, a list\n0,1\n"));

    const CsvImport imported = readChannelCsv(text, document);
    ASSERT_EQ(imported.channels.size(), 2u) << imported.report.text();
    EXPECT_EQ(imported.channels[0].ChNo, 1);
    EXPECT_EQ(imported.channels[0].Name, "FIRST   ");
    EXPECT_EQ(imported.channels[1].ChNo, 200);
    EXPECT_EQ(imported.report.notPlaced.at(0).notes.at(0),
        "location \"200\" is not a memory channel (0-199); the PMS limits, VFO, Home and P "
        "channels are imported only when asked for");
    EXPECT_NE(imported.report.text().find(
                  "not placed 1.\nThe Locations of this file count from 0: Location N went to "
                  "channel N+1.\n"),
        std::string::npos)
        << imported.report.text();

    // In file order the Locations do not count.
    const CsvImport fromFirst = readChannelCsv(text, document, { CsvPlacement::FromFirst, 5 });
    EXPECT_EQ(fromFirst.channels.at(0).ChNo, 5);
    EXPECT_TRUE(fromFirst.report.notes.empty());
}

TEST(CsvImport, SpecialChannelsComeWhenAskedForThroughTheirOwnRules)
{
    const Document document = freshDocument();
    const std::string text = csvFile({
        csvRow({ { "Location", "201" }, { "Name", "LOW" }, { "Skip", "S" } }),
        csvRow({ { "Location", "220" }, { "Name", "HIGH" } }),
        csvRow({ { "Location", "221" }, { "Name", "VFO" }, { "Frequency", "145.500000" } }),
        csvRow({ { "Location", "222" }, { "Frequency", "145.500000" } }), // a UHF channel
        csvRow({ { "Location", "223" }, { "Frequency", "95.100000" }, { "Mode", "WFM" } }),
        csvRow({ { "Location", "232" } }),
        csvRow({ { "Location", "233" } }),
    });
    const CsvImport imported = readChannelCsv(text, document, { .allChannels = true });
    ASSERT_TRUE(imported.ok);
    std::vector<int> placed;
    for (const FreData& record : imported.channels)
        placed.push_back(record.ChNo);
    EXPECT_EQ(placed, (std::vector<int> { 201, 220, 221, 223, 232 })) << imported.report.text();
    EXPECT_EQ(imported.channels[0].Name, "LOW     ");
    EXPECT_EQ(imported.channels[0].Scan, 0);
    EXPECT_EQ(imported.channels[1].Scan, 1) << "the last PMS limit has a scan setting";
    EXPECT_EQ(imported.channels[2].Name, std::string(8, ' '));
    EXPECT_EQ(imported.channels[3].FreRx, 95.1);
    const std::string report = imported.report.text();
    EXPECT_NE(report.find("channel VFO-A-V has no name: name left out"), std::string::npos)
        << report;
    EXPECT_NE(report.find("frequency 145.500 MHz is outside the band of channel VFO-A-U"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("location \"233\" is not a channel (1-232)"), std::string::npos)
        << report;
}

TEST(CsvImport, AFreshImportHoldsOnlyTheListsChannels)
{
    Document document = freshDocument(); // holds channel 1 at 440 MHz
    document.head.banks.add(1, 1);
    CsvImport imported = readChannelCsv(csvFile({ csvRow({ { "Location", "5" } }) }), document);
    storeAsOnlyChannels(document, imported);
    EXPECT_FALSE(document.channels.find(1));
    EXPECT_TRUE(document.channels.find(5));
    EXPECT_TRUE(document.channels.find(221)) << "the special channels stay";
    EXPECT_FALSE(document.head.banks.contains(1, 1));
    EXPECT_TRUE(imported.report.notes.empty());

    // The radio needs one memory channel: with none placed the first stays, and is named.
    Document empty = freshDocument();
    CsvImport none = readChannelCsv(csvFile({ csvRow({ { "Mode", "AM" } }) }), empty);
    storeAsOnlyChannels(empty, none);
    EXPECT_EQ(empty.channels.countNormal(), 1);
    EXPECT_EQ(none.report.notes,
        (std::vector<std::string> { "Channel 1 (440.000 MHz) of the new document was kept: the "
                                    "radio needs at least one memory channel and the list placed "
                                    "none." }));
}

// Channel 1 of the fresh document holds data; the list's row for it is
// skipped, a second row for channel 2 is taken.
struct LeftCase {
    const char* name;
    CsvImportOptions options;
    bool wholeList; // stored as the whole memory channel list
    bool named; // the report names channel 1 as left as it was
};

void PrintTo(const LeftCase& c, std::ostream* out)
{
    *out << c.name;
}

class SkippedRowChannel : public ::testing::TestWithParam<LeftCase>
{
};

TEST_P(SkippedRowChannel, IsNamedWhenItKeepsWhatItHeld)
{
    const LeftCase& c = GetParam();
    Document document = freshDocument();
    const FreData before = document.channels.at(*document.channels.find(1));
    CsvImport imported = readChannelCsv(csvFile({ csvRow({ { "Location", "1" }, { "Mode", "AM" } }),
                                            csvRow({ { "Location", "2" } }) }),
        document, c.options);
    ASSERT_EQ(imported.report.skipped.size(), 1u);
    storeImport(
        document, imported, c.wholeList ? CsvOtherChannels::Emptied : CsvOtherChannels::Kept);
    const std::string report = imported.report.text();
    EXPECT_EQ(report.find("channel 1 left as it was") != std::string::npos, c.named) << report;
    const auto kept = document.channels.find(1);
    EXPECT_EQ(kept.has_value(), !c.wholeList || c.options.placement == CsvPlacement::FromFirst);
    if (kept && c.options.placement == CsvPlacement::ByLocation) {
        EXPECT_EQ(document.channels.at(*kept), before);
    }
}

INSTANTIATE_TEST_SUITE_P(CsvImport, SkippedRowChannel,
    ::testing::Values(LeftCase { "into_the_lists_numbers", {}, false, true },
        LeftCase { "as_the_whole_list",
            { CsvPlacement::ByLocation, 1, false, CsvOtherChannels::Emptied }, true, false },
        // In file order a skipped row names no channel: the next row takes it.
        LeftCase { "in_file_order", { CsvPlacement::FromFirst, 1 }, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvImport, ImportEffectCountsWhatHoldsData)
{
    Document document = freshDocument(); // channel 1 holds data
    document.channels.appendDefault(7, 145.5);
    document.channels.appendDefault(9, 145.6);
    const CsvImport imported = readChannelCsv(
        csvFile({ csvRow({ { "Location", "1" } }), csvRow({ { "Location", "3" } }) }), document);
    const CsvImportEffect into = importEffect(document, imported, CsvOtherChannels::Kept);
    EXPECT_EQ(into.replaced, 1);
    EXPECT_EQ(into.added, 1);
    EXPECT_TRUE(into.emptied.empty());
    EXPECT_EQ(into.leftAsTheyWere, 2);
    const CsvImportEffect whole = importEffect(document, imported, CsvOtherChannels::Emptied);
    EXPECT_EQ(whole.replaced, 1);
    EXPECT_EQ(whole.added, 1);
    EXPECT_EQ(whole.emptied, (std::vector<int> { 7, 9 }));
    EXPECT_EQ(whole.leftAsTheyWere, 0);
    EXPECT_TRUE(document.channels.find(9)) << "counting changes nothing";
}

TEST(CsvImport, OneToneColumnServesBoth)
{
    const Document document = freshDocument();
    for (const auto& [header, tone] :
        { std::pair { "rToneFreq", "TSQL" }, { "cToneFreq", "Tone" } }) {
        const std::string text = std::string("Location,Frequency,Tone,") + header + "\n"
            + "1,146.520000," + tone + ",123.0\n";
        const CsvImport imported = readChannelCsv(text, document);
        ASSERT_EQ(imported.channels.size(), 1u) << imported.report.text();
        EXPECT_EQ(imported.channels[0].EnCTCSS, kTone123) << header;
        EXPECT_EQ(imported.channels[0].DeCTCSS, kTone123) << header;
        EXPECT_TRUE(imported.report.changed.empty()) << imported.report.text();
    }
}

TEST(CsvImport, ReportQuotesNamesReadably)
{
    const Document document = freshDocument();
    const std::string longName(1 << 20, 'N');
    const CsvImport imported
        = readChannelCsv(csvFile({ csvRow({ { "Name", longName } }),
                             csvRow({ { "Location", "2" }, { "Name", "Caf\xE9 \"q\\" } }),
                             csvRow({ { "Location", "3" }, { "Name", "DEL\x7F" } }) }),
            document);
    const std::string report = imported.report.text();
    EXPECT_LT(report.size(), 1000u);
    EXPECT_NE(report.find("\"" + std::string(32, 'N') + "...\""), std::string::npos);
    // Windows-1252 bytes are not UTF-8: shown by their value; quotes and backslashes escaped.
    EXPECT_NE(report.find("\"Caf\\xE9 \\\"q\\\\\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"DEL\\x7F\""), std::string::npos) << report;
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
            csvRow({ { "Location", "2" }, { "TStep", "8.33" } }),
            csvRow({ { "Mode", "AM" }, { "Name", "AIR" } }), csvRow({ { "Location", "250" } }) }),
        document);
    EXPECT_EQ(imported.report.text(),
        "Imported 1 row unchanged and 1 with changes; skipped 1; not placed 1.\n"
        "\nImported with changes:\n"
        "  line 3 -> channel 2 \"TEST\": step \"8.33\" kHz not available: Auto\n"
        "\nSkipped:\n"
        "  line 4 (Location 1) \"AIR\": mode \"AM\" is not available on this radio\n"
        "\nNot placed:\n"
        "  line 5 (Location 250) \"TEST\": location \"250\" is not a memory channel (1-200)\n"
        "\nImported unchanged:\n"
        "  line 2 -> channel 1 \"PLAIN\"\n");
}

} // namespace
