// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The document's texts (names, CW ID, password, DTMF memories) are bytes of
// the Windows-1252 code page, one character per byte, as the data files and
// the radio hold them. These are the only conversions between those bytes
// and Unicode. The five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90,
// 9D) stand for the characters of the same value, so every byte has a
// character and every text survives a round trip.

char16_t unicodeOfCodePageByte(uint8_t byte);
// The byte of a character; none when the code page has no such character.
std::optional<uint8_t> codePageByteOf(char16_t character);

// Marks a text file as UTF-8 when it stands at the very start.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::u16string decodeCodePage(std::string_view bytes);
// None when a character has no byte in the code page.
std::optional<std::string> encodeCodePage(std::u16string_view text);
