// SPDX-License-Identifier: MIT
#pragma once

#include "model/edit_notice.h"

#include <vector>

class Document;

// Row operations that rearrange the memory channels 1-200. Each channel keeps
// its record, bank memberships and P-key references under its new number
// (channel_order.h); PMS limits and every other channel stay untouched, and
// the number of channels changes only by what a removal takes away. Entries
// of `channels` outside 1-200 take no part.

// Moves the chosen channels one row up (step -1) or down (step +1), each run
// of neighbours swapping with the row beyond it. Gives the rows they stand on
// afterwards, or nothing (and moves nothing) when one of them already stands
// on row 1 (up) or row 200 (down).
std::vector<int> moveChannelsBy(Document& doc, const std::vector<int>& channels, int step);

// Takes the chosen channels out and puts them, in their order, in front of
// row `beforeRow` (201: after the last row), as a drop between two rows does.
// Gives the rows they stand on afterwards.
std::vector<int> moveChannelsBefore(Document& doc, const std::vector<int>& channels, int beforeRow);

enum class InsertOutcome {
    Inserted,
    RowAlreadyEmpty, // nothing to make room for
    NoEmptyRow, // every row from `row` to 200 holds a channel: refused
};
// Makes row `row` an empty channel: the channels from there down to the first
// empty row move down one. Nothing is pushed past row 200.
InsertOutcome insertEmptyChannel(Document& doc, int row);

// Removes the chosen channels as Delete does (with the minimum-channel rule,
// whose notice comes back), then closes the rows that became empty: every
// later row moves up and the freed rows come last.
EditNotices deleteChannelsAndShift(Document& doc, const std::vector<int>& channels);
