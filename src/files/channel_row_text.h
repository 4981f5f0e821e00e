// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/fixed_text.h"

#include <array>
#include <string>

class Document;
class LanguageTexts;

// The items of every list column, worded as the grid and its list editors show them.
struct ChannelItemLists {
    ItemList offsetSwitch;
    ItemList dup;
    ItemList ctcss;
    ItemList dcs;
    ItemList power;
    ItemList scan;
    ItemList bandwidth;
    ItemList step;
    ItemList squelchType;

    static ChannelItemLists fromTexts(const LanguageTexts& texts);
    // The list of a list column; nullptr for the text columns and the banks.
    const ItemList* forField(ChannelField field) const;
};

// The text id of the caption of a field's grid column ("Power").
int fieldCaptionTextId(ChannelField field);

// The texts of the field columns 1-15 of one grid row, index 0 for column 1.
using RowTexts = std::array<std::string, kLastFieldColumn>;

// What the row of a channel number shows: empty texts when it has no record.
RowTexts channelRowTexts(
    const Document& document, int channelNumber, const ChannelItemLists& lists);

inline constexpr std::size_t rowTextIndex(ChannelField field)
{
    return static_cast<std::size_t>(static_cast<int>(field) - kFirstFieldColumn);
}
