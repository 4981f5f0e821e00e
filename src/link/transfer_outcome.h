// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_exchange.h"

class Document;
class MessageSink;

// The radio last heard: kept beside the document's own identity, which
// changes only when a read succeeds.
void noteRadioHeard(Document& document, const RadioIdentification& radio);

// After a successful read: the document takes the radio's identity, the
// image is decoded into it, and it becomes an untitled document with
// nothing unsaved.
void adoptReadImage(Document& document, const RadioIdentification& radio, const RadioImage& image);

// The write's image builder: encodes the document for the variant of the
// radio that has just identified itself. Encoder failures go to `messages`.
ImageBuilder imageBuilderFor(Document& document, MessageSink& messages);

// The exchange set-up for a transfer of this document.
ExchangeSetup exchangeSetupFor(TransferMode mode, Document& document, MessageSink& messages);
