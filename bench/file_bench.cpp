// SPDX-License-Identifier: MIT
// Save and open of a full document (232 channels, the largest data file).
#include "files/doc_file.h"
#include "model/document.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

Document fullDocument(const QTemporaryDir& dir)
{
    Document document;
    document.resetToBuiltInDefaults();
    document.channels.clear();
    for (int number = 1; number <= ChannelTable::kCapacity; ++number)
        document.channels.appendDefault(number, 144.0 + number * 0.0125);
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int member = 1; member <= BankTable::kLastMemberChannel; member += bank)
            document.head.banks.add(member, bank);
    }
    document.docPath = dir.filePath("full.dat").toStdString();
    return document;
}

void BM_SaveFullDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    Document document = fullDocument(dir);
    for (auto _ : state) {
        const FileResult result = saveDocFile(document);
        if (!result.ok)
            state.SkipWithError(result.detail.c_str());
    }
    state.SetBytesProcessed(state.iterations() * 19546);
}
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMicrosecond);

void BM_OpenFullDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    Document source = fullDocument(dir);
    if (!saveDocFile(source).ok) {
        state.SkipWithError("could not write the file to open");
        return;
    }
    Document document;
    for (auto _ : state) {
        const FileResult result = openDocFile(document, source.docPath, "K-517");
        if (!result.ok)
            state.SkipWithError(result.detail.c_str());
        benchmark::DoNotOptimize(document.channels.count());
    }
    state.SetBytesProcessed(state.iterations() * 19546);
}
BENCHMARK(BM_OpenFullDocument)->Unit(benchmark::kMicrosecond);

void BM_IsDocModifiedFullDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    Document document = fullDocument(dir);
    takeSavedDoc(document);
    for (auto _ : state)
        benchmark::DoNotOptimize(isDocModified(document));
}
BENCHMARK(BM_IsDocModifiedFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
