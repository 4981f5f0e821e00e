// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/fre_data.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// How the grid edits a column's cells.
enum class ColumnEditor { ReceiveFrequency, Offset, Name, List, Banks };

// The item lists the list columns choose from (see ChannelItemLists).
enum class ItemListKind {
    OffsetSwitch,
    Direction,
    Ctcss,
    Dcs,
    Power,
    Scan,
    Bandwidth,
    Step,
    SquelchType
};
inline constexpr int kItemListKindCount = 9;

// One column of the channel grid. Everything that shows channels by column
// takes its columns from this table: the grid and its cell editors, the
// table text of Copy and Ctrl+Shift+V, the printed list, the changes before
// a write and the JSON dump.
struct ChannelColumn {
    ChannelField field;
    // The record field's name in the data file and the JSON dump, also the
    // column's key in the settings file; never translated.
    std::string_view key;
    int headerTextId;
    int widthTwips; // as the grid starts
    ColumnEditor editor;
    // The object name of the column's cell editor, which tests and
    // assistive tools know it by.
    std::string_view editorName;
    // List columns: the list, and the record field that stores the position
    // of the chosen item.
    std::optional<ItemListKind> list;
    int16_t FreData::*choice = nullptr;
    // A channel in the broadcast band cannot use it: greyed and not editable.
    bool greyForBroadcast = false;
    // Only memory channels and PMS limits (1-220) have it: greyed and not
    // editable for the VFO, Home and P channels.
    bool memoryAndPmsOnly = false;
    // Hidden in the VFO, Home and P views.
    bool hiddenInOtherViews = false;
};

// The field columns, left to right. Grid column 1 is the first of them;
// column 0 is the row labels.
std::span<const ChannelColumn> channelColumns();
inline constexpr int kFirstFieldColumn = 1;
inline constexpr int kLastFieldColumn = kChannelFieldCount;

const ChannelColumn& channelColumn(ChannelField field);
// The grid column (1-15) that shows a field, and the field a grid column shows.
int gridColumnOf(ChannelField field);
std::optional<ChannelField> fieldOfGridColumn(int column);
// The column whose key is `key` (as the settings file names columns).
std::optional<ChannelField> fieldOfKey(std::string_view key);
