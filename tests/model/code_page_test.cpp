// SPDX-License-Identifier: MIT
#include "model/code_page.h"

#include <gtest/gtest.h>

namespace
{

// Each case is checked both ways, byte to character and character back to byte. Bytes the code
// page leaves undefined decode to the code point of the same value, so no byte fails to decode.
TEST(CodePage, DecodesTheWindowsCharactersOfBytes80To9F)
{
    struct Case {
        uint8_t byte;
        char16_t character;
    };
    const Case cases[] = {
        { 0x41, u'A' },
        { 0x80, u'€' },
        { 0x85, u'…' },
        { 0x8A, u'Š' },
        { 0x9F, u'Ÿ' },
        { 0xA0, 0x00A0 },
        { 0xE9, u'é' },
        { 0xFF, u'ÿ' },
        // Undefined in the code page: the byte keeps its value.
        { 0x81, 0x0081 },
        { 0x8D, 0x008D },
        { 0x8F, 0x008F },
        { 0x90, 0x0090 },
        { 0x9D, 0x009D },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicodeOfCodePageByte(c.byte), c.character) << int(c.byte);
        EXPECT_EQ(codePageByteOf(c.character), c.byte) << int(c.byte);
    }
}

// All 256 bytes, the undefined ones included, decode to one UTF-16 unit each and encode back to
// the same bytes.
TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::u16string text = decodeCodePage(bytes);
    ASSERT_EQ(text.size(), 256U);
    EXPECT_EQ(encodeCodePage(text), bytes);
}

TEST(CodePage, CharactersOutsideTheCodePageHaveNoByte)
{
    // U+0080 and U+009F are C1 controls: the code page holds other characters there.
    for (const char16_t character : { char16_t(0x0080), char16_t(0x009F), u'Ā', char16_t(0x20AD) })
        EXPECT_FALSE(codePageByteOf(character).has_value()) << int(character);
    // A single character with no byte makes encodeCodePage return nullopt for the whole text
    // rather than a shortened string.
    EXPECT_FALSE(encodeCodePage(u"Zürich Ā").has_value());
    EXPECT_EQ(encodeCodePage(u"Zürich €"), "Z\xFCrich \x80");
}

} // namespace
