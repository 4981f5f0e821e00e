// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"

#include <QString>

#include <vector>

class Document;
class LanguageTexts;
class QPagedPaintDevice;

// What the printed channel list shows above its table on every page.
struct ChannelListTitle {
    QString fileName;
    QString modelName;
    QString date; // yyyy-MM-dd
};

// Lays out the channels that have records among `channelNumbers` as a table
// (label, frequencies, direction, tones, name, power, banks) worded as the
// grid shows them, page after page, the title and the column header on
// every page. The device's page size and orientation are used as set.
// Returns the number of pages, 0 when painting could not start.
int printChannelList(QPagedPaintDevice& device, const Document& document,
    const LanguageTexts& texts, const std::vector<int>& channelNumbers,
    const ChannelListTitle& title);

// Rows that fit one page of the given height in points.
int channelListRowsPerPage(double pageHeightPoints);

// Writes the list as a PDF on A4 (or US Letter) portrait pages; the file is
// replaced only when the whole PDF was written.
FileResult writeChannelListPdf(const QString& path, const Document& document,
    const LanguageTexts& texts, const std::vector<int>& channelNumbers,
    const ChannelListTitle& title, bool letterSize = false);

// The channel numbers of memory channels 1-200, or all 1-232.
std::vector<int> channelRange(int first, int last);
