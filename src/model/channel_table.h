// SPDX-License-Identifier: MIT
#pragma once

#include "model/fre_data.h"

#include <array>
#include <optional>
#include <span>

// The document's channel records: up to 232, unsorted, at most one per
// channel number. Records 0..count()-1 are in use; a channel number without
// a record is an empty channel.
class ChannelTable
{
public:
    static constexpr int kCapacity = channel::kCount;

    int count() const { return count_; }
    bool full() const { return count_ >= kCapacity; }

    const FreData& at(int position) const
    {
        return records_.at(static_cast<std::size_t>(position));
    }
    FreData& at(int position) { return records_.at(static_cast<std::size_t>(position)); }
    std::span<const FreData> inUse() const
    {
        return { records_.data(), static_cast<std::size_t>(count_) };
    }
    std::span<FreData> inUse() { return { records_.data(), static_cast<std::size_t>(count_) }; }

    void clear() { count_ = 0; }
    // Appends a copy of the record; refused (false) when the table is full.
    bool append(const FreData& record);
    // The record of a freshly made document: 1.6 MHz offset, simplex, high power.
    bool appendDefault(int channelNumber, double mhz);
    // The thirteen records every new document starts with.
    void appendDefaultChannels();
    // A record the user creates in the grid, starting at `mhz` (the middle of UHF).
    bool appendNew(int channelNumber, double mhz);

    std::optional<int> find(int channelNumber) const;
    bool exists(const FreData& record) const { return find(record.ChNo).has_value(); }
    int countNormal() const;
    // Moves every later record down by one.
    void removeAt(int position);

    bool operator==(const ChannelTable& other) const;

private:
    std::array<FreData, kCapacity> records_ {};
    int count_ = 0;
};
