// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"
#include "model/document.h"
#include "model/radio_identification.h"

#include <optional>
#include <string>

class RadioImage;

// What a radio of a model and region is known to hold: the image last
// written to such a radio, until a read of one is backed up; otherwise the
// newest backup of a read. The written images are kept apart from the
// backups of reads, in a folder of their own inside the backup folder.

// The document decoded from what the radio is known to hold.
struct RadioBaseline {
    bool fromWrite = false; // the image last written, not a read
    std::string madeAt; // local date and time, "yyyy-MM-dd HH:mm:ss"
    Document document;
};

// After a write that reached its end: the image sent is what the radio holds.
BackupResult noteWritten(const std::string& backupFolder, const RadioIdentification& radio,
    const RadioImage& image, const Document& written);
// After a read was backed up: the read is newer than any write.
void forgetWritten(const std::string& backupFolder, const std::string& radioId, int regionCode);
// What a radio of the document's model and region holds, decoded on a copy
// of `document`; nothing when neither a write nor a read is known.
std::optional<RadioBaseline> radioBaseline(
    const std::string& backupFolder, const Document& document);
