// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"
#include "link/clone_frames.h"

class Document;
class RadioImage;

// Keeps a read as a backup: the image as received and the document decoded
// from it on a copy of `base` (the radio's identity taken, as a read does).
// `openFile` is the data file open at the time, if any. `base` is not changed.
BackupResult backupRead(BackupStore& store, const RadioIdentification& radio,
    const RadioImage& image, const Document& base, const std::string& openFile, int keep);

// The document of a backup as a read of it would make: its image decoded on
// a copy of `base`, with the radio's identity from the backup. False when
// the image cannot be read.
bool loadBackupDocument(const BackupEntry& entry, const Document& base, Document& out);
