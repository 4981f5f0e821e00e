// SPDX-License-Identifier: MIT
#include "files/channel_csv_tones.h"

#include "files/channel_csv_names.h"
#include "files/channel_csv_values.h"

#include <algorithm>

namespace
{

using namespace csvvalue;
using Index = std::optional<int16_t>;

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return text;
}

class ToneMapper
{
public:
    explicit ToneMapper(const CsvToneColumns& columns)
        : columns_(columns)
        , rTone_(toneIndex(columns.rToneFreq))
        , cTone_(toneIndex(columns.cToneFreq))
        , code_(codeIndex(columns.dtcsCode))
        , rxCode_(columns.rxDtcsCode ? codeIndex(*columns.rxDtcsCode) : code_)
    {
    }

    CsvToneSetting map()
    {
        // The columns fill the record even where the squelch type leaves
        // them unused, so a list goes out and comes back field for field.
        setting_.enCtcss = rTone_;
        setting_.deCtcss = cTone_;
        setting_.enCdcss = code_;
        setting_.deCdcss = rxCode_;

        const std::string tone = upper(columns_.tone);
        if (tone.empty())
            setting_.sqlType = kSqlOff;
        else if (tone == "TONE")
            toneSquelch(kSqlTransmitTone, used(rTone_), kUnused, "rToneFreq");
        else if (tone == "TSQL" || tone == "TSQL-R")
            toneSquelch(tone == "TSQL" ? kSqlToneSquelch : kSqlReverseTone, used(cTone_),
                used(cTone_), "cToneFreq");
        else if (tone == "DTCS")
            codeSquelch(code_, code_);
        else if (tone == "DTCS-R")
            drop("reversed DCS (DTCS-R)");
        else if (tone == "CROSS")
            cross();
        else
            drop("tone mode \"" + readableText(columns_.tone) + "\"");
        return setting_;
    }

private:
    // A side of a tone squelch: unused sides keep their value, a used side
    // needs a standard tone.
    struct Side {
        bool used;
        Index index;
    };
    static constexpr Side kUnused { false, std::nullopt };
    static Side used(Index index) { return { true, index }; }

    void cross()
    {
        const std::string& mode = columns_.crossMode;
        if (mode == "Tone->Tone") {
            toneSquelch(kSqlToneSquelch, used(rTone_), used(cTone_), "rToneFreq/cToneFreq");
        } else if (mode == "Tone->") {
            toneSquelch(kSqlTransmitTone, used(rTone_), kUnused, "rToneFreq");
        } else if (mode == "->Tone") {
            toneSquelch(kSqlReceiveTone, kUnused, used(cTone_), "cToneFreq");
        } else if (mode == "DTCS->DTCS") {
            codeSquelch(code_, rxCode_);
        } else if (mode == "Tone->DTCS") {
            toneSquelch(kSqlTransmitTone, used(rTone_), kUnused, "rToneFreq");
            setting_.notes.push_back("receive DCS dropped");
        } else if (mode == "DTCS->Tone") {
            toneSquelch(kSqlReceiveTone, kUnused, used(cTone_), "cToneFreq");
            setting_.notes.push_back("transmit DCS dropped");
        } else if (mode == "DTCS->") {
            drop("transmit DCS");
        } else if (mode == "->DTCS") {
            drop("receive DCS");
        } else {
            drop("cross mode \"" + readableText(mode) + "\"");
        }
    }

    void drop(const std::string& what)
    {
        setting_.sqlType = kSqlOff;
        setting_.notes.push_back(what + " dropped");
    }

    void toneSquelch(int16_t type, Side encode, Side decode, const std::string& columns)
    {
        if ((encode.used && !encode.index) || (decode.used && !decode.index))
            return drop("tone (" + columns + " not a standard tone)");
        if (encode.used)
            setting_.enCtcss = encode.index;
        if (decode.used)
            setting_.deCtcss = decode.index;
        setting_.sqlType = type;
    }

    // The radio's DCS has normal polarity on both sides.
    void codeSquelch(Index encode, Index decode)
    {
        const std::string polarity = upper(columns_.dtcsPolarity);
        if (!polarity.empty() && polarity != "NN")
            return drop("DCS with polarity " + polarity);
        if (!encode || !decode)
            return drop("DCS (code not a standard code)");
        setting_.enCdcss = encode;
        setting_.deCdcss = decode;
        setting_.sqlType = kSqlDcs;
    }

    const CsvToneColumns& columns_;
    Index rTone_;
    Index cTone_;
    Index code_;
    Index rxCode_;
    CsvToneSetting setting_;
};

} // namespace

CsvToneSetting csvToneSetting(const CsvToneColumns& columns)
{
    return ToneMapper(columns).map();
}
