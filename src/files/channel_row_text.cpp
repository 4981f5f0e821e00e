// SPDX-License-Identifier: MIT
#include "files/channel_row_text.h"

#include "files/language_texts.h"
#include "model/document.h"
#include "model/item_lists.h"
#include "model/number_text.h"

namespace
{

ItemList textsOf(const LanguageTexts& texts, std::initializer_list<int> ids)
{
    ItemList items;
    for (const int id : ids)
        items.push_back(texts.text(id));
    return items;
}

// What one cell of a channel's row shows.
std::string cellText(const Document& document, const FreData& record, const ChannelColumn& column,
    const ChannelItemLists& lists)
{
    switch (column.editor) {
    case ColumnEditor::ReceiveFrequency:
        return frequencyText(record.FreRx);
    case ColumnEditor::Offset:
        return offsetText(record.Shift);
    case ColumnEditor::Name:
        return cleanText(record.Name).substr(0, channel::kNameLength);
    case ColumnEditor::Banks:
        return document.head.banks.bankListText(record.ChNo);
    case ColumnEditor::List:
        break;
    }
    return listItemOfIndex(lists.of(*column.list), record.*column.choice);
}

} // namespace

ChannelItemLists ChannelItemLists::fromTexts(const LanguageTexts& texts)
{
    ChannelItemLists items;
    auto set = [&items](ItemListKind kind, ItemList list) {
        items.lists[static_cast<std::size_t>(kind)] = std::move(list);
    };
    set(ItemListKind::OffsetSwitch, textsOf(texts, { 1755, 1756 }));
    set(ItemListKind::Direction, dupItems());
    set(ItemListKind::Ctcss, ctcssToneItems());
    set(ItemListKind::Dcs, dcsCodeItems());
    set(ItemListKind::Power, textsOf(texts, { 1205, 1221, 1204 }));
    set(ItemListKind::Scan, textsOf(texts, { 1218, 1219 }));
    set(ItemListKind::Bandwidth, bandwidthItems());
    set(ItemListKind::Step, stepItems());
    set(ItemListKind::SquelchType, squelchTypeItems());
    return items;
}

const ItemList* ChannelItemLists::forField(ChannelField field) const
{
    const std::optional<ItemListKind> list = channelColumn(field).list;
    return list ? &of(*list) : nullptr;
}

RowTexts channelRowTexts(const Document& document, int channelNumber, const ChannelItemLists& lists)
{
    RowTexts texts;
    const auto position = document.channels.find(channelNumber);
    if (!position)
        return texts;
    const FreData& record = document.channels.at(*position);
    for (const ChannelColumn& column : channelColumns())
        texts[rowTextIndex(column.field)] = cellText(document, record, column, lists);
    return texts;
}
