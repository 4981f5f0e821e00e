// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the channel-list import. Beyond the sanitizers it
// checks that every row is accounted for once, that placed channels are
// distinct memory channels holding what the radio can keep, and that the
// document exported after the import reads back without a change.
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

void checkImport(const CsvImport& imported, const Document& document)
{
    if (!imported.ok)
        return require(imported.channels.empty() && !imported.error.empty());
    const CsvImportReport& report = imported.report;
    require(imported.channels.size() == report.unchanged.size() + report.changed.size());
    std::set<int> placed;
    for (const FreData& record : imported.channels) {
        require(record.ChNo >= channel::kFirst && record.ChNo <= channel::kLastNormal);
        require(placed.insert(record.ChNo).second);
        require(document.radio.band.bandOf(record.FreRx) != 0);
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
        { CsvImportOptions {}, CsvImportOptions { CsvPlacement::FromFirst, 190 } }) {
        const CsvImport imported = readChannelCsv(text, base, options);
        checkImport(imported, base);
        if (!imported.ok)
            continue;
        (void)imported.report.text();

        Document document = base;
        storeImportedChannels(document, imported);
        const CsvExport exported = writeChannelCsv(document, false);
        const CsvImport again = readChannelCsv(exported.text, base);
        require(again.ok);
        require(again.report.skipped.empty() && again.report.notPlaced.empty());
        Document roundTrip = base;
        storeImportedChannels(roundTrip, again);
        require(writeChannelCsv(roundTrip, false).text == exported.text);
    }
    return 0;
}
