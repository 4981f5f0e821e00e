// SPDX-License-Identifier: MIT
#include "files/backup_store.h"

#include "codec/radio_image.h"
#include "files/backup_name.h"
#include "files/doc_file.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace
{

constexpr char kImageSuffix[] = ".bin";
constexpr char kDataSuffix[] = ".dat";
constexpr char kInfoSuffix[] = ".ini";
constexpr int kMaxSameInstant = 999;

std::span<const uint8_t> byteSpan(const QByteArray& bytes)
{
    return { reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()) };
}

bool isTaken(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

void removeFiles(std::initializer_list<std::string> paths)
{
    for (const std::string& path : paths)
        QFile::remove(QString::fromStdString(path));
}

// Newest first; among backups of one instant the later claimed first.
bool newerFirst(const BackupEntry& a, const BackupEntry& b)
{
    const qint64 aTime = a.madeAt.isValid() ? a.madeAt.toMSecsSinceEpoch() : INT64_MIN;
    const qint64 bTime = b.madeAt.isValid() ? b.madeAt.toMSecsSinceEpoch() : INT64_MIN;
    if (aTime != bTime)
        return aTime > bTime;
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    return a.name > b.name;
}

// What the name and description say of a backup's time and standing: the
// recorded time first, the name's when the description has none it can read.
void describe(BackupEntry& entry)
{
    const std::optional<BackupName> name = parseBackupName(QString::fromStdString(entry.name));
    entry.named = name && name->model == fileSafeModel(entry.info.radioId);
    if (name)
        entry.sequence = name->sequence;
    entry.madeAt = savedAtTime(entry.info);
    if (!entry.madeAt.isValid() && name)
        entry.madeAt = name->madeAt;
}

} // namespace

BackupStore::BackupStore(std::string folder, Clock clock)
    : folder_(std::move(folder))
    , clock_(std::move(clock))
{
}

std::string BackupStore::standardFolder()
{
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/backups"))
        .toStdString();
}

QString BackupStore::claimName(
    const QDateTime& madeAt, const std::string& radioId, std::string& error) const
{
    const QDir dir(QString::fromStdString(folder_));
    for (int sequence = 1; sequence <= kMaxSameInstant; ++sequence) {
        const QString base = backupBaseName(madeAt, sequence, radioId);
        if (isTaken(dir.filePath(base + kDataSuffix)) || isTaken(dir.filePath(base + kInfoSuffix)))
            continue;
        // Creating the image file claims the name, also against another
        // program saving a backup at the same moment.
        QFile claim(dir.filePath(base + kImageSuffix));
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return base;
        if (!isTaken(claim.fileName())) {
            error = claim.fileName().toStdString() + ": " + claim.errorString().toStdString();
            return {};
        }
    }
    error = folder_ + ": no free file name";
    return {};
}

BackupResult BackupStore::save(
    const RadioImage& image, const Document& decoded, BackupInfo info, int keep)
{
    BackupResult result;
    result.ok = false;
    const QDir dir(QString::fromStdString(folder_));
    if (!QDir().mkpath(dir.path())) {
        result.error = folder_ + ": the folder cannot be made";
        return result;
    }
    const QDateTime now = clock_();
    info.savedAt = savedAtText(now);
    info.channelCount = decoded.channels.count();
    const QString base = claimName(now, info.radioId, result.error);
    if (base.isEmpty())
        return result;
    BackupEntry& entry = result.entry;
    entry.name = base.toStdString();
    entry.info = info;
    entry.imagePath = dir.filePath(base + kImageSuffix).toStdString();
    entry.dataPath = dir.filePath(base + kDataSuffix).toStdString();
    entry.infoPath = dir.filePath(base + kInfoSuffix).toStdString();
    describe(entry);

    if (const FileResult written
        = writeWholeFile(QString::fromStdString(entry.imagePath), image.bytes());
        !written.ok) {
        removeFiles({ entry.imagePath });
        result.error = written.detail;
        return result;
    }
    Document copy = decoded;
    copy.docPath = entry.dataPath;
    if (const FileResult saved = saveDocFile(copy); !saved.ok) {
        removeFiles({ entry.imagePath });
        result.error = entry.dataPath + ": " + saved.detail;
        return result;
    }
    // The description last: a backup without one is not listed.
    if (const FileResult written
        = writeWholeFile(QString::fromStdString(entry.infoPath), byteSpan(backupInfoText(info)));
        !written.ok) {
        removeFiles({ entry.imagePath, entry.dataPath });
        result.error = written.detail;
        return result;
    }
    result.ok = true;
    prune(entry, keep);
    return result;
}

std::vector<BackupEntry> BackupStore::list() const
{
    std::vector<BackupEntry> entries;
    const QDir dir(QString::fromStdString(folder_));
    const QStringList infos
        = dir.entryList({ QStringLiteral("*") + kInfoSuffix }, QDir::Files, QDir::Name);
    for (const QString& infoName : infos) {
        const QString base = infoName.chopped(static_cast<qsizetype>(strlen(kInfoSuffix)));
        if (!dir.exists(base + kImageSuffix) || !dir.exists(base + kDataSuffix))
            continue;
        std::optional<BackupInfo> info = readBackupInfo(dir.filePath(infoName));
        if (!info)
            continue;
        BackupEntry entry;
        entry.name = base.toStdString();
        entry.info = std::move(*info);
        entry.infoPath = dir.filePath(infoName).toStdString();
        entry.imagePath = dir.filePath(base + kImageSuffix).toStdString();
        entry.dataPath = dir.filePath(base + kDataSuffix).toStdString();
        describe(entry);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

std::vector<BackupEntry> BackupStore::listOf(const std::string& radioId, int regionCode) const
{
    std::vector<BackupEntry> entries = list();
    std::erase_if(entries, [&](const BackupEntry& entry) {
        return entry.info.radioId != radioId || entry.info.regionCode != regionCode;
    });
    return entries;
}

bool BackupStore::remove(const BackupEntry& entry) const
{
    // The description first, so a half-removed backup is no longer listed.
    bool ok = QFile::remove(QString::fromStdString(entry.infoPath));
    ok = QFile::remove(QString::fromStdString(entry.imagePath)) && ok;
    ok = QFile::remove(QString::fromStdString(entry.dataPath)) && ok;
    return ok;
}

void BackupStore::prune(const BackupEntry& written, int keep) const
{
    int kept = 1; // the backup just written, whatever its time says
    for (const BackupEntry& entry : listOf(written.info.radioId, written.info.regionCode)) {
        if (!entry.named || entry.name == written.name)
            continue;
        if (++kept > std::max(keep, 1))
            remove(entry);
    }
}

bool loadBackupImage(const BackupEntry& entry, RadioImage& image)
{
    const FileBytes file
        = readFileStart(QString::fromStdString(entry.imagePath), RadioImage::kSize + 1);
    if (!file.result.ok || file.bytes.size() != RadioImage::kSize)
        return false;
    std::copy(file.bytes.begin(), file.bytes.end(), image.bytes().begin());
    return true;
}

std::string madeAtLocalText(const BackupEntry& entry)
{
    if (!entry.madeAt.isValid())
        return entry.info.savedAt;
    return entry.madeAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}
