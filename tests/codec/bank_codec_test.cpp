// SPDX-License-Identifier: MIT
#include "codec/bank_codec.h"
#include "codec/image_layout.h"
#include "image_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Collects every nonzero slot in slot order, so unlike the sort test's helper it keeps negative
// entries too.
std::vector<int> members(const BankTable& banks, int bank)
{
    std::vector<int> channels;
    for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
        if (banks.at(slot, bank) != 0)
            channels.push_back(banks.at(slot, bank));
    }
    return channels;
}

TEST(BankCodec, MemberBitsSitInTheirBanksMap)
{
    struct Case {
        int channel;
        int bank;
        int index;
        uint8_t byte;
    };
    // The cases fit one 32-byte map per bank starting at 3744, with channel c at bit (c-1)%8 of
    // byte (c-1)/8. Channel 220 in bank 1 is bit 3 of byte 27, giving 3771 and 0x08. Channel 9 in
    // bank 10 is 3744+9*32+1 = 4033, bit 0.
    const Case cases[] = {
        { 220, 1, 3771, 0x08 },
        { 1, 1, 3744, 0x01 },
        { 8, 2, 3776, 0x80 },
        { 9, 10, 4033, 0x01 },
    };
    for (const Case& c : cases) {
        BankTable banks;
        banks.add(c.channel, c.bank);
        RadioImage image;
        encodeBanks(banks, image);
        RadioImage expected;
        expected.set(c.index, c.byte);
        // Every other byte must stay as in a fresh RadioImage.
        EXPECT_EQ(image, expected) << c.channel << " in bank " << c.bank;
    }
}

TEST(BankCodec, DecodedBanksAreCompactAndSorted)
{
    BankTable banks;
    banks.add(5, 1);
    banks.add(3, 1);
    banks.add(17, 1);
    banks.setMembership(5, 1, false); // leaves a free slot between 3 and 17
    banks.add(200, 4);
    banks.add(12, 4);
    // Slot 1 held 5, so removing it leaves slot 1 empty ahead of 3 and 17.
    ASSERT_EQ(banks.at(1, 1), 0);

    RadioImage image;
    encodeBanks(banks, image);
    BankTable back;
    back.add(99, 7); // replaced wholesale
    // decodeBanks rebuilds each bank from its bits in channel order, filling slots from 1, and
    // drops whatever back held before.
    decodeBanks(image, back);
    EXPECT_EQ(members(back, 1), (std::vector<int> { 3, 17 }));
    EXPECT_EQ(back.at(1, 1), 3);
    EXPECT_EQ(back.at(2, 1), 17);
    EXPECT_EQ(members(back, 4), (std::vector<int> { 12, 200 }));
    EXPECT_TRUE(members(back, 7).empty());
}

TEST(BankCodec, MembersAbove220AreDroppedFromTheDocument)
{
    BankTable banks;
    banks.set(1, 2, 230);
    banks.set(2, 2, 7);
    banks.set(3, 2, -4); // a free slot by another name; left alone
    RadioImage image;
    encodeBanks(banks, image);
    // encodeBanks clears the entry above 220 in the table it is given, while the negative entry
    // stays.
    EXPECT_EQ(banks.at(1, 2), 0);
    EXPECT_EQ(banks.at(2, 2), 7);
    EXPECT_EQ(banks.at(3, 2), -4);
    RadioImage expected;
    // Only channel 7 is encoded: bit 6 of the first byte of bank 2's map.
    expected.set(image::bankMapPosition(2), 0x40);
    EXPECT_EQ(image, expected);
}

TEST(BankCodec, DecoderIgnoresBitsBeyondChannel220)
{
    RadioImage image;
    // 32 bytes of 0xFF set 256 bits; only the first 220 become members.
    putBytes(image, image::bankMapPosition(3), repeated(0xFF, 32));
    BankTable banks;
    decodeBanks(image, banks);
    EXPECT_EQ(banks.memberCount(3), 220);
    EXPECT_EQ(banks.at(220, 3), 220);
}

} // namespace
