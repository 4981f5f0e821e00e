// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"
#include "model/edit_notice.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class Document;

// One value for one column, as a cell editor commits it: the text of a text
// column (receive frequency, offset, name), the chosen position of a list
// column, or a tick of one bank in the bank column.
struct ColumnValue {
    ChannelField field = ChannelField::FreRx;
    std::string text;
    int position = 0;
    int bank = 0;
    bool member = false;
    // All of a channel's banks at once (Fill Down copies membership whole).
    std::optional<std::vector<bool>> allBanks;

    static ColumnValue ofText(ChannelField field, std::string text);
    static ColumnValue ofChoice(ChannelField field, int position);
    static ColumnValue ofBankTick(int bank, bool member);
};

// Why a channel was left as it was.
enum class BulkRefusal {
    EmptyRow, // no channel there: only a receive frequency starts one
    BroadcastFixed, // in the broadcast band the column is fixed
    NotOnThisChannel, // names and banks belong to memory channels and PMS limits
    MustRetainChannelOne, // clearing the frequency would remove channel 1
    MustRetainOneChannel, // it is the last memory channel left
};

struct RefusedChannel {
    int channel;
    BulkRefusal reason;
    bool operator==(const RefusedChannel&) const = default;
};

struct BulkEditResult {
    std::vector<int> applied; // channels the value went through the column's rule on
    std::vector<RefusedChannel> refused;
    EditNotices notices; // each notice once, in the order first raised
};

// Gives every listed channel of the document's current view the value,
// each through the same rule as a commit of that one cell: a broadcast
// channel keeps its fixed fields, an offset is fitted to each channel's own
// band and direction, a frequency snapped to each channel's grid. Channels
// the current view does not show are left alone and not reported.
BulkEditResult applyToChannels(
    Document& doc, std::span<const int> channels, const ColumnValue& value);

// The value of the channel's cell in the column, as its editor would commit
// it again; nothing when that cell has no value to give (an empty row, a
// field fixed in the broadcast band or one the channel does not have).
std::optional<ColumnValue> cellValueOf(const Document& doc, int channel, ChannelField field);

// Fill Down: the source channel's value in the column, given to the targets
// that lie below it under the same rules. Nothing changes when the source
// cell has no value to give.
BulkEditResult fillDown(
    Document& doc, int source, std::span<const int> targets, ChannelField field);
