// SPDX-License-Identifier: MIT
#include "link/transfer_outcome.h"

#include "files/kept_read.h"
#include "model/document.h"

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
