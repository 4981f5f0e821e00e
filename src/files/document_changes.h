// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_row_text.h"

#include <array>
#include <string>
#include <vector>

class Document;
class LanguageTexts;

// One value that differs, worded as the grid or the set-mode dialog shows it.
struct FieldChange {
    std::string key; // a stable name for scripts ("FreRx", "Apo", "DtmfMem3")
    std::string label; // the column header or control caption
    std::string before;
    std::string after;

    bool operator==(const FieldChange&) const = default;
};

enum class ChannelChangeKind { Added, Removed, Changed };

struct ChannelChange {
    int channel = 0;
    std::string label; // "1", "P1L", "VFO-A V", ...
    ChannelChangeKind kind = ChannelChangeKind::Changed;
    std::vector<FieldChange> fields; // every shown field for added and removed channels
};

struct BankChange {
    int bank = 0;
    int channel = 0;
    std::string label;
    bool added = false;
};

// What turns the first document into the second.
struct DocumentChanges {
    std::vector<ChannelChange> channels;
    std::vector<BankChange> banks;
    std::vector<FieldChange> options; // set-mode options, then the DTMF memories

    bool empty() const { return channels.empty() && banks.empty() && options.empty(); }
};

// The wording of the comparison: the grid's item lists and column headers.
struct ChangeTexts {
    ChannelItemLists lists;
    std::array<std::string, kChannelFieldCount> headers; // by field, as RowTexts

    static ChangeTexts fromTexts(const LanguageTexts& texts);
};

// Compares field by field what the grid and the set-mode dialog show; the
// documents are not changed.
DocumentChanges compareDocuments(
    const Document& before, const Document& after, const ChangeTexts& texts);
