// SPDX-License-Identifier: MIT
#include "files/data_file_format.h"
#include "files/doc_file.h"
#include "model/document.h"
#include "model/fixed_text.h"

#include <bitset>

// The saved state and the test for unsaved changes.

namespace
{

bool recordDiffers(const FreData& mine, const FreData& saved)
{
    for (const auto& field : recordNumberFields()) {
        if (mine.*field.member != saved.*field.member)
            return true;
    }
    // Exact comparison on purpose: any edit of a frequency counts.
    return mine.FreRx != saved.FreRx || mine.Shift != saved.Shift
        || cleanText(mine.Name) != cleanText(saved.Name);
}

bool channelsDiffer(const ChannelTable& mine, const ChannelTable& saved)
{
    for (int i = 0; i < saved.count(); ++i) {
        const FreData& savedRecord = saved.at(i);
        std::optional<int> position;
        if (i < mine.count() && mine.at(i).ChNo == savedRecord.ChNo)
            position = i;
        else
            position = mine.find(savedRecord.ChNo);
        if (!position || recordDiffers(mine.at(*position), savedRecord))
            return true;
    }
    return false;
}

bool optionsDiffer(const OptionData& mine, const OptionData& saved)
{
    for (const auto& field : optionNumberFields()) {
        if (mine.*field.member != saved.*field.member)
            return true;
    }
    if (cleanText(mine.CwId) != cleanText(saved.CwId)
        || cleanText(mine.Password) != cleanText(saved.Password))
        return true;
    for (std::size_t m = 0; m < mine.DtmfMem.size(); ++m) {
        if (cleanText(mine.DtmfMem[m]) != cleanText(saved.DtmfMem[m]))
            return true;
    }
    return false;
}

using MemberSet = std::bitset<BankTable::kLastMemberChannel + 1>;

// The members of a bank; a value outside 1-220 stands for no channel.
MemberSet membersOf(const BankTable& banks, int bank)
{
    MemberSet members;
    for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
        const int member = banks.at(slot, bank);
        if (member > 0 && member <= BankTable::kLastMemberChannel)
            members.set(static_cast<std::size_t>(member));
    }
    return members;
}

// A member added to or removed from a bank counts; moving a member to
// another slot of its bank does not, as the radio keeps no order.
bool bankMembersDiffer(const BankTable& mine, const BankTable& saved)
{
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        if (membersOf(mine, bank) != membersOf(saved, bank))
            return true;
    }
    return false;
}

} // namespace

void takeSavedDoc(Document& document)
{
    document.head.DocRegion = document.radio.RegionCode;
    document.head.DocId = padded(cleanText(document.radio.RadioId), kRadioIdLength);
    document.saved.head = document.head;
    document.saved.channels = document.channels;
}

void applySavedDoc(Document& document)
{
    document.head = document.saved.head;
    if (cleanText(document.head.DocId) == kDefaultRadioId)
        document.radio.RadioId = std::string(kDefaultRadioId);
    document.applyRegion(document.head.DocRegion);
    document.channels = document.saved.channels;
}

bool isDocModified(const Document& document)
{
    const DocHead& saved = document.saved.head;
    return document.radio.RegionCode != saved.DocRegion
        || document.channels.count() != document.saved.channels.count()
        || channelsDiffer(document.channels, document.saved.channels)
        || optionsDiffer(document.head.Option, saved.Option)
        || bankMembersDiffer(document.head.banks, saved.banks);
}
