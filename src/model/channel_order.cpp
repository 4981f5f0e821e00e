// SPDX-License-Identifier: MIT
#include "model/channel_order.h"

#include "model/document.h"

#include <algorithm>
#include <numeric>

namespace
{

bool isMemoryChannel(int channel)
{
    return channel >= channel::kFirst && channel <= channel::kLastNormal;
}

struct PKeyChannel {
    int16_t mode;
    int16_t& channelIndex; // channel number - 1
};

// The channels the P keys recall. A key in another mode keeps its setting
// as it is: it recalls nothing.
std::array<PKeyChannel, kPKeyCount> pKeyChannels(OptionData& option)
{
    return { { { option.P1Mode, option.P1Channel }, { option.P2Mode, option.P2Channel },
        { option.P3Mode, option.P3Channel }, { option.P4Mode, option.P4Channel } } };
}

} // namespace

MemoryOrder identityOrder()
{
    MemoryOrder order {};
    std::iota(order.begin(), order.end(), int16_t { channel::kFirst });
    return order;
}

MemoryOrder orderOf(const std::vector<int>& sources)
{
    MemoryOrder order = identityOrder();
    const std::size_t count = std::min(sources.size(), order.size());
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<int16_t>(sources[i]);
    return order;
}

void applyMemoryOrder(Document& doc, const MemoryOrder& sourceOf)
{
    // newNumber[old] is where the channel numbered `old` goes; other numbers stay.
    std::array<int16_t, channel::kCount + 1> newNumber {};
    std::iota(newNumber.begin(), newNumber.end(), int16_t { 0 });
    for (int row = channel::kFirst; row <= channel::kLastNormal; ++row)
        newNumber[static_cast<std::size_t>(sourceOf[static_cast<std::size_t>(row - 1)])]
            = static_cast<int16_t>(row);
    auto renumbered = [&](int number) {
        return isMemoryChannel(number) ? newNumber[static_cast<std::size_t>(number)]
                                       : static_cast<int16_t>(number);
    };

    for (FreData& record : doc.channels.inUse())
        record.ChNo = renumbered(record.ChNo);
    BankTable& banks = doc.head.banks;
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            const int16_t member = banks.at(slot, bank);
            if (isMemoryChannel(member))
                banks.set(slot, bank, renumbered(member));
        }
    }
    for (const PKeyChannel& key : pKeyChannels(doc.head.Option)) {
        if (key.mode == static_cast<int16_t>(PKeyMode::Channel)
            && isMemoryChannel(key.channelIndex + 1))
            key.channelIndex = static_cast<int16_t>(renumbered(key.channelIndex + 1) - 1);
    }
}

std::vector<int> memoryChannelsAmong(const std::vector<int>& channels)
{
    std::vector<int> chosen;
    for (const int channel : channels) {
        if (isMemoryChannel(channel))
            chosen.push_back(channel);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}
