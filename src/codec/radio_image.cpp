// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"

#include "codec/bank_codec.h"
#include "codec/channel_codec.h"
#include "codec/option_codec.h"
#include "model/document.h"

bool buildImage(Document& document, RadioImage& image, MessageSink& messages)
{
    const int variant = document.radio.RadioVariant;
    if (!setCommDataByFrequency(document.channels, variant, image, messages))
        return false;
    const bool optionsWritten = setCommDataByOption(document.head.Option, variant, image, messages);
    setCommDataByBank(document.head.banks, image);
    return optionsWritten;
}

void decodeImage(Document& document, const RadioImage& image)
{
    setOptionByCommData(image, document.head.Option);
    setFrequencyByCommData(image, document.radio.RadioVariant, document.head.Option,
        document.pKeyStore, document.channels);
    setBankByCommData(image, document.head.banks);
}
