// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"
#include "image_fixture.h"
#include "model/messages.h"
#include "support/rich_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{

struct Built {
    RadioImage image;
    bool ok = false;
    std::vector<std::string> messages;
    std::vector<ChannelValueFault> channelFaults;
};

// Encodes the whole document through buildImage into a fresh image, copying out the result, the
// messages and the channel faults.
Built build(Document& document)
{
    Built result;
    CollectingMessageSink sink;
    result.ok = buildImage(document, result.image, sink);
    result.messages = sink.messages;
    result.channelFaults = sink.channelFaults;
    return result;
}

// Decoded tables come in channel order, so the original's in-use records are sorted by number
// before comparing; stable_sort keeps records with equal numbers in their original order.
std::vector<FreData> sortedRecords(const ChannelTable& table)
{
    std::vector<FreData> records(table.inUse().begin(), table.inUse().end());
    std::stable_sort(records.begin(), records.end(),
        [](const FreData& a, const FreData& b) { return a.ChNo < b.ChNo; });
    return records;
}

class RichRoundTrip : public testing::TestWithParam<int>
{
};

// Runs for variants 0 and 3, whose offset units and Scramble handling differ.
TEST_P(RichRoundTrip, DocumentSurvivesImage)
{
    Document original = makeRichDocument();
    original.radio.RadioVariant = static_cast<int16_t>(GetParam());
    const Built built = build(original);
    ASSERT_TRUE(built.ok);
    EXPECT_TRUE(built.messages.empty());

    Document decoded;
    // Decoding depends on the variant for the offset unit and on the stand-by store for keys not
    // in frequency mode, so both are copied before the read.
    decoded.radio.RadioVariant = original.radio.RadioVariant;
    decoded.pKeyStore = original.pKeyStore;
    decodeImage(decoded, built.image);

    EXPECT_EQ(
        std::vector<FreData>(decoded.channels.inUse().begin(), decoded.channels.inUse().end()),
        sortedRecords(original.channels));

    OptionData expectedOptions = original.head.Option;
    // The "-" fillers of a DTMF memory are part of the text once it has been in the radio.
    expectedOptions.DtmfMem.fill(std::string(16, '-'));
    expectedOptions.DtmfMem[0] = "12*#------------";
    expectedOptions.DtmfMem[8] = original.head.Option.DtmfMem[8];
    EXPECT_EQ(decoded.head.Option, expectedOptions);

    BankTable expectedBanks;
    for (int channel : { 1, 12, 220 })
        expectedBanks.add(channel, 1);
    expectedBanks.add(202, 5);
    expectedBanks.add(200, 10);
    EXPECT_EQ(decoded.head.banks, expectedBanks);

    // A second trip changes nothing.
    const Built again = build(decoded);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.image, built.image);
}

INSTANTIATE_TEST_SUITE_P(Variants, RichRoundTrip, testing::Values(0, 3),
    [](const auto& info) { return "Variant" + std::to_string(info.param); });

// Every index some encoder may write; everything else must stay 0 after Build.
bool writableIndex(int index)
{
    // Slots 1 to 228 fill 16 to 3663 at 16 bytes each, and byte 15 of each slot is never written;
    // P-key slots start at 8464 under the same rule.
    const bool lowSlot = index >= 16 && index < 3664 && index % 16 != 15;
    const bool pKeySlot = index >= 8464 && index % 16 != 15;
    // A 28-byte used map at 3664, a 28-byte scan map at 3696 and 320 bytes of bank maps from 3744.
    const bool bitMaps = (index >= 3664 && index <= 3691) || (index >= 3696 && index <= 3723)
        || (index >= 3744 && index <= 4063);
    const bool names = index >= 4096 && index <= 5855;
    // The option ranges leave out the same gaps the option tests check: 8205 to 8207, 8224, 8229,
    // 8239, 8245 to 8287, 8432 to 8447 and 8460 to 8463.
    const bool options = (index >= 8192 && index <= 8204) || (index >= 8208 && index <= 8223)
        || (index >= 8225 && index <= 8228) || (index >= 8230 && index <= 8238)
        || (index >= 8240 && index <= 8244) || (index >= 8288 && index <= 8431)
        || (index >= 8448 && index <= 8459);
    return lowSlot || pKeySlot || bitMaps || names || options;
}

TEST(RadioImage, BytesNoRuleWritesStayZero)
{
    Document document = makeRichDocument();
    // Every channel and every bank membership, with large list values.
    document.channels.clear();
    // Sets all 232 channels, every field at its largest fitting value and all ten bank
    // memberships, so every byte any rule could fill gets filled.
    for (int number = 1; number <= 232; ++number) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        record.Scan = 1;
        record.FreRx = 999.99999;
        record.Shift = 3276.75;
        record.Power = record.EnCTCSS = record.DeCTCSS = record.EnCDCSS = record.DeCDCSS = 255;
        record.WN = record.Step = record.SQLType = 255;
        record.OffsetSwitch = 1;
        record.DUP = 3;
        record.Name = "@@@@@@@@";
        document.channels.append(record);
        for (int bank = 1; bank <= 10; ++bank)
            document.head.banks.add(number, bank);
    }
    const Built built = build(document);
    ASSERT_TRUE(built.ok);
    for (int index = 0; index < RadioImage::kSize; ++index) {
        if (!writableIndex(index)) {
            EXPECT_EQ(built.image.at(index), 0) << "index " << index;
        }
    }
    // The bit maps end at channel 220.
    EXPECT_EQ(built.image.at(3691), 0x0F);
    EXPECT_EQ(built.image.at(3723), 0x0F);
    EXPECT_EQ(built.image.at(3744 + 27), 0x0F);
    EXPECT_EQ(bytesAt(built.image, 3744 + 28, 4), repeated(0, 4));
}

TEST(RadioImage, FailedChannelsStopTheBuild)
{
    Document document = makeRichDocument();
    document.channels.at(3).Power = 3000;
    const Built built = build(document);
    EXPECT_FALSE(built.ok);
    EXPECT_TRUE(built.messages.empty());
    EXPECT_EQ(built.channelFaults,
        (std::vector<ChannelValueFault> {
            { document.channels.at(3).ChNo, ChannelField::Power, "3000" } }));
    // The option area from 8192 to 8459 and the bank maps stay 0, so a channel fault ends the
    // build before options or banks are written.
    EXPECT_EQ(bytesAt(built.image, 8192, 268), repeated(0, 268));
    EXPECT_EQ(bytesAt(built.image, 3744, 320), repeated(0, 320));
}

TEST(RadioImage, FailedOptionsStillLeaveBanksWritten)
{
    Document document = makeRichDocument();
    document.head.Option.Tot = -1;
    const Built built = build(document);
    EXPECT_FALSE(built.ok);
    EXPECT_EQ(built.messages, std::vector<std::string> { "SetCommDataByOptionError" });
    // Bank maps are written even though option encoding fails.
    EXPECT_EQ(built.image.at(3744), 0x01); // channel 1 in bank 1
}

TEST(RadioImage, OptionsAreDecodedBeforeChannels)
{
    Document source = makeRichDocument();
    source.head.Option.P1Mode = 1; // P1 recalls its frequency memory
    const Built built = build(source);
    ASSERT_TRUE(built.ok);

    Document decoded;
    decoded.head.Option.P1Mode = 0; // what the document held before the read
    decodeImage(decoded, built.image);
    EXPECT_EQ(decoded.head.Option.P1Mode, 1);
    // 145.2 MHz is read from the slot only because P1's mode byte was decoded from the image
    // first; mode 0 is not frequency mode, as the default options show.
    EXPECT_EQ(decoded.channels.at(*decoded.channels.find(229)).FreRx, 145.2);
}

RadioImage randomImage(uint32_t seed, int ffPercent)
{
    // The fixed seed makes each image repeatable. Each byte is 0xFF with the given percent chance
    // and is uniform otherwise.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    RadioImage image;
    for (int index = 0; index < RadioImage::kSize; ++index)
        image.set(
            index, percent(generator) < ffPercent ? 0xFF : static_cast<uint8_t>(byte(generator)));
    return image;
}

bool slotIsAlwaysRead(const OptionData& options, int number)
{
    const int16_t modes[] = { options.P1Mode, options.P2Mode, options.P3Mode, options.P4Mode };
    // Channels 1 to 228 are always read, while 229 to 232 map to P1 to P4 and are read only in
    // frequency mode; numbers above 232 would index past the array.
    return number <= 228 || modes[number - 229] == static_cast<int16_t>(PKeyMode::Frequency);
}

// What a decoded document looks like after it has been written and read
// again: slots above 220 are read without a used bit (VFO and home always, P
// keys in frequency mode), so a missing record there comes back as an
// all-zero one; a DTMF memory cut short is filled with "-".
Document afterWriteAndRead(const Document& decoded)
{
    Document expected = decoded;
    expected.channels.clear();
    for (int number = 1; number <= 232; ++number) {
        if (const auto position = decoded.channels.find(number)) {
            expected.channels.append(decoded.channels.at(*position));
        } else if (number > 220 && slotIsAlwaysRead(decoded.head.Option, number)) {
            FreData zeroSlot;
            zeroSlot.ChNo = static_cast<int16_t>(number);
            zeroSlot.Used = 1;
            expected.channels.append(zeroSlot);
        }
    }
    for (std::string& memory : expected.head.Option.DtmfMem)
        std::replace(memory.begin(), memory.end(), ' ', '-');
    return expected;
}

TEST(RadioImage, AnyBytesDecodeIntoAWritableDocument)
{
    std::vector<RadioImage> images;
    RadioImage allOnes;
    std::fill(allOnes.bytes().begin(), allOnes.bytes().end(), uint8_t { 0xFF });
    images.push_back(allOnes);
    RadioImage erasedKeysInFrequencyMode = allOnes;
    // Setting the four P-key mode bytes to 1 in an erased image makes the decoder read the 0xFF
    // slots of 229 to 232.
    for (int mode : { 8448, 8450, 8452, 8454 })
        erasedKeysInFrequencyMode.set(mode, 1);
    images.push_back(erasedKeysInFrequencyMode);
    images.push_back(RadioImage {});
    for (uint32_t seed = 1; seed <= 20; ++seed)
        images.push_back(randomImage(seed, static_cast<int>(seed % 3) * 30));

    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        Document document; // empty stand-by records: the keys get their default records
        document.radio.RadioVariant = 3;
        decodeImage(document, images[i]);

        int previous = 0;
        for (const FreData& record : document.channels.inUse()) {
            // Decoded channels must be strictly increasing and at most 232, whatever the bytes.
            EXPECT_GT(record.ChNo, previous);
            EXPECT_LE(record.ChNo, 232);
            previous = record.ChNo;
        }

        const Built built = build(document);
        // Whatever was decoded must encode without a fault, and reading that image again must
        // match the document as afterWriteAndRead predicts it.
        ASSERT_TRUE(built.ok) << built.messages.front();
        Document again;
        again.radio.RadioVariant = 3;
        decodeImage(again, built.image);
        const Document expected = afterWriteAndRead(document);
        EXPECT_EQ(again.channels, expected.channels);
        EXPECT_EQ(again.head, expected.head);
    }
}

} // namespace
