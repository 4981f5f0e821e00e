// SPDX-License-Identifier: MIT
#include "model/item_lists.h"
#include "model/problem_checks.h"
#include "model/text_ids.h"

#include <algorithm>
#include <initializer_list>

namespace
{

bool hasSquelch(const FreData& record, SquelchType type)
{
    return record.SQLType == static_cast<int16_t>(type);
}

bool isChoice(const ItemList& items, int index)
{
    return index > 0 && index < static_cast<int>(items.size());
}

// The channels whose squelch and tones the radio uses: not the broadcast ones.
template <typename Visit> void forTransmitChannels(const CheckedDocument& document, Visit visit)
{
    for (const FreData* record : document.records()) {
        if (!document.receiveOnly(*record))
            visit(*record);
    }
}

// One side of what a squelch type sends or listens for.
struct ToneSide {
    ChannelField column;
    int16_t FreData::*field;
    int16_t FreData::*otherSide;
    const ItemList& (*items)();
};

constexpr ToneSide kCtcssEncode { ChannelField::EnCTCSS, &FreData::EnCTCSS, &FreData::DeCTCSS,
    ctcssToneItems };
constexpr ToneSide kCtcssDecode { ChannelField::DeCTCSS, &FreData::DeCTCSS, &FreData::EnCTCSS,
    ctcssToneItems };
constexpr ToneSide kDcsEncode { ChannelField::EnCDCSS, &FreData::EnCDCSS, &FreData::DeCDCSS,
    dcsCodeItems };
constexpr ToneSide kDcsDecode { ChannelField::DeCDCSS, &FreData::DeCDCSS, &FreData::EnCDCSS,
    dcsCodeItems };

// Every channel with one of the squelch types, for each side it needs that
// is Off. When the other side has a tone, using it on both sides is the
// likely intent. `namingType` puts the squelch type's name in the message.
void requireSides(const CheckedDocument& document, ProblemList& problems,
    std::initializer_list<SquelchType> types, std::initializer_list<ToneSide> sides,
    bool namingType = false)
{
    forTransmitChannels(document, [&](const FreData& record) {
        if (std::none_of(types.begin(), types.end(),
                [&](SquelchType type) { return hasSquelch(record, type); }))
            return;
        for (const ToneSide& side : sides) {
            if (record.*side.field != 0)
                continue;
            const ItemList& items = side.items();
            const int other = record.*side.otherSide;
            std::optional<ProblemFix> fix;
            if (isChoice(items, other))
                fix = ProblemFix { TextId::FixUseOtherTone,
                    { items[static_cast<std::size_t>(other)] },
                    SetChannelChoice { record.ChNo, side.column, other } };
            std::vector<std::string> arguments;
            if (namingType)
                arguments.push_back(squelchTypeItems()[static_cast<std::size_t>(record.SQLType)]);
            problems.add(
                channelPlace(record.ChNo, side.column), std::move(arguments), std::move(fix));
        }
    });
}

// On a channel with a repeater shift, an encode tone or code chosen while the
// squelch type is Off is never sent, so a repeater that needs it stays shut.
// A simplex channel is left alone: every channel made in the grid starts
// with a tone and a code chosen and the squelch type Off. The fix switches
// on the squelch type that sends it, when that leaves nothing else missing.
void checkNotSent(const CheckedDocument& document, ProblemList& problems, int16_t FreData::*encode,
    int16_t FreData::*alsoNeeded, const ItemList& items, SquelchType squelchThatSends)
{
    forTransmitChannels(document, [&](const FreData& record) {
        const int value = record.*encode;
        if (!hasSquelch(record, SquelchType::Off) || !hasRepeaterShift(record)
            || !isChoice(items, value))
            return;
        if (squelchThatSends == SquelchType::Dcs && isChoice(ctcssToneItems(), record.EnCTCSS))
            return;
        std::optional<ProblemFix> fix;
        const int type = static_cast<int>(squelchThatSends);
        if (alsoNeeded == nullptr || isChoice(items, record.*alsoNeeded))
            fix = ProblemFix { TextId::FixSetSquelchType,
                { squelchTypeItems()[static_cast<std::size_t>(type)] },
                SetChannelChoice { record.ChNo, ChannelField::SQLType, type } };
        problems.add(channelPlace(record.ChNo, ChannelField::SQLType),
            { items[static_cast<std::size_t>(value)] }, std::move(fix));
    });
}

} // namespace

void checkTToneWithoutEncode(const CheckedDocument& document, ProblemList& problems)
{
    requireSides(document, problems, { SquelchType::TTone }, { kCtcssEncode });
}

void checkTsqlWithoutTones(const CheckedDocument& document, ProblemList& problems)
{
    requireSides(document, problems, { SquelchType::Tsql }, { kCtcssEncode, kCtcssDecode });
}

void checkReverseToneWithoutDecode(const CheckedDocument& document, ProblemList& problems)
{
    requireSides(
        document, problems, { SquelchType::RTone, SquelchType::RevTone }, { kCtcssDecode }, true);
}

void checkDcsWithoutCodes(const CheckedDocument& document, ProblemList& problems)
{
    requireSides(document, problems, { SquelchType::Dcs }, { kDcsEncode, kDcsDecode });
}

// The pager calls with two codes, so two equal codes (as in a new document,
// where all four are the first code) mean the codes were never set.
void checkPagerCodesUnset(const CheckedDocument& document, ProblemList& problems)
{
    const OptionData& options = document.options();
    if (options.PagerRx1 != options.PagerRx2 && options.PagerTx1 != options.PagerTx2)
        return;
    forTransmitChannels(document, [&](const FreData& record) {
        if (hasSquelch(record, SquelchType::Pager))
            problems.add(channelPlace(record.ChNo, ChannelField::SQLType));
    });
}

void checkCtcssNotSent(const CheckedDocument& document, ProblemList& problems)
{
    checkNotSent(
        document, problems, &FreData::EnCTCSS, nullptr, ctcssToneItems(), SquelchType::TTone);
}

// A channel with a CTCSS tone chosen too is reported once, by the tone's rule.
void checkDcsNotSent(const CheckedDocument& document, ProblemList& problems)
{
    checkNotSent(
        document, problems, &FreData::EnCDCSS, &FreData::DeCDCSS, dcsCodeItems(), SquelchType::Dcs);
}
