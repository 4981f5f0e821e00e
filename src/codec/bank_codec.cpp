// SPDX-License-Identifier: MIT
#include "codec/bank_codec.h"

#include "codec/image_bytes.h"
#include "codec/image_layout.h"

// Member 0 marks an empty slot and is skipped; members above kLastMemberChannel are cleared from
// the table itself. Bits are only ever set, never cleared, in the image.
void encodeBanks(BankTable& banks, RadioImage& image)
{
    ImageWriter out(image);
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            const int member = banks.at(slot, bank);
            if (member > BankTable::kLastMemberChannel)
                banks.set(slot, bank, 0);
            else if (member > 0)
                out.flagBit(image::bankMapPosition(bank), member, 1);
        }
    }
}

void decodeBanks(const RadioImage& image, BankTable& banks)
{
    const ImageBytes bytes = image.bytes();
    // Slot numbers restart at 1 for each bank: a bank with bits for channels 5 and 12 gets them in
    // slots 1 and 2, whatever slots they held before encoding.
    banks.clear();
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        int slot = 0;
        for (int member = 1; member <= BankTable::kLastMemberChannel; ++member) {
            if (bitAt(bytes, image::bankMapPosition(bank), member))
                banks.set(++slot, bank, static_cast<int16_t>(member));
        }
    }
}
