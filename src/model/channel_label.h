// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "1".."200", "L1".."U10", "VFO-A-V".., "H-FM".., "P1".."P4", or "Unknown".
std::string channelLabel(int channelNumber);
// The inverse of channelLabel; an unreadable label gives 1.
int channelNumberOfLabel(std::string_view label);
// A label exactly as channelLabel writes it (letters in either case, blanks
// around it allowed); nothing for any other text.
std::optional<int> channelOfLabel(std::string_view label);
