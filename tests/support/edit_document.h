// SPDX-License-Identifier: MIT
#pragma once

#include "model/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

// The direction of a channel's offset as its record stores it.
inline constexpr int kPlus = static_cast<int>(Dup::Plus);
inline constexpr int kMinus = static_cast<int>(Dup::Minus);
inline constexpr int kSimplex = static_cast<int>(Dup::Simplex);

// A document holding exactly the given channels in the given table order,
// each a plain record at `mhz` with a 0.6 MHz simplex offset.
struct EditChannel {
    int number;
    double mhz;
};

inline Document makeEditDocument(std::initializer_list<EditChannel> channels)
{
    Document doc;
    doc.resetToBuiltInDefaults();
    doc.channels.clear();
    for (const auto& channel : channels) {
        doc.channels.appendDefault(channel.number, channel.mhz);
        doc.channels.at(doc.channels.count() - 1).Shift = 0.6;
    }
    return doc;
}

// Memory channels 1, 5, 30 and 31, two PMS limits and every VFO, home and P channel.
inline Document makeTypicalEditDocument()
{
    return makeEditDocument({ { 1, 440.0 }, { 5, 145.5 }, { 30, 435.0 }, { 31, 145.0 },
        { 203, 144.0 }, { 204, 146.0 }, { 221, 144.0 }, { 222, 440.0 }, { 223, 95.0 },
        { 224, 144.0 }, { 225, 440.0 }, { 226, 95.0 }, { 227, 144.0 }, { 228, 440.0 },
        { 229, 440.0 }, { 230, 144.0 }, { 231, 440.0 }, { 232, 144.0 } });
}

// The record of a channel; fails the test when there is none.
inline const FreData& recordOf(const Document& doc, int channel)
{
    const auto position = doc.channels.find(channel);
    EXPECT_TRUE(position.has_value()) << "no record for channel " << channel;
    static const FreData none;
    return position ? doc.channels.at(*position) : none;
}

inline bool hasRecord(const Document& doc, int channel)
{
    return doc.channels.find(channel).has_value();
}

// Channel numbers in table order.
inline std::vector<int> tableOrder(const Document& doc)
{
    std::vector<int> numbers;
    for (const FreData& record : doc.channels.inUse())
        numbers.push_back(record.ChNo);
    return numbers;
}

// Whole 10 Hz units, so a frequency off by one unit shows as a failure.
inline long long unitsOf(double mhz)
{
    return std::llround(mhz * 100000.0);
}
