// SPDX-License-Identifier: MIT
// The channel-list format as the common multi-radio programmers read and
// write it, written down here from its published description rather than
// from our writer: the values each column takes, and a list in exactly the
// forms those programs write.
#include "channel_csv_fixture.h"
#include "support/rich_document.h"

#include "files/csv_table.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace
{

const std::vector<std::string> kHeader { "Location", "Name", "Frequency", "Duplex", "Offset",
    "Tone", "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",
    "TStep", "Skip", "Power", "Comment", "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE" };

// The 50 standard CTCSS tones and the 104 standard DCS codes.
const std::set<std::string> kTones { "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4",
    "88.5", "91.5", "94.8", "97.4", "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1" };
const std::set<std::string> kCodes { "023", "025", "026", "031", "032", "036", "043", "047", "051",
    "053", "054", "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131",
    "132", "134", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212",
    "223", "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351", "356",
    "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454",
    "455", "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565",
    "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723", "731",
    "732", "734", "743", "754" };
const std::set<std::string> kToneModes { "", "Tone", "TSQL", "DTCS", "DTCS-R", "TSQL-R", "Cross" };
const std::set<std::string> kCrossModes { "Tone->Tone", "Tone->DTCS", "DTCS->Tone", "DTCS->",
    "->Tone", "->DTCS", "DTCS->DTCS", "Tone->" };
const std::set<std::string> kDuplexes { "", "+", "-", "split", "off" };
const std::set<std::string> kPolarities { "NN", "NR", "RN", "RR" };
const std::set<std::string> kModes { "WFM", "FM", "NFM", "AM", "NAM", "DV", "USB", "LSB", "CW",
    "RTTY", "DIG", "PKT", "NCW", "NCWR", "CWR", "P25", "Auto", "RTTYR", "FSK", "FSKR", "DMR",
    "DN" };
const std::set<double> kSteps { 2.5, 5.0, 6.25, 8.33, 9.0, 10.0, 12.5, 15.0, 20.0, 25.0, 30.0, 50.0,
    100.0, 125.0, 200.0 };
const std::set<std::string> kSkips { "", "S", "P" };

bool matchesWhole(const std::string& text, const char* pattern)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    return whole.match(QString::fromStdString(text)).hasMatch();
}

// What the format's reader refuses in a row, or "" when it takes the row.
std::string refusal(const std::vector<std::string>& row)
{
    if (row.size() != kHeader.size())
        return "has " + std::to_string(row.size()) + " fields";
    const auto column = [&](const char* name) {
        return row[static_cast<std::size_t>(
            std::find(kHeader.begin(), kHeader.end(), name) - kHeader.begin())];
    };
    const char* const location = "[0-9]+";
    const char* const mhz = "[0-9]+\\.[0-9]{6}";
    const char* const watts = "[0-9]+(\\.[0-9]+)?W?";
    const char* const step = "[0-9]+\\.[0-9]{2}";
    const std::pair<const char*, bool> checks[] {
        { "Location", matchesWhole(column("Location"), location) },
        { "Frequency", matchesWhole(column("Frequency"), mhz) },
        { "Duplex", kDuplexes.contains(column("Duplex")) },
        { "Offset", matchesWhole(column("Offset"), mhz) },
        { "Tone", kToneModes.contains(column("Tone")) },
        { "rToneFreq", kTones.contains(column("rToneFreq")) },
        { "cToneFreq", kTones.contains(column("cToneFreq")) },
        { "DtcsCode", kCodes.contains(column("DtcsCode")) },
        { "DtcsPolarity", kPolarities.contains(column("DtcsPolarity")) },
        { "RxDtcsCode", kCodes.contains(column("RxDtcsCode")) },
        { "CrossMode", kCrossModes.contains(column("CrossMode")) },
        { "Mode", kModes.contains(column("Mode")) },
        { "TStep",
            matchesWhole(column("TStep"), step) && kSteps.contains(std::stod(column("TStep"))) },
        { "Skip", kSkips.contains(column("Skip")) },
        { "Power", matchesWhole(column("Power"), watts) },
    };
    for (const auto& [name, accepted] : checks) {
        if (!accepted)
            return std::string(name) + " \"" + column(name) + "\"";
    }
    return {};
}

// Channels 1-232 with every list index the record may hold, the ones out
// of range included, and every band.
Document everyValueDocument()
{
    Document document = freshDocument();
    document.channels.clear();
    const double frequencies[] = { 145.5, 146.0125, 433.5, 439.99375, 95.1, 174.0, 400.0, 65.0 };
    for (int number = channel::kFirst; number <= channel::kLast; ++number) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.FreRx = frequencies[number % 8];
        record.Shift = number % 5 == 0 ? 99.975 : 0.6;
        record.DUP = static_cast<int16_t>(number % 4); // 3 is out of range
        record.Scan = static_cast<int16_t>(number % 3);
        record.Power = static_cast<int16_t>(number % 5 - 1);
        record.SQLType = static_cast<int16_t>(number % 9 - 1);
        record.EnCTCSS = static_cast<int16_t>(number % 53 - 1);
        record.DeCTCSS = static_cast<int16_t>(number % 51);
        record.EnCDCSS = static_cast<int16_t>(number % 107 - 1);
        record.DeCDCSS = static_cast<int16_t>(number % 105);
        record.WN = static_cast<int16_t>(number % 3);
        record.Step = static_cast<int16_t>(number % 12 - 1);
        record.Name = number % 7 == 0 ? "A,B\"C  " : "NAME    ";
        document.channels.append(record);
    }
    return document;
}

TEST(CsvFormat, EveryExportedRowIsOneTheFormatsReaderTakes)
{
    for (const auto& [name, document] : { std::pair { "every value", everyValueDocument() },
             std::pair { "rich", makeRichDocument() } }) {
        for (const bool all : { false, true }) {
            const CsvParse parsed = parseCsv(writeChannelCsv(document, all).text);
            ASSERT_TRUE(parsed.ok) << parsed.error;
            EXPECT_EQ(parsed.table.header, kHeader);
            ASSERT_FALSE(parsed.table.rows.empty());
            for (const CsvTable::Row& row : parsed.table.rows)
                EXPECT_EQ(refusal(row.fields), "") << name << ", line " << row.line;
        }
    }
}

// A list in the forms the programs write: their header, quotes only where a
// field needs them, Locations from 0, watts, steps in kHz with two decimals.
const std::string kWrittenList
    = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
      "0,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"
      "1,RPT N,145.650000,-,0.600000,Tone,123.0,88.5,023,NN,023,Tone->Tone,FM,12.50,,5.0W,"
      "\"Club, north\",,,,\r\n"
      "2,\"N,CLUB\",439.950000,-,7.600000,TSQL,88.5,94.8,023,NN,023,Tone->Tone,NFM,12.50,S,"
      "0.5W,\"says \"\"hi\"\"\",,,,\r\n"
      "3,DCS,433.500000,,0.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,NFM,6.25,,2.5W,,,,,\r\n"
      "4,RX ONLY,145.500000,,0.000000,Cross,88.5,100.0,023,NN,023,->Tone,FM,5.00,,5.0W,,,,,\r\n"
      "5,SPLIT,145.800000,split,145.200000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5.0W,,,,,"
      "\r\n"
      "6,RADIO,95.100000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,WFM,100.00,,5.0W,,,,,\r\n";

TEST(CsvFormat, AListAsTheProgramsWriteItImportsWhole)
{
    std::string crOnly = kWrittenList;
    for (std::size_t at = crOnly.find("\r\n"); at != std::string::npos;
         at = crOnly.find("\r\n", at))
        crOnly.erase(at + 1, 1);
    for (const std::string& text : { kWrittenList, crOnly }) {
        const Document document = freshDocument();
        const CsvImport imported = readChannelCsv(text, document);
        ASSERT_TRUE(imported.ok) << imported.error;
        EXPECT_TRUE(imported.report.changed.empty()) << imported.report.text();
        EXPECT_TRUE(imported.report.skipped.empty()) << imported.report.text();
        EXPECT_TRUE(imported.report.notPlaced.empty()) << imported.report.text();
        ASSERT_EQ(imported.channels.size(), 7u) << imported.report.text();

        const FreData& call = imported.channels[0];
        EXPECT_EQ(call.ChNo, 1);
        EXPECT_EQ(call.Name, "CALL    ");
        EXPECT_EQ(call.Power, 2);
        EXPECT_EQ(call.Step, 1);
        const FreData& repeater = imported.channels[1];
        EXPECT_EQ(repeater.DUP, 1);
        EXPECT_EQ(repeater.SQLType, 2);
        EXPECT_EQ(repeater.EnCTCSS, 19); // 123.0
        EXPECT_EQ(repeater.Step, 4);
        const FreData& quoted = imported.channels[2];
        EXPECT_EQ(quoted.Name, "N,CLUB  ");
        EXPECT_EQ(quoted.Power, 0);
        EXPECT_EQ(quoted.SQLType, 3);
        EXPECT_EQ(quoted.DeCTCSS, 11); // 94.8
        EXPECT_EQ(quoted.WN, 1);
        EXPECT_EQ(quoted.Scan, 0);
        EXPECT_EQ(imported.channels[3].Power, 1);
        EXPECT_EQ(imported.channels[3].DeCDCSS, 104); // 754
        EXPECT_EQ(imported.channels[4].SQLType, 1);
        EXPECT_EQ(imported.channels[5].DUP, 1);
        EXPECT_EQ(imported.channels[5].Shift, 0.6);
        EXPECT_EQ(imported.channels[6].FreRx, 95.1);
        EXPECT_EQ(imported.channels[6].Step, 9);
    }
}

TEST(CsvFormat, ExportImportExportIsByteIdentical)
{
    // The rich document, less what the format cannot carry: a reverse tone
    // squelch has one tone.
    Document original = makeRichDocument();
    for (int i = 0; i < original.channels.count(); ++i) {
        FreData& record = original.channels.at(i);
        if (record.SQLType == 4)
            record.EnCTCSS = record.DeCTCSS;
    }
    for (const bool all : { false, true }) {
        const std::string first = writeChannelCsv(original, all).text;
        Document document = freshDocument();
        CsvImport imported = readChannelCsv(first, document, { .allChannels = all });
        ASSERT_TRUE(imported.ok);
        EXPECT_TRUE(imported.report.skipped.empty()) << imported.report.text();
        EXPECT_TRUE(imported.report.notPlaced.empty()) << imported.report.text();
        storeAsOnlyChannels(document, imported);
        EXPECT_EQ(writeChannelCsv(document, all).text, first) << (all ? "--all" : "memory");
    }
}

} // namespace
