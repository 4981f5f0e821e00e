// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_clipboard.h"
#include "model/channel_field.h"
#include "model/edit_notice.h"
#include "model/frequency_rules.h"

#include <string_view>

class Document;

// Commits of the channel grid's editors into the channel table. `channel` is
// a channel number 1-232. Every commit marks the record as used.

// The receive-frequency editor's text: a number changes or creates the
// channel; an empty or non-numeric text removes it, except channel 1 (kept,
// with a notice) and channels above 220 (never removed this way).
EditNotices commitReceiveText(Document& doc, int channel, std::string_view text);

// The text editors: FreRx, Shift and Name. Other fields only mark the record used.
EditNotices setChannelField(Document& doc, int channel, std::string_view text, ChannelField field);
// The list editors: the chosen position is stored unchanged, -1 included.
// FreRx, Shift, Name and Banks only mark the record used.
EditNotices setChannelField(Document& doc, int channel, int listIndex, ChannelField field);

// Appends a channel that has no record, with the new-channel defaults and
// the band's usual offset (UHF 7.6, VHF 0.6, broadcast 0). A channel that
// already has one gets the frequency in it instead of a second record.
EditNotices createChannel(Document& doc, int channel, std::string_view text);

// The offset a new channel starts with in a band (index 0 UHF, 1 VHF, 2 broadcast).
double defaultOffsetOfBand(int bandIndex);

// The receive frequency of the channel's first record, or 0 when it has none
// (the grid shades a row whose frequency lies in the broadcast band).
double receiveFrequencyOf(const Document& doc, int channel);

// Removes the channel, its bank memberships and, for a PMS limit of the
// selected scan pair, the scan range; refused for the last memory channel.
EditNotices deleteChannel(Document& doc, int channel);
