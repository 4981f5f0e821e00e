// SPDX-License-Identifier: MIT
#include "files/channel_csv_row.h"

#include "codec/text_codec.h"
#include "files/channel_csv_names.h"
#include "files/channel_csv_tones.h"
#include "files/channel_csv_values.h"
#include "files/latin_fold.h"
#include "model/channel_edit.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace csvvalue;

namespace
{

// The radio's offsets: multiples of 25 kHz up to 99.975 MHz.
constexpr int64_t kOffsetGridUnits = 2500;
constexpr int64_t kLargestOffsetUnits = 9997500;
// Larger numbers would overflow the 10 Hz arithmetic.
constexpr double kFarBeyondAnyRadio = 1.0e6;

std::string upper(std::string_view text)
{
    std::string result(trimmed(text));
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return result;
}

std::string quoted(std::string_view text)
{
    return "\"" + readableText(text) + "\"";
}

std::string mhz(double value)
{
    return shortMhzText(value) + " MHz";
}

// Why the radio cannot transmit on `tx` when receiving on `rx` (10 Hz
// units), once storing the offset has shown that it cannot.
std::string unreachableTransmit(const BandPlan& band, int64_t rx, int64_t tx)
{
    const int64_t offset = tx > rx ? tx - rx : rx - tx;
    if (band.bandOf(fromUnits10Hz(tx)) != band.bandOf(fromUnits10Hz(rx)))
        return "it lies outside the band of the receive frequency";
    if (offset > kLargestOffsetUnits)
        return "the offset would be larger than 99.975 MHz";
    if (offset % kOffsetGridUnits != 0)
        return "the offset " + shortMhzText(fromUnits10Hz(offset))
            + " MHz is not a multiple of 25 kHz";
    return "the radio cannot hold this offset";
}

} // namespace

CsvColumns findCsvColumns(const CsvTable& table)
{
    return { table.column("Location"), table.column("Name"), table.column("Frequency"),
        table.column("Duplex"), table.column("Offset"), table.column("Tone"),
        table.column("rToneFreq"), table.column("cToneFreq"), table.column("DtcsCode"),
        table.column("DtcsPolarity"), table.column("RxDtcsCode"), table.column("CrossMode"),
        table.column("Mode"), table.column("TStep"), table.column("Skip"), table.column("Power") };
}

class CsvRowConverter::Rules
{
public:
    Rules(const BandPlan& band, const CsvColumns& columns, bool decimalComma)
        : columns_(columns)
        , decimalComma_(decimalComma)
    {
        scratch_.radio.band = band;
    }

    ConvertedRow convert(const CsvTable::Row& row, int channelNumber)
    {
        row_ = &row;
        channel_ = channelNumber;
        ConvertedRow result;
        notes_ = &result.notes;
        skip_ = &result.skipReason;
        scratch_.channels.clear();
        if (convertRow())
            result.record = record();
        return result;
    }

private:
    bool convertRow()
    {
        const BandPlan& band = scratch_.radio.band;
        const std::string frequency = number(columns_.frequency);
        const auto rx = isNumericEntry(frequency) ? parseDecimal(frequency) : std::nullopt;
        if (!rx)
            return skip("frequency " + quoted(frequency) + " is not a number");
        const int bandNumber = band.bandOf(*rx);
        if (bandNumber == 0)
            return skip("frequency " + mhz(*rx) + " is outside the radio's bands");
        const int fixedBand = fixedBandOfChannel(channel_);
        if (fixedBand >= 0 && fixedBand != bandNumber - 1)
            return skip("frequency " + mhz(*rx) + " is outside the band of channel "
                + channelLabel(channel_));
        broadcast_ = bandNumber - 1 == kBandFm;
        if (!applyMode())
            return false;

        createChannel(scratch_, channel_, frequency);
        if (toUnits10Hz(record().FreRx) != toUnits10Hz(*rx)) {
            // The radio receives broadcast only; elsewhere a moved receive
            // frequency would move the transmit frequency with it.
            if (!broadcast_)
                return skip("frequency " + mhz(*rx) + " is off the radio's channel grid (next "
                    + "below " + mhz(record().FreRx) + ")");
            note("frequency snapped to " + shortMhzText(record().FreRx));
        }
        if (!applyDuplex())
            return false;
        setList(ChannelField::WN, narrow_ ? kNarrow : 0);
        applyTones();
        applyStep();
        applySkip();
        applyPower();
        applyName();
        return true;
    }

    bool skip(std::string reason)
    {
        *skip_ = std::move(reason);
        return false;
    }
    std::string field(int column) const
    {
        return std::string(trimmed(CsvTable::field(*row_, column)));
    }
    std::string number(int column) const
    {
        std::string text = field(column);
        if (decimalComma_ && std::count(text.begin(), text.end(), ',') == 1
            && text.find('.') == std::string::npos)
            text[text.find(',')] = '.';
        return text;
    }
    FreData& record() { return scratch_.channels.at(0); }
    void note(std::string text) { notes_->push_back(std::move(text)); }
    void setList(ChannelField field, int value)
    {
        setChannelField(scratch_, channel_, value, field);
    }
    void setText(ChannelField field, std::string_view text)
    {
        setChannelField(scratch_, channel_, text, field);
    }

    bool applyMode()
    {
        const std::string mode = upper(field(columns_.mode));
        narrow_ = mode == "NFM";
        if (mode == "WFM" && !broadcast_)
            return skip("mode WFM is only received in the broadcast band");
        if (!mode.empty() && mode != "FM" && mode != "WFM" && mode != "NFM")
            return skip("mode " + quoted(mode) + " is not available on this radio");
        return true;
    }

    // The offset column of a simplex row still fills the record's offset.
    void keepSimplexOffset(bool useOffsetColumn)
    {
        setList(ChannelField::DUP, static_cast<int>(Dup::Simplex));
        setList(ChannelField::OffsetSwitch, kOffsetSwitchOff);
        const std::string offset = number(columns_.offset);
        setText(ChannelField::Shift, useOffsetColumn && isNumericEntry(offset) ? offset : "0");
    }

    // Transmits on `tx` (10 Hz units) when the radio's offsets reach it.
    bool transmitOn(int64_t tx, const std::string& what)
    {
        const int64_t rx = toUnits10Hz(record().FreRx);
        if (tx == rx) {
            keepSimplexOffset(false);
            return true;
        }
        setList(ChannelField::DUP, static_cast<int>(tx > rx ? Dup::Plus : Dup::Minus));
        setText(ChannelField::Shift, mhzText(fromUnits10Hz(tx > rx ? tx - rx : rx - tx)));
        const int64_t shift = toUnits10Hz(record().Shift);
        const int64_t stored
            = record().DUP == static_cast<int16_t>(Dup::Plus) ? rx + shift : rx - shift;
        if (stored == tx)
            return true;
        return skip(what + " (transmit on " + mhz(fromUnits10Hz(tx))
            + ") is not possible: " + unreachableTransmit(scratch_.radio.band, rx, tx));
    }

    bool applyDuplex()
    {
        const std::string duplex = upper(field(columns_.duplex));
        const std::string offsetText = number(columns_.offset);
        const bool offsetReadable = isNumericEntry(offsetText);
        const double offset = offsetReadable ? parseDecimal(offsetText).value_or(0.0) : 0.0;
        if (offset > kFarBeyondAnyRadio)
            return skip("offset " + quoted(offsetText) + " is far beyond any radio");
        const int64_t rx = toUnits10Hz(record().FreRx);
        if (duplex.empty()) {
            keepSimplexOffset(true);
            return true;
        }
        if (duplex == "+" || duplex == "-") {
            if (!offsetReadable)
                return skip("offset " + quoted(offsetText) + " is not a number");
            const int64_t units = toUnits10Hz(offset);
            return transmitOn(
                duplex == "+" ? rx + units : rx - units, "offset " + duplex + shortMhzText(offset));
        }
        if (duplex == "SPLIT") {
            if (!offsetReadable)
                return skip("split transmit frequency " + quoted(offsetText) + " is not a number");
            return transmitOn(toUnits10Hz(offset), "split");
        }
        if (duplex == "OFF") {
            // The radio has no receive-only memory: only broadcast is never sent on.
            if (!broadcast_)
                return skip("receive only (Duplex off) is not available: the channel would "
                            "transmit on "
                    + mhz(record().FreRx));
            keepSimplexOffset(true);
            return true;
        }
        return skip("duplex " + quoted(duplex) + " is not known");
    }

    // A row that fills only one of the two tone columns means that tone for
    // both, as lists written for radios with one tone setting do.
    void applyTones()
    {
        std::string rTone = number(columns_.rToneFreq);
        std::string cTone = number(columns_.cToneFreq);
        if (rTone.empty())
            rTone = cTone;
        else if (cTone.empty())
            cTone = rTone;
        CsvToneColumns columns { field(columns_.tone), field(columns_.crossMode),
            field(columns_.dtcsPolarity), rTone, cTone, field(columns_.dtcsCode), std::nullopt };
        if (columns_.rxDtcsCode >= 0)
            columns.rxDtcsCode = field(columns_.rxDtcsCode);
        CsvToneSetting setting = csvToneSetting(columns);
        const std::pair<ChannelField, std::optional<int16_t>> fields[] {
            { ChannelField::EnCTCSS, setting.enCtcss },
            { ChannelField::DeCTCSS, setting.deCtcss },
            { ChannelField::EnCDCSS, setting.enCdcss },
            { ChannelField::DeCDCSS, setting.deCdcss },
        };
        for (const auto& [field, value] : fields) {
            if (value)
                setList(field, *value);
        }
        setList(ChannelField::SQLType, setting.sqlType);
        for (std::string& text : setting.notes)
            note(std::move(text));
    }

    void applyStep()
    {
        const std::string step = number(columns_.step);
        const auto index = stepIndex(step);
        if (!index)
            note("step " + quoted(step) + " kHz not available: Auto");
        setList(ChannelField::Step, index.value_or(0));
    }

    void applySkip()
    {
        // Only memory channels and PMS limits have a scan setting.
        if (channel_ > channel::kLastPms) {
            setList(ChannelField::Scan, kScanSkip);
            return;
        }
        const std::string skip = upper(field(columns_.skip));
        if (skip == "S") {
            setList(ChannelField::Scan, kScanSkip);
            return;
        }
        if (skip == "P")
            note("preferential scan (P) not available: scanned");
        else if (!skip.empty())
            note("skip " + quoted(skip) + " not known: scanned");
        setList(ChannelField::Scan, kScanOn);
    }

    void applyPower()
    {
        const std::string power = number(columns_.power);
        if (power.empty())
            return; // the older header has no power: the new-channel default stays
        const std::string word = upper(power);
        const std::map<std::string, int16_t> words { { "LOW", 0 }, { "L", 0 }, { "LO", 0 },
            { "MID", 1 }, { "M", 1 }, { "MIDDLE", 1 }, { "MEDIUM", 1 }, { "HIGH", 2 }, { "H", 2 },
            { "HI", 2 } };
        if (const auto found = words.find(word); found != words.end()) {
            setList(ChannelField::Power, found->second);
            return;
        }
        std::string number = word;
        if (!number.empty() && number.back() == 'W')
            number.pop_back();
        const auto watts = parseDecimal(trimmed(number));
        if (!watts || *watts < 0) {
            note("power " + quoted(power) + " not known: " + std::string(kPowerWatts.back()));
            setList(ChannelField::Power, static_cast<int>(kPowerWatts.size() - 1));
            return;
        }
        std::size_t level = 0;
        for (std::size_t i = 1; i < kNominalWatts.size(); ++i) {
            if (std::abs(kNominalWatts[i] - *watts) < std::abs(kNominalWatts[level] - *watts))
                level = i;
        }
        if (std::abs(kNominalWatts[level] - *watts) > 0.01)
            note("power " + quoted(power) + " taken as " + std::string(kPowerWatts[level]));
        setList(ChannelField::Power, static_cast<int>(level));
    }

    void applyName()
    {
        const std::string_view name = CsvTable::field(*row_, columns_.name);
        if (channel_ > channel::kLastPms) {
            if (!trimmed(name).empty())
                note("channel " + channelLabel(channel_) + " has no name: name left out");
            return;
        }
        const std::string folded = foldedLatin(name);
        std::string kept;
        for (char c : folded) {
            if (isNameByte(static_cast<uint8_t>(c)))
                kept += c;
        }
        if (folded != name)
            note("accented letters written as base letters");
        if (kept.size() != folded.size())
            note("characters the radio cannot show removed from the name");
        while (!kept.empty() && kept.back() == ' ')
            kept.pop_back();
        if (kept.size() > static_cast<std::size_t>(channel::kNameLength)) {
            note("name cut to 8 characters");
            kept.resize(static_cast<std::size_t>(channel::kNameLength));
        }
        setText(ChannelField::Name, kept);
    }

    Document scratch_;
    CsvColumns columns_;
    bool decimalComma_;
    const CsvTable::Row* row_ = nullptr;
    int channel_ = channel::kFirst;
    bool broadcast_ = false;
    bool narrow_ = false;
    std::vector<std::string>* notes_ = nullptr;
    std::string* skip_ = nullptr;
};

CsvRowConverter::CsvRowConverter(const BandPlan& band, const CsvColumns& columns, bool decimalComma)
    : rules_(std::make_unique<Rules>(band, columns, decimalComma))
{
}

CsvRowConverter::~CsvRowConverter() = default;

ConvertedRow CsvRowConverter::convert(const CsvTable::Row& row, int channelNumber)
{
    return rules_->convert(row, channelNumber);
}
