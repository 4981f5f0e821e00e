// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_store.h"
#include "model/document.h"
#include "model/radio_identification.h"

class RadioImage;

// What a successful read leaves behind: the document it makes and the
// backup that keeps it. The window and the tool take a read through
// keepRead; opening a backup makes the same document again.

// The radio last heard: kept beside the document's own identity, which
// changes only when a read succeeds.
void noteRadioHeard(Document& document, const RadioIdentification& radio);

// After a successful read: the document takes the radio's identity, the
// image is decoded into it, and it becomes an untitled document with
// nothing unsaved.
void adoptReadImage(Document& document, const RadioIdentification& radio, const RadioImage& image);

struct KeptRead {
    Document document; // the read, adopted into a copy of the base document
    BackupResult backup;
};

// Adopts the read into a copy of `base` and keeps it as a backup (the image
// as received, the document and a description naming `openFile`, the data
// file open at the time). `base` is not changed; a backup that cannot be
// written is said in `backup` and does not lose the document.
KeptRead keepRead(BackupStore& store, const RadioIdentification& radio, const RadioImage& image,
    const Document& base, const std::string& openFile, int keep);

// Where a read goes when neither its backup nor its output could be
// written: a backup in a folder of the user's own in the system's temporary
// folder (see privateFolderIn), which nothing prunes.
BackupResult keepInTemporaryFolder(
    const RadioIdentification& radio, const RadioImage& image, const Document& adopted);

// The document of a backup as the read of it made: its image decoded on a
// copy of `base`, with the radio's identity (variant included) from the
// backup. False when the image cannot be read.
bool loadBackupDocument(const BackupEntry& entry, const Document& base, Document& out);
