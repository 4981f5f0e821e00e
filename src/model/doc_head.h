// SPDX-License-Identifier: MIT
#pragma once

#include "model/bank_table.h"
#include "model/option_data.h"

#include <string>

inline constexpr std::string_view kDefaultRadioId = "K-517";
inline constexpr int kRadioIdLength = 8;

// The document record: radio identification, region, set-mode options and
// banks. With the channel count it forms the fixed header of a data file.
struct DocHead {
    std::string DocId = std::string(kRadioIdLength, ' '); // 8 characters, blank padded
    int16_t DocRegion = 0;
    OptionData Option;
    BankTable banks;

    bool operator==(const DocHead&) const = default;
};
