// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_columns.h"
#include "model/fixed_text.h"

#include <array>
#include <string>

class Document;
class LanguageTexts;

// The items of every list column, worded as the grid and its list editors show them.
struct ChannelItemLists {
    std::array<ItemList, kItemListKindCount> lists;

    static ChannelItemLists fromTexts(const LanguageTexts& texts);
    const ItemList& of(ItemListKind kind) const { return lists[static_cast<std::size_t>(kind)]; }
    // The list of a list column; nullptr for the text columns and the banks.
    const ItemList* forField(ChannelField field) const;
};

// The texts one grid row shows, one per field (see rowTextIndex).
using RowTexts = std::array<std::string, kChannelFieldCount>;

// What the row of a channel number shows: empty texts when it has no record.
RowTexts channelRowTexts(
    const Document& document, int channelNumber, const ChannelItemLists& lists);

inline constexpr std::size_t rowTextIndex(ChannelField field)
{
    return static_cast<std::size_t>(field);
}
