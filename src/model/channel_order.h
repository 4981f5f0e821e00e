// SPDX-License-Identifier: MIT
#pragma once

#include "model/fre_data.h"

#include <array>
#include <cstdint>
#include <vector>

class Document;

// A new arrangement of the memory channels: row r (1-200) takes what channel
// sourceOf[r - 1] held. Always a permutation of 1-200.
using MemoryOrder = std::array<int16_t, channel::kLastNormal>;

MemoryOrder identityOrder();

// Builds an order from the channel numbers in their new row order, one entry
// per row 1-200.
MemoryOrder orderOf(const std::vector<int>& sources);

// Renumbers the memory channels by `sourceOf`. Each channel takes its record,
// its bank memberships (keeping their slots) and the P keys set to recall it
// (in channel mode) to its new number; PMS limits, VFO, home and P records stay where they are.
// The records keep their places in the table.
void applyMemoryOrder(Document& doc, const MemoryOrder& sourceOf);

// The memory channels (1-200) among `channels`, ascending, each once.
std::vector<int> memoryChannelsAmong(const std::vector<int>& channels);
