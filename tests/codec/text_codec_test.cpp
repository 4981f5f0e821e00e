// SPDX-License-Identifier: MIT
#include "codec/image_bytes.h"
#include "codec/text_codec.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{

TEST(TextCodec, NameIsCleanedCutAndPadded)
{
    struct Case {
        std::string name;
        std::string to8;
        std::string padded;
    };
    const Case cases[] = {
        { "AB      ", "AB", "AB      " },
        { "  AB", "  AB", "  AB    " }, // leading blanks belong to the name
        { "ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGH" },
        { std::string("CQ\0XYZ", 6), "CQ", "CQ      " },
        { "", "", "        " },
        { "12345678 ", "12345678", "12345678" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameTo8(c.name), c.to8);
        EXPECT_EQ(namePadded8(c.name), c.padded);
    }
}

TEST(TextCodec, NameBytesAreExactlyDigitsLettersBlankAndNineSigns)
{
    const std::string_view expected
        = " +,-./0123456789:;@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz*";
    for (int byte = 0; byte < 256; ++byte) {
        const bool listed
            = byte != 0 && expected.find(static_cast<char>(byte)) != std::string_view::npos;
        // Every one of the 256 byte values is checked, so any byte outside the listed set must be
        // rejected.
        EXPECT_EQ(isNameByte(static_cast<uint8_t>(byte)), listed) << "byte " << byte;
    }
}

TEST(TextCodec, DtmfSignsTradePlacesWithEAndF)
{
    // Only '*' and '#' change, to 'E' and 'F' and back again, so the round trip restores the
    // original.
    EXPECT_EQ(dtmfToImageText("12*#A-"), "12EFA-");
    EXPECT_EQ(dtmfFromImageText("12EFA-"), "12*#A-");
    EXPECT_EQ(dtmfFromImageText(dtmfToImageText("*#*#0")), "*#*#0");
}

TEST(ImageBytes, ReadersStayInsideTheImage)
{
    const uint8_t raw[] = { 0x12, 0x34, 0x56, 0x78 };
    const ImageBytes bytes(raw);
    // Offsets outside the image read as 0 instead of failing.
    EXPECT_EQ(byteAt(bytes, -1), 0);
    EXPECT_EQ(byteAt(bytes, 4), 0);
    EXPECT_EQ(u16leAt(bytes, 0), 0x3412);
    EXPECT_EQ(u16leAt(bytes, 3), 0x0078); // the missing high byte reads as 0
    // bcdAt reads two digits per byte, high nibble first: from offset 2, four digits give 5,6,7,8,
    // and the bytes past the end read as zero digits, so 56780000.
    EXPECT_EQ(bcdAt(bytes, 0, 4), 12345678);
    EXPECT_EQ(bcdAt(bytes, 2, 4), 56780000);
    EXPECT_TRUE(bitAt(bytes, 0, 2)); // bit 1 of 0x12
    EXPECT_FALSE(bitAt(bytes, 0, 0));
    // A bit index far past the image reads as false.
    EXPECT_FALSE(bitAt(bytes, 0, 1000));
    // The text stops at the end of the image, so only two bytes come back although eight were
    // asked for.
    EXPECT_EQ(textAt(bytes, 2, 8, [](uint8_t byte) { return byte != 0; }), "\x56\x78");
}

TEST(ImageBytes, BcdRejectsAnyNibbleAboveNine)
{
    // Each value puts a nibble above nine in the high half, the low half or both, and any such
    // nibble voids the whole read.
    for (const uint8_t bad : { 0xA0, 0x0A, 0xFF, 0x9F }) {
        const uint8_t raw[] = { 0x12, bad };
        EXPECT_FALSE(bcdAt(ImageBytes(raw), 0, 2).has_value()) << int(bad);
    }
}

} // namespace
