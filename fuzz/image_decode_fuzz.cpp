// SPDX-License-Identifier: MIT
// Arbitrary bytes as a radio image: decoding must never fail or read outside
// the image, and what it decodes must be written and read back unchanged
// wherever the image format can carry it.
#include "codec/radio_image.h"
#include "model/document.h"
#include "model/messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Byte 0 is never transferred and no codec reads it: it picks the variant.
int variantOf(const RadioImage& image)
{
    constexpr int kVariants[] = { 0, 3, 4, 1 };
    return kVariants[image.at(0) % 4];
}

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "image round trip broken: %s\n", what);
    std::abort();
}

// The options as they come back: a DTMF memory cut short is filled with "-",
// and without the scramble function its flag and menu code go out as 0.
OptionData asWritten(OptionData options, int variant)
{
    for (std::string& memory : options.DtmfMem)
        std::replace(memory.begin(), memory.end(), ' ', '-');
    if (variant != 3) {
        options.Scramble = 0;
        for (int16_t* menu : { &options.P1Menu, &options.P2Menu, &options.P3Menu, &options.P4Menu })
            if (*menu == 39)
                *menu = 0;
    }
    return options;
}

void requireSameChannels(const ChannelTable& first, const ChannelTable& second)
{
    for (const FreData& record : first.inUse()) {
        const auto position = second.find(record.ChNo);
        require(position.has_value() && second.at(*position) == record, "channel record changed");
    }
    // Slots above 220 are read without a used bit, so a record missing there
    // comes back from its zero slot.
    for (const FreData& record : second.inUse())
        require(
            first.find(record.ChNo).has_value() || record.ChNo > 220, "channel record appeared");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RadioImage image;
    std::memcpy(image.bytes().data(), data, std::min<size_t>(size, RadioImage::kSize));
    const int variant = variantOf(image);

    Document first;
    first.radio.RadioVariant = static_cast<int16_t>(variant);
    decodeImage(first, image);
    int previous = 0;
    for (const FreData& record : first.channels.inUse()) {
        require(record.ChNo > previous && record.ChNo <= 232, "decoded table out of order");
        previous = record.ChNo;
    }

    CollectingMessageSink messages;
    RadioImage written;
    require(buildImage(first, written, messages), "decoded document does not build");
    require(messages.empty(), "build reported an error");

    Document second;
    second.radio.RadioVariant = static_cast<int16_t>(variant);
    decodeImage(second, written);
    requireSameChannels(first.channels, second.channels);
    require(second.head.Option == asWritten(first.head.Option, variant), "options changed");
    require(second.head.banks == first.head.banks, "banks changed");

    RadioImage rewritten;
    require(buildImage(second, rewritten, messages), "second build failed");
    require(rewritten == written, "second build differs");
    return 0;
}
