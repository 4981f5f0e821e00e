// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"
#include "model/document.h"
#include "model/messages.h"

#include <benchmark/benchmark.h>

namespace
{

// Every channel number in use, every name filled, every bank half full: the
// most work a build or a decode can have.
Document fullDocument()
{
    Document document;
    document.resetToBuiltInDefaults();
    document.channels.clear();
    for (int number = 1; number <= channel::kCount; ++number) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.Scan = static_cast<int16_t>(number % 2);
        record.FreRx = 144.0 + number * 0.0125;
        record.Shift = 0.6;
        record.Power = 2;
        record.EnCTCSS = record.DeCTCSS = 13;
        record.DUP = static_cast<int16_t>(number % 3);
        record.Name = "CH-" + std::to_string(number % 1000) + "    ";
        record.Name.resize(channel::kNameLength, ' ');
        document.channels.append(record);
        for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
            if ((number + bank) % 2 == 0)
                document.head.banks.add(number, bank);
        }
    }
    for (auto& memory : document.head.Option.DtmfMem)
        memory = "0123456789ABCD*#";
    document.head.Option.P1Mode = document.head.Option.P2Mode = 1;
    document.head.Option.P3Mode = document.head.Option.P4Mode = 1;
    return document;
}

void BM_BuildImage(benchmark::State& state)
{
    Document document = fullDocument();
    RadioImage image;
    CollectingMessageSink messages;
    for (auto _ : state) {
        image.clear();
        benchmark::DoNotOptimize(buildImage(document, image, messages));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildImage);

void BM_DecodeImage(benchmark::State& state)
{
    Document source = fullDocument();
    RadioImage image;
    CollectingMessageSink messages;
    if (!buildImage(source, image, messages))
        state.SkipWithError("the full document does not build");
    Document document;
    for (auto _ : state) {
        decodeImage(document, image);
        benchmark::DoNotOptimize(document.channels.count());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeImage);

} // namespace

BENCHMARK_MAIN();
