// SPDX-License-Identifier: MIT
#include "link/transfer_outcome.h"

#include "files/doc_file.h"
#include "model/document.h"

void noteRadioHeard(Document& document, const RadioIdentification& radio)
{
    RadioIdentity& identity = document.radio;
    identity.RadioIdRead = radio.radioId;
    identity.RegionCodeRead = radio.regionCode;
    identity.FirmwareVersion = radio.firmwareVersion;
    identity.RadioVariant = radio.variant;
}

void adoptReadImage(Document& document, const RadioIdentification& radio, const RadioImage& image)
{
    noteRadioHeard(document, radio);
    document.adoptRadioIdentity();
    decodeImage(document, image);
    document.docUntitled = true;
    document.docPath = std::string(kNewDocPath);
    takeSavedDoc(document);
}

ImageBuilder imageBuilderFor(Document& document, MessageSink& messages)
{
    return [&document, &messages](const RadioIdentification& radio, RadioImage& image) {
        noteRadioHeard(document, radio);
        return buildImage(document, image, messages);
    };
}

ExchangeSetup exchangeSetupFor(TransferMode mode, Document& document, MessageSink& messages)
{
    ExchangeSetup setup;
    setup.mode = mode;
    setup.documentRadioId = document.radio.RadioId;
    setup.documentRegion = document.radio.RegionCode;
    if (mode == TransferMode::Write)
        setup.buildImage = imageBuilderFor(document, messages);
    return setup;
}
