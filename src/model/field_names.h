// SPDX-License-Identifier: MIT
#pragma once

#include "model/option_data.h"

#include <string_view>

// The name of a numeric set-mode field as the data file's JSON dump and the
// tool's reports spell it ("PasswordOn", "P1Channel"); empty for a field it
// does not know. A channel field's name is its column's key (channel_columns.h).
std::string_view optionFieldName(OptionField field);
