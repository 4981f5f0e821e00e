// SPDX-License-Identifier: MIT
#include "model/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace
{

std::string fixedText(double value, int decimals, std::size_t minIntegerDigits)
{
    // Room for the largest finite double written out in full.
    std::array<char, 400> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return {};
    std::string text(buffer.data(), result.ptr);
    if (text == "-0." + std::string(static_cast<std::size_t>(decimals), '0'))
        text.erase(0, 1);
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t integerDigits = text.find('.') - digitsStart;
    if (integerDigits < minIntegerDigits)
        text.insert(digitsStart, minIntegerDigits - integerDigits, '0');
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string frequencyText(double mhz)
{
    return fixedText(mhz, 5, 2);
}

std::string offsetText(double mhz)
{
    return fixedText(mhz, 3, 1);
}

std::optional<double> parseDecimal(std::string_view text)
{
    text = trimmed(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : digits) {
        if (isDigit(c))
            seenDigit = true;
        else if (c == '.' && !seenPoint)
            seenPoint = true;
        else
            return std::nullopt;
    }
    if (!seenDigit)
        return std::nullopt;

    // from_chars accepts neither a leading "+" nor a bare ".5" in every
    // library version, so hand it a normalised copy.
    std::string normal;
    if (text.front() == '-')
        normal += '-';
    if (digits.front() == '.')
        normal += '0';
    normal.append(digits);
    double value = 0.0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()
        || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> parseInteger(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

int64_t toUnits10Hz(double mhz)
{
    return static_cast<int64_t>(std::nearbyint(mhz * 100000.0));
}

double fromUnits10Hz(int64_t units)
{
    return static_cast<double>(units) / 100000.0;
}
