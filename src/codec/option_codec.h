// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"
#include "model/option_data.h"

#include <string_view>

class MessageSink;

inline constexpr std::string_view kOptionEncodeError = "SetCommDataByOptionError";

// Writes the set-mode options, CW ID, password, DTMF memories and P keys
// into the option area. Only variant 3 has the scramble function: elsewhere
// the scramble flag and any P-key menu code of it go out as 0 (the record
// keeps its values). Stops at the first value that does not fit a byte,
// reports kOptionEncodeError and returns false.
bool encodeOptions(
    const OptionData& options, int radioVariant, RadioImage& image, MessageSink& messages);

// Replaces the option fields the image holds; the reserved fields stay.
// Never fails: each byte is stored unchanged.
void decodeOptions(const RadioImage& image, OptionData& options);
