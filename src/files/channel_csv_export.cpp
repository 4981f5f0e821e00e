// SPDX-License-Identifier: MIT
#include "files/channel_csv.h"

#include "files/channel_csv_values.h"
#include "files/csv_table.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/item_lists.h"
#include "model/number_text.h"

#include <algorithm>

namespace
{

using namespace csvvalue;

constexpr int64_t kGrid5kHzUnits = 500;

enum Column {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kColumnCount = 21, // Comment and the four digital-voice columns stay empty
};

std::string itemOr(const ItemList& items, int index, std::string_view filler)
{
    if (index < 1 || static_cast<std::size_t>(index) >= items.size())
        return std::string(filler);
    return items[static_cast<std::size_t>(index)];
}

class RowWriter
{
public:
    RowWriter(const Document& document, CsvExport& result)
        : document_(document)
        , result_(result)
    {
    }

    std::vector<std::string> row(const FreData& record)
    {
        record_ = &record;
        fields_.assign(kColumnCount, {});
        // Only memory channels and PMS limits have a name and a scan setting.
        const bool named = record.ChNo <= channel::kLastPms;
        set(kLocation, std::to_string(record.ChNo));
        set(kName, named ? cleanText(record.Name) : std::string());
        set(kFrequency, mhzText(record.FreRx));
        writeDuplex();
        writeTones();
        const bool broadcast = document_.radio.band.bandOf(record.FreRx) - 1 == kBandFm;
        if (record.WN == kNarrow)
            set(kMode, "NFM");
        else
            set(kMode, broadcast ? "WFM" : "FM");
        writeStep();
        set(kSkip, named && record.Scan == kScanSkip ? "S" : "");
        const std::size_t power
            = record.Power >= 0 && static_cast<std::size_t>(record.Power) < kPowerWatts.size()
            ? static_cast<std::size_t>(record.Power)
            : kPowerWatts.size() - 1;
        set(kPower, std::string(kPowerWatts[power]));
        return fields_;
    }

private:
    void set(Column column, std::string text) { fields_[column] = std::move(text); }
    void lose(const std::string& what)
    {
        result_.lost.push_back("channel " + channelLabel(record_->ChNo) + ": " + what);
    }

    // The format has no "Auto": the step written is the one the radio tunes
    // in at the channel's frequency (5 or 6.25 kHz by its grid, 100 kHz in
    // the broadcast band).
    void writeStep()
    {
        const int16_t step = record_->Step;
        if (step > 0 && static_cast<std::size_t>(step) < kStepWords.size()) {
            set(kTStep, std::string(kStepWords[static_cast<std::size_t>(step)]));
            return;
        }
        const BandPlan& band = document_.radio.band;
        const int bandIndex = band.bandOf(record_->FreRx) - 1;
        int16_t used = kStep5kHz;
        if (bandIndex == kBandFm)
            used = kStep100kHz;
        else if (bandIndex >= 0
            && (toUnits10Hz(record_->FreRx) - toUnits10Hz(band.low[bandIndex])) % kGrid5kHzUnits
                != 0)
            used = kStep6p25kHz;
        const std::string written(kStepWords[static_cast<std::size_t>(used)]);
        set(kTStep, written);
        ++result_.autoSteps[written];
    }

    void writeDuplex()
    {
        set(kOffset, mhzText(std::max(record_->Shift, 0.0)));
        if (record_->DUP == static_cast<int16_t>(Dup::Plus))
            set(kDuplex, "+");
        else if (record_->DUP == static_cast<int16_t>(Dup::Minus))
            set(kDuplex, "-");
    }

    void writeTones()
    {
        const FreData& r = *record_;
        set(kRToneFreq, itemOr(ctcssToneItems(), r.EnCTCSS, kToneFiller));
        set(kCToneFreq, itemOr(ctcssToneItems(), r.DeCTCSS, kToneFiller));
        set(kDtcsCode, itemOr(dcsCodeItems(), r.EnCDCSS, kCodeFiller));
        set(kRxDtcsCode, itemOr(dcsCodeItems(), r.DeCDCSS, kCodeFiller));
        set(kDtcsPolarity, "NN");
        set(kCrossMode, "Tone->Tone");
        switch (r.SQLType) {
        case kSqlOff:
            break;
        case kSqlReceiveTone:
            cross("->Tone");
            break;
        case kSqlTransmitTone:
            set(kTone, "Tone");
            break;
        case kSqlToneSquelch:
            if (r.EnCTCSS == r.DeCTCSS)
                set(kTone, "TSQL");
            else
                cross("Tone->Tone");
            break;
        case kSqlReverseTone:
            set(kTone, "TSQL-R");
            if (r.EnCTCSS != r.DeCTCSS)
                lose("reverse tone squelch keeps only the decode tone");
            break;
        case kSqlDcs:
            if (r.EnCDCSS == r.DeCDCSS)
                set(kTone, "DTCS");
            else
                cross("DTCS->DTCS");
            break;
        case kSqlPager:
            lose("pager squelch is not in the format: written without squelch");
            break;
        default:
            break;
        }
    }

    void cross(std::string mode)
    {
        set(kTone, "Cross");
        set(kCrossMode, std::move(mode));
    }

    const Document& document_;
    CsvExport& result_;
    const FreData* record_ = nullptr;
    std::vector<std::string> fields_;
};

std::vector<std::string> headerFields()
{
    std::vector<std::string> fields;
    std::string_view rest = kChannelCsvHeader;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        fields.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view {} : rest.substr(comma + 1);
    }
    return fields;
}

} // namespace

CsvExport writeChannelCsv(const Document& document, bool allChannels)
{
    CsvExport result;
    result.text = csvLine(headerFields());
    std::vector<const FreData*> records;
    for (const FreData& record : document.channels.inUse()) {
        if (record.ChNo >= channel::kFirst
            && record.ChNo <= (allChannels ? channel::kLast : channel::kLastNormal))
            records.push_back(&record);
    }
    std::stable_sort(records.begin(), records.end(),
        [](const FreData* a, const FreData* b) { return a->ChNo < b->ChNo; });
    RowWriter writer(document, result);
    for (const FreData* record : records)
        result.text += csvLine(writer.row(*record));
    result.channelCount = static_cast<int>(records.size());
    return result;
}
