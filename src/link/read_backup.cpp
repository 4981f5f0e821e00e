// SPDX-License-Identifier: MIT
#include "link/read_backup.h"

#include "codec/radio_image.h"
#include "link/transfer_outcome.h"
#include "model/document.h"

BackupResult backupRead(BackupStore& store, const RadioIdentification& radio,
    const RadioImage& image, const Document& base, const std::string& openFile, int keep)
{
    Document decoded = base;
    adoptReadImage(decoded, radio, image);
    BackupInfo info;
    info.radioId = radio.radioId;
    info.regionCode = radio.regionCode;
    info.firmwareVersion = radio.firmwareVersion;
    info.variant = radio.variant;
    info.openFile = openFile;
    return store.save(image, decoded, info, keep);
}

bool loadBackupDocument(const BackupEntry& entry, const Document& base, Document& out)
{
    RadioImage image;
    if (!loadBackupImage(entry, image))
        return false;
    RadioIdentification radio;
    radio.radioId = entry.info.radioId;
    radio.regionCode = static_cast<int16_t>(entry.info.regionCode);
    radio.firmwareVersion = entry.info.firmwareVersion;
    radio.variant = static_cast<int16_t>(entry.info.variant);
    out = base;
    adoptReadImage(out, radio, image);
    return true;
}
