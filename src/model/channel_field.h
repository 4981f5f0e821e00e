// SPDX-License-Identifier: MIT
#pragma once

// The editable fields of a channel, numbered as the grid columns that show
// them (column 0 is the channel label, column 16 an empty filler).
enum class ChannelField : int {
    FreRx = 1,
    Shift = 2,
    OffsetSwitch = 3,
    DUP = 4,
    DeCTCSS = 5,
    EnCTCSS = 6,
    DeCDCSS = 7,
    EnCDCSS = 8,
    Name = 9,
    Power = 10,
    Scan = 11,
    WN = 12,
    Step = 13,
    SQLType = 14,
    Banks = 15,
};

inline constexpr int kFirstFieldColumn = 1;
inline constexpr int kLastFieldColumn = 15;
