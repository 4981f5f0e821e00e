// SPDX-License-Identifier: MIT
#include "model/document_change.h"

#include "model/document_content.h"

#include <array>

namespace
{

// The record each channel number shows: the first of its number, as the
// grid shows the first when a damaged file holds two.
using RecordsByNumber = std::array<const FreData*, channel::kCount + 1>;

RecordsByNumber recordsByNumber(const ChannelTable& channels)
{
    RecordsByNumber records {};
    for (const FreData& record : channels.inUse()) {
        if (record.ChNo < channel::kFirst || record.ChNo > channel::kLast)
            continue;
        const FreData*& shown = records[static_cast<std::size_t>(record.ChNo)];
        if (!shown)
            shown = &record;
    }
    return records;
}

bool sameRecord(const FreData* first, const FreData* second)
{
    if (!first || !second)
        return first == second;
    return *first == *second;
}

bool sameHeadApartFromBanks(DocHead first, DocHead second)
{
    first.banks = second.banks = BankTable {};
    return first == second;
}

} // namespace

DocumentChange DocumentChange::wholeDocument()
{
    DocumentChange change;
    change.channels.set();
    change.options = change.banks = change.bandPlan = change.everything = true;
    return change;
}

bool DocumentChange::touchesChannel(int channelNumber) const
{
    return everything || bandPlan
        || (channelNumber >= 0 && channelNumber <= channel::kCount
            && channels.test(static_cast<std::size_t>(channelNumber)));
}

bool DocumentChange::empty() const
{
    return channels.none() && !options && !banks && !bandPlan && !everything;
}

DocumentChange changeBetween(const DocumentContent& before, const DocumentContent& after)
{
    DocumentChange change;
    const RecordsByNumber was = recordsByNumber(before.channels);
    const RecordsByNumber is = recordsByNumber(after.channels);
    for (int number = channel::kFirst; number <= channel::kLast; ++number) {
        const auto i = static_cast<std::size_t>(number);
        if (!sameRecord(was[i], is[i]))
            change.channels.set(i);
    }
    // Most changes leave the header alone; then nothing of it needs a closer look.
    if (!(before.head == after.head)) {
        change.options = !sameHeadApartFromBanks(before.head, after.head);
        change.banks = !(before.head.banks == after.head.banks);
    }
    if (change.banks) {
        for (int number = channel::kFirst; number <= channel::kLastPms; ++number) {
            if (before.head.banks.bankListText(number) != after.head.banks.bankListText(number))
                change.channels.set(static_cast<std::size_t>(number));
        }
    }
    change.bandPlan = before.regionCode != after.regionCode;
    return change;
}
