// SPDX-License-Identifier: MIT
#include "model/channel_edit.h"
#include "model/channel_label.h"
#include "model/item_lists.h"
#include "model/number_text.h"
#include "model/problem_checks.h"
#include "model/text_ids.h"

#include <map>
#include <tuple>

namespace
{

constexpr int16_t kOffsetSwitchOn = 0; // "On" in the offset column's list
constexpr int16_t kOffsetSwitchOff = 1; // "Off": the direction is Simplex

// What makes two memory channels the same on the air: where the radio
// listens and transmits and which tones it sends and listens for.
using AirSettings
    = std::tuple<int64_t, int16_t, int64_t, int16_t, int16_t, int16_t, int16_t, int16_t>;

AirSettings airSettingsOf(const FreData& record)
{
    // Any direction the radio does not shift with transmits on the receive
    // frequency, whatever offset is stored.
    const bool shifted = hasRepeaterShift(record);
    return { toUnits10Hz(record.FreRx), shifted ? record.DUP : int16_t { -1 },
        shifted ? toUnits10Hz(record.Shift) : 0, record.SQLType, record.EnCTCSS, record.DeCTCSS,
        record.EnCDCSS, record.DeCDCSS };
}

} // namespace

// The offset switch stands "On" beside Simplex in every channel of a new
// document too, so only the memory channels are looked at.
void checkOffsetOnSimplex(const CheckedDocument& document, ProblemList& problems)
{
    for (const FreData* record : document.records()) {
        if (record->ChNo > channel::kLastNormal || document.receiveOnly(*record))
            continue;
        if (record->OffsetSwitch == kOffsetSwitchOn
            && record->DUP == static_cast<int16_t>(Dup::Simplex))
            problems.add(channelPlace(record->ChNo, ChannelField::OffsetSwitch), {},
                ProblemFix { TextId::FixSwitchOffsetOff, {},
                    SetChannelChoice {
                        record->ChNo, ChannelField::OffsetSwitch, kOffsetSwitchOff } });
    }
}

void checkZeroOffset(const CheckedDocument& document, ProblemList& problems)
{
    for (const FreData* record : document.records()) {
        if (document.receiveOnly(*record) || !hasRepeaterShift(*record)
            || toUnits10Hz(record->Shift) != 0)
            continue;
        std::optional<ProblemFix> fix;
        const int band = document.band().bandOf(record->FreRx) - 1;
        if (band == kBandUhf || band == kBandVhf) {
            const std::string usual = offsetText(defaultOffsetOfBand(band));
            fix = ProblemFix { TextId::FixSetOffset, { usual },
                SetChannelText { record->ChNo, ChannelField::Shift, usual } };
        }
        problems.add(channelPlace(record->ChNo, ChannelField::Shift),
            { dupItems()[static_cast<std::size_t>(record->DUP)] }, std::move(fix));
    }
}

void checkIdenticalChannels(const CheckedDocument& document, ProblemList& problems)
{
    std::map<AirSettings, int> first;
    for (const FreData* record : document.records()) {
        if (record->ChNo > channel::kLastNormal)
            break;
        const auto [found, isFirst] = first.try_emplace(airSettingsOf(*record), record->ChNo);
        if (!isFirst)
            problems.add(
                channelPlace(record->ChNo, ChannelField::FreRx), { channelLabel(found->second) });
    }
}
