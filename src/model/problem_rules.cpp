// SPDX-License-Identifier: MIT
#include "model/channel_columns.h"
#include "model/field_names.h"
#include "model/frequency_rules.h"
#include "model/number_text.h"
#include "model/problem_checks.h"

#include <algorithm>

namespace
{

using S = ProblemSeverity;

// One row per rule: its id (stable, for scripts), severity, message and check.
constexpr ProblemRule kRules[] = {
    { "squelch-t-tone-without-encode", S::Error, 11000, checkTToneWithoutEncode },
    { "squelch-tsql-without-tone", S::Error, 11001, checkTsqlWithoutTones },
    { "squelch-r-tone-without-decode", S::Error, 11002, checkReverseToneWithoutDecode },
    { "squelch-dcs-without-code", S::Error, 11003, checkDcsWithoutCodes },
    { "squelch-pager-codes-unset", S::Error, 11004, checkPagerCodesUnset },
    { "tone-not-sent", S::Warning, 11005, checkCtcssNotSent },
    { "dcs-code-not-sent", S::Warning, 11006, checkDcsNotSent },
    { "offset-on-simplex", S::Note, 11007, checkOffsetOnSimplex },
    { "offset-zero", S::Warning, 11008, checkZeroOffset },
    { "p-key-empty-channel", S::Warning, 11009, checkPKeyChannels },
    { "pms-limit-alone", S::Warning, 11010, checkPmsHalfPairs },
    { "pms-limits-in-two-bands", S::Warning, 11011, checkPmsBands },
    { "vfo-scan-pair-incomplete", S::Warning, 11012, checkScanRangePair },
    { "bank-empty-channel", S::Warning, 11013, checkBankEmptyChannels },
    { "bank-channel-twice", S::Note, 11014, checkBankRepeats },
    { "password-not-four-digits", S::Error, 11015, checkPassword },
    { "value-not-in-list", S::Error, 11016, checkListValues },
    { "channels-identical", S::Note, 11017, checkIdenticalChannels },
};

} // namespace

// Builds the lookup index once for all rules: each in-use record is filed under its channel
// number, and the broadcast flag is cached beside it. The ordered list is built afterwards from
// the array, so records() comes out by ascending channel number whatever order the table holds
// them in.
CheckedDocument::CheckedDocument(const Document& document)
    : document_(document)
{
    for (const FreData& record : document.channels.inUse()) {
        const int number = record.ChNo;
        // The table holds one record per number; should it hold two, the
        // first is the one the grid and the codec see.
        if (number < channel::kFirst || number > channel::kLast || byNumber_[number] != nullptr)
            continue;
        byNumber_[number] = &record;
        // Computed once here so receiveOnly() is a bit lookup during every rule that asks.
        receiveOnly_[number]
            = isBroadcastFrequency(document.radio.band, frequencyText(record.FreRx));
    }
    // The array index is the channel number, so walking it skips empty channels and yields
    // ascending order.
    for (const FreData* record : byNumber_) {
        if (record != nullptr)
            ordered_.push_back(record);
    }
}

const FreData* CheckedDocument::record(int channel) const
{
    // An out-of-range number answers the same as an empty channel, so rules can probe neighbours
    // such as lower + 1 without their own bounds check.
    if (channel < channel::kFirst || channel > channel::kLast)
        return nullptr;
    return byNumber_[static_cast<std::size_t>(channel)];
}

bool CheckedDocument::receiveOnly(const FreData& record) const
{
    // No range check: the record must come from this object's records() or record(), whose numbers
    // were checked in the constructor.
    return receiveOnly_[static_cast<std::size_t>(record.ChNo)];
}

void ProblemList::add(
    ProblemPlace place, std::vector<std::string> arguments, std::optional<ProblemFix> fix)
{
    // Stamps the problem with the rule that startRule set last; rule_ starts null, so startRule
    // must come before the first add.
    out_.push_back({ rule_->id, rule_->severity, rule_->textId, std::move(arguments),
        std::move(place), std::move(fix) });
}

ProblemPlace channelPlace(int channel, ChannelField column)
{
    ProblemPlace place;
    place.channel = channel;
    place.column = column;
    return place;
}

ProblemPlace optionPlace(OptionField option)
{
    ProblemPlace place;
    place.subject = ProblemSubject::Option;
    place.option = option;
    return place;
}

ProblemPlace bankPlace(int bank, int slot, int channel)
{
    ProblemPlace place;
    place.subject = ProblemSubject::Bank;
    place.bank = bank;
    place.slot = slot;
    place.channel = channel;
    place.column = ChannelField::Banks;
    // Bank problems point at the channel grid's Banks column, so problemFieldName names that
    // column.
    return place;
}

ProblemPlace keyPlace(int key, int channel, OptionField option)
{
    ProblemPlace place;
    place.subject = ProblemSubject::PKey;
    place.key = key;
    place.channel = channel;
    // The option here is the key's channel-list field, which lets problemFieldName report an
    // option name for a P-key problem.
    place.option = option;
    return place;
}

std::span<const ProblemRule> problemRules()
{
    // The same table checkDocument runs, in the same order.
    return kRules;
}

std::vector<Problem> checkDocument(const Document& document)
{
    const CheckedDocument checked(document);
    std::vector<Problem> problems;
    ProblemList list(problems);
    // Rules run in table order, each after startRule, so the result is grouped by rule in that
    // order and each problem carries its own rule's id.
    for (const ProblemRule& rule : kRules) {
        list.startRule(rule);
        rule.check(checked, list);
    }
    return problems;
}

bool hasErrors(std::span<const Problem> problems)
{
    // Only Error counts; Warning and Note never do, and an empty list gives false.
    return std::any_of(problems.begin(), problems.end(),
        [](const Problem& problem) { return problem.severity == ProblemSeverity::Error; });
}

std::string_view problemFieldName(const ProblemPlace& place)
{
    switch (place.subject) {
    case ProblemSubject::Channel:
    case ProblemSubject::Bank:
        // Channel and bank problems are named by their grid column; option and P-key problems fall
        // through to the option field's name.
        return channelColumn(place.column).key;
    case ProblemSubject::Option:
    case ProblemSubject::PKey:
        break;
    }
    return optionFieldName(place.option);
}
