// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Channel numbers and their kinds.
namespace channel
{
inline constexpr int kFirst = 1;
inline constexpr int kLastNormal = 200;
inline constexpr int kFirstPms = 201;
inline constexpr int kLastPms = 220; // also the last channel with a name, scan bit and banks
inline constexpr int kPmsPairCount = 10; // L1/U1 .. L10/U10
inline constexpr int kVfoAVhf = 221;
inline constexpr int kVfoAUhf = 222;
inline constexpr int kVfoBFm = 223;
inline constexpr int kVfoBVhf = 224;
inline constexpr int kVfoBUhf = 225;
inline constexpr int kHomeFm = 226;
inline constexpr int kHomeVhf = 227;
inline constexpr int kHomeUhf = 228;
inline constexpr int kFirstPKey = 229;
inline constexpr int kLast = 232;
inline constexpr int kCount = 232;
inline constexpr int kNameLength = 8;
} // namespace channel

// Shift direction, the index stored in FreData::DUP.
enum class Dup : int16_t { Plus = 0, Minus = 1, Simplex = 2 };

// Squelch type, the index stored in FreData::SQLType.
enum class SquelchType : int16_t {
    Off = 0,
    RTone = 1,
    TTone = 2,
    Tsql = 3,
    RevTone = 4,
    Dcs = 5,
    Pager = 6,
};

// One channel record. Field names are those of the data file and the JSON dump.
// List fields hold the index of the item chosen in the grid's list editor.
struct FreData {
    int16_t ChNo = 0;
    int16_t Used = 0;
    int16_t Scan = 0;
    double FreRx = 0.0; // MHz
    double Shift = 0.0; // MHz, 0 or positive
    int16_t Power = 0;
    int16_t EnCTCSS = 0;
    int16_t DeCTCSS = 0;
    int16_t EnCDCSS = 0;
    int16_t DeCDCSS = 0;
    int16_t OffsetSwitch = 0;
    int16_t DUP = 0;
    int16_t WN = 0;
    int16_t Step = 0;
    int16_t SQLType = 0;
    std::string Name = std::string(channel::kNameLength, ' '); // 8 characters, blank padded
    // Bytes no operation reads; they travel unchanged through the data file.
    std::array<uint8_t, 14> reserved {};

    bool operator==(const FreData&) const = default;
};
