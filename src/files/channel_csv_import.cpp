// SPDX-License-Identifier: MIT
#include "files/channel_csv.h"

#include "files/channel_csv_placement.h"
#include "files/channel_csv_row.h"
#include "files/channel_csv_values.h"
#include "files/csv_table.h"
#include "model/document.h"
#include "model/number_text.h"

#include <algorithm>

namespace
{

std::optional<CsvTable> channelTable(std::string_view text, std::string& error)
{
    CsvParse parsed = parseCsv(text);
    if (!parsed.ok) {
        error = "The file is not a channel list: " + parsed.error;
        return std::nullopt;
    }
    if (parsed.table.column("Frequency") < 0) {
        error = "The file is not a channel list: its first line has no \"Frequency\" column.";
        return std::nullopt;
    }
    return std::move(parsed.table);
}

} // namespace

std::string channelListTooLarge()
{
    return "The file is larger than 1 MB, which no channel list is: a list of every channel "
           "of the radio takes some 25 KB. It was not read.";
}

CsvImport readChannelCsv(
    std::string_view text, const Document& document, const CsvImportOptions& options)
{
    CsvImport result;
    const std::optional<CsvTable> table = channelTable(text, result.error);
    if (!table)
        return result;
    const CsvColumns columns = findCsvColumns(*table);
    const bool fromZero
        = options.placement == CsvPlacement::ByLocation && locationsCountFromZero(*table);
    if (fromZero)
        result.report.notes.push_back(
            "The Locations of this file count from 0: Location N went to channel N+1.");

    CsvRowConverter converter(document.radio.band, columns, table->separator != ',');
    CsvPlacer placer(options, fromZero);
    result.channels.reserve(static_cast<std::size_t>(channel::kLastNormal));
    for (const CsvTable::Row& row : table->rows) {
        CsvRowOutcome outcome;
        outcome.line = row.line;
        outcome.location = std::string(trimmed(CsvTable::field(row, columns.location)));
        outcome.name = std::string(CsvTable::field(row, columns.name));
        std::string why;
        const int channelNumber = placer.candidate(outcome.location, why);
        // A row without a channel is still converted, so what it holds is
        // reported with it; it goes through the rules of channel 1.
        ConvertedRow converted
            = converter.convert(row, channelNumber == 0 ? channel::kFirst : channelNumber);
        if (!converted.record) {
            outcome.notes.push_back(std::move(converted.skipReason));
            result.report.skipped.push_back(std::move(outcome));
            continue;
        }
        if (channelNumber == 0) {
            outcome.notes.push_back(std::move(why));
            result.report.notPlaced.push_back(std::move(outcome));
            continue;
        }
        placer.take(channelNumber, row.line);
        outcome.channel = channelNumber;
        result.channels.push_back(*converted.record);
        outcome.notes = std::move(converted.notes);
        (outcome.notes.empty() ? result.report.unchanged : result.report.changed)
            .push_back(std::move(outcome));
    }
    result.ok = true;
    return result;
}

bool channelCsvCountsFromZero(std::string_view text)
{
    std::string error;
    const std::optional<CsvTable> table = channelTable(text, error);
    return table && locationsCountFromZero(*table);
}

int channelsHoldingData(const Document& document, const CsvImport& imported)
{
    return static_cast<int>(std::count_if(imported.channels.begin(), imported.channels.end(),
        [&](const FreData& record) { return document.channels.find(record.ChNo).has_value(); }));
}

void storeImportedChannels(Document& document, const CsvImport& imported)
{
    for (const FreData& record : imported.channels) {
        if (const auto position = document.channels.find(record.ChNo))
            document.channels.at(*position) = record;
        else
            document.channels.append(record);
    }
}

void storeAsOnlyChannels(Document& document, CsvImport& imported)
{
    const bool placesMemoryChannel = std::any_of(imported.channels.begin(), imported.channels.end(),
        [](const FreData& record) { return record.ChNo <= channel::kLastNormal; });
    bool keepOne = !placesMemoryChannel;
    for (int number = channel::kFirst; number <= channel::kLastNormal; ++number) {
        const auto position = document.channels.find(number);
        if (!position)
            continue;
        if (keepOne) {
            imported.report.notes.push_back("Channel " + std::to_string(number) + " ("
                + csvvalue::shortMhzText(document.channels.at(*position).FreRx) + " MHz"
                + ") of the new document was kept: the radio needs at least one memory "
                  "channel and the list placed none.");
            keepOne = false;
            continue;
        }
        document.head.banks.removeEverywhere(number);
        document.channels.removeAt(*position);
    }
    storeImportedChannels(document, imported);
}
