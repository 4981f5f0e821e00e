// SPDX-License-Identifier: MIT
#include "model/bulk_edit.h"

#include "model/channel_columns.h"
#include "model/channel_edit.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/frequency_rules.h"
#include "model/number_text.h"

#include <algorithm>
#include <iterator>

namespace
{

const FreData* recordOf(const Document& doc, int channel)
{
    const auto position = doc.channels.find(channel);
    return position ? &doc.channels.at(*position) : nullptr;
}

bool inBroadcastBand(const Document& doc, const FreData& record)
{
    return isBroadcastFrequency(doc.radio.band, frequencyText(record.FreRx));
}

// The same tests that keep one cell's editor closed, in the same order.
std::optional<BulkRefusal> refusalOf(const Document& doc, int channel, ChannelField field)
{
    const ChannelColumn& column = channelColumn(field);
    const FreData* record = recordOf(doc, channel);
    if (record && column.greyForBroadcast && inBroadcastBand(doc, *record))
        return BulkRefusal::BroadcastFixed;
    if (!record && field != ChannelField::FreRx)
        return BulkRefusal::EmptyRow;
    if (column.memoryAndPmsOnly && channel > channel::kLastPms)
        return BulkRefusal::NotOnThisChannel;
    return std::nullopt;
}

EditNotices commitOne(Document& doc, int channel, const ColumnValue& value)
{
    switch (channelColumn(value.field).editor) {
    case ColumnEditor::ReceiveFrequency:
        return commitReceiveText(doc, channel, value.text);
    case ColumnEditor::Offset:
    case ColumnEditor::Name:
        return setChannelField(doc, channel, value.text, value.field);
    case ColumnEditor::List:
        return setChannelField(doc, channel, value.position, value.field);
    case ColumnEditor::Banks:
        break;
    }
    if (value.allBanks) {
        for (int bank = 1; bank <= BankTable::kBankCount; ++bank)
            doc.head.banks.setMembership(
                channel, bank, value.allBanks->at(static_cast<std::size_t>(bank - 1)));
    } else {
        doc.head.banks.setMembership(channel, value.bank, value.member);
    }
    return {};
}

// The refusals a removal raises belong to its row, not to the whole edit.
std::optional<BulkRefusal> refusalOfNotice(EditNotice notice)
{
    switch (notice) {
    case EditNotice::MustRetainChannelOne:
        return BulkRefusal::MustRetainChannelOne;
    case EditNotice::MustRetainOneChannel:
        return BulkRefusal::MustRetainOneChannel;
    default:
        return std::nullopt;
    }
}

} // namespace

ColumnValue ColumnValue::ofText(ChannelField field, std::string text)
{
    ColumnValue value;
    value.field = field;
    value.text = std::move(text);
    return value;
}

ColumnValue ColumnValue::ofChoice(ChannelField field, int position)
{
    ColumnValue value;
    value.field = field;
    value.position = position;
    return value;
}

ColumnValue ColumnValue::ofBankTick(int bank, bool member)
{
    ColumnValue value;
    value.field = ChannelField::Banks;
    value.bank = bank;
    value.member = member;
    return value;
}

BulkEditResult applyToChannels(
    Document& doc, std::span<const int> channels, const ColumnValue& value)
{
    BulkEditResult result;
    for (const int channel : channels) {
        if (!viewShowsChannel(doc.editing.channelView, channel))
            continue;
        if (const auto refusal = refusalOf(doc, channel, value.field)) {
            result.refused.push_back({ channel, *refusal });
            continue;
        }
        bool refused = false;
        for (const EditNotice notice : commitOne(doc, channel, value)) {
            if (const auto refusal = refusalOfNotice(notice)) {
                result.refused.push_back({ channel, *refusal });
                refused = true;
            } else if (std::find(result.notices.begin(), result.notices.end(), notice)
                == result.notices.end()) {
                result.notices.push_back(notice);
            }
        }
        if (!refused)
            result.applied.push_back(channel);
    }
    return result;
}

std::optional<ColumnValue> cellValueOf(const Document& doc, int channel, ChannelField field)
{
    const FreData* record = recordOf(doc, channel);
    if (!record || refusalOf(doc, channel, field))
        return std::nullopt;
    const ChannelColumn& column = channelColumn(field);
    switch (column.editor) {
    case ColumnEditor::ReceiveFrequency:
        return ColumnValue::ofText(field, frequencyText(record->FreRx));
    case ColumnEditor::Offset:
        return ColumnValue::ofText(field, offsetText(record->Shift));
    case ColumnEditor::Name:
        return ColumnValue::ofText(field, cleanText(record->Name));
    case ColumnEditor::List:
        return ColumnValue::ofChoice(field, record->*column.choice);
    case ColumnEditor::Banks:
        break;
    }
    ColumnValue value = ColumnValue::ofBankTick(0, false);
    value.allBanks.emplace();
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank)
        value.allBanks->push_back(doc.head.banks.contains(channel, bank));
    return value;
}

BulkEditResult fillDown(Document& doc, int source, std::span<const int> targets, ChannelField field)
{
    const std::optional<ColumnValue> value = cellValueOf(doc, source, field);
    if (!value)
        return {};
    std::vector<int> below;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(below),
        [source](int channel) { return channel > source; });
    return applyToChannels(doc, below, *value);
}
