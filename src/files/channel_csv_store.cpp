// SPDX-License-Identifier: MIT
// What an imported channel list does to the document.
#include "files/channel_csv.h"

#include "files/channel_csv_values.h"
#include "model/document.h"

#include <algorithm>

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
    int kept = 0;
    for (int number = channel::kFirst; number <= channel::kLastNormal; ++number) {
        const auto position = document.channels.find(number);
        if (position && !placesMemoryChannel && kept == 0) {
            kept = number;
            imported.report.notes.push_back("Channel " + std::to_string(number) + " ("
                + csvvalue::shortMhzText(document.channels.at(*position).FreRx) + " MHz"
                + ") of the new document was kept: the radio needs at least one memory "
                  "channel and the list placed none.");
            continue;
        }
        document.head.banks.removeEverywhere(number);
        if (position)
            document.channels.removeAt(*position);
    }
    // The channels of skipped rows went with the rest.
    for (CsvRowOutcome& row : imported.report.skipped) {
        if (row.leftAsItWas != kept)
            row.leftAsItWas = 0;
    }
    storeImportedChannels(document, imported);
}

void storeImport(Document& document, CsvImport& imported, CsvOtherChannels others)
{
    if (others == CsvOtherChannels::Emptied)
        storeAsOnlyChannels(document, imported);
    else
        storeImportedChannels(document, imported);
}

CsvImportEffect importEffect(
    const Document& document, const CsvImport& imported, CsvOtherChannels others)
{
    Document after = document;
    CsvImport stored = imported;
    storeImport(after, stored, others);
    CsvImportEffect effect;
    for (int number = channel::kFirst; number <= channel::kLast; ++number) {
        const bool held = document.channels.find(number).has_value();
        const bool placed = std::any_of(imported.channels.begin(), imported.channels.end(),
            [number](const FreData& record) { return record.ChNo == number; });
        if (placed)
            ++(held ? effect.replaced : effect.added);
        else if (held && !after.channels.find(number))
            effect.emptied.push_back(number);
        else if (held && number <= channel::kLastNormal)
            ++effect.leftAsTheyWere;
    }
    return effect;
}
