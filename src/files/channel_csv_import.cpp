// SPDX-License-Identifier: MIT
#include "files/channel_csv.h"

#include "codec/text_codec.h"
#include "files/channel_csv_tones.h"
#include "files/channel_csv_values.h"
#include "files/csv_table.h"
#include "model/channel_edit.h"
#include "model/document.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

using namespace csvvalue;

// The scratch channel every row is built on before it gets its place.
constexpr int kScratchChannel = channel::kFirst;

struct Columns {
    int location, name, frequency, duplex, offset, tone, rToneFreq, cToneFreq, dtcsCode,
        dtcsPolarity, rxDtcsCode, crossMode, mode, step, skip, power;
};

Columns findColumns(const CsvTable& table)
{
    return { table.column("Location"), table.column("Name"), table.column("Frequency"),
        table.column("Duplex"), table.column("Offset"), table.column("Tone"),
        table.column("rToneFreq"), table.column("cToneFreq"), table.column("DtcsCode"),
        table.column("DtcsPolarity"), table.column("RxDtcsCode"), table.column("CrossMode"),
        table.column("Mode"), table.column("TStep"), table.column("Skip"), table.column("Power") };
}

std::string upper(std::string_view text)
{
    std::string result(trimmed(text));
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return result;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

struct Converted {
    std::optional<FreData> record;
    std::string skipReason;
    std::vector<std::string> notes;
};

// Builds one record from one row through the grid's commit rules.
class RowConverter
{
public:
    RowConverter(const BandPlan& band, const Columns& columns)
        : columns_(columns)
    {
        scratch_.radio.band = band;
    }

    Converted convert(const CsvTable::Row& row)
    {
        row_ = &row;
        Converted result;
        notes_ = &result.notes;
        scratch_.channels.clear();

        const std::string frequency = field(columns_.frequency);
        const auto mhz = isNumericEntry(frequency) ? parseDecimal(frequency) : std::nullopt;
        if (!mhz) {
            result.skipReason = "frequency " + quoted(frequency) + " is not a number";
            return result;
        }
        const int bandNumber = scratch_.radio.band.bandOf(*mhz);
        if (bandNumber == 0) {
            result.skipReason
                = "frequency " + shortMhzText(*mhz) + " MHz is outside the radio's bands";
            return result;
        }
        const bool broadcast = bandNumber - 1 == kBandFm;
        const std::string mode = upper(field(columns_.mode));
        int16_t bandwidth = 0;
        if (mode == "NFM")
            bandwidth = kNarrow;
        else if (mode == "WFM" && !broadcast)
            result.skipReason = "mode WFM is only received in the broadcast band";
        else if (!mode.empty() && mode != "FM" && mode != "WFM")
            result.skipReason = "mode " + mode + " is not available on this radio";
        if (!result.skipReason.empty())
            return result;

        newFreData(scratch_, kScratchChannel, frequency);
        if (toUnits10Hz(record().FreRx) != toUnits10Hz(*mhz))
            note("frequency snapped to " + shortMhzText(record().FreRx));
        setList(ChannelField::WN, bandwidth);
        applyDuplex(broadcast);
        applyTones();
        applyStep();
        applySkip();
        applyPower();
        applyName();
        result.record = record();
        return result;
    }

private:
    std::string field(int column) const
    {
        return std::string(trimmed(CsvTable::field(*row_, column)));
    }
    FreData& record() { return scratch_.channels.at(0); }
    void note(std::string text) { notes_->push_back(std::move(text)); }
    void setList(ChannelField field, int value)
    {
        setFreData(scratch_, kScratchChannel, value, field);
    }
    void setText(ChannelField field, std::string_view text)
    {
        setFreData(scratch_, kScratchChannel, text, field);
    }

    // The offset column of a simplex row still fills the record's offset.
    void keepSimplexOffset()
    {
        setList(ChannelField::DUP, static_cast<int>(Dup::Simplex));
        setList(ChannelField::OffsetSwitch, kOffsetSwitchOff);
        const std::string offset = field(columns_.offset);
        if (isNumericEntry(offset))
            setText(ChannelField::Shift, offset);
    }

    void applyShift(Dup direction, double offsetMhz)
    {
        setList(ChannelField::DUP, static_cast<int>(direction));
        setText(ChannelField::Shift, mhzText(offsetMhz));
    }

    void applyDuplex(bool broadcast)
    {
        const std::string duplex = upper(field(columns_.duplex));
        const std::string offsetText = field(columns_.offset);
        const auto offset = isNumericEntry(offsetText) ? parseDecimal(offsetText) : std::nullopt;
        if (duplex.empty()) {
            keepSimplexOffset();
        } else if (duplex == "+" || duplex == "-") {
            if (!offset) {
                note("offset " + quoted(offsetText) + " unreadable: simplex");
                keepSimplexOffset();
                return;
            }
            applyShift(duplex == "+" ? Dup::Plus : Dup::Minus, *offset);
            if (toUnits10Hz(record().Shift) != toUnits10Hz(*offset))
                note("offset changed to " + shortMhzText(record().Shift));
        } else if (duplex == "SPLIT") {
            applySplit(offset, offsetText);
        } else if (duplex == "OFF") {
            if (!broadcast)
                note("receive only is not available: simplex");
            keepSimplexOffset();
        } else {
            note("duplex " + quoted(duplex) + " not known: simplex");
            keepSimplexOffset();
        }
    }

    // The radio keeps a split as an offset from the receive frequency.
    void applySplit(std::optional<double> transmit, const std::string& text)
    {
        if (!transmit) {
            note("split transmit frequency " + quoted(text) + " unreadable: simplex");
            keepSimplexOffset();
            return;
        }
        const int64_t rx = toUnits10Hz(record().FreRx);
        const int64_t tx = toUnits10Hz(*transmit);
        if (tx == rx) {
            keepSimplexOffset();
            return;
        }
        applyShift(tx > rx ? Dup::Plus : Dup::Minus, fromUnits10Hz(tx > rx ? tx - rx : rx - tx));
        const int64_t shift = toUnits10Hz(record().Shift);
        const int64_t stored
            = record().DUP == static_cast<int16_t>(Dup::Plus) ? rx + shift : rx - shift;
        if (stored != tx)
            note("split transmit frequency changed to " + shortMhzText(fromUnits10Hz(stored)));
    }

    void applyTones()
    {
        CsvToneColumns columns { field(columns_.tone), field(columns_.crossMode),
            field(columns_.dtcsPolarity), field(columns_.rToneFreq), field(columns_.cToneFreq),
            field(columns_.dtcsCode), std::nullopt };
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
        const std::string step = field(columns_.step);
        const auto index = stepIndex(step);
        if (!index)
            note("step " + step + " kHz not available: Auto");
        setList(ChannelField::Step, index.value_or(0));
    }

    void applySkip()
    {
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
        const std::string power = field(columns_.power);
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
        const auto watts = parseDecimal(number);
        if (!watts || *watts < 0) {
            note("power " + quoted(power) + " not known: " + std::string(kPowerWords.back()));
            setList(ChannelField::Power, static_cast<int>(kPowerWords.size() - 1));
            return;
        }
        std::size_t level = 0;
        for (std::size_t i = 1; i < kNominalWatts.size(); ++i) {
            if (std::abs(kNominalWatts[i] - *watts) < std::abs(kNominalWatts[level] - *watts))
                level = i;
        }
        if (std::abs(kNominalWatts[level] - *watts) > 0.01)
            note("power " + power + " taken as " + std::string(kPowerWords[level]));
        setList(ChannelField::Power, static_cast<int>(level));
    }

    void applyName()
    {
        const std::string_view name = CsvTable::field(*row_, columns_.name);
        std::string kept;
        for (char c : name) {
            if (isNameByte(static_cast<uint8_t>(c)))
                kept += c;
        }
        if (kept.size() != name.size())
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
    Columns columns_;
    const CsvTable::Row* row_ = nullptr;
    std::vector<std::string>* notes_ = nullptr;
};

// Where each converted row goes.
class Placer
{
public:
    explicit Placer(const CsvImportOptions& options)
        : options_(options)
        , next_(options.firstChannel)
    {
    }

    // The channel for the row, or 0 with the reason in `why`.
    int place(std::string_view location, int line, std::string& why)
    {
        int number = 0;
        if (options_.placement == CsvPlacement::FromFirst) {
            if (next_ < channel::kFirst || next_ > channel::kLastNormal) {
                why = "no memory channel left after channel 200";
                return 0;
            }
            return next_++;
        }
        const auto value = parseInteger(location);
        if (!value || *value < channel::kFirst || *value > channel::kLastNormal) {
            why = "location " + quoted(location) + " is not a memory channel (1-200)";
            return 0;
        }
        number = static_cast<int>(*value);
        if (const auto taken = takenBy_.find(number); taken != takenBy_.end()) {
            why = "channel " + std::to_string(number) + " already taken by line "
                + std::to_string(taken->second);
            return 0;
        }
        takenBy_[number] = line;
        return number;
    }

private:
    CsvImportOptions options_;
    int next_;
    std::map<int, int> takenBy_;
};

} // namespace

CsvImport readChannelCsv(
    std::string_view text, const Document& document, const CsvImportOptions& options)
{
    CsvImport result;
    CsvParse parsed = parseCsv(text);
    if (!parsed.ok) {
        result.error = "The file is not a channel list: " + parsed.error;
        return result;
    }
    const CsvTable& table = parsed.table;
    const Columns columns = findColumns(table);
    if (columns.frequency < 0) {
        result.error = "The file is not a channel list: its first line has no \"Frequency\" "
                       "column.";
        return result;
    }

    RowConverter converter(document.radio.band, columns);
    Placer placer(options);
    result.channels.reserve(static_cast<std::size_t>(channel::kLastNormal));
    for (const CsvTable::Row& row : table.rows) {
        CsvRowOutcome outcome;
        outcome.line = row.line;
        outcome.location = std::string(trimmed(CsvTable::field(row, columns.location)));
        outcome.name = std::string(CsvTable::field(row, columns.name));
        Converted converted = converter.convert(row);
        if (!converted.record) {
            outcome.notes.push_back(std::move(converted.skipReason));
            result.report.skipped.push_back(std::move(outcome));
            continue;
        }
        std::string why;
        outcome.channel = placer.place(outcome.location, row.line, why);
        if (outcome.channel == 0) {
            outcome.notes.push_back(std::move(why));
            result.report.notPlaced.push_back(std::move(outcome));
            continue;
        }
        converted.record->ChNo = static_cast<int16_t>(outcome.channel);
        result.channels.push_back(*converted.record);
        outcome.notes = std::move(converted.notes);
        (outcome.notes.empty() ? result.report.unchanged : result.report.changed)
            .push_back(std::move(outcome));
    }
    result.ok = true;
    return result;
}

int channelsHoldingData(const Document& document, const CsvImport& imported)
{
    return static_cast<int>(std::count_if(imported.channels.begin(), imported.channels.end(),
        [&](const FreData& record) { return document.channels.find(record.ChNo).has_value(); }));
}

void storeImportedChannels(Document& document, const CsvImport& imported)
{
    for (const FreData& record : imported.channels) {
        if (const auto position = document.channels.find(record.ChNo))
            document.channels.at(*position) = record;
        else
            document.channels.append(record);
    }
}
