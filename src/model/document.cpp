// SPDX-License-Identifier: MIT
#include "model/document.h"

#include "model/fixed_text.h"
#include "model/key_codes.h"

void Document::resetToBuiltInDefaults()
{
    freClipFilled = false;
    docUntitled = true;
    docPath = std::string(kNewDocPath);
    head.Option = OptionData {};
    head.banks.clear();
    channels.clear();
    channels.appendDefaultChannels();
}

void Document::adoptRadioIdentity()
{
    radio.RadioId = cleanText(radio.RadioIdRead);
    radio.ModelName = getModelName(radio.RadioId);
    applyRegion(radio.RegionCodeRead);
}

bool Document::applyRegion(int16_t regionCode)
{
    radio.RegionCode = regionCode;
    radio.BandText = bandTextForRegion(regionCode);
    return radio.band.parse(radio.BandText);
}
