// SPDX-License-Identifier: MIT
#include "files/channel_csv.h"

#include "files/channel_csv_values.h"
#include "files/csv_table.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/item_lists.h"

#include <algorithm>

namespace
{

using namespace csvvalue;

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
    RowWriter(const Document& document, std::vector<std::string>& lost)
        : document_(document)
        , lost_(lost)
    {
    }

    std::vector<std::string> row(const FreData& record)
    {
        record_ = &record;
        fields_.assign(kColumnCount, {});
        set(kLocation, std::to_string(record.ChNo));
        set(kName, cleanText(record.Name));
        set(kFrequency, mhzText(record.FreRx));
        writeDuplex();
        writeTones();
        const bool broadcast = document_.radio.band.bandOf(record.FreRx) - 1 == kBandFm;
        if (record.WN == kNarrow)
            set(kMode, "NFM");
        else
            set(kMode, broadcast ? "WFM" : "FM");
        if (record.Step >= 0 && static_cast<std::size_t>(record.Step) < kStepWords.size())
            set(kTStep, std::string(kStepWords[static_cast<std::size_t>(record.Step)]));
        set(kSkip, record.Scan == kScanSkip ? "S" : "");
        const std::size_t power
            = record.Power >= 0 && static_cast<std::size_t>(record.Power) < kPowerWords.size()
            ? static_cast<std::size_t>(record.Power)
            : kPowerWords.size() - 1;
        set(kPower, std::string(kPowerWords[power]));
        return fields_;
    }

private:
    void set(Column column, std::string text) { fields_[column] = std::move(text); }
    void lose(const std::string& what)
    {
        lost_.push_back("channel " + channelLabel(record_->ChNo) + ": " + what);
    }

    void writeDuplex()
    {
        set(kOffset, mhzText(record_->Shift));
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
    std::vector<std::string>& lost_;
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
    RowWriter writer(document, result.lost);
    for (const FreData* record : records)
        result.text += csvLine(writer.row(*record));
    result.channelCount = static_cast<int>(records.size());
    return result;
}
