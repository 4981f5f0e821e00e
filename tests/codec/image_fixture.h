// SPDX-License-Identifier: MIT
#pragma once

#include "model/messages.h"

#include "codec/radio_image.h"
#include "model/fre_data.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// What an encoder made of a document part: the image, whether it succeeded,
// and the messages it gave.
struct Encoded {
    RadioImage image;
    bool ok = false;
    std::vector<std::string> messages;
    std::vector<ChannelValueFault> channelFaults;
};

inline Bytes bytesAt(const RadioImage& image, int index, int count)
{
    Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(image.at(index + i));
    return bytes;
}

inline void putBytes(RadioImage& image, int index, const Bytes& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image.set(index + static_cast<int>(i), bytes[i]);
}

inline Bytes repeated(uint8_t byte, int count)
{
    return Bytes(static_cast<std::size_t>(count), byte);
}

inline Bytes joined(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A plain simplex channel: every list field 0, blank name.
inline FreData simpleChannel(int number, double mhz)
{
    FreData record;
    record.ChNo = static_cast<int16_t>(number);
    record.Used = 1;
    record.FreRx = mhz;
    record.DUP = 2;
    return record;
}

// Readable failure output for records.
inline void PrintTo(const FreData& r, std::ostream* out)
{
    *out << "{ChNo " << r.ChNo << " Used " << r.Used << " Scan " << r.Scan << " FreRx " << r.FreRx
         << " Shift " << r.Shift << " Power " << r.Power << " tones " << r.EnCTCSS << "/"
         << r.DeCTCSS << " codes " << r.EnCDCSS << "/" << r.DeCDCSS << " OffsetSwitch "
         << r.OffsetSwitch << " DUP " << r.DUP << " WN " << r.WN << " Step " << r.Step
         << " SQLType " << r.SQLType << " Name '" << r.Name << "'}";
}
