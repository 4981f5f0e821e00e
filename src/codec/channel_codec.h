// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"
#include "model/channel_table.h"
#include "model/document.h"
#include "model/option_data.h"

#include <array>
#include <string_view>

class MessageSink;

// Writes every record of the table into its slot, its used and scan bits and
// (channels 1-220) its name. Stops at the first value that does not fit a
// byte, reports it as a ChannelValueFault (which channel, which field) and
// returns false; the bytes already written stay. `radioVariant` 3 and 4
// count offsets in 25 kHz, others in 50 kHz.
bool encodeChannels(
    const ChannelTable& channels, int radioVariant, RadioImage& image, MessageSink& messages);

// Replaces the table with the programmed channels of the image, in channel
// order. P-key records whose key is not in frequency mode come from
// `pKeyStore` instead of the image. Never fails, whatever the bytes.
void decodeChannels(const RadioImage& image, int radioVariant, const OptionData& options,
    const std::array<FreData, kPKeyCount>& pKeyStore, ChannelTable& channels);
