// SPDX-License-Identifier: MIT
#include "model/list_values.h"

#include "model/channel_columns.h"
#include "model/document.h"
#include "model/item_lists.h"
#include "model/key_codes.h"
#include "model/option_controls.h"

#include <algorithm>

namespace
{

// The lists whose words come from the language file.
constexpr int kPowerChoices = 3; // "Low", "Middle", "High"
constexpr int kOnOffChoices = 2; // offset switch "On", "Off"; scan "Skip", "Scan"
constexpr int kCheckChoices = 2;
// An option that holds a set-mode item code (the P-key menus), not a position.
constexpr int kItemCode = -1;

struct OptionRange {
    OptionField field;
    int choices; // or kItemCode
};

int sizeOf(const ItemList& items)
{
    return static_cast<int>(items.size());
}

// Every numeric option the dialogs edit, with its number of choices.
const std::vector<OptionRange>& optionRanges()
{
    static const std::vector<OptionRange> ranges = [] {
        std::vector<OptionRange> list;
        for (const OptionListControl& control : columnLists())
            list.push_back({ control.field, sizeOf(control.items) });
        for (const OptionListControl& control : ltrkLists())
            list.push_back({ control.field, sizeOf(control.items) });
        for (const OptionCheckControl& control : columnChecks())
            list.push_back({ control.field, kCheckChoices });
        list.push_back({ cwIdCheck().field, kCheckChoices });
        list.push_back({ pagerAckCheck().field, kCheckChoices });
        for (const PagerPair& pair : pagerPairs()) {
            list.push_back({ pair.first, sizeOf(pagerToneItems()) });
            list.push_back({ pair.second, sizeOf(pagerToneItems()) });
        }
        list.push_back({ &OptionData::ScanRange, sizeOf(vfoScanFullItems()) });
        for (const PKeyControls& key : pKeyControls()) {
            list.push_back({ key.mode, sizeOf(pKeyModeItems()) });
            list.push_back({ key.menu, kItemCode });
            list.push_back({ key.channel, sizeOf(pKeyChannelItems()) });
        }
        list.push_back({ &OptionData::PasswordOn, kCheckChoices });
        list.push_back({ &OptionData::DtmfMode, sizeOf(dtmfModeItems()) });
        list.push_back({ &OptionData::DtmfDelay, sizeOf(dtmfDelayItems()) });
        list.push_back({ &OptionData::DtmfSpeed, sizeOf(dtmfSpeedItems()) });
        return list;
    }();
    return ranges;
}

bool validOption(int value, int choices)
{
    if (choices == kItemCode)
        return value == 0 || !getKeyName(value).empty();
    return value >= 0 && value < choices;
}

} // namespace

int channelFieldChoiceCount(ChannelField field)
{
    const std::optional<ItemListKind> list = channelColumn(field).list;
    if (!list)
        return 0;
    switch (*list) {
    case ItemListKind::OffsetSwitch:
    case ItemListKind::Scan:
        return kOnOffChoices;
    case ItemListKind::Direction:
        return sizeOf(dupItems());
    case ItemListKind::Ctcss:
        return sizeOf(ctcssToneItems());
    case ItemListKind::Dcs:
        return sizeOf(dcsCodeItems());
    case ItemListKind::Power:
        return kPowerChoices;
    case ItemListKind::Bandwidth:
        return sizeOf(bandwidthItems());
    case ItemListKind::Step:
        return sizeOf(stepItems());
    case ItemListKind::SquelchType:
        break;
    }
    return sizeOf(squelchTypeItems());
}

std::vector<UnlistedValue> unlistedValues(const Document& document)
{
    std::vector<UnlistedValue> found;
    for (const FreData& record : document.channels.inUse()) {
        for (const ChannelColumn& column : channelColumns()) {
            if (column.choice == nullptr)
                continue;
            const int value = record.*column.choice;
            if (value < 0 || value >= channelFieldChoiceCount(column.field))
                found.push_back({ record.ChNo, column.field, nullptr, value });
        }
    }
    // The table is in the order channels were made; a report goes by number.
    std::stable_sort(found.begin(), found.end(),
        [](const UnlistedValue& a, const UnlistedValue& b) { return a.channel < b.channel; });
    const OptionData& options = document.head.Option;
    for (const OptionRange& range : optionRanges()) {
        const int value = options.*range.field;
        if (!validOption(value, range.choices))
            found.push_back({ 0, ChannelField::FreRx, range.field, value });
    }
    return found;
}
