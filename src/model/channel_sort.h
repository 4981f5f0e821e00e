// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_order.h"

#include <optional>
#include <string_view>
#include <vector>

class Document;

enum class SortKey {
    Frequency, // receive frequency
    Name, // case-insensitive; channels without a name after the named ones
    Label, // the channel label, which for a memory channel is its number
};

struct SortRule {
    SortKey key = SortKey::Frequency;
    bool descending = false;
    // Without it the empty rows keep their places and the channels fill the
    // rows that held channels; with it the channels fill the first rows and
    // the empty ones come last.
    bool closeGaps = false;
};

// Sorts the memory channels among `rows` (entries outside 1-200 take no
// part) into those same rows. Channels with equal keys keep their order.
// Banks and P keys follow their channels (channel_order.h). Returns the
// order applied: where each row's channel came from.
MemoryOrder sortChannels(Document& doc, const std::vector<int>& rows, const SortRule& rule);

// Every memory channel row, 1-200.
std::vector<int> allMemoryRows();

// The key named "frequency", "name" or "label".
std::optional<SortKey> sortKeyNamed(std::string_view name);
