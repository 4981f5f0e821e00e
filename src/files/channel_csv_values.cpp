// SPDX-License-Identifier: MIT
#include "files/channel_csv_values.h"

#include "model/fixed_text.h"
#include "model/item_lists.h"
#include "model/number_text.h"

#include <cmath>
#include <cstdio>

namespace csvvalue
{

namespace
{

constexpr int kCodeDigits = 3;
constexpr double kToneTolerance = 0.05; // tones are listed to 0.1 Hz
constexpr double kStepTolerance = 0.001;
constexpr std::size_t kShortestDecimals = 3;

} // namespace

std::optional<int16_t> toneIndex(std::string_view hz)
{
    const auto value = parseDecimal(hz);
    if (!value)
        return std::nullopt;
    const ItemList& tones = ctcssToneItems();
    for (std::size_t i = 1; i < tones.size(); ++i) {
        if (std::abs(*parseDecimal(tones[i]) - *value) < kToneTolerance)
            return static_cast<int16_t>(i);
    }
    return std::nullopt;
}

std::optional<int16_t> codeIndex(std::string_view code)
{
    const auto value = parseInteger(code);
    if (!value || *value < 0 || *value > 999)
        return std::nullopt;
    std::string digits = std::to_string(*value);
    digits.insert(0,
        static_cast<std::size_t>(kCodeDigits)
            - std::min<std::size_t>(digits.size(), static_cast<std::size_t>(kCodeDigits)),
        '0');
    const int index = indexOfItem(dcsCodeItems(), digits);
    if (index < 1)
        return std::nullopt;
    return static_cast<int16_t>(index);
}

std::optional<int16_t> stepIndex(std::string_view khz)
{
    if (cleanText(khz).find_first_not_of(' ') == std::string::npos)
        return 0;
    const auto value = parseDecimal(khz);
    if (!value)
        return std::nullopt;
    for (std::size_t i = 1; i < kStepWords.size(); ++i) {
        if (std::abs(*parseDecimal(kStepWords[i]) - *value) < kStepTolerance)
            return static_cast<int16_t>(i);
    }
    return std::nullopt;
}

std::string mhzText(double mhz)
{
    // Far outside any radio (a damaged record): shown as nothing rather
    // than overflowing the 10 Hz arithmetic.
    constexpr double kLargest = 1.0e6;
    if (!std::isfinite(mhz) || std::abs(mhz) > kLargest)
        mhz = 0.0;
    const int64_t units = toUnits10Hz(mhz);
    const int64_t magnitude = units < 0 ? -units : units;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%05lld0", units < 0 ? "-" : "",
        static_cast<long long>(magnitude / 100000), static_cast<long long>(magnitude % 100000));
    return text;
}

std::string shortMhzText(double mhz)
{
    std::string text = mhzText(mhz);
    const std::size_t point = text.find('.');
    while (text.size() > point + 1 + kShortestDecimals && text.back() == '0')
        text.pop_back();
    return text;
}

} // namespace csvvalue
