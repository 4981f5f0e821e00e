// SPDX-License-Identifier: MIT
#include "model/channel_edit.h"

#include "model/channel_columns.h"
#include "model/document.h"
#include "model/fixed_text.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int16_t kSwitchForcesSimplex = 1;
constexpr int16_t kSwitchOff = 0;

constexpr double kUhfDefaultOffset = 7.6;
constexpr double kVhfDefaultOffset = 0.6;
constexpr double kBroadcastDefaultOffset = 0.0;

bool isChannelNumber(int channel)
{
    return channel >= channel::kFirst && channel <= channel::kLast;
}

int16_t storedIndex(int listIndex)
{
    return static_cast<int16_t>(std::clamp<int>(
        listIndex, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void addOutOfBand(EditNotices& notices, bool warned)
{
    if (warned)
        notices.push_back(EditNotice::OutOfBand);
}

// Runs `change` on a copy of the channel's record and writes it back, so a
// record is never left half changed.
template <typename Change> EditNotices changeRecord(Document& doc, int channel, Change change)
{
    const auto position = doc.channels.find(channel);
    if (!position)
        return { EditNotice::NoFindData };
    FreData record = doc.channels.at(*position);
    record.Used = 1;
    EditNotices notices;
    change(record, notices);
    doc.channels.at(*position) = record;
    return notices;
}

// A typed offset above the largest the radio takes, or one that would take
// the transmit frequency out of the band, is reduced and said so; taking it
// down to the 25 kHz grid is not.
void setOffset(const BandPlan& band, FreData& record, std::string_view text, EditNotices& notices)
{
    const double typed = parseOffset(text);
    record.Shift = fitOffset(band, typed, record.DUP, record.FreRx);
    const bool capped = offsetAboveLimit(text);
    const bool keptInBand
        = record.Shift < fitOffset(band, typed, static_cast<int>(Dup::Simplex), record.FreRx);
    if (capped || keptInBand)
        notices.push_back(EditNotice::OffsetLimited);
}

void setReceiveFrequency(
    const BandPlan& band, FreData& record, std::string_view text, EditNotices& notices)
{
    bool warned = false;
    record.FreRx = snapReceiveFrequency(band, text, record.ChNo, warned);
    record.Shift = fitOffset(band, record.Shift, record.DUP, record.FreRx);
    addOutOfBand(notices, warned);
}

} // namespace

EditNotices commitReceiveText(Document& doc, int channel, std::string_view text)
{
    if (!isChannelNumber(channel))
        return {};
    const bool hasRecord = doc.channels.find(channel).has_value();
    if (isNumericEntry(text))
        return hasRecord ? setChannelField(doc, channel, text, ChannelField::FreRx)
                         : createChannel(doc, channel, text);
    if (!hasRecord || channel > channel::kLastPms)
        return {};
    if (channel == channel::kFirst)
        return { EditNotice::MustRetainChannelOne };
    return deleteChannel(doc, channel);
}

EditNotices setChannelField(Document& doc, int channel, std::string_view text, ChannelField field)
{
    const BandPlan& band = doc.radio.band;
    return changeRecord(doc, channel, [&](FreData& record, EditNotices& notices) {
        switch (field) {
        case ChannelField::FreRx:
            setReceiveFrequency(band, record, text, notices);
            break;
        case ChannelField::Shift:
            setOffset(band, record, text, notices);
            break;
        case ChannelField::Name:
            record.Name = padded(cleanText(text), channel::kNameLength);
            break;
        default:
            break;
        }
    });
}

EditNotices setChannelField(Document& doc, int channel, int listIndex, ChannelField field)
{
    const BandPlan& band = doc.radio.band;
    const int16_t value = storedIndex(listIndex);
    int16_t FreData::*const choice = channelColumn(field).choice;
    return changeRecord(doc, channel, [&](FreData& record, EditNotices&) {
        if (!choice)
            return;
        record.*choice = value;
        // The offset switch and the direction complete each other.
        if (field == ChannelField::OffsetSwitch && value == kSwitchForcesSimplex)
            record.DUP = static_cast<int16_t>(Dup::Simplex);
        if (field == ChannelField::DUP) {
            record.Shift = fitOffset(band, record.Shift, record.DUP, record.FreRx);
            if (value < static_cast<int16_t>(Dup::Simplex))
                record.OffsetSwitch = kSwitchOff;
        }
    });
}

EditNotices createChannel(Document& doc, int channel, std::string_view text)
{
    if (!isChannelNumber(channel))
        return {};
    // A second record for one channel number would shadow the first; the
    // typed frequency goes to the record the channel already has.
    if (doc.channels.find(channel))
        return setChannelField(doc, channel, text, ChannelField::FreRx);
    if (!doc.channels.appendNew(channel, doc.radio.band.uhfMiddle()))
        return {};

    const BandPlan& band = doc.radio.band;
    FreData& record = doc.channels.at(doc.channels.count() - 1);
    bool warned = false;
    record.FreRx = snapReceiveFrequency(band, text, channel, warned);
    record.Shift = defaultOffsetOfBand(bandIndexOf(band, record.FreRx));
    record.Shift = fitOffset(band, record.Shift, record.DUP, record.FreRx);
    EditNotices notices;
    addOutOfBand(notices, warned);
    return notices;
}

double defaultOffsetOfBand(int bandIndex)
{
    switch (bandIndex) {
    case kBandVhf:
        return kVhfDefaultOffset;
    case kBandFm:
        return kBroadcastDefaultOffset;
    default:
        return kUhfDefaultOffset;
    }
}

double receiveFrequencyOf(const Document& doc, int channel)
{
    const auto position = doc.channels.find(channel);
    return position ? doc.channels.at(*position).FreRx : 0.0;
}

EditNotices deleteChannel(Document& doc, int channel)
{
    if (channel <= channel::kLastNormal && doc.channels.countNormal() <= 1)
        return { EditNotice::MustRetainOneChannel };

    doc.head.banks.removeEverywhere(channel);
    if (channel >= channel::kFirstPms && channel <= channel::kLastPms) {
        int16_t& scanRange = doc.head.Option.ScanRange;
        if (scanRange == option::kScanRangeFirstPms + (channel - channel::kFirstPms) / 2)
            scanRange = option::kScanRangeBand;
    }
    if (const auto position = doc.channels.find(channel))
        doc.channels.removeAt(*position);
    return {};
}
