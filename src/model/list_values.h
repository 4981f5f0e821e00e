// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/option_data.h"

#include <vector>

class Document;

// A stored list value that is none of its list's choices, as a file made
// elsewhere can hold. The grid and the dialogs show such a value as the
// list's first item, while a write sends the stored number to the radio.
struct UnlistedValue {
    int channel = 0; // the channel's number; 0 for a set-mode option
    ChannelField column = ChannelField::FreRx; // the channel's field
    OptionField option = nullptr; // the option's field
    int value = 0;

    bool operator==(const UnlistedValue&) const = default;
};

// Every such value: the channels by channel number and grid column, then the
// set-mode options in the order of the set-mode and DTMF dialogs.
std::vector<UnlistedValue> unlistedValues(const Document& document);

// How many choices a channel column's list offers; 0 for the text columns
// (receive frequency, offset, name) and the banks.
int channelFieldChoiceCount(ChannelField field);
