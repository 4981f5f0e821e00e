// SPDX-License-Identifier: MIT
#include "link/identity_check.h"

#include "model/doc_head.h"
#include "model/fixed_text.h"
#include "model/key_codes.h"
#include "model/text_ids.h"

std::vector<TransferMessage> checkRadioIdentity(TransferMode mode,
    const std::string& documentRadioId, int16_t documentRegion, const RadioIdentification& radio)
{
    std::vector<TransferMessage> messages;
    const std::string documentId = cleanText(documentRadioId);
    const bool modelMatches = documentId == radio.radioId
        || (mode == TransferMode::Read && radio.radioId == kDefaultRadioId);
    if (!modelMatches) {
        messages.push_back({ TextId::OtherRadioModel,
            { "PC is " + getModelName(documentId), "Radio is " + getModelName(radio.radioId) },
            MessageIcon::Critical });
    } else if (radio.firmwareVersion != kAcceptedFirmware) {
        messages.push_back({ TextId::UnsupportedFirmware,
            { "PC is " + std::string(kAcceptedFirmware), "Radio is " + radio.firmwareVersion },
            MessageIcon::Critical });
    }
    if (mode == TransferMode::Write && radio.regionCode != documentRegion)
        messages.push_back({ TextId::OtherRegion, {}, MessageIcon::Warning });
    return messages;
}
