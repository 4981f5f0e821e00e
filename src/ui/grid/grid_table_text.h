// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_row_text.h"

#include <QString>

#include <vector>

class ChannelGrid;
class Document;
class LanguageTexts;

// The selected rows as a spreadsheet takes them: a header line with the
// grid's header texts, then one line per row with its label and the texts
// of columns 1-15, tab-separated.
QString gridRowsAsTableText(
    const ChannelGrid& grid, const LanguageTexts& texts, const std::vector<int>& rows);

struct TablePasteResult {
    int taken = 0; // rows written into the document
    QString message; // what was skipped or replaced, empty when every row was taken as given
};

// Writes tab- or comma-separated rows into consecutive channels from
// `first`, up to the last channel a paste from there may write
// (lastPasteTarget). A header line names the columns by the grid's header
// texts; without one the columns stand as gridRowsAsTableText writes them.
// Every value takes the way a typed or chosen value takes, with its
// completions: a name keeps what the name editor admits, cut to 8, and a
// receive frequency outside the bands becomes the nearest band edge. Banks
// belong to channel numbers and are left as they are. A row with a value
// that could not be typed or chosen is left as it was; the message names
// each such line by its number in the text with the reason, and the
// frequencies replaced.
TablePasteResult pasteTableRows(Document& document, const ChannelItemLists& lists,
    const LanguageTexts& texts, const QString& text, int first);
