// SPDX-License-Identifier: MIT
#include "model/band_plan.h"

#include "model/number_text.h"

#include <optional>

namespace
{

struct Range {
    double low;
    double high;
};

// "UHF(400 - 480 MHz)": the range text runs from after the tag's "(" up to
// the next ")"; the lower edge stands before its first blank and the upper
// edge between its second and third blank.
std::optional<Range> readRange(std::string_view text, std::string_view tag)
{
    const auto tagPos = text.find(tag);
    if (tagPos == std::string_view::npos)
        return std::nullopt;
    const auto start = tagPos + tag.size() + 1;
    const auto close = text.find(')', start);
    if (start > text.size() || close == std::string_view::npos)
        return std::nullopt;
    const std::string_view range = text.substr(start, close - start);

    const auto blank1 = range.find(' ');
    if (blank1 == std::string_view::npos)
        return std::nullopt;
    const auto blank2 = range.find(' ', blank1 + 1);
    if (blank2 == std::string_view::npos)
        return std::nullopt;
    const auto blank3 = range.find(' ', blank2 + 1);
    if (blank3 == std::string_view::npos)
        return std::nullopt;

    const auto low = parseDecimal(range.substr(0, blank1));
    const auto high = parseDecimal(range.substr(blank2 + 1, blank3 - blank2 - 1));
    if (!low || !high)
        return std::nullopt;
    return Range { *low, *high };
}

} // namespace

std::string bandTextForRegion(int regionCode)
{
    return regionCode == 0 ? std::string(kRegion0BandText) : std::string();
}

bool BandPlan::parse(std::string_view bandText)
{
    constexpr std::array<std::string_view, kBandCount> tags { "UHF", "VHF", "FM" };
    std::array<Range, kBandCount> ranges {};
    for (int band = 0; band < kBandCount; ++band) {
        const auto range = readRange(bandText, tags[band]);
        if (!range)
            return false;
        ranges[band] = *range;
    }
    for (int band = 0; band < kBandCount; ++band) {
        low[band] = ranges[band].low;
        high[band] = ranges[band].high;
    }
    return true;
}

int BandPlan::bandOf(double mhz) const
{
    for (int band = 0; band < kBandCount; ++band) {
        if (low[band] <= mhz && mhz <= high[band])
            return band + 1;
    }
    return 0;
}

int fixedBandOfChannel(int channelNumber)
{
    switch (channelNumber) {
    case 221:
    case 224:
    case 227:
        return kBandVhf;
    case 222:
    case 225:
    case 228:
        return kBandUhf;
    case 223:
    case 226:
        return kBandFm;
    default:
        return -1;
    }
}
