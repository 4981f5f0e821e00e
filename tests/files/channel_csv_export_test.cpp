// SPDX-License-Identifier: MIT
#include "channel_csv_fixture.h"
#include "support/rich_document.h"

#include "files/csv_table.h"

#include <gtest/gtest.h>

namespace
{

// Memory channels using every squelch type the format carries, both
// directions, both bandwidths, every step, power and scan value, and
// broadcast rows; all values on the grids the editor keeps.
Document exchangeableDocument()
{
    Document document = freshDocument();
    document.channels.clear();
    const double frequencies[] = { 145.5, 146.0125, 433.5, 439.99375, 144.8, 95.1, 108.0, 137.0,
        174.0, 400.0, 480.0, 145.2 };
    for (int i = 0; i < 36; ++i) {
        FreData record;
        record.ChNo = static_cast<int16_t>(i * 5 + 1);
        record.Used = 1;
        record.Scan = static_cast<int16_t>(i % 2);
        record.FreRx = frequencies[i % 12];
        const bool broadcast = record.FreRx <= 108.0;
        record.DUP = static_cast<int16_t>(broadcast ? 2 : i % 3);
        record.OffsetSwitch = static_cast<int16_t>(record.DUP == 2 ? 1 : 0);
        record.Shift = record.DUP == 2 ? 0.6 : (record.FreRx > 400 ? 5.0 : 0.6);
        record.Power = static_cast<int16_t>(i % 3);
        record.SQLType = static_cast<int16_t>(i % 6);
        record.EnCTCSS = static_cast<int16_t>(1 + i % 50);
        // Reverse tone squelch carries one tone; the others may differ.
        record.DeCTCSS
            = record.SQLType == 4 ? record.EnCTCSS : static_cast<int16_t>(1 + (i * 7) % 50);
        record.EnCDCSS = static_cast<int16_t>(1 + i % 104);
        record.DeCDCSS = static_cast<int16_t>(1 + (i * 3) % 104);
        record.WN = static_cast<int16_t>((i / 2) % 2);
        record.Step = static_cast<int16_t>(i % 10);
        const std::string name = i % 4 == 0 ? "" : "C@" + std::to_string(i) + ",-+*./;:";
        record.Name
            = name.substr(0, 8) + std::string(8 - std::min<std::size_t>(8, name.size()), ' ');
        document.channels.append(record);
    }
    document.channels.appendDefault(225, 440.0); // not a memory channel: not exported
    return document;
}

TEST(CsvExport, GivesBackTheSameChannelsWhenImported)
{
    const Document original = exchangeableDocument();
    const CsvExport exported = writeChannelCsv(original, false);
    EXPECT_EQ(exported.channelCount, 36);
    EXPECT_TRUE(exported.lost.empty()) << exported.reportText();
    EXPECT_NE(exported.reportText().find("Nothing else was lost."), std::string::npos);
    EXPECT_NE(exported.reportText().find("Step Auto written as 100.00 kHz (1 channels).\n"
                                         "Step Auto written as 5.00 kHz (3 channels).\n"),
        std::string::npos)
        << exported.reportText();

    Document document = freshDocument();
    const CsvImport imported = readChannelCsv(exported.text, document);
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_TRUE(imported.report.changed.empty()) << imported.report.text();
    EXPECT_TRUE(imported.report.skipped.empty()) << imported.report.text();
    storeImportedChannels(document, imported);
    for (FreData record : original.channels.inUse()) {
        if (record.ChNo > channel::kLastNormal)
            continue;
        // "Auto" goes out as the step it tunes in: 5 kHz here, 100 kHz in broadcast.
        if (record.Step == 0)
            record.Step = static_cast<int16_t>(record.FreRx <= 108.0 ? 9 : 1);
        const auto position = document.channels.find(record.ChNo);
        ASSERT_TRUE(position) << record.ChNo;
        EXPECT_EQ(document.channels.at(*position), record) << "channel " << record.ChNo;
    }
}

TEST(CsvExport, WritesTheFullHeaderAndFillsEveryColumn)
{
    Document document = makeRichDocument();
    const CsvExport all = writeChannelCsv(document, true);
    const CsvParse parsed = parseCsv(all.text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(all.text.substr(0, all.text.find("\r\n")), kChannelCsvHeader);
    ASSERT_EQ(parsed.table.rows.size(), static_cast<std::size_t>(document.channels.count()));
    int previous = 0;
    for (const CsvTable::Row& row : parsed.table.rows) {
        ASSERT_EQ(row.fields.size(), 21u);
        const int location = std::stoi(row.fields[0]);
        EXPECT_GT(location, previous) << "rows in channel order";
        previous = location;
        for (const char* column : { "Frequency", "Offset", "rToneFreq", "cToneFreq", "DtcsCode",
                 "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "Power" })
            EXPECT_FALSE(CsvTable::field(row, parsed.table.column(column)).empty())
                << column << " of " << location;
    }
    // Channel 12: 145.0125 MHz, minus 0.6 MHz, DCS with different codes, 6.25 kHz, skipped.
    const CsvTable::Row& twelve = parsed.table.rows.at(1);
    EXPECT_EQ(twelve.fields,
        (std::vector<std::string> { "12", "RPT-12", "145.012500", "-", "0.600000", "Cross", "97.4",
            "177.3", "065", "NN", "223", "DTCS->DTCS", "FM", "6.25", "S", "0.5W", "", "", "", "",
            "" }));

    // A special channel has no name and no scan setting; a damaged power
    // index is written as the highest power.
    const CsvTable::Row& vfo = parsed.table.rows.at(8);
    ASSERT_EQ(vfo.fields.at(0), "221");
    EXPECT_EQ(CsvTable::field(vfo, parsed.table.column("Skip")), "");
    document.channels.at(*document.channels.find(221)).Name = "VFO NAME";
    document.channels.at(*document.channels.find(12)).Power = 7;
    const CsvParse changed = parseCsv(writeChannelCsv(document, true).text);
    EXPECT_EQ(CsvTable::field(changed.table.rows.at(8), changed.table.column("Name")), "");
    EXPECT_EQ(CsvTable::field(changed.table.rows.at(1), changed.table.column("Power")), "5.0W");

    const CsvExport memoryOnly = writeChannelCsv(document, false);
    EXPECT_LT(memoryOnly.channelCount, all.channelCount);
    // What the format cannot carry is named: channel 200 has a reverse tone
    // squelch with two tones, and channel 12 is given a pager squelch.
    document.channels.at(0).SQLType = 6;
    const CsvExport withPager = writeChannelCsv(document, false);
    EXPECT_EQ(withPager.lost,
        (std::vector<std::string> {
            "channel 12: pager squelch is not in the format: written without squelch",
            "channel 200: reverse tone squelch keeps only the decode tone" }));
    EXPECT_NE(
        withPager.reportText().find("Not carried by the format:\n  channel 12"), std::string::npos);
}

} // namespace
