// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"

#include <optional>
#include <string_view>

class ChannelTable;

enum class SearchDirection { Forward, Backward };

// Where a search landed: the channel and the field whose text matched.
struct ChannelMatch {
    int channel = 0;
    ChannelField field = ChannelField::FreRx;

    bool operator==(const ChannelMatch&) const = default;
};

// What the find bar looks for, typed as UTF-8. A name matches when it
// contains the query, whatever the case; a receive frequency matches when
// its shown text ("145.50000") begins with the query, so "145" finds the
// whole 145 MHz range and "145.5" finds 145.50000 and 145.52500. Blanks
// around the query do not count; an empty query matches nothing.
std::optional<ChannelField> channelMatch(
    const ChannelTable& table, int channelNumber, std::string_view query);

// The next channel with a match in the given direction, starting after
// `from` and going round the ends of the channel numbers; `from` itself
// comes last, so a lone match is found again.
std::optional<ChannelMatch> findChannel(
    const ChannelTable& table, std::string_view query, int from, SearchDirection direction);
