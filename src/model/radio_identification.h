// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// What a radio says about itself.
struct RadioIdentification {
    std::string radioId; // normalised: cut at NUL, trailing blanks removed
    int16_t regionCode = 0;
    std::string firmwareVersion;
    int16_t variant = 0;
};
