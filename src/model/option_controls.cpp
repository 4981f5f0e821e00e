// SPDX-License-Identifier: MIT
#include "model/option_controls.h"

#include "model/channel_label.h"
#include "model/channel_table.h"
#include "model/item_lists.h"
#include "model/key_codes.h"

#include <string>

namespace
{

constexpr int kApoSteps = 24; // half hours up to 12
constexpr int kTotMinutes = 30;
constexpr int kSqlLevels = 16;
constexpr int kPagerTones = 50;

ItemList apoItems()
{
    ItemList items { "Off" };
    for (int halfHours = 1; halfHours <= kApoSteps; ++halfHours)
        items.push_back(std::to_string(halfHours / 2) + (halfHours % 2 ? ".5" : ".0") + " hrs");
    return items;
}

ItemList totItems()
{
    ItemList items { "Off" };
    for (int minutes = 1; minutes <= kTotMinutes; ++minutes)
        items.push_back(std::to_string(minutes) + " min");
    return items;
}

ItemList sqlLevelItems()
{
    ItemList items;
    for (int level = 0; level < kSqlLevels; ++level)
        items.push_back(std::to_string(level));
    return items;
}

std::string pmsScanItem(int pair)
{
    return "PMS -" + std::to_string(pair);
}

} // namespace

const std::vector<OptionListControl>& columnLists()
{
    using C = OptionColumn;
    static const std::vector<OptionListControl> lists {
        { 0, "Auto Power Off", apoItems(), &OptionData::Apo, C::Middle },
        { 3, "Batt Save", { "Off", "200 ms", "300 ms", "500 ms", "1 Seconds", "2 Seconds" },
            &OptionData::BattSave, C::Middle },
        { 4, "Busy Channel Lock-Out", { "Off", "On" }, &OptionData::BusyLockOut, C::Middle },
        { 5, "Beep", { "Key + SC", "Key", "Off" }, &OptionData::Beep, C::Middle },
        { 6, "Bell", { "Off", "1 Time", "3 Times", "5 Times", "8 Times", "Continue" },
            &OptionData::Bell, C::Middle },
        { 7, "Voice Compander", { "Off", "On" }, &OptionData::Compander, C::Middle },
        { 8, "Key Lock", { "Key", "PTT", "P + K" }, &OptionData::KeyLock, C::Middle },
        { 9, "Lamp", { "5 Seconds", "10 Seconds", "30 Seconds", "Continue", "Off" },
            &OptionData::Lamp, C::Middle },
        { 12, "RF SQL", { "Off", "S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-8", "S-Full" },
            &OptionData::RfSql, C::Right },
        { 10, "Monitor/Tcall", { "Monitor", "1750 Hz", "2100 Hz", "1000 Hz", "1450 Hz" },
            &OptionData::MonTcall, C::Right },
        { 11, "Scan Resume", { "Busy", "Hold", "Time" }, &OptionData::Resume, C::Right },
        { 15, "WFM", { "Off", "On" }, &OptionData::WfmRcv, C::Right },
        { 17, "TOT", totItems(), &OptionData::Tot, C::Right },
        { 22, "SQL Level", sqlLevelItems(), &OptionData::SqlLevel, C::Right },
    };
    return lists;
}

const std::vector<OptionListControl>& ltrkLists()
{
    static const std::vector<OptionListControl> lists {
        { option_ui::kLtrkModeNumber, "Mode", { "Off", "In Range", "Always" },
            &OptionData::LtrkMode, OptionColumn::Middle },
        { option_ui::kLtrkIntervalNumber, "Interval", { "25 Seconds", "15 Seconds" },
            &OptionData::LtrkInterval, OptionColumn::Middle },
    };
    return lists;
}

const std::vector<OptionCheckControl>& columnChecks()
{
    // "Priority Revert " and "Weather Alert " end with a blank on purpose:
    // they are the radio's own captions.
    static const std::vector<OptionCheckControl> checks {
        { 1, "Band Edge Beep", &OptionData::EdgeBeep },
        { 2, "Tx Led", &OptionData::TxLed },
        { 3, "Busy Led", &OptionData::BusyLed },
        { 4, "Priority Revert ", &OptionData::PriRvt },
        { 5, "Scan Lamp", &OptionData::ScnLamp },
        { 6, "Scramble", &OptionData::Scramble },
        { 7, "Tx Save", &OptionData::TxSave },
        { 8, "VFO Split", &OptionData::VfoSpl },
        { 9, "VOX", &OptionData::Vox },
        { 10, "Weather Alert ", &OptionData::WxAlert },
    };
    return checks;
}

const OptionCheckControl& cwIdCheck()
{
    static const OptionCheckControl check { option_ui::kCwIdCheckNumber, "CW ID",
        &OptionData::CwIdOn };
    return check;
}

const OptionCheckControl& pagerAckCheck()
{
    static const OptionCheckControl check { option_ui::kPagerAckNumber, "Answer Back",
        &OptionData::PagerAck };
    return check;
}

const std::array<PagerPair, 2>& pagerPairs()
{
    static const std::array<PagerPair, 2> pairs { {
        { 18, 19, &OptionData::PagerRx1, &OptionData::PagerRx2 },
        { 20, 21, &OptionData::PagerTx1, &OptionData::PagerTx2 },
    } };
    return pairs;
}

const ItemList& pagerToneItems()
{
    static const ItemList items = [] {
        const ItemList& tones = ctcssToneItems(); // item 0 is "Off"
        ItemList list;
        for (int code = 1; code <= kPagerTones; ++code)
            list.push_back(
                std::to_string(code) + " - " + tones.at(static_cast<std::size_t>(code)) + " Hz");
        return list;
    }();
    return items;
}

const ItemList& vfoScanFullItems()
{
    static const ItemList items = [] {
        ItemList list { "Band", "+-1MHz", "+-2MHz", "+-5MHz", "ALL" };
        for (int pair = 1; pair <= channel::kPmsPairCount; ++pair)
            list.push_back(pmsScanItem(pair));
        return list;
    }();
    return items;
}

ItemList vfoScanItems(const ChannelTable& channels)
{
    const ItemList& full = vfoScanFullItems();
    ItemList items(full.begin(), full.begin() + option::kScanRangeFirstPms);
    for (int pair = 1; pair <= channel::kPmsPairCount; ++pair) {
        const int lower = channel::kFirstPms - 2 + 2 * pair;
        if (channels.find(lower) && channels.find(lower + 1))
            items.push_back(pmsScanItem(pair));
    }
    return items;
}

const std::array<PKeyControls, 4>& pKeyControls()
{
    static const std::array<PKeyControls, 4> keys { {
        { 24, 25, 32, "P1 Mode", "P1 Menu", &OptionData::P1Mode, &OptionData::P1Menu,
            &OptionData::P1Channel },
        { 26, 27, 33, "P2 Mode", "P2 Menu", &OptionData::P2Mode, &OptionData::P2Menu,
            &OptionData::P2Channel },
        { 28, 29, 34, "P3 Mode", "P3 Menu", &OptionData::P3Mode, &OptionData::P3Menu,
            &OptionData::P3Channel },
        { 30, 31, 35, "P4 Mode", "P4 Menu", &OptionData::P4Mode, &OptionData::P4Menu,
            &OptionData::P4Channel },
    } };
    return keys;
}

const ItemList& pKeyModeItems()
{
    static const ItemList items { "Menu", "Frequency", "Channel" };
    return items;
}

const ItemList& pKeyMenuItems()
{
    static const ItemList items = [] {
        ItemList list;
        for (const SetModeItem& item : setModeItems())
            list.emplace_back(item.name);
        return list;
    }();
    return items;
}

const ItemList& pKeyChannelItems()
{
    static const ItemList items = [] {
        ItemList list;
        for (int number = channel::kFirst; number <= channel::kLastPms; ++number)
            list.push_back(channelLabel(number));
        return list;
    }();
    return items;
}

const ItemList& dtmfModeItems()
{
    static const ItemList items { "Manual", "Auto" };
    return items;
}

const ItemList& dtmfDelayItems()
{
    static const ItemList items { "50 ms", "250 ms", "450 ms", "750 ms", "1000 ms" };
    return items;
}

const ItemList& dtmfSpeedItems()
{
    static const ItemList items { "50 ms", "100 ms" };
    return items;
}

std::string optionCaption(OptionField field)
{
    for (const auto* lists : { &columnLists(), &ltrkLists() }) {
        for (const OptionListControl& control : *lists) {
            if (control.field == field)
                return control.label;
        }
    }
    for (const OptionCheckControl& control : columnChecks()) {
        if (control.field == field)
            return cleanText(control.label);
    }
    for (const OptionCheckControl* control : { &cwIdCheck(), &pagerAckCheck() }) {
        if (control->field == field)
            return control->label;
    }
    for (const PKeyControls& key : pKeyControls()) {
        if (key.mode == field)
            return key.modeLabel;
        if (key.menu == field)
            return key.menuLabel;
    }
    struct Caption {
        OptionField field;
        const char* caption;
    };
    static constexpr Caption kOthers[] = { { &OptionData::ScanRange, "VFO Scan" },
        { &OptionData::PasswordOn, "Password" }, { &OptionData::DtmfMode, "DTMF Mode" },
        { &OptionData::DtmfDelay, "DTMF Delay" }, { &OptionData::DtmfSpeed, "DTMF Speed" } };
    for (const Caption& other : kOthers) {
        if (other.field == field)
            return other.caption;
    }
    return {};
}
