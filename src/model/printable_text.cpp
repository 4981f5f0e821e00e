// SPDX-License-Identifier: MIT
#include "model/printable_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{

constexpr uint8_t kLastC0 = 0x1f;
constexpr uint8_t kDelete = 0x7f;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9f;

std::string escape(const char* format, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Characters that change how the text around them is shown without being
// seen themselves: the bidirectional controls (U+202E turns what follows
// around), the line and paragraph separators, and the invisible marks.
bool isFormatControl(char32_t c)
{
    return c == 0x061c || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e)
        || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: the byte at the start is not the lead of a valid sequence
};

// One UTF-8 sequence as the standard defines it: no overlong forms, no
// surrogates, nothing above U+10FFFF.
Decoded decodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<uint8_t>(text[at]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return { lead, 1 };
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xc0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    if (codePoint < lowest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return {};
    return { codePoint, length };
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded decoded = decodeUtf8(text, i);
        const char32_t c = decoded.codePoint;
        if (decoded.length == 0) {
            // Not UTF-8 (a name in another code page, a cut sequence): the
            // byte itself, so the name can still be told and typed.
            result += escape("\\x%02x", static_cast<uint8_t>(text[i]));
            ++i;
            continue;
        }
        if (c <= kLastC0 || c == kDelete)
            result += escape("\\x%02x", static_cast<unsigned>(c));
        else if ((c >= kFirstC1 && c <= kLastC1) || isFormatControl(c))
            result += escape("\\u%04x", static_cast<unsigned>(c));
        else
            result.append(text.substr(i, decoded.length));
        i += decoded.length;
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
