// SPDX-License-Identifier: MIT
#include "model/bank_table.h"

int16_t BankTable::at(int slot, int bank) const
{
    if (!validBank(bank) || !validSlot(slot))
        return 0;
    return slots_[bank - 1][slot - 1];
}

void BankTable::set(int slot, int bank, int16_t channel)
{
    if (validBank(bank) && validSlot(slot))
        slots_[bank - 1][slot - 1] = channel;
}

void BankTable::clear()
{
    for (auto& bank : slots_)
        bank.fill(0);
}

int BankTable::slotOf(int channel, int bank) const
{
    if (!validBank(bank) || channel == 0)
        return 0;
    const auto& bankSlots = slots_[bank - 1];
    for (int i = 0; i < kSlotCount; ++i) {
        if (bankSlots[i] == channel)
            return i + 1;
    }
    return 0;
}

void BankTable::add(int channel, int bank)
{
    if (!validMember(channel) || !validBank(bank) || contains(channel, bank))
        return;
    for (auto& slot : slots_[bank - 1]) {
        if (slot <= 0) {
            slot = static_cast<int16_t>(channel);
            return;
        }
    }
}

void BankTable::setMembership(int channel, int bank, bool selected)
{
    if (!validMember(channel) || !validBank(bank))
        return;
    const int slot = slotOf(channel, bank);
    if (slot > 0 && !selected)
        slots_[bank - 1][slot - 1] = 0;
    else if (slot == 0 && selected)
        add(channel, bank);
}

void BankTable::removeEverywhere(int channel)
{
    if (!validMember(channel))
        return;
    for (auto& bank : slots_) {
        for (auto& slot : bank) {
            if (slot == channel)
                slot = 0;
        }
    }
}

int BankTable::memberCount(int bank) const
{
    if (!validBank(bank))
        return 0;
    int count = 0;
    for (int16_t slot : slots_[bank - 1]) {
        if (slot > 0)
            ++count;
    }
    return count;
}

std::string BankTable::bankListText(int channel) const
{
    std::string text;
    if (!validMember(channel))
        return text;
    for (int bank = 1; bank <= kBankCount; ++bank) {
        if (!contains(channel, bank))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(bank);
    }
    return text;
}
