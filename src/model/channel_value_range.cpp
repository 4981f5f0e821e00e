// SPDX-License-Identifier: MIT
#include "model/channel_value_range.h"

#include "model/channel_table.h"
#include "model/item_lists.h"

#include <array>

namespace
{

constexpr int kOnOffItems = 2; // offset switch Off/On, scan Skip/Scan
constexpr int kPowerItems = 3; // Low, Middle, High

struct ListField {
    ChannelField field;
    int16_t FreData::*member;
    int itemCount;
};

int sizeOf(const ItemList& items)
{
    return static_cast<int>(items.size());
}

// The list fields in the grid's column order.
const std::array<ListField, 11>& listFields()
{
    static const std::array<ListField, 11> fields { {
        { ChannelField::OffsetSwitch, &FreData::OffsetSwitch, kOnOffItems },
        { ChannelField::DUP, &FreData::DUP, sizeOf(dupItems()) },
        { ChannelField::DeCTCSS, &FreData::DeCTCSS, sizeOf(ctcssToneItems()) },
        { ChannelField::EnCTCSS, &FreData::EnCTCSS, sizeOf(ctcssToneItems()) },
        { ChannelField::DeCDCSS, &FreData::DeCDCSS, sizeOf(dcsCodeItems()) },
        { ChannelField::EnCDCSS, &FreData::EnCDCSS, sizeOf(dcsCodeItems()) },
        { ChannelField::Power, &FreData::Power, kPowerItems },
        { ChannelField::Scan, &FreData::Scan, kOnOffItems },
        { ChannelField::WN, &FreData::WN, sizeOf(bandwidthItems()) },
        { ChannelField::Step, &FreData::Step, sizeOf(stepItems()) },
        { ChannelField::SQLType, &FreData::SQLType, sizeOf(squelchTypeItems()) },
    } };
    return fields;
}

} // namespace

int listItemCount(ChannelField field)
{
    for (const ListField& list : listFields()) {
        if (list.field == field)
            return list.itemCount;
    }
    return 0;
}

std::vector<OutOfRangeValue> outOfRangeValues(const ChannelTable& channels)
{
    std::vector<OutOfRangeValue> found;
    for (const FreData& record : channels.inUse()) {
        for (const ListField& list : listFields()) {
            const int value = record.*list.member;
            if (value < 0 || value >= list.itemCount)
                found.push_back({ record.ChNo, list.field, value, list.itemCount });
        }
    }
    return found;
}
