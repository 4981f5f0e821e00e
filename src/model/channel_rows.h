// SPDX-License-Identifier: MIT
#pragma once

#include "model/edit_notice.h"

#include <optional>
#include <vector>

class Document;

// The row commands on several selected rows at once. `channels` are channel
// numbers in ascending order; only memory channels and PMS limits (1-220)
// take part. With one channel each behaves exactly as the one-row command
// of channel_clipboard.h. Notices are given once each, however many rows
// raised them: a refused removal leaves the last memory channel and the
// rest of the rows are still done.

// Copies every row (an empty row as such) into Document::freClipRows.
void copyChannels(Document& doc, const std::vector<int>& channels);
// Copies, then removes the rows that had a channel.
EditNotices cutChannels(Document& doc, const std::vector<int>& channels);
// Removes the channels of the rows that have one, with the bank and scan
// range clean-up of a single removal.
EditNotices deleteChannels(Document& doc, const std::vector<int>& channels);
// The memory channel that removing these rows would have to keep, when
// removing them would otherwise take every memory channel and at least one
// other channel does go: the last of them removed, as deleteChannels does.
std::optional<int> channelKeptFromRemoval(const Document& doc, const std::vector<int>& channels);

// The last channel a paste starting at `first` may write: a paste into the
// memory channels stops at 200, one into the PMS limits stays within them.
int lastPasteTarget(int first);

struct PasteResult {
    EditNotices notices;
    int pasted = 0; // rows written, from `first` on
    int notFitted = 0; // copied rows that would have gone past lastPasteTarget()
};
// Pastes the copied rows onto consecutive channel numbers from `first`.
PasteResult pasteChannels(Document& doc, int first);
