// SPDX-License-Identifier: MIT
#pragma once

// The six channel groups the grid shows one at a time; the document keeps
// the current one as its index.
enum class ChannelView : int { Normal = 0, Pms = 1, VfoA = 2, VfoB = 3, Home = 4, PKeys = 5 };
inline constexpr int kChannelViewCount = 6;

// The channel numbers a view shows, first to last.
struct ChannelRange {
    int first;
    int last;
};
ChannelRange channelsOfView(ChannelView view);

// The view of a stored index; an index out of range is the memory channels.
ChannelView channelViewOf(int index);
// Whether a view shows a channel number.
bool viewShowsChannel(ChannelView view, int channelNumber);
// The view that shows a channel number (the memory channels for a number
// no view shows).
ChannelView viewOfChannel(int channelNumber);
