// SPDX-License-Identifier: MIT
#include "model/frequency_rules.h"

#include "model/fre_data.h"
#include "model/number_text.h"

#include <array>
#include <cmath>
#include <optional>

namespace
{

// Grid spacings in units of 10 Hz.
constexpr int64_t kGrid5kHz = 500;
constexpr int64_t kGrid6p25kHz = 625;
constexpr int64_t kGridBroadcast = 10000;
constexpr int64_t kOffsetGrid = 2500;
constexpr double kMaxOffset = 99.975;

constexpr int kPlus = static_cast<int>(Dup::Plus);
constexpr int kMinus = static_cast<int>(Dup::Minus);
constexpr int kSimplex = static_cast<int>(Dup::Simplex);

std::optional<double> numericValue(std::string_view text)
{
    if (!isNumericEntry(text))
        return std::nullopt;
    return parseDecimal(text);
}

// First band holding the frequency, or -1.
int holdingBandIndex(const BandPlan& band, double mhz)
{
    return band.bandOf(mhz) - 1;
}

bool inBand(const BandPlan& band, int index, double mhz)
{
    return band.low[index] <= mhz && mhz <= band.high[index];
}

double snapToChannelGrid(const BandPlan& band, int index, double mhz)
{
    int64_t units = toUnits10Hz(mhz);
    const int64_t fromLow = units - toUnits10Hz(band.low[index]);
    if (index == kBandFm)
        units -= fromLow % kGridBroadcast;
    else if (fromLow % kGrid5kHz != 0 && fromLow % kGrid6p25kHz != 0)
        units -= fromLow % kGrid5kHz;
    return fromUnits10Hz(units);
}

// The six band limits in the order they are compared; on equal distance the
// earlier one wins.
double nearestBandLimit(const BandPlan& band, double mhz)
{
    const std::array<double, 6> limits { band.low[kBandUhf], band.high[kBandUhf],
        band.low[kBandVhf], band.high[kBandVhf], band.low[kBandFm], band.high[kBandFm] };
    double best = limits[0];
    double bestDistance = std::abs(mhz - best);
    for (double limit : limits) {
        const double distance = std::abs(mhz - limit);
        if (distance < bestDistance) {
            best = limit;
            bestDistance = distance;
        }
    }
    return best;
}

// Offsets far outside anything a radio holds (or not numbers at all, from a
// damaged file) would overflow the 10 Hz arithmetic; they count as no offset.
constexpr double kLargestRoundableOffset = 1.0e9;

double roundOffset(double offset)
{
    if (!std::isfinite(offset) || offset <= 0.0 || offset > kLargestRoundableOffset)
        return 0.0;
    int64_t units = toUnits10Hz(offset);
    units -= units % kOffsetGrid;
    return fromUnits10Hz(units);
}

} // namespace

int bandIndexOf(const BandPlan& band, double mhz)
{
    const int index = holdingBandIndex(band, mhz);
    return index < 0 ? kBandUhf : index;
}

double snapReceiveFrequency(const BandPlan& band, std::string_view text, int channel, bool& warned)
{
    const int fixedBand = fixedBandOfChannel(channel);
    const auto value = numericValue(text);
    if (!value) {
        warned = true;
        return band.low[fixedBand < 0 ? kBandUhf : fixedBand];
    }
    const double mhz = *value;

    if (fixedBand >= 0) {
        if (mhz < band.low[fixedBand]) {
            warned = true;
            return band.low[fixedBand];
        }
        if (mhz > band.high[fixedBand]) {
            warned = true;
            return band.high[fixedBand];
        }
        return snapToChannelGrid(band, fixedBand, mhz);
    }

    for (int index = 0; index < kBandCount; ++index) {
        if (inBand(band, index, mhz))
            return snapToChannelGrid(band, index, mhz);
    }
    warned = true;
    return nearestBandLimit(band, mhz);
}

double parseOffset(std::string_view text)
{
    const auto value = numericValue(text);
    if (!value)
        return 0.0;
    return *value > kMaxOffset ? kMaxOffset : *value;
}

bool offsetAboveLimit(std::string_view text)
{
    const auto value = numericValue(text);
    return value && *value > kMaxOffset;
}

double fitOffset(const BandPlan& band, double offset, int dup, double rxMhz)
{
    const int index = holdingBandIndex(band, rxMhz);
    if (index < 0)
        return 0.0;

    double result = 0.0;
    switch (dup) {
    case kPlus: {
        double tx = rxMhz + offset;
        if (tx > band.high[index])
            tx = band.high[index];
        result = tx - rxMhz;
        break;
    }
    case kMinus: {
        double tx = rxMhz - offset;
        if (tx < band.low[index])
            tx = band.low[index];
        result = rxMhz - tx;
        break;
    }
    case kSimplex:
        result = offset;
        break;
    default:
        break;
    }
    return roundOffset(result);
}

bool isBroadcastFrequency(const BandPlan& band, std::string_view frequencyText)
{
    const auto value = parseDecimal(frequencyText);
    return value && inBand(band, kBandFm, *value);
}

bool isNumericEntry(std::string_view text)
{
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            seenDigit = true;
        else if (c == '.' && !seenPoint)
            seenPoint = true;
        else
            return false;
    }
    // A run of digits too long for a double is not a number either.
    return seenDigit && parseDecimal(text).has_value();
}
