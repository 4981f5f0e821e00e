// SPDX-License-Identifier: MIT
#include "codec/channel_codec.h"
#include "codec/image_layout.h"
#include "image_fixture.h"
#include "model/messages.h"

#include <gtest/gtest.h>

namespace
{

// Appends the records in the order given, so a test can pass them out of channel order, then runs
// encodeChannels on a fresh image. The ok flag, the messages and the channel faults are copied out
// of the sink so that each test can check all three.
Encoded encode(const std::vector<FreData>& records, int variant = 0)
{
    ChannelTable table;
    for (const FreData& record : records)
        table.append(record);
    Encoded result;
    CollectingMessageSink sink;
    result.ok = encodeChannels(table, variant, result.image, sink);
    result.messages = sink.messages;
    result.channelFaults = sink.channelFaults;
    return result;
}

// Decodes into an empty table. The defaults give default options and an all-empty stand-by store,
// and these two decide how channels 229 to 232 are read.
ChannelTable decode(const RadioImage& image, int variant = 0, OptionData options = {},
    std::array<FreData, kPKeyCount> pKeyStore = {})
{
    ChannelTable table;
    decodeChannels(image, variant, options, pKeyStore, table);
    return table;
}

// Mode value 1 makes the decoder read P-key channels 229 to 232 from their own slots, as the
// channel-order test below shows by getting all four back.
OptionData allKeysInFrequencyMode()
{
    OptionData options;
    options.P1Mode = options.P2Mode = options.P3Mode = options.P4Mode = 1;
    return options;
}

// Lists channel numbers in the order the table holds its in-use records, so order checks see the
// decoder's order rather than a sorted one.
std::vector<int> channelNumbers(const ChannelTable& table)
{
    std::vector<int> numbers;
    for (const FreData& record : table.inUse())
        numbers.push_back(record.ChNo);
    return numbers;
}

// Each channel n has a 16-byte slot at n * 16, so channel 1's slot starts at 16; byte 0 holds
// power and bytes 1 to 4 hold the frequency.
constexpr int kSlot1 = 16;

TEST(ChannelCodec, FrequencyIsBcdOfTenHertzUnits)
{
    struct Case {
        double mhz;
        Bytes bytes;
    };
    // The frequency is written as eight BCD digits of 10 Hz units, high digits first: 145.0125 MHz
    // is 14501250 units, giving 14 50 12 50, and 95 MHz gives 09500000. Decoding must give back
    // the exact same double, hence EXPECT_EQ and no tolerance.
    const Case cases[] = {
        { 145.0125, { 0x14, 0x50, 0x12, 0x50 } },
        { 440.0, { 0x44, 0x00, 0x00, 0x00 } },
        { 95.0, { 0x09, 0x50, 0x00, 0x00 } },
        { 999.99999, { 0x99, 0x99, 0x99, 0x99 } },
        { 0.0, { 0x00, 0x00, 0x00, 0x00 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mhz);
        const Encoded encoded = encode({ simpleChannel(1, c.mhz) });
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(bytesAt(encoded.image, kSlot1 + 1, 4), c.bytes);
        EXPECT_EQ(decode(encoded.image).at(0).FreRx, c.mhz);
    }
}

TEST(ChannelCodec, OffsetUnitDependsOnVariant)
{
    struct Case {
        double shift;
        int variant;
        Bytes bytes;
        double decoded;
    };
    // The offset is a 16-bit little-endian count at slot bytes 10 and 11. Variant 0 counts 50 kHz
    // units, so 7.6 MHz is 152 (0x98); variants 3 and 4 count 25 kHz units, giving 304 (0x0130).
    // Halves round to the even count: 0.0375 MHz is 1.5 units, becomes 2 and reads back as 0.05.
    // 3276.75 MHz at variant 0 is 65535, the largest count.
    const Case cases[] = {
        { 7.6, 0, { 0x98, 0x00 }, 7.6 },
        { 7.6, 3, { 0x30, 0x01 }, 7.6 },
        { 7.6, 4, { 0x30, 0x01 }, 7.6 },
        { 0.6, 0, { 0x0C, 0x00 }, 0.6 },
        { 0.625, 0, { 0x0C, 0x00 }, 0.6 }, // 12.5 units of 50 kHz cut to 12
        { 0.625, 3, { 0x19, 0x00 }, 0.625 }, // exactly 25 units of 25 kHz
        { 0.0125, 3, { 0x00, 0x00 }, 0.0 }, // half a unit: ties go to the even unit
        { 0.0375, 3, { 0x02, 0x00 }, 0.05 },
        { 0.15, 0, { 0x03, 0x00 }, 0.15 },
        { 3276.75, 0, { 0xFF, 0xFF }, 3276.75 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift << " variant " << c.variant);
        FreData record = simpleChannel(1, 440);
        record.Shift = c.shift;
        const Encoded encoded = encode({ record }, c.variant);
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(bytesAt(encoded.image, kSlot1 + 10, 2), c.bytes);
        EXPECT_DOUBLE_EQ(decode(encoded.image, c.variant).at(0).Shift, c.decoded);
    }
}

// Pins the slot byte by byte: power, four frequency bytes, the tone and code bytes, the shift
// flags byte (3 here), the offset count 12 for 0.6 MHz, then WN, Step, SQLType and a zero last
// byte. Name and Scan live outside the slot, yet the whole record must come back equal.
TEST(ChannelCodec, SlotBytesCarryEveryField)
{
    FreData record = simpleChannel(7, 145.0125);
    record.Power = 1;
    record.EnCTCSS = 13;
    record.DeCTCSS = 50;
    record.EnCDCSS = 1;
    record.DeCDCSS = 104;
    record.OffsetSwitch = 1;
    record.DUP = 1;
    record.Shift = 0.6;
    record.WN = 1;
    record.Step = 9;
    record.SQLType = 6;
    record.Scan = 1;
    record.Name = "RPT 7   ";
    const Encoded encoded = encode({ record });
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, 7 * 16, 16),
        (Bytes { 1, 0x14, 0x50, 0x12, 0x50, 13, 50, 1, 104, 3, 12, 0, 1, 9, 6, 0 }));
    EXPECT_EQ(decode(encoded.image).at(0), record);
}

TEST(ChannelCodec, ShiftFlagsByteHoldsOffsetSwitchAndDirection)
{
    struct Case {
        int offsetSwitch;
        Dup dup;
        uint8_t byte;
    };
    // The flags byte is OffsetSwitch in bit 0 plus DUP shifted left by one. Plus is 0, Minus 1 and
    // Simplex 2, so switch 1 with Simplex gives 1 + 4 = 5.
    const Case cases[] = {
        { 0, Dup::Minus, 0x02 },
        { 1, Dup::Simplex, 0x05 },
        { 0, Dup::Plus, 0x00 },
        { 1, Dup::Plus, 0x01 },
    };
    for (const Case& c : cases) {
        FreData record = simpleChannel(1, 440);
        record.OffsetSwitch = static_cast<int16_t>(c.offsetSwitch);
        record.DUP = static_cast<int16_t>(c.dup);
        const Encoded encoded = encode({ record });
        EXPECT_EQ(encoded.image.at(kSlot1 + 9), c.byte);
        const FreData back = decode(encoded.image).at(0);
        EXPECT_EQ(back.OffsetSwitch, c.offsetSwitch);
        EXPECT_EQ(back.DUP, static_cast<int16_t>(c.dup));
    }
}

// Channel 221 is stored in the slot at 3552 (222 * 16) and channel 222 in the slot at 3536 (221 *
// 16). The decoder swaps them back, so numbers and frequencies match again after the read.
TEST(ChannelCodec, VfoARecordsTradeSlots)
{
    const Encoded encoded = encode({ simpleChannel(221, 145.5), simpleChannel(222, 435.0) });
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, 3552 + 1, 4), (Bytes { 0x14, 0x55, 0x00, 0x00 }));
    EXPECT_EQ(bytesAt(encoded.image, 3536 + 1, 4), (Bytes { 0x43, 0x50, 0x00, 0x00 }));

    const ChannelTable back = decode(encoded.image);
    ASSERT_EQ(*back.find(221), 0);
    EXPECT_EQ(back.at(0).FreRx, 145.5);
    EXPECT_EQ(back.at(1).ChNo, 222);
    EXPECT_EQ(back.at(1).FreRx, 435.0);
}

TEST(ChannelCodec, OnlyTheChannelsOwnPlacesAreWritten)
{
    FreData record = simpleChannel(1, 440);
    record.Scan = 1;
    const Encoded encoded = encode({ record });
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, image::kUsedMap, 28), joined({ 0x01 }, repeated(0, 27)));
    EXPECT_EQ(bytesAt(encoded.image, image::kScanMap, 28), joined({ 0x01 }, repeated(0, 27)));
    // The fixture's blank name is written as eight 0x20 bytes, not as zeros.
    EXPECT_EQ(bytesAt(encoded.image, image::kNames, 8), repeated(0x20, 8));

    // Building the expected image from only the slot, the first used and scan bytes and the first
    // name checks that encoding one channel touches no other byte of the image.
    RadioImage expected;
    putBytes(expected, kSlot1, bytesAt(encoded.image, kSlot1, 16));
    putBytes(expected, image::kUsedMap, { 0x01 });
    putBytes(expected, image::kScanMap, { 0x01 });
    putBytes(expected, image::kNames, repeated(0x20, 8));
    EXPECT_EQ(encoded.image, expected);

    record.Scan = 0;
    // With Scan cleared the scan bit must be 0, so the bit follows the record instead of being set
    // for every used channel.
    EXPECT_EQ(encode({ record }).image.at(image::kScanMap), 0);
}

TEST(ChannelCodec, UsedAndScanBitsOfTheLastNamedChannel)
{
    FreData record = simpleChannel(220, 440);
    record.Scan = 1;
    const Encoded encoded = encode({ record, simpleChannel(221, 144) });
    // Channel n sits in bit (n - 1) % 8 of byte (n - 1) / 8, so channel 220 gives byte 27, bit 3,
    // value 0x08.
    EXPECT_EQ(encoded.image.at(image::kUsedMap + 27), 0x08);
    EXPECT_EQ(encoded.image.at(image::kScanMap + 27), 0x08);
    // Records above 220 have neither bits nor a name in the image.
    EXPECT_EQ(bytesAt(encoded.image, image::kUsedMap + 28, 4), repeated(0, 4));
    // 5856 is the first byte after the name area, which the image tests' writable map gives as
    // 4096 to 5855, so no name for 221 is written.
    EXPECT_EQ(bytesAt(encoded.image, 5856, 8), repeated(0, 8));
}

TEST(ChannelCodec, ChannelNeedsUsedBitAndReadableFrequency)
{
    RadioImage image;
    // Channel 3: used bit set but an erased slot.
    putBytes(image, 3 * 16, repeated(0xFF, 16));
    // Channel 4: a valid slot but no used bit.
    putBytes(image, 4 * 16 + 1, { 0x44, 0x00, 0x00, 0x00 });
    // Channel 5: used and valid.
    putBytes(image, 5 * 16 + 1, { 0x14, 0x50, 0x00, 0x00 });
    // Channel 6: used, one digit A in the frequency.
    putBytes(image, 6 * 16 + 1, { 0x14, 0x5A, 0x00, 0x00 });
    // The used map has bit n - 1 for channel n: 0b0110100 sets bits 2, 4 and 5, marking channels
    // 3, 5 and 6 but not 4.
    putBytes(image, image::kUsedMap, { 0b0110100 });

    const ChannelTable table = decode(image);
    std::vector<int> programmed;
    for (const FreData& record : table.inUse()) {
        // Slots above 220 are read without a used bit, so they may show up here and are left out
        // of the check.
        if (record.ChNo <= 220)
            programmed.push_back(record.ChNo);
    }
    EXPECT_EQ(programmed, std::vector<int> { 5 });
}

TEST(ChannelCodec, NamesAreCutPaddedAndReadWhileNameCharacters)
{
    struct Case {
        std::string name;
        Bytes bytes;
        std::string decoded;
    };
    // Encoding cuts names to eight bytes, pads them with spaces and ends the text at an embedded
    // NUL. Lowercase letters and punctuation such as @+*.,/;: survive both ways, and the decoder
    // always returns eight characters.
    const Case cases[] = {
        { "AB      ", { 0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20 }, "AB      " },
        { "CQ-1    ", { 0x43, 0x51, 0x2D, 0x31, 0x20, 0x20, 0x20, 0x20 }, "CQ-1    " },
        { "abc", { 0x61, 0x62, 0x63, 0x20, 0x20, 0x20, 0x20, 0x20 }, "abc     " },
        { "ABCDEFGHIJ", { 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48 }, "ABCDEFGH" },
        { std::string("AB\0CD", 5), { 0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20 },
            "AB      " },
        { "@+*.,/;:", { 0x40, 0x2B, 0x2A, 0x2E, 0x2C, 0x2F, 0x3B, 0x3A }, "@+*.,/;:" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreData record = simpleChannel(12, 440);
        record.Name = c.name;
        const Encoded encoded = encode({ record });
        ASSERT_TRUE(encoded.ok);
        // Channel 12's name is the twelfth eight-byte entry, so it starts 8 * 11 bytes into the
        // name area.
        EXPECT_EQ(bytesAt(encoded.image, image::kNames + 8 * 11, 8), c.bytes);
        EXPECT_EQ(decode(encoded.image).at(0).Name, c.decoded);
    }
}

TEST(ChannelCodec, NameEndsAtFirstByteOutsideTheNameCharacters)
{
    struct Case {
        Bytes bytes;
        std::string decoded;
    };
    // Reading stops at the first byte outside the name characters and fills the rest with spaces,
    // even when valid letters follow it; a leading "#" leaves the whole name blank.
    const Case cases[] = {
        { { 0x41, 0x42, 0xFF, 0x43, 0x44, 0x45, 0x46, 0x47 }, "AB      " },
        { { 0x43, 0x51, 0x00, 0x41, 0x41, 0x41, 0x41, 0x41 }, "CQ      " },
        { { 0x23, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41 }, "        " }, // "#"
        { { 0x41, 0xE9, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41 }, "A       " },
    };
    for (const Case& c : cases) {
        RadioImage image = encode({ simpleChannel(1, 440) }).image;
        putBytes(image, image::kNames, c.bytes);
        EXPECT_EQ(decode(image).at(0).Name, c.decoded);
    }
}

TEST(ChannelCodec, DecodedTableIsInChannelOrder)
{
    const Encoded encoded = encode({ simpleChannel(232, 144), simpleChannel(150, 440),
        simpleChannel(222, 435), simpleChannel(3, 145), simpleChannel(221, 145) });
    ASSERT_TRUE(encoded.ok);
    // Decoding returns the channels sorted even though the records were appended out of order, and
    // with every key in frequency mode 229 to 232 come from their slots.
    const ChannelTable table = decode(encoded.image, 0, allKeysInFrequencyMode());
    // 223-228 are always programmed; their zero slots read as 0 MHz.
    EXPECT_EQ(channelNumbers(table),
        (std::vector<int> { 3, 150, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232 }));
}

TEST(ChannelCodec, PKeysOutsideFrequencyModeComeFromTheStandByRecords)
{
    FreData slotRecord = simpleChannel(229, 145.2);
    const Encoded encoded = encode({ slotRecord });
    // Channel 229 is stored in the slot at 8464 whatever the key mode, because encodeChannels
    // takes no options; only the decoder's choice depends on the mode.
    ASSERT_EQ(bytesAt(encoded.image, 8464 + 1, 4), (Bytes { 0x14, 0x52, 0x00, 0x00 }));

    // store[0] belongs to P1, channel 229. Its name and a reserved byte let the check tell a whole
    // copied record apart from one read out of the slot.
    std::array<FreData, kPKeyCount> store {};
    store[0] = simpleChannel(229, 433.5);
    store[0].Name = "STANDBY ";
    store[0].reserved[3] = 7;
    OptionData options = allKeysInFrequencyMode();

    options.P1Mode = static_cast<int16_t>(PKeyMode::Menu);
    // In Menu and Channel modes the decoder takes the stand-by record entire; only Frequency mode
    // reads 145.2 MHz from the slot.
    ChannelTable table = decode(encoded.image, 0, options, store);
    EXPECT_EQ(table.at(*table.find(229)), store[0]);

    options.P1Mode = static_cast<int16_t>(PKeyMode::Channel);
    table = decode(encoded.image, 0, options, store);
    EXPECT_EQ(table.at(*table.find(229)), store[0]);

    options.P1Mode = static_cast<int16_t>(PKeyMode::Frequency);
    table = decode(encoded.image, 0, options, store);
    EXPECT_EQ(table.at(*table.find(229)).FreRx, 145.2);
}

TEST(ChannelCodec, EmptyStandByRecordGivesTheKeysDefaultRecord)
{
    OptionData options; // P1, P2, P4 in menu mode, P3 in frequency mode
    // With an all-empty store, the keys not in frequency mode get the records appendDefault
    // builds: 440 MHz for channel 229 and 144 MHz for 230 and 232.
    const ChannelTable table = decode(RadioImage {}, 0, options, {});
    ChannelTable expected;
    expected.appendDefault(229, 440);
    expected.appendDefault(230, 144);
    expected.appendDefault(232, 144);
    for (int number : { 229, 230, 232 }) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(table.find(number).has_value());
        EXPECT_EQ(table.at(*table.find(number)), expected.at(*expected.find(number)));
    }
    // No channel 0 may appear, whatever the empty store entries hold.
    EXPECT_FALSE(table.find(0).has_value());
    // P3 reads its (zero) slot: programmed at 0 MHz.
    EXPECT_EQ(table.at(*table.find(231)).FreRx, 0.0);
}

TEST(ChannelCodec, FirstValueThatDoesNotFitEndsTheEncoding)
{
    // Each names the channel, the column of the value and the value itself.
    struct Case {
        const char* what;
        void (*spoil)(FreData&);
        ChannelValueFault fault;
    };
    // Every fault here is on channel 2, the record spoiled in the loop.
    const auto at2 = [](std::optional<ChannelField> field, const char* value) {
        return ChannelValueFault { 2, field, value };
    };
    // Faults report the value as text: frequencies with five decimals, offsets with three and
    // integers plain. 999.999996 MHz rounds to 100000000 units of 10 Hz, one more than eight BCD
    // digits hold, so it fails like 1000 MHz does. 3276.8 MHz at 50 kHz is 65536, one past 16
    // bits. A bad Used flag or channel number has no column, so the field is nullopt, and an
    // out-of-range number is itself the fault's channel.
    const Case cases[] = {
        { "negative power", [](FreData& r) { r.Power = -1; }, at2(ChannelField::Power, "-1") },
        { "tone above 255", [](FreData& r) { r.EnCTCSS = 256; },
            at2(ChannelField::EnCTCSS, "256") },
        { "squelch above 255", [](FreData& r) { r.SQLType = 300; },
            at2(ChannelField::SQLType, "300") },
        { "negative frequency", [](FreData& r) { r.FreRx = -0.00001; },
            at2(ChannelField::FreRx, "-0.00001") },
        { "1000 MHz", [](FreData& r) { r.FreRx = 1000.0; },
            at2(ChannelField::FreRx, "1000.00000") },
        { "rounds up to 1000 MHz", [](FreData& r) { r.FreRx = 999.999996; },
            at2(ChannelField::FreRx, "1000.00000") },
        { "negative offset", [](FreData& r) { r.Shift = -0.05; },
            at2(ChannelField::Shift, "-0.050") },
        { "offset beyond 16 bits", [](FreData& r) { r.Shift = 3276.8; },
            at2(ChannelField::Shift, "3276.800") },
        { "direction beyond 2 bits", [](FreData& r) { r.DUP = 4; }, at2(ChannelField::DUP, "4") },
        { "offset switch 2", [](FreData& r) { r.OffsetSwitch = 2; },
            at2(ChannelField::OffsetSwitch, "2") },
        { "used flag 2", [](FreData& r) { r.Used = 2; }, at2(std::nullopt, "2") },
        { "scan flag -1", [](FreData& r) { r.Scan = -1; }, at2(ChannelField::Scan, "-1") },
        { "channel number 0", [](FreData& r) { r.ChNo = 0; },
            ChannelValueFault { 0, std::nullopt, "0" } },
        { "channel number 233", [](FreData& r) { r.ChNo = 233; },
            ChannelValueFault { 233, std::nullopt, "233" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreData bad = simpleChannel(2, 440);
        c.spoil(bad);
        // Channel 1 is encoded before the bad record and channel 3 after it. The bad value is
        // reported only as a channel fault, never as a message.
        const Encoded encoded = encode({ simpleChannel(1, 145), bad, simpleChannel(3, 146) });
        EXPECT_FALSE(encoded.ok);
        EXPECT_TRUE(encoded.messages.empty());
        EXPECT_EQ(encoded.channelFaults, std::vector<ChannelValueFault> { c.fault });
        // The record before stays; the one after is never reached.
        EXPECT_EQ(bytesAt(encoded.image, 16 + 1, 4), (Bytes { 0x14, 0x50, 0x00, 0x00 }));
        EXPECT_EQ(bytesAt(encoded.image, 3 * 16, 16), repeated(0, 16));
    }
}

TEST(ChannelCodec, BytesBeforeTheFailingValueStay)
{
    // DeCTCSS 999 fails at slot byte 6, so bytes 0 to 5 are already written and stay, while byte 6
    // is still 0.
    FreData record = simpleChannel(1, 440);
    record.Power = 2;
    record.EnCTCSS = 9;
    record.DeCTCSS = 999;
    const Encoded encoded = encode({ record });
    EXPECT_FALSE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, kSlot1, 7), (Bytes { 2, 0x44, 0, 0, 0, 9, 0 }));
    // The used bit of channel 1 is set even though its slot failed.
    EXPECT_EQ(encoded.image.at(image::kUsedMap), 0x01);
}

TEST(ChannelCodec, WritesEveryCodePageByteOfANameAsItStands)
{
    // 80, 85 and 9F are printable in Windows-1252; 81 is undefined there and keeps its value.
    FreData record = simpleChannel(1, 440);
    // Name bytes go into the image unchanged, although the decoder would stop at 0xE9 on the way
    // back.
    record.Name = "\xE9\xFF\xA0\x7F\x80\x85\x81\x9F";
    const Encoded encoded = encode({ record });
    ASSERT_TRUE(encoded.ok);
    EXPECT_EQ(bytesAt(encoded.image, image::kNames, 8),
        (Bytes { 0xE9, 0xFF, 0xA0, 0x7F, 0x80, 0x85, 0x81, 0x9F }));
}

} // namespace
