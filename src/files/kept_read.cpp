// SPDX-License-Identifier: MIT
#include "files/kept_read.h"

#include "codec/radio_image.h"
#include "files/doc_file.h"
#include "files/file_name.h"
#include "files/private_folder.h"

#include <QDir>

#include <limits>

namespace
{

// The description copies the heard identification; `openFile` is the data file open at the time,
// and it is empty for the temporary-folder copy.
BackupInfo backupInfoOf(const RadioIdentification& radio, const std::string& openFile)
{
    BackupInfo info;
    info.radioId = radio.radioId;
    info.regionCode = radio.regionCode;
    info.firmwareVersion = radio.firmwareVersion;
    info.variant = radio.variant;
    info.openFile = openFile;
    return info;
}

} // namespace

void noteRadioHeard(Document& document, const RadioIdentification& radio)
{
    RadioIdentity& identity = document.radio;
    // Only what was heard is written here; the fields taken as the document's own identity are
    // left to adoptRadioIdentity.
    identity.RadioIdRead = radio.radioId;
    identity.RegionCodeRead = radio.regionCode;
    identity.FirmwareVersion = radio.firmwareVersion;
    identity.RadioVariant = radio.variant;
}

void adoptReadImage(Document& document, const RadioIdentification& radio, const RadioImage& image)
{
    // The heard identity is noted before adoptRadioIdentity and decodeImage run, so it is already
    // in the document when they do.
    noteRadioHeard(document, radio);
    document.adoptRadioIdentity();
    decodeImage(document, image);
    // takeSavedDoc comes last, so the decoded, untitled state is what counts as saved; taken
    // earlier, the read would show as modified.
    document.docUntitled = true;
    document.docPath = std::string(kNewDocPath);
    takeSavedDoc(document);
}

KeptRead keepRead(BackupStore& store, const RadioIdentification& radio, const RadioImage& image,
    const Document& base, const std::string& openFile, int keep)
{
    // The document starts as a copy of `base`, which is never written; `backup` is filled by the
    // save below.
    KeptRead kept { base, {} };
    adoptReadImage(kept.document, radio, image);
    // The store is given the adopted document along with the image as received, so the backup
    // holds both.
    kept.backup = store.save(image, kept.document, backupInfoOf(radio, openFile), keep);
    return kept;
}

BackupResult keepInTemporaryFolder(
    const RadioIdentification& radio, const RadioImage& image, const Document& adopted)
{
    BackupResult result;
    // The folder is made under the system temporary path converted to file-name bytes; on failure
    // an empty path comes back and the reason is in result.error.
    const std::string folder = privateFolderIn(
        fileNameBytes(QDir::tempPath()).toStdString(), "zrprog-reads", result.error);
    if (folder.empty()) {
        result.ok = false;
        return result;
    }
    BackupStore store(folder);
    // The largest int as the keep count means this save prunes nothing.
    return store.save(image, adopted, backupInfoOf(radio, {}), std::numeric_limits<int>::max());
}

bool loadBackupDocument(const BackupEntry& entry, const Document& base, Document& out)
{
    RadioImage image;
    if (!loadBackupImage(entry, image))
        return false;
    RadioIdentification radio;
    radio.radioId = entry.info.radioId;
    // Region and variant are narrowed to the int16_t fields that RadioIdentification holds.
    radio.regionCode = static_cast<int16_t>(entry.info.regionCode);
    radio.firmwareVersion = entry.info.firmwareVersion;
    radio.variant = static_cast<int16_t>(entry.info.variant);
    // `out` is overwritten only after the image has loaded, so a failed load leaves it as it was.
    out = base;
    adoptReadImage(out, radio, image);
    return true;
}
