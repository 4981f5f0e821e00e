// SPDX-License-Identifier: MIT
#include "files/channel_row_text.h"

#include "files/language_texts.h"
#include "model/document.h"
#include "model/item_lists.h"
#include "model/number_text.h"

namespace
{

// Caption text ids of the grid's field columns 1-15.
constexpr std::array<int, kLastFieldColumn> kCaptionTextIds
    = { 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1118, 1109, 1110, 1111, 1112, 1113, 1114 };

ItemList textsOf(const LanguageTexts& texts, std::initializer_list<int> ids)
{
    ItemList items;
    for (const int id : ids)
        items.push_back(texts.text(id));
    return items;
}

} // namespace

int fieldCaptionTextId(ChannelField field)
{
    return kCaptionTextIds.at(rowTextIndex(field));
}

ChannelItemLists ChannelItemLists::fromTexts(const LanguageTexts& texts)
{
    ChannelItemLists lists;
    lists.offsetSwitch = textsOf(texts, { 1755, 1756 });
    lists.dup = dupItems();
    lists.ctcss = ctcssToneItems();
    lists.dcs = dcsCodeItems();
    lists.power = textsOf(texts, { 1205, 1221, 1204 });
    lists.scan = textsOf(texts, { 1218, 1219 });
    lists.bandwidth = bandwidthItems();
    lists.step = stepItems();
    lists.squelchType = squelchTypeItems();
    return lists;
}

const ItemList* ChannelItemLists::forField(ChannelField field) const
{
    switch (field) {
    case ChannelField::OffsetSwitch:
        return &offsetSwitch;
    case ChannelField::DUP:
        return &dup;
    case ChannelField::DeCTCSS:
    case ChannelField::EnCTCSS:
        return &ctcss;
    case ChannelField::DeCDCSS:
    case ChannelField::EnCDCSS:
        return &dcs;
    case ChannelField::Power:
        return &power;
    case ChannelField::Scan:
        return &scan;
    case ChannelField::WN:
        return &bandwidth;
    case ChannelField::Step:
        return &step;
    case ChannelField::SQLType:
        return &squelchType;
    case ChannelField::FreRx:
    case ChannelField::Shift:
    case ChannelField::Name:
    case ChannelField::Banks:
        break;
    }
    return nullptr;
}

RowTexts channelRowTexts(const Document& document, int channelNumber, const ChannelItemLists& lists)
{
    RowTexts texts;
    const auto position = document.channels.find(channelNumber);
    if (!position)
        return texts;
    const FreData& record = document.channels.at(*position);
    auto set = [&](ChannelField field, std::string text) {
        texts[rowTextIndex(field)] = std::move(text);
    };
    auto setItem = [&](ChannelField field, int index) {
        set(field, listItemOfIndex(*lists.forField(field), index));
    };
    set(ChannelField::FreRx, frequencyText(record.FreRx));
    set(ChannelField::Shift, offsetText(record.Shift));
    setItem(ChannelField::OffsetSwitch, record.OffsetSwitch);
    setItem(ChannelField::DUP, record.DUP);
    setItem(ChannelField::DeCTCSS, record.DeCTCSS);
    setItem(ChannelField::EnCTCSS, record.EnCTCSS);
    setItem(ChannelField::DeCDCSS, record.DeCDCSS);
    setItem(ChannelField::EnCDCSS, record.EnCDCSS);
    set(ChannelField::Name, cleanText(record.Name).substr(0, channel::kNameLength));
    setItem(ChannelField::Power, record.Power);
    setItem(ChannelField::Scan, record.Scan);
    setItem(ChannelField::WN, record.WN);
    setItem(ChannelField::Step, record.Step);
    setItem(ChannelField::SQLType, record.SQLType);
    set(ChannelField::Banks, document.head.banks.bankListText(channelNumber));
    return texts;
}
