// SPDX-License-Identifier: MIT
#include "files/write_baseline.h"

#include "files/kept_read.h"

#include <limits>

namespace
{

BackupStore writtenStore(const std::string& backupFolder)
{
    return BackupStore(backupFolder + "/written");
}

} // namespace

BackupResult noteWritten(const std::string& backupFolder, const RadioIdentification& radio,
    const RadioImage& image, const Document& written)
{
    forgetWritten(backupFolder, radio.radioId, radio.regionCode);
    BackupStore store = writtenStore(backupFolder);
    // One image per model and region, removed above: nothing to prune here.
    return keepRead(store, radio, image, written, {}, std::numeric_limits<int>::max()).backup;
}

void forgetWritten(const std::string& backupFolder, const std::string& radioId, int regionCode)
{
    const BackupStore store = writtenStore(backupFolder);
    for (const BackupEntry& entry : store.listOf(radioId, regionCode))
        store.remove(entry);
}

std::optional<RadioBaseline> radioBaseline(
    const std::string& backupFolder, const Document& document)
{
    const std::string& radioId = document.radio.RadioId;
    const int region = document.radio.RegionCode;
    RadioBaseline baseline;
    for (const bool fromWrite : { true, false }) {
        const BackupStore store
            = fromWrite ? writtenStore(backupFolder) : BackupStore(backupFolder);
        const std::vector<BackupEntry> entries = store.listOf(radioId, region);
        if (!entries.empty() && loadBackupDocument(entries.front(), document, baseline.document)) {
            baseline.fromWrite = fromWrite;
            baseline.madeAt = madeAtLocalText(entries.front());
            return baseline;
        }
    }
    return std::nullopt;
}
