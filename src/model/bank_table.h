// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Ten memory banks of 220 slots. A slot holds the number (1-220) of a member
// channel or 0 when free; a channel stands at most once in a bank. Banks and
// slots are numbered from 1 here, as the user sees them.
class BankTable
{
public:
    static constexpr int kBankCount = 10;
    static constexpr int kSlotCount = 220;
    static constexpr int kLastMemberChannel = 220;

    int16_t at(int slot, int bank) const;
    void set(int slot, int bank, int16_t channel);

    void clear();
    int slotOf(int channel, int bank) const; // first slot holding the channel, or 0
    bool contains(int channel, int bank) const { return slotOf(channel, bank) > 0; }
    void add(int channel, int bank);
    void setMembership(int channel, int bank, bool selected);
    void removeEverywhere(int channel);
    int memberCount(int bank) const;
    // The banks holding the channel, ascending, as "1,3,10"; empty above 220.
    std::string bankListText(int channel) const;

    bool operator==(const BankTable&) const = default;

private:
    static bool validBank(int bank) { return bank >= 1 && bank <= kBankCount; }
    static bool validSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
    static bool validMember(int channel) { return channel >= 1 && channel <= kLastMemberChannel; }

    std::array<std::array<int16_t, kSlotCount>, kBankCount> slots_ {};
};
