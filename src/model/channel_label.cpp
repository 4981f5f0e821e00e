// SPDX-License-Identifier: MIT
#include "model/channel_label.h"

#include "model/fixed_text.h"
#include "model/number_text.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 8> kSpecialLabels { "VFO-A-V", "VFO-A-U", "VFO-B-FM",
    "VFO-B-V", "VFO-B-U", "H-FM", "H-V", "H-U" };
constexpr int kFirstSpecial = 221;

int integerOr(std::string_view text, int fallback)
{
    const auto value = parseInteger(text);
    if (!value || *value < -100000 || *value > 100000)
        return fallback;
    return static_cast<int>(*value);
}

} // namespace

std::string channelLabel(int n)
{
    if (n >= 1 && n <= 200)
        return std::to_string(n);
    if (n >= 201 && n <= 220)
        return (n % 2 == 1 ? "L" : "U") + std::to_string((n - 199) / 2);
    if (n >= 221 && n <= 228)
        return std::string(kSpecialLabels[static_cast<std::size_t>(n - kFirstSpecial)]);
    if (n >= 229 && n <= 232)
        return "P" + std::to_string(n - 228);
    return "Unknown";
}

int channelNumberOfLabel(std::string_view label)
{
    const std::string text = cleanText(label);
    if (text.empty())
        return 1;
    const std::string_view rest = std::string_view(text).substr(1);
    switch (text.front()) {
    case 'U': {
        const auto k = parseInteger(rest);
        return k && *k >= 0 && *k <= 1000 ? static_cast<int>(2 * *k + 200) : 1;
    }
    case 'L': {
        const auto k = parseInteger(rest);
        return k && *k >= 0 && *k <= 1000 ? static_cast<int>(2 * *k + 199) : 1;
    }
    case 'V':
    case 'H':
        for (std::size_t i = 0; i < kSpecialLabels.size(); ++i) {
            if (kSpecialLabels[i] == text)
                return kFirstSpecial + static_cast<int>(i);
        }
        return 1;
    case 'P': {
        const auto k = parseInteger(rest);
        return k && *k >= 0 && *k <= 1000 ? static_cast<int>(228 + *k) : 1;
    }
    default:
        return integerOr(text, 1);
    }
}

std::optional<int> channelOfLabel(std::string_view label)
{
    std::string text(trimmed(label));
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (text.empty())
        return std::nullopt;
    const int number = channelNumberOfLabel(text);
    if (channelLabel(number) != text)
        return std::nullopt;
    return number;
}
