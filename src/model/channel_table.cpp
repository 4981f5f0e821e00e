// SPDX-License-Identifier: MIT
#include "model/channel_table.h"

#include <algorithm>

namespace
{

constexpr int16_t kHighPower = 2;
constexpr int16_t kTone100Hz = 13;
constexpr int16_t kCode023 = 1;

struct DefaultChannel {
    int number;
    double mhz;
};

constexpr std::array<DefaultChannel, 13> kDefaultChannels { {
    { 1, 440 },
    { 222, 440 },
    { 221, 144 },
    { 223, 95 },
    { 224, 144 },
    { 225, 440 },
    { 226, 95 },
    { 227, 144 },
    { 228, 440 },
    { 229, 440 },
    { 230, 144 },
    { 231, 440 },
    { 232, 144 },
} };

} // namespace

bool ChannelTable::append(const FreData& record)
{
    if (full())
        return false;
    records_[static_cast<std::size_t>(count_)] = record;
    ++count_;
    return true;
}

bool ChannelTable::appendDefault(int channelNumber, double mhz)
{
    FreData record;
    record.ChNo = static_cast<int16_t>(channelNumber);
    record.Used = 1;
    record.Scan = channelNumber < channel::kLastPms ? 1 : 0;
    record.FreRx = mhz;
    record.Shift = 1.6;
    record.Power = kHighPower;
    record.DUP = static_cast<int16_t>(Dup::Simplex);
    return append(record);
}

void ChannelTable::appendDefaultChannels()
{
    for (const auto& channel : kDefaultChannels)
        appendDefault(channel.number, channel.mhz);
}

bool ChannelTable::appendNew(int channelNumber, double mhz)
{
    FreData record;
    record.ChNo = static_cast<int16_t>(channelNumber);
    record.Used = 1;
    record.Scan = 1;
    record.FreRx = mhz;
    record.Shift = 7.6;
    record.Power = kHighPower;
    record.EnCTCSS = kTone100Hz;
    record.DeCTCSS = kTone100Hz;
    record.EnCDCSS = kCode023;
    record.DeCDCSS = kCode023;
    record.OffsetSwitch = 1;
    record.DUP = static_cast<int16_t>(Dup::Simplex);
    return append(record);
}

std::optional<int> ChannelTable::find(int channelNumber) const
{
    for (int i = 0; i < count_; ++i) {
        if (records_[static_cast<std::size_t>(i)].ChNo == channelNumber)
            return i;
    }
    return std::nullopt;
}

int ChannelTable::countNormal() const
{
    const auto records = inUse();
    return static_cast<int>(std::count_if(records.begin(), records.end(),
        [](const FreData& record) { return record.ChNo <= channel::kLastNormal; }));
}

void ChannelTable::removeAt(int position)
{
    if (position < 0 || position >= count_)
        return;
    std::move(
        records_.begin() + position + 1, records_.begin() + count_, records_.begin() + position);
    --count_;
}

bool ChannelTable::operator==(const ChannelTable& other) const
{
    const auto mine = inUse();
    const auto theirs = other.inUse();
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}
