// SPDX-License-Identifier: MIT
#pragma once

#include "model/messages.h"

#include <string>

class Document;
class LanguageTexts;

// Values of channels named in the user's words: the channel's label and the
// caption of the grid column the value shows in, from the language file.

// The notice's first line, then a line per channel value that is none of its list's
// items ("Channel 12, Power: 32767 (the list has 3 items)"); empty when there
// is none.
std::string outOfRangeNotice(const Document& document, const LanguageTexts& texts);
// "Channel 12 cannot be written to the radio: its Power holds 32767, ...".
std::string channelFaultText(const ChannelValueFault& fault, const LanguageTexts& texts);
