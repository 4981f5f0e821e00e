// SPDX-License-Identifier: MIT
#include "model/channel_columns.h"

#include <algorithm>
#include <array>

namespace
{

using F = ChannelField;
using E = ColumnEditor;
using L = ItemListKind;

// clang-format off
constexpr std::array<ChannelColumn, kChannelFieldCount> kColumns { {
    // field      key             header width editor               editor name  list              choice                grey   1-220  hidden
    { F::FreRx,   "FreRx",        1101, 1500, E::ReceiveFrequency, "TextFreRx", {},                nullptr,              false, false, false },
    { F::Shift,   "Shift",        1102, 1200, E::Offset,           "TextFreTx", {},                nullptr,              true,  false, false },
    { F::OffsetSwitch, "OffsetSwitch", 1103, 1000, E::List,        "Combo3",    L::OffsetSwitch,   &FreData::OffsetSwitch, true, false, false },
    { F::DUP,     "DUP",          1104, 1200, E::List,             "Combo4",    L::Direction,      &FreData::DUP,        true,  false, false },
    { F::DeCTCSS, "DeCTCSS",      1105, 1500, E::List,             "Combo5",    L::Ctcss,          &FreData::DeCTCSS,    true,  false, false },
    { F::EnCTCSS, "EnCTCSS",      1106, 1500, E::List,             "Combo6",    L::Ctcss,          &FreData::EnCTCSS,    true,  false, false },
    { F::DeCDCSS, "DeCDCSS",      1107, 1200, E::List,             "Combo7",    L::Dcs,            &FreData::DeCDCSS,    true,  false, false },
    { F::EnCDCSS, "EnCDCSS",      1108, 1200, E::List,             "Combo8",    L::Dcs,            &FreData::EnCDCSS,    true,  false, false },
    { F::Name,    "Name",         1118, 1900, E::Name,             "TextName",  {},                nullptr,              false, true,  true  },
    { F::Power,   "Power",        1109, 1400, E::List,             "Combo10",   L::Power,          &FreData::Power,      true,  false, false },
    { F::Scan,    "Scan",         1110, 1400, E::List,             "Combo11",   L::Scan,           &FreData::Scan,       false, false, true  },
    { F::WN,      "WN",           1111, 1200, E::List,             "Combo12",   L::Bandwidth,      &FreData::WN,         true,  false, false },
    { F::Step,    "Step",         1112, 1300, E::List,             "Combo13",   L::Step,           &FreData::Step,       true,  false, false },
    { F::SQLType, "SQLType",      1113, 1300, E::List,             "Combo14",   L::SquelchType,    &FreData::SQLType,    true,  false, false },
    { F::Banks,   "Banks",        1114, 2200, E::Banks,            "ListBank",  {},                nullptr,              false, true,  true  },
} };
// clang-format on

constexpr bool eachFieldOnce()
{
    std::array<int, kChannelFieldCount> seen {};
    for (const ChannelColumn& column : kColumns)
        ++seen[static_cast<std::size_t>(column.field)];
    return std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; });
}
static_assert(eachFieldOnce(), "every field has exactly one column");

// Each field's position in the table, worked out once.
constexpr std::array<int, kChannelFieldCount> kPositions = [] {
    std::array<int, kChannelFieldCount> positions {};
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        positions[static_cast<std::size_t>(kColumns[i].field)] = static_cast<int>(i);
    return positions;
}();

} // namespace

std::span<const ChannelColumn> channelColumns()
{
    return kColumns;
}

const ChannelColumn& channelColumn(ChannelField field)
{
    return kColumns[static_cast<std::size_t>(kPositions[static_cast<std::size_t>(field)])];
}

int gridColumnOf(ChannelField field)
{
    return kPositions[static_cast<std::size_t>(field)] + kFirstFieldColumn;
}

std::optional<ChannelField> fieldOfGridColumn(int column)
{
    if (column < kFirstFieldColumn || column > kLastFieldColumn)
        return std::nullopt;
    return kColumns[static_cast<std::size_t>(column - kFirstFieldColumn)].field;
}

std::optional<ChannelField> fieldOfKey(std::string_view key)
{
    const auto found = std::find_if(
        kColumns.begin(), kColumns.end(), [key](const ChannelColumn& c) { return c.key == key; });
    if (found == kColumns.end())
        return std::nullopt;
    return found->field;
}
