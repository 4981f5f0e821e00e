// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the channel-list import. Beyond the sanitizers it
// checks that every row is accounted for once, that placed channels are
// distinct channels holding what the radio can keep (a transmit frequency in
// the band of the receive frequency), and that the document exported after
// the import reads back without a change.
#include "codec/text_codec.h"
#include "files/channel_csv.h"
#include "model/document.h"

#include <cstdlib>
#include <set>
#include <string_view>

namespace
{

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkImport(const CsvImport& imported, const Document& document, int lastChannel)
{
    if (!imported.ok)
        return require(imported.channels.empty() && !imported.error.empty());
    const CsvImportReport& report = imported.report;
    require(imported.channels.size() == report.unchanged.size() + report.changed.size());
    std::set<int> placed;
    for (const FreData& record : imported.channels) {
        require(record.ChNo >= channel::kFirst && record.ChNo <= lastChannel);
        require(placed.insert(record.ChNo).second);
        const BandPlan& band = document.radio.band;
        require(band.bandOf(record.FreRx) != 0);
        if (record.DUP == static_cast<int16_t>(Dup::Plus))
            require(band.bandOf(record.FreRx + record.Shift) == band.bandOf(record.FreRx));
        if (record.DUP == static_cast<int16_t>(Dup::Minus))
            require(band.bandOf(record.FreRx - record.Shift) == band.bandOf(record.FreRx));
        require(record.Name.size() == static_cast<std::size_t>(channel::kNameLength));
        for (char c : record.Name)
            require(isNameByte(static_cast<uint8_t>(c)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const Document base = [] {
        Document document;
        document.resetToBuiltInDefaults();
        return document;
    }();

    for (const CsvImportOptions options :
        { CsvImportOptions {}, CsvImportOptions { CsvPlacement::FromFirst, 190 },
            CsvImportOptions { .allChannels = true } }) {
        CsvImport imported = readChannelCsv(text, base, options);
        checkImport(imported, base, options.allChannels ? channel::kLast : channel::kLastNormal);
        if (!imported.ok)
            continue;
        (void)imported.report.text();

        Document document = base;
        storeAsOnlyChannels(document, imported);
        const CsvExport exported = writeChannelCsv(document, options.allChannels);
        CsvImport again
            = readChannelCsv(exported.text, base, { .allChannels = options.allChannels });
        require(again.ok);
        require(again.report.skipped.empty() && again.report.notPlaced.empty());
        Document roundTrip = base;
        storeAsOnlyChannels(roundTrip, again);
        require(writeChannelCsv(roundTrip, options.allChannels).text == exported.text);
    }
    return 0;
}
