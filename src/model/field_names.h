// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/option_data.h"

#include <string_view>

// The stable names of the record fields, as the data file's JSON dump and
// the tool's reports spell them ("SQLType", "PasswordOn", "P1Channel").

std::string_view channelFieldName(ChannelField field);
// The name of a numeric set-mode field; empty for a field it does not know.
std::string_view optionFieldName(OptionField field);
