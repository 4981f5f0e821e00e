// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"

#include "codec/bank_codec.h"
#include "codec/channel_codec.h"
#include "codec/option_codec.h"
#include "model/document.h"

bool buildImage(Document& document, RadioImage& image, MessageSink& messages)
{
    const int variant = document.radio.RadioVariant;
    // A channel failure returns before options and banks, so the option area and bank maps are
    // left untouched.
    if (!encodeChannels(document.channels, variant, image, messages))
        return false;
    // Banks are encoded even when options failed; the result reports the options step only.
    const bool optionsWritten = encodeOptions(document.head.Option, variant, image, messages);
    encodeBanks(document.head.banks, image);
    return optionsWritten;
}

void decodeImage(Document& document, const RadioImage& image)
{
    // Options come first because decodeChannels reads document.head.Option to decide which P-key
    // records come from pKeyStore.
    decodeOptions(image, document.head.Option);
    decodeChannels(image, document.radio.RadioVariant, document.head.Option, document.pKeyStore,
        document.channels);
    decodeBanks(image, document.head.banks);
}
