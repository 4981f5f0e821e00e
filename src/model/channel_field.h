// SPDX-License-Identifier: MIT
#pragma once

// The fields of a channel that the grid shows, one column each; named after
// the record fields they show (the banks are the channel's memberships). The
// grid's order is that of the column table (model/channel_columns.h), not of
// these values.
enum class ChannelField : int {
    FreRx,
    Shift,
    OffsetSwitch,
    DUP,
    DeCTCSS,
    EnCTCSS,
    DeCDCSS,
    EnCDCSS,
    Name,
    Power,
    Scan,
    WN,
    Step,
    SQLType,
    Banks,
};
inline constexpr int kChannelFieldCount = 15;
