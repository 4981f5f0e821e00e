// SPDX-License-Identifier: MIT
#include "model/printable_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{

constexpr uint8_t kLastC0 = 0x1f;
constexpr uint8_t kDelete = 0x7f;
// U+0080 to U+009F are written in UTF-8 as 0xC2 followed by 0x80 to 0x9F.
constexpr uint8_t kC1Lead = 0xc2;
constexpr uint8_t kFirstC1 = 0x80;
constexpr uint8_t kLastC1 = 0x9f;

std::string escape(const char* format, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint8_t>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<uint8_t>(text[i + 1]) : 0;
        if (byte <= kLastC0 || byte == kDelete) {
            result += escape("\\x%02x", byte);
        } else if (byte == kC1Lead && next >= kFirstC1 && next <= kLastC1) {
            result += escape("\\u%04x", next);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string printableLines(std::string_view text)
{
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        result += printableText(text.substr(start, end - start));
        if (end == text.size())
            break;
        result += '\n';
        start = end + 1;
    }
    return result;
}
