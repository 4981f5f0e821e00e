// SPDX-License-Identifier: MIT
#include "model/document.h"
#include "model/problems.h"

#include <benchmark/benchmark.h>

namespace
{

// Every memory channel and PMS limit in use (half of them repeaters with
// tone squelch), every bank full, the P keys recalling channels, and a
// problem in every tenth channel: the most a check can have to read and report.
Document fullDocument()
{
    Document document;
    document.resetToBuiltInDefaults();
    ChannelTable& channels = document.channels;
    channels.clear();
    for (int number = 1; number <= channel::kCount; ++number) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.Scan = 1;
        record.FreRx = (number % 2 ? 144.0 : 430.0) + number * 0.0125;
        record.Shift = number % 2 ? 0.6 : 7.6;
        record.Power = 2;
        record.OffsetSwitch = 1;
        record.DUP = static_cast<int16_t>(Dup::Simplex);
        if (number % 2 == 0) {
            record.OffsetSwitch = 0;
            record.DUP = static_cast<int16_t>(Dup::Minus);
            record.SQLType = static_cast<int16_t>(SquelchType::Tsql);
            record.EnCTCSS = record.DeCTCSS = static_cast<int16_t>(1 + number % 50);
        }
        if (number % 10 == 0)
            record.DeCTCSS = 0;
        record.Name = "CH-" + std::to_string(number) + "    ";
        record.Name.resize(channel::kNameLength, ' ');
        channels.append(record);
    }
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int number = 1; number <= BankTable::kLastMemberChannel; ++number)
            document.head.banks.add(number, bank);
    }
    OptionData& options = document.head.Option;
    options.P1Mode = options.P2Mode = options.P3Mode = options.P4Mode = 2;
    options.P4Channel = 219;
    options.ScanRange = 14;
    return document;
}

void BM_CheckFullDocument(benchmark::State& state)
{
    const Document document = fullDocument();
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<Problem> problems = checkDocument(document);
        found = problems.size();
        benchmark::DoNotOptimize(problems.data());
    }
    state.counters["problems"] = static_cast<double>(found);
}
BENCHMARK(BM_CheckFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
