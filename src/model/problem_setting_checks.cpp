// SPDX-License-Identifier: MIT
#include "model/channel_label.h"
#include "model/fixed_text.h"
#include "model/list_values.h"
#include "model/number_text.h"
#include "model/option_controls.h"
#include "model/problem_checks.h"
#include "model/text_ids.h"

#include <algorithm>
#include <bitset>

namespace
{

// The value the password fix writes; checkPassword treats only 1 as switched on.
constexpr int16_t kPasswordOff = 0;

int lowerLimitOfPair(int pair)
{
    // Each pair takes two consecutive channels from kFirstPms: pair 1 is kFirstPms and kFirstPms +
    // 1, pair 3 is kFirstPms + 4 and kFirstPms + 5.
    return channel::kFirstPms + 2 * (pair - 1);
}

ProblemFix removeFromBank(int bank, int slot, int channel)
{
    // The message names the channel and the bank; applying the fix empties only this one slot.
    return { TextId::FixRemoveFromBank, { channelLabel(channel), std::to_string(bank) },
        ClearBankSlot { bank, slot } };
}

// Calls `visit(bank, slot, channel)` for every slot that names a channel.
template <typename Visit> void forBankMembers(const BankTable& banks, Visit visit)
{
    // Walks bank by bank, and slot by slot within a bank; checkBankRepeats relies on this
    // bank-major order.
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            const int channel = banks.at(slot, bank);
            // Slot values outside kFirst..kLastMemberChannel are skipped, so empty slots never
            // reach the callback.
            if (channel >= channel::kFirst && channel <= BankTable::kLastMemberChannel)
                visit(bank, slot, channel);
        }
    }
}

bool isFourDigits(const std::string& text)
{
    // Exactly kPasswordLength ASCII digits; a space or letter anywhere fails.
    return text.size() == option::kPasswordLength
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void checkPKeyChannels(const CheckedDocument& document, ProblemList& problems)
{
    const OptionData& options = document.options();
    int key = 0;
    for (const PKeyControls& controls : pKeyControls()) {
        // Keys are numbered 1 to 4 in the order pKeyControls() lists them.
        ++key;
        // The stored value is a list position: position 0 is channel 1, position 9 is channel 10.
        const int channel = options.*controls.channel + 1; // the list starts at channel 1
        // Only keys in Channel mode are looked at; a channel outside kFirst..kLastPms is skipped
        // rather than reported here.
        if (options.*controls.mode != static_cast<int16_t>(PKeyMode::Channel)
            || channel < channel::kFirst || channel > channel::kLastPms
            || document.record(channel) != nullptr)
            continue;
        problems.add(keyPlace(key, channel, controls.channel),
            { std::to_string(key), channelLabel(channel) });
    }
}

void checkPmsHalfPairs(const CheckedDocument& document, ProblemList& problems)
{
    for (int pair = 1; pair <= channel::kPmsPairCount; ++pair) {
        const int lower = lowerLimitOfPair(pair);
        const int upper = lower + 1;
        const bool hasLower = document.record(lower) != nullptr;
        // Equal presence means both limits or neither exist; only a lone limit is reported. For
        // example, with pair 1's lower channel stored and its upper empty, the problem sits on the
        // lower channel and names the upper one as missing.
        if (hasLower == (document.record(upper) != nullptr))
            continue;
        const int present = hasLower ? lower : upper;
        const int missing = hasLower ? upper : lower;
        problems.add(channelPlace(present, ChannelField::FreRx),
            { channelLabel(present), channelLabel(missing) });
    }
}

void checkPmsBands(const CheckedDocument& document, ProblemList& problems)
{
    for (int pair = 1; pair <= channel::kPmsPairCount; ++pair) {
        const int lower = lowerLimitOfPair(pair);
        const FreData* low = document.record(lower);
        const FreData* high = document.record(lower + 1);
        // Both limits must exist and fall in different bands of the band plan; the problem is
        // placed on the lower channel.
        if (low == nullptr || high == nullptr
            || document.band().bandOf(low->FreRx) == document.band().bandOf(high->FreRx))
            continue;
        problems.add(channelPlace(lower, ChannelField::FreRx),
            { channelLabel(lower), frequencyText(low->FreRx), channelLabel(lower + 1),
                frequencyText(high->FreRx) });
    }
}

void checkScanRangePair(const CheckedDocument& document, ProblemList& problems)
{
    // Maps ScanRange to a pair number: 5 gives pair 1 and 7 gives pair 3. Values 0 to 4 give 0 or
    // less, so band-type ranges return at once.
    const int pair = document.options().ScanRange - option::kScanRangeFirstPms + 1;
    if (pair < 1 || pair > channel::kPmsPairCount)
        return;
    const int lower = lowerLimitOfPair(pair);
    if (document.record(lower) != nullptr && document.record(lower + 1) != nullptr)
        return;
    // The fix puts ScanRange back to scanning the band.
    problems.add(optionPlace(&OptionData::ScanRange), { std::to_string(pair) },
        ProblemFix { TextId::FixScanWholeBand, {},
            SetOptionValue { &OptionData::ScanRange, option::kScanRangeBand } });
}

void checkBankEmptyChannels(const CheckedDocument& document, ProblemList& problems)
{
    // Every bank slot whose channel has no record is reported, each with a fix that clears that
    // slot.
    forBankMembers(document.banks(), [&](int bank, int slot, int channel) {
        if (document.record(channel) == nullptr)
            problems.add(bankPlace(bank, slot, channel),
                { std::to_string(bank), channelLabel(channel) },
                removeFromBank(bank, slot, channel));
    });
}

void checkBankRepeats(const CheckedDocument& document, ProblemList& problems)
{
    std::bitset<BankTable::kLastMemberChannel + 1> seen;
    int currentBank = 0;
    forBankMembers(document.banks(), [&](int bank, int slot, int channel) {
        // The seen set is cleared when the bank changes, so a channel is a repeat only within one
        // bank; the same channel in two banks is allowed.
        if (bank != currentBank) {
            seen.reset();
            currentBank = bank;
        }
        // The first slot holding a channel is kept; each later slot in the same bank is reported
        // and offered for removal.
        if (seen[static_cast<std::size_t>(channel)])
            problems.add(bankPlace(bank, slot, channel),
                { std::to_string(bank), channelLabel(channel) },
                removeFromBank(bank, slot, channel));
        seen.set(static_cast<std::size_t>(channel));
    });
}

void checkPassword(const CheckedDocument& document, ProblemList& problems)
{
    const OptionData& options = document.options();
    const std::string password = cleanText(options.Password);
    // Nothing is reported unless PasswordOn is exactly 1; then the cleaned text must be four
    // digits, or the fix switches the password off.
    if (options.PasswordOn != 1 || isFourDigits(password))
        return;
    problems.add(optionPlace(&OptionData::PasswordOn), {},
        ProblemFix { TextId::FixSwitchPasswordOff, {},
            SetOptionValue { &OptionData::PasswordOn, kPasswordOff } });
}

void checkListValues(const CheckedDocument& document, ProblemList& problems)
{
    for (const UnlistedValue& value : unlistedValues(document.document())) {
        // The stored out-of-list value is shown as a number in the message.
        const std::vector<std::string> arguments { std::to_string(value.value) };
        // A non-null option means an option field; otherwise the value belongs to a channel
        // column. Either way the fix picks position 0, the list's first item.
        if (value.option != nullptr)
            problems.add(optionPlace(value.option), arguments,
                ProblemFix { TextId::FixFirstChoice, {}, SetOptionValue { value.option, 0 } });
        else
            problems.add(channelPlace(value.channel, value.column), arguments,
                ProblemFix { TextId::FixFirstChoice, {},
                    SetChannelChoice { value.channel, value.column, 0 } });
    }
}
