// SPDX-License-Identifier: MIT
#include "codec/image_layout.h"
#include "codec/option_codec.h"
#include "image_fixture.h"
#include "model/messages.h"

#include <gtest/gtest.h>

namespace
{

// Runs encodeOptions on a fresh image. Options report only messages, so no channel faults are
// copied.
Encoded encodedOptions(const OptionData& options, int variant = 0)
{
    Encoded result;
    CollectingMessageSink sink;
    result.ok = encodeOptions(options, variant, result.image, sink);
    result.messages = sink.messages;
    return result;
}

// decodeOptions takes no variant argument, so it reads the same bytes whatever variant the image
// was built for.
OptionData decodedOptions(const RadioImage& image)
{
    OptionData options;
    decodeOptions(image, options);
    return options;
}

// Nine 16-byte DTMF memories follow each other from 8288, so memory m starts at 8288 + 16 * m.
constexpr int kDtmf1 = 8288;

TEST(OptionCodec, DefaultsGiveTheFactoryBytes)
{
    const Encoded encoded = encodedOptions(OptionData {});
    ASSERT_TRUE(encoded.ok);
    EXPECT_TRUE(encoded.messages.empty());
    const RadioImage& image = encoded.image;
    EXPECT_EQ(bytesAt(image, 8192, 7), repeated(0, 7));
    EXPECT_EQ(bytesAt(image, 8199, 6), repeated(0x20, 6));
    EXPECT_EQ(bytesAt(image, 8208, 20), repeated(0, 20));
    EXPECT_EQ(image.at(8228), 1);
    EXPECT_EQ(bytesAt(image, 8241, 4), repeated(0x2D, 4));
    // The P-key block holds a mode byte and then a menu byte for each key, followed by the four
    // key channels. The defaults give menu 21 for P1 and P3 and 29 for P2, and mode 1 only for P3.
    EXPECT_EQ(bytesAt(image, 8448, 12), (Bytes { 0, 0x15, 0, 0x1D, 1, 0x15, 0, 0, 0, 0, 0, 0 }));
    for (int m = 0; m < 9; ++m)
        EXPECT_EQ(bytesAt(image, kDtmf1 + 16 * m, 16), repeated(0x2D, 16));
}

TEST(OptionCodec, EveryFieldHasItsOwnByteAndComesBack)
{
    OptionData options;
    // Each field gets its own number in list order, so a byte out of place shows which field
    // landed there. Variant 3 is used because only it writes Scramble, field 21 at 8221.
    int16_t next = 1;
    for (int16_t* field :
        { &options.Apo, &options.LtrkMode, &options.LtrkInterval, &options.BattSave,
            &options.BusyLockOut, &options.Beep, &options.Bell, &options.DtmfMode,
            &options.DtmfDelay, &options.DtmfSpeed, &options.EdgeBeep, &options.KeyLock,
            &options.Lamp, &options.TxLed, &options.BusyLed, &options.MonTcall, &options.PriRvt,
            &options.Resume, &options.RfSql, &options.ScnLamp, &options.Scramble, &options.CwIdOn,
            &options.Compander, &options.TxSave, &options.VfoSpl, &options.Vox, &options.WfmRcv,
            &options.WxAlert, &options.Tot, &options.PagerTx1, &options.PagerTx2, &options.PagerRx1,
            &options.PagerRx2, &options.PagerAck, &options.SqlLevel, &options.ScanRange,
            &options.PasswordOn, &options.P1Mode, &options.P1Menu, &options.P2Mode, &options.P2Menu,
            &options.P3Mode, &options.P3Menu, &options.P4Mode, &options.P4Menu, &options.P1Channel,
            &options.P2Channel, &options.P3Channel, &options.P4Channel })
        *field = next++;
    options.reserved[0] = 77;
    options.DtmfMem.fill("0123456789ABCD*#");
    const Encoded encoded = encodedOptions(options, 3);
    ASSERT_TRUE(encoded.ok);
    // Seven options sit at 8192, then sixteen at 8208, four at 8225, nine at 8230, PasswordOn at
    // 8240 and the twelve P-key bytes at 8448. The gaps are 8205 to 8207 after the CwId text,
    // 8224, 8229 and 8239.
    EXPECT_EQ(bytesAt(encoded.image, 8192, 7), (Bytes { 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ(bytesAt(encoded.image, 8208, 16),
        (Bytes { 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 }));
    EXPECT_EQ(bytesAt(encoded.image, 8225, 4), (Bytes { 24, 25, 26, 27 }));
    EXPECT_EQ(bytesAt(encoded.image, 8230, 9), (Bytes { 28, 29, 30, 31, 32, 33, 34, 35, 36 }));
    EXPECT_EQ(encoded.image.at(8240), 37);
    EXPECT_EQ(bytesAt(encoded.image, 8448, 12),
        (Bytes { 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49 }));

    OptionData back;
    back.reserved[0] = 77; // not in the image: the decoder leaves it alone
    decodeOptions(encoded.image, back);
    EXPECT_EQ(back, options);
}

TEST(OptionCodec, UnwrittenBytesOfTheOptionAreaStayZero)
{
    OptionData options;
    // Fields next to each gap are set to 255 and the texts are filled to full length, so a write
    // that spills past its field or text would leave a nonzero byte in a gap.
    options.Apo = options.Bell = options.ScnLamp = options.Compander = options.TxSave = 255;
    options.WfmRcv = options.PagerAck = options.ScanRange = options.PasswordOn = 255;
    options.P4Channel = 255;
    options.CwId = "ABCDEF";
    options.Password = "1234";
    options.DtmfMem.fill("0123456789ABCD*#");
    const Encoded encoded = encodedOptions(options);
    ASSERT_TRUE(encoded.ok);
    for (int index : { 8205, 8206, 8207, 8224, 8229, 8239, 8460, 8461, 8462, 8463 })
        EXPECT_EQ(encoded.image.at(index), 0) << index;
    // 8245 to 8287 lies between the password and the first DTMF memory, and 8432 to 8447 between
    // the last memory and the P-key block.
    EXPECT_EQ(bytesAt(encoded.image, 8245, 43), repeated(0, 43));
    EXPECT_EQ(bytesAt(encoded.image, 8432, 16), repeated(0, 16));
}

TEST(OptionCodec, ScrambleExistsOnlyOnVariant3)
{
    struct Case {
        int variant;
        int16_t scramble;
        int16_t p2Menu;
        uint8_t scrambleByte;
        uint8_t p2MenuByte;
    };
    // On any variant but 3, the Scramble byte is written as 0 and a P-key menu code of exactly 39
    // as 0. The whole code is compared, so 103 passes unchanged.
    const Case cases[] = {
        { 0, 1, 39, 0, 0 }, { 4, 1, 39, 0, 0 }, { 3, 1, 39, 1, 39 },
        { 0, 0, 21, 0, 21 }, // other menu codes are untouched
        { 0, 0, 103, 0, 103 }, // a sub-item code that shares the low bits of 39
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " menu " << c.p2Menu);
        OptionData options;
        options.Scramble = c.scramble;
        options.P2Menu = c.p2Menu;
        const Encoded encoded = encodedOptions(options, c.variant);
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(encoded.image.at(8221), c.scrambleByte);
        EXPECT_EQ(encoded.image.at(8451), c.p2MenuByte);
    }
}

TEST(OptionCodec, ScrambleMenuRuleCoversEveryKeyAndKeepsTheRecord)
{
    OptionData options;
    options.P1Menu = options.P2Menu = options.P3Menu = options.P4Menu = 39;
    const OptionData before = options;
    const Encoded encoded = encodedOptions(options, 0);
    // Every menu byte comes out 0 while P3's mode byte keeps its default 1, and the record passed
    // in must still equal its copy afterwards.
    EXPECT_EQ(bytesAt(encoded.image, 8448, 8), (Bytes { 0, 0, 0, 0, 1, 0, 0, 0 }));
    EXPECT_EQ(options, before);
}

TEST(OptionCodec, DecoderTakesScrambleByteWhateverTheVariant)
{
    RadioImage image;
    image.set(8221, 1);
    // The decoder checks no ranges on option bytes.
    image.set(8192, 200); // outside the list: stored unchanged
    const OptionData options = decodedOptions(image);
    EXPECT_EQ(options.Scramble, 1);
    EXPECT_EQ(options.Apo, 200);
}

TEST(OptionCodec, CwIdAndPasswordTexts)
{
    struct Case {
        std::string cwId;
        std::string password;
        Bytes cwIdBytes;
        Bytes passwordBytes;
        std::string cwIdBack;
        std::string passwordBack;
    };
    // CwId is six bytes at 8199, padded with spaces; the password is four bytes at 8241, where
    // spaces become "-" and read back as spaces. Texts longer than their field are cut. Encoding
    // writes any character as it stands, but decoding stops at the first one outside the allowed
    // set, so "A/B" comes back as "A" and "1A2" as "1", each padded to the field width.
    const Case cases[] = {
        { "AB1   ", "12  ", { 0x41, 0x42, 0x31, 0x20, 0x20, 0x20 }, { 0x31, 0x32, 0x2D, 0x2D },
            "AB1   ", "12  " },
        { "ABCDEF", "1234", { 0x41, 0x42, 0x43, 0x44, 0x45, 0x46 }, { 0x31, 0x32, 0x33, 0x34 },
            "ABCDEF", "1234" },
        { "A/B   ", "1A2 ", { 0x41, 0x2F, 0x42, 0x20, 0x20, 0x20 }, { 0x31, 0x41, 0x32, 0x2D },
            "A     ", "1   " },
        { "      ", "    ", repeated(0x20, 6), repeated(0x2D, 4), "      ", "    " },
        { "ABCDEFGH", "123456", { 0x41, 0x42, 0x43, 0x44, 0x45, 0x46 }, { 0x31, 0x32, 0x33, 0x34 },
            "ABCDEF", "1234" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cwId + "|" + c.password);
        OptionData options;
        options.CwId = c.cwId;
        options.Password = c.password;
        const Encoded encoded = encodedOptions(options);
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(bytesAt(encoded.image, 8199, 6), c.cwIdBytes);
        EXPECT_EQ(bytesAt(encoded.image, 8241, 4), c.passwordBytes);
        const OptionData back = decodedOptions(encoded.image);
        EXPECT_EQ(back.CwId, c.cwIdBack);
        EXPECT_EQ(back.Password, c.passwordBack);
    }
}

TEST(OptionCodec, DtmfMemoriesTravelAsImageText)
{
    struct Case {
        std::string memory;
        Bytes bytes;
        std::string decoded;
    };
    // DTMF text maps "*" to 0x45 and "#" to 0x46, keeps digits and A to D as their ASCII codes and
    // pads with "-". Unlike the password, the "-" fillers come back as "-", so a memory written
    // with spaces returns changed.
    const Case cases[] = {
        { "12*#            ", joined({ 0x31, 0x32, 0x45, 0x46 }, repeated(0x2D, 12)),
            "12*#------------" },
        { std::string(16, ' '), repeated(0x2D, 16), std::string(16, '-') },
        { "0123456789ABCD*#",
            { 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x41, 0x42, 0x43, 0x44,
                0x45, 0x46 },
            "0123456789ABCD*#" },
        { "12*#------------", joined({ 0x31, 0x32, 0x45, 0x46 }, repeated(0x2D, 12)),
            "12*#------------" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        OptionData options;
        options.DtmfMem[4] = c.memory;
        const Encoded encoded = encodedOptions(options);
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(bytesAt(encoded.image, kDtmf1 + 16 * 4, 16), c.bytes);
        EXPECT_EQ(decodedOptions(encoded.image).DtmfMem[4], c.decoded);
    }
}

TEST(OptionCodec, DtmfMemoryEndsAtFirstByteOutsideItsCharacters)
{
    struct Case {
        Bytes bytes;
        std::string decoded;
    };
    // A stored 0x45 reads as "*", yet a literal 0x2A, a space, "G", a lowercase letter or 0 ends
    // the memory, and the rest of the sixteen characters become spaces.
    const Case cases[] = {
        { { 0x31, 0x2A, 0x32 }, "1               " }, // "*" itself is not stored
        { { 0x31, 0x32, 0x20, 0x33 }, "12              " },
        { { 0x47, 0x31 }, std::string(16, ' ') }, // "G"
        { { 0x45, 0x61 }, "*               " }, // lowercase ends it
        { { 0x00 }, std::string(16, ' ') },
    };
    for (const Case& c : cases) {
        RadioImage image;
        // The rest is filled with "1" so the check fails if reading goes on past the ending byte.
        putBytes(
            image, kDtmf1, joined(c.bytes, repeated(0x31, 16 - static_cast<int>(c.bytes.size()))));
        EXPECT_EQ(decodedOptions(image).DtmfMem[0], c.decoded);
    }
}

TEST(OptionCodec, FirstValueThatDoesNotFitEndsTheEncoding)
{
    struct Case {
        const char* what;
        void (*spoil)(OptionData&);
        int lastWritten; // a byte written before the failing value
        int neverWritten;
    };
    // Beep sits at 8197, so BusyLockOut at 8196 is written and DtmfMode at 8208 is not. Tot sits
    // at 8231, after WxAlert at 8230 and before the password at 8241. P4Channel is the last byte,
    // at 8459, so -1 means no later byte is checked.
    const Case cases[] = {
        { "negative field", [](OptionData& o) { o.Beep = -1; }, 8196, 8208 },
        { "field above 255", [](OptionData& o) { o.Tot = 256; }, 8230, 8241 },
        { "P-key channel above 255", [](OptionData& o) { o.P4Channel = 1000; }, 8455, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OptionData options;
        // The fields used as markers are set to 9 so a written byte can be told apart from an
        // unwritten 0.
        options.Apo = options.BusyLockOut = options.WxAlert = 9;
        options.Tot = options.DtmfMode = options.P4Menu = 9;
        options.CwId = "9     ";
        options.Password = "9   ";
        options.DtmfMem.fill("9");
        c.spoil(options);
        const Encoded encoded = encodedOptions(options);
        EXPECT_FALSE(encoded.ok);
        // Option failures are reported as this single message, not as channel faults.
        EXPECT_EQ(encoded.messages, std::vector<std::string> { "SetCommDataByOptionError" });
        EXPECT_NE(encoded.image.at(c.lastWritten), 0);
        if (c.neverWritten >= 0) {
            EXPECT_EQ(encoded.image.at(c.neverWritten), 0);
        }
    }
}

TEST(OptionCodec, WritesCodePageBytesOfTheTextsAsTheyStand)
{
    // Printable in Windows-1252 (80, 9F) or undefined there (81): no byte ends the encoding.
    OptionData options;
    options.CwId = "A\x9F    ";
    options.Password = "1\x80  ";
    // The DTMF memory keeps 0x81 and is still padded with "-" after it.
    options.DtmfMem[8] = "1\x81";
    const Encoded encoded = encodedOptions(options);
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, 8199, 2), (Bytes { 0x41, 0x9F }));
    EXPECT_EQ(bytesAt(encoded.image, 8241, 2), (Bytes { 0x31, 0x80 }));
    EXPECT_EQ(bytesAt(encoded.image, kDtmf1 + 16 * 8, 3), (Bytes { 0x31, 0x81, 0x2D }));
}

} // namespace
