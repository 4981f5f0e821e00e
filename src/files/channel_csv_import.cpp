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

// A skipped row leaves the channel its Location names as it was, when that
// channel holds data and no other row fills it. Rows placed in file order
// name no channel: the next row takes the number.
void markChannelsLeftAsTheyWere(
    CsvImport& result, const Document& document, const CsvImportOptions& options)
{
    const bool named
        = options.placement == CsvPlacement::ByLocation && options.others == CsvOtherChannels::Kept;
    for (CsvRowOutcome& row : result.report.skipped) {
        const int number = row.leftAsItWas;
        const bool filled = std::any_of(result.channels.begin(), result.channels.end(),
            [number](const FreData& record) { return record.ChNo == number; });
        if (!named || number == 0 || filled || !document.channels.find(number))
            row.leftAsItWas = 0;
    }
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
            outcome.leftAsItWas = channelNumber;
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
    markChannelsLeftAsTheyWere(result, document, options);
    result.ok = true;
    return result;
}

bool channelCsvCountsFromZero(std::string_view text)
{
    std::string error;
    const std::optional<CsvTable> table = channelTable(text, error);
    return table && locationsCountFromZero(*table);
}
