// SPDX-License-Identifier: MIT
#include "model/code_page.h"

#include <array>

namespace
{

constexpr uint8_t kFirstSpecial = 0x80;
constexpr uint8_t kLastSpecial = 0x9F;

// Bytes 80-9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kSpecials { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026,
    0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D,
    0x017E, 0x0178 };

} // namespace

char16_t unicodeOfCodePageByte(uint8_t byte)
{
    if (byte >= kFirstSpecial && byte <= kLastSpecial)
        return kSpecials[byte - kFirstSpecial];
    return byte;
}

std::optional<uint8_t> codePageByteOf(char16_t character)
{
    for (std::size_t i = 0; i < kSpecials.size(); ++i) {
        if (kSpecials[i] == character)
            return static_cast<uint8_t>(kFirstSpecial + i);
    }
    // The rest of 80-9F are characters of the code page under other bytes.
    if (character > 0xFF || (character >= kFirstSpecial && character <= kLastSpecial))
        return std::nullopt;
    return static_cast<uint8_t>(character);
}

std::u16string decodeCodePage(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += unicodeOfCodePageByte(static_cast<uint8_t>(byte));
    return text;
}

std::optional<std::string> encodeCodePage(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t character : text) {
        const std::optional<uint8_t> byte = codePageByteOf(character);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}
