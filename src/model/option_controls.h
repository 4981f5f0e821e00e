// SPDX-License-Identifier: MIT
#pragma once

#include "model/fixed_text.h"
#include "model/option_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ChannelTable;

// The controls of the set-mode dialog described as data: which field each
// edits, its caption and its items. A list's value is the position of the
// chosen item.

enum class OptionColumn { Middle, Right };

struct OptionListControl {
    int number; // the list's number, also part of its object name "Combo1_<number>"
    const char* label;
    ItemList items;
    OptionField field;
    OptionColumn column;
};

struct OptionCheckControl {
    int number; // object name "Check1_<number>"
    const char* label;
    OptionField field;
};

// Two pager lists whose codes must differ.
struct PagerPair {
    int firstNumber;
    int secondNumber;
    OptionField first;
    OptionField second;
};

struct PKeyControls {
    int modeNumber;
    int menuNumber;
    int channelNumber;
    const char* modeLabel;
    const char* menuLabel;
    OptionField mode;
    OptionField menu; // holds a set-mode item code, not a list position
    OptionField channel;
};

namespace option_ui
{
inline constexpr int kLtrkModeNumber = 1;
inline constexpr int kLtrkIntervalNumber = 2;
inline constexpr int kCwIdCheckNumber = 0;
inline constexpr int kPagerAckNumber = 11;
inline constexpr int kVfoScanNumber = 23;
inline constexpr int kPKeyChannelMode = 2; // "Channel" in the mode list
inline constexpr char kPagerMessage[] = "Cannot be the same, the operation is incorrect!";
} // namespace option_ui

// The lists of the middle and right columns, in their order on screen.
const std::vector<OptionListControl>& columnLists();
// "Mode" and "Interval" of the LTRK frame.
const std::vector<OptionListControl>& ltrkLists();
// The check boxes of the left column, top to bottom.
const std::vector<OptionCheckControl>& columnChecks();
const OptionCheckControl& cwIdCheck();
const OptionCheckControl& pagerAckCheck();

// The receive pair first, then the transmit pair.
const std::array<PagerPair, 2>& pagerPairs();
// "1 - 67.0 Hz" .. "50 - 254.1 Hz".
const ItemList& pagerToneItems();

// The meaning of ScanRange: "Band" .. "ALL", then "PMS -1" .. "PMS -10".
const ItemList& vfoScanFullItems();
// What the user is offered: the five fixed items, then one per PMS pair
// whose two limit channels both exist in the table.
ItemList vfoScanItems(const ChannelTable& channels);

const std::array<PKeyControls, 4>& pKeyControls();
const ItemList& pKeyModeItems();
const ItemList& pKeyMenuItems(); // the 57 set-mode item names
const ItemList& pKeyChannelItems(); // labels of channels 1-220

// The caption of the control that edits a field ("Beep", "VFO Scan",
// "Password"); empty for the P-key channel lists and the pager codes, which
// have none of their own.
std::string optionCaption(OptionField field);

// The lists of the DTMF dialog.
const ItemList& dtmfModeItems(); // "Manual", "Auto"
const ItemList& dtmfDelayItems(); // "50 ms" .. "1000 ms"
const ItemList& dtmfSpeedItems(); // "50 ms", "100 ms"
