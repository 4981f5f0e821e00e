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
    QString message; // the rows skipped, empty when every row was taken
};

// Writes tab- or comma-separated rows into consecutive channels from
// `first` (up to 220). A header line names the columns by the grid's
// header texts; without one the columns stand as gridRowsAsTableText
// writes them. Every value takes the way a typed or chosen value takes,
// with its completions; a row with a value that could not be typed or
// chosen, or with a receive frequency outside the bands, is left as it
// was and named in the message.
TablePasteResult pasteTableRows(Document& document, const ChannelItemLists& lists,
    const LanguageTexts& texts, const QString& text, int first);
