// SPDX-License-Identifier: MIT
#include "model/document_content.h"

#include "model/document.h"

DocumentContent documentContent(const Document& document)
{
    return { document.head, document.channels, document.radio.RegionCode };
}

void restoreDocumentContent(Document& document, const DocumentContent& content)
{
    document.head = content.head;
    document.channels = content.channels;
    if (document.radio.RegionCode != content.regionCode)
        document.applyRegion(content.regionCode);
}
