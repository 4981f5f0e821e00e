// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_table.h"
#include "model/doc_head.h"

#include <cstdint>

class Document;

// Everything of a document that a data file keeps and the user can change:
// the header (options, DTMF memories, banks), the region and the channel
// records in table order. An undo step holds this as it was before and
// after the change, so undoing never runs an editing rule again.
struct DocumentContent {
    DocHead head;
    ChannelTable channels;
    int16_t regionCode = 0;

    bool operator==(const DocumentContent&) const = default;
};

DocumentContent documentContent(const Document& document);
// Puts the content back; the band plan follows a region that changes.
void restoreDocumentContent(Document& document, const DocumentContent& content);
