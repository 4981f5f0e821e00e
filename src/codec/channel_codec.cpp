// SPDX-License-Identifier: MIT
#include "codec/channel_codec.h"

#include "codec/image_bytes.h"
#include "codec/image_layout.h"
#include "codec/text_codec.h"
#include "model/messages.h"
#include "model/number_text.h"

#include <cstdio>
#include <optional>

namespace
{

// Offsets travel in 50 kHz units, or in 25 kHz units on the variants with the
// finer offset step; both are whole numbers of 10 Hz units.
constexpr int64_t kUnits10HzPer50kHz = 5000;
constexpr int64_t kUnits10HzPer25kHz = 2500;
constexpr double kLargestShiftMhz = 10000.0; // far beyond any u16 offset; guards the conversion
constexpr int kDupMask = 0x3; // shift direction: bits 1-2 of the flags byte

bool finerOffsetStep(int radioVariant)
{
    return radioVariant == 3 || radioVariant == 4;
}

bool hasImagePlaces(int channelNumber)
{
    return channelNumber <= channel::kLastPms;
}

// 25 kHz units round to the nearest, ties to even; 50 kHz units are cut
// toward zero. Computed on 10 Hz units so that 7.6 MHz gives exactly 152.
long long offsetUnits(double shiftMhz, int radioVariant)
{
    if (!(shiftMhz >= 0.0) || !(shiftMhz < kLargestShiftMhz))
        return -1;
    const int64_t units10Hz = toUnits10Hz(shiftMhz);
    if (!finerOffsetStep(radioVariant))
        return units10Hz / kUnits10HzPer50kHz;
    const int64_t whole = units10Hz / kUnits10HzPer25kHz;
    const int64_t rest = units10Hz % kUnits10HzPer25kHz;
    const int64_t twice = 2 * rest;
    if (twice > kUnits10HzPer25kHz || (twice == kUnits10HzPer25kHz && whole % 2 == 1))
        return whole + 1;
    return whole;
}

double offsetMhz(uint16_t units, int radioVariant)
{
    const int64_t per = finerOffsetStep(radioVariant) ? kUnits10HzPer25kHz : kUnits10HzPer50kHz;
    return fromUnits10Hz(units * per);
}

// Which value a failed write was: the writer takes no more once one does not
// fit, so the first failure found after a write is the one that stopped it.
class FaultFinder
{
public:
    FaultFinder(const ImageWriter& out, int channel)
        : out_(out)
        , channel_(channel)
    {
    }
    void after(std::optional<ChannelField> field, std::string value)
    {
        if (!fault_ && !out_.ok())
            fault_ = ChannelValueFault { channel_, field, std::move(value) };
    }
    void after(ChannelField field, long long value) { after(field, std::to_string(value)); }
    const std::optional<ChannelValueFault>& fault() const { return fault_; }

private:
    const ImageWriter& out_;
    int channel_;
    std::optional<ChannelValueFault> fault_;
};

std::string megahertz(double mhz, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, mhz);
    return text;
}

std::optional<ChannelValueFault> encodeRecord(
    const FreData& record, int radioVariant, ImageWriter& out)
{
    const int number = record.ChNo;
    FaultFinder found(out, number);
    if (number < channel::kFirst || number > channel::kLast) {
        out.fail();
        found.after(std::nullopt, std::to_string(number));
        return found.fault();
    }
    if (hasImagePlaces(number)) {
        out.flagBit(image::kUsedMap, number, record.Used);
        found.after(std::nullopt, std::to_string(record.Used));
        out.flagBit(image::kScanMap, number, record.Scan);
        found.after(ChannelField::Scan, record.Scan);
    }
    const int p = image::slotPosition(image::slotOfChannel(number));
    out.byte(p + image::slot::kPower, record.Power);
    found.after(ChannelField::Power, record.Power);
    out.bcdFrequency(p + image::slot::kFrequency, record.FreRx);
    found.after(ChannelField::FreRx, megahertz(record.FreRx, "%.5f"));
    out.byte(p + image::slot::kEnCtcss, record.EnCTCSS);
    found.after(ChannelField::EnCTCSS, record.EnCTCSS);
    out.byte(p + image::slot::kDeCtcss, record.DeCTCSS);
    found.after(ChannelField::DeCTCSS, record.DeCTCSS);
    out.byte(p + image::slot::kEnDcs, record.EnCDCSS);
    found.after(ChannelField::EnCDCSS, record.EnCDCSS);
    out.byte(p + image::slot::kDeDcs, record.DeCDCSS);
    found.after(ChannelField::DeCDCSS, record.DeCDCSS);
    // Values outside the two small fields would spill into each other's bits.
    if (record.OffsetSwitch < 0 || record.OffsetSwitch > 1)
        out.fail();
    found.after(ChannelField::OffsetSwitch, record.OffsetSwitch);
    if (record.DUP < 0 || record.DUP > kDupMask)
        out.fail();
    found.after(ChannelField::DUP, record.DUP);
    out.byte(p + image::slot::kShiftFlags, record.OffsetSwitch + 2 * record.DUP);
    out.u16le(p + image::slot::kShift, offsetUnits(record.Shift, radioVariant));
    found.after(ChannelField::Shift, megahertz(record.Shift, "%.3f"));
    out.byte(p + image::slot::kWide, record.WN);
    found.after(ChannelField::WN, record.WN);
    out.byte(p + image::slot::kStep, record.Step);
    found.after(ChannelField::Step, record.Step);
    out.byte(p + image::slot::kSquelch, record.SQLType);
    found.after(ChannelField::SQLType, record.SQLType);
    if (hasImagePlaces(number)) {
        out.text(image::namePosition(number), nameTo8(record.Name), image::kNameLength, ' ');
        found.after(ChannelField::Name, record.Name);
    }
    return found.fault();
}

FreData decodeSlot(ImageBytes bytes, int number, int64_t units10Hz, int radioVariant)
{
    const int p = image::slotPosition(image::slotOfChannel(number));
    FreData record;
    record.ChNo = static_cast<int16_t>(number);
    record.Used = 1;
    record.Scan = hasImagePlaces(number) && bitAt(bytes, image::kScanMap, number) ? 1 : 0;
    record.FreRx = fromUnits10Hz(units10Hz);
    record.Power = byteAt(bytes, p + image::slot::kPower);
    record.EnCTCSS = byteAt(bytes, p + image::slot::kEnCtcss);
    record.DeCTCSS = byteAt(bytes, p + image::slot::kDeCtcss);
    record.EnCDCSS = byteAt(bytes, p + image::slot::kEnDcs);
    record.DeCDCSS = byteAt(bytes, p + image::slot::kDeDcs);
    const uint8_t flags = byteAt(bytes, p + image::slot::kShiftFlags);
    record.OffsetSwitch = flags & 1;
    record.DUP = static_cast<int16_t>((flags >> 1) & kDupMask);
    record.Shift = offsetMhz(u16leAt(bytes, p + image::slot::kShift), radioVariant);
    record.WN = byteAt(bytes, p + image::slot::kWide);
    record.Step = byteAt(bytes, p + image::slot::kStep);
    record.SQLType = byteAt(bytes, p + image::slot::kSquelch);
    if (hasImagePlaces(number)) {
        const std::string name
            = textAt(bytes, image::namePosition(number), image::kNameLength, &isNameByte);
        record.Name = namePadded8(name);
    }
    return record;
}

int16_t pKeyMode(const OptionData& options, int key)
{
    switch (key) {
    case 0:
        return options.P1Mode;
    case 1:
        return options.P2Mode;
    case 2:
        return options.P3Mode;
    default:
        return options.P4Mode;
    }
}

// The frequency the thirteen default channels give each P key.
double defaultPKeyMhz(int key)
{
    return key % 2 == 0 ? 440.0 : 144.0;
}

// A key that recalls a menu item or a channel keeps its frequency memory only
// in the document; without a stand-by record for it the key gets the record a
// new document has, never one with channel number 0.
void appendStandBy(const FreData& standBy, int number, int key, ChannelTable& channels)
{
    if (standBy.ChNo == number)
        channels.append(standBy);
    else
        channels.appendDefault(number, defaultPKeyMhz(key));
}

} // namespace

bool encodeChannels(
    const ChannelTable& channels, int radioVariant, RadioImage& image, MessageSink& messages)
{
    ImageWriter out(image);
    for (const FreData& record : channels.inUse()) {
        if (const auto fault = encodeRecord(record, radioVariant, out)) {
            messages.showChannelFault(*fault);
            return false;
        }
    }
    return true;
}

void decodeChannels(const RadioImage& image, int radioVariant, const OptionData& options,
    const std::array<FreData, kPKeyCount>& pKeyStore, ChannelTable& channels)
{
    const ImageBytes bytes = image.bytes();
    channels.clear();
    for (int number = channel::kFirst; number <= channel::kLast; ++number) {
        if (number >= channel::kFirstPKey) {
            const int key = number - channel::kFirstPKey;
            if (pKeyMode(options, key) != static_cast<int16_t>(PKeyMode::Frequency)) {
                appendStandBy(pKeyStore[static_cast<std::size_t>(key)], number, key, channels);
                continue;
            }
        } else if (hasImagePlaces(number) && !bitAt(bytes, image::kUsedMap, number)) {
            continue;
        }
        const int p = image::slotPosition(image::slotOfChannel(number));
        const auto units10Hz
            = bcdAt(bytes, p + image::slot::kFrequency, image::slot::kFrequencyLength);
        if (units10Hz)
            channels.append(decodeSlot(bytes, number, *units10Hz, radioVariant));
    }
}
