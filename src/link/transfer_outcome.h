// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_exchange.h"

class Document;
class MessageSink;

// The write's image builder: encodes the document for the variant of the
// radio that has just identified itself. Encoder failures go to `messages`.
ImageBuilder imageBuilderFor(Document& document, MessageSink& messages);

// The exchange set-up for a transfer of this document.
ExchangeSetup exchangeSetupFor(TransferMode mode, Document& document, MessageSink& messages);
