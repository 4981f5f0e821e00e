// SPDX-License-Identifier: MIT
// Import of a 1,000-row channel list (rows past channel 200 are not placed)
// and export of a full document, each with its file read or write.
#include "files/channel_csv.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kRows = 1000;

// Rows of every kind the import handles: tones, DCS, cross modes, splits,
// names to cut and to fold, powers in watts and in words.
std::string thousandRows()
{
    static const char* const tails[] = {
        ",-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,\r\n",
        ",+,5.000000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,6.25,S,5.0W,,,,,\r\n",
        ",,0.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,5.00,,0.5W,,,,,\r\n",
        ",split,146.000000,Cross,100.0,123.0,023,NN,754,Tone->DTCS,FM,25.00,,2.5W,,,,,\r\n",
    };
    std::string text = std::string(kChannelCsvHeader) + "\r\n";
    for (int row = 1; row <= kRows; ++row) {
        const int kind = row % 4;
        const double mhz = kind == 1 ? 433.0 + row * 0.0125 : 144.0 + (row % 300) * 0.025;
        char frequency[32];
        std::snprintf(frequency, sizeof frequency, "%.6f", mhz);
        text += std::to_string(row) + ",\"Caf\xC3\xA9 repeater " + std::to_string(row) + "\","
            + frequency + tails[kind];
    }
    return text;
}

Document fullDocument()
{
    Document document;
    document.resetToBuiltInDefaults();
    document.channels.clear();
    for (int number = 1; number <= ChannelTable::kCapacity; ++number)
        document.channels.appendNew(number, 144.0 + number * 0.0125);
    return document;
}

void BM_ImportThousandRowCsv(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.csv");
    const std::string text = thousandRows();
    if (!writeWholeFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
             .ok) {
        state.SkipWithError("could not write the list");
        return;
    }
    Document base;
    base.resetToBuiltInDefaults();
    for (auto _ : state) {
        const FileBytes file = readFileStart(path, 16 * 1024 * 1024);
        Document document = base;
        const CsvImport imported = readChannelCsv(
            std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
            document);
        storeImportedChannels(document, imported);
        if (imported.channels.size() != 200 || imported.report.notPlaced.size() != 800)
            state.SkipWithError("unexpected import result");
        benchmark::DoNotOptimize(imported.report.text());
    }
}
BENCHMARK(BM_ImportThousandRowCsv)->Unit(benchmark::kMillisecond);

void BM_ExportFullDocumentCsv(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    const Document document = fullDocument();
    for (auto _ : state) {
        const CsvExport exported = writeChannelCsv(document, true);
        const FileResult written = writeWholeFile(path,
            std::span(
                reinterpret_cast<const uint8_t*>(exported.text.data()), exported.text.size()));
        if (!written.ok || exported.channelCount != ChannelTable::kCapacity)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ExportFullDocumentCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
