// SPDX-License-Identifier: MIT
#include "model/channel_value_range.h"

#include "model/channel_table.h"
#include "model/item_lists.h"

namespace
{

constexpr int kOnOffItems = 2; // offset switch Off/On, scan Skip/Scan
constexpr int kPowerItems = 3; // Low, Middle, High

int valueOf(const FreData& record, ChannelField field)
{
    switch (field) {
    case ChannelField::OffsetSwitch:
        return record.OffsetSwitch;
    case ChannelField::DUP:
        return record.DUP;
    case ChannelField::DeCTCSS:
        return record.DeCTCSS;
    case ChannelField::EnCTCSS:
        return record.EnCTCSS;
    case ChannelField::DeCDCSS:
        return record.DeCDCSS;
    case ChannelField::EnCDCSS:
        return record.EnCDCSS;
    case ChannelField::Power:
        return record.Power;
    case ChannelField::Scan:
        return record.Scan;
    case ChannelField::WN:
        return record.WN;
    case ChannelField::Step:
        return record.Step;
    case ChannelField::SQLType:
        return record.SQLType;
    case ChannelField::FreRx:
    case ChannelField::Shift:
    case ChannelField::Name:
    case ChannelField::Banks:
        break;
    }
    return 0;
}

int sizeOf(const ItemList& items)
{
    return static_cast<int>(items.size());
}

} // namespace

int listItemCount(ChannelField field)
{
    switch (field) {
    case ChannelField::OffsetSwitch:
    case ChannelField::Scan:
        return kOnOffItems;
    case ChannelField::DUP:
        return sizeOf(dupItems());
    case ChannelField::DeCTCSS:
    case ChannelField::EnCTCSS:
        return sizeOf(ctcssToneItems());
    case ChannelField::DeCDCSS:
    case ChannelField::EnCDCSS:
        return sizeOf(dcsCodeItems());
    case ChannelField::Power:
        return kPowerItems;
    case ChannelField::WN:
        return sizeOf(bandwidthItems());
    case ChannelField::Step:
        return sizeOf(stepItems());
    case ChannelField::SQLType:
        return sizeOf(squelchTypeItems());
    case ChannelField::FreRx:
    case ChannelField::Shift:
    case ChannelField::Name:
    case ChannelField::Banks:
        break;
    }
    return 0;
}

std::vector<OutOfRangeValue> outOfRangeValues(const ChannelTable& channels)
{
    std::vector<OutOfRangeValue> found;
    for (const FreData& record : channels.inUse()) {
        for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
            const auto field = static_cast<ChannelField>(column);
            const int count = listItemCount(field);
            const int value = valueOf(record, field);
            if (count > 0 && (value < 0 || value >= count))
                found.push_back({ record.ChNo, field, value, count });
        }
    }
    return found;
}
