// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// "1".."200", "L1".."U10", "VFO-A-V".., "H-FM".., "P1".."P4", or "Unknown".
std::string channelLabel(int channelNumber);
// The inverse of channelLabel; an unreadable label gives 1.
int channelNumberOfLabel(std::string_view label);
