// SPDX-License-Identifier: MIT
#pragma once

#include "files/document_changes.h"

#include <vector>

class Document;
class RadioImage;

// The outcome of reading a radio back after a write.
struct VerifyReport {
    bool matches = true;
    // Addresses of the blocks that came back different.
    std::vector<int> differingBlocks;
    // The same, as the channels, options and banks they hold: what the radio
    // holds compared with what was sent.
    DocumentChanges changes;
};

// Compares every byte the write sent with the image read back. Both images
// are decoded on copies of `written`, which is not changed.
VerifyReport verifyWrite(const RadioImage& sent, const RadioImage& readBack,
    const Document& written, const ChangeTexts& texts);
