// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"

#include <vector>

class ChannelTable;

// A list field of a channel holding a value that is none of its list's
// items (Power 32767): what a damaged or foreign file can hold. The grid
// shows the list's first item for it, which the record does not hold.
struct OutOfRangeValue {
    int channel = 0;
    ChannelField field = ChannelField::Power;
    int value = 0;
    int itemCount = 0; // the list's values are 0 to itemCount - 1

    bool operator==(const OutOfRangeValue&) const = default;
};

// How many items the list of a list field has (its values are 0 to that
// less 1); 0 for the fields that are no list: frequency, offset, name, banks.
int listItemCount(ChannelField field);

// Every out-of-range value of the channels in use, in table order and, for
// each channel, in the grid's column order.
std::vector<OutOfRangeValue> outOfRangeValues(const ChannelTable& channels);
