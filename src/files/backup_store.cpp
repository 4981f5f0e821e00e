// SPDX-License-Identifier: MIT
#include "files/backup_store.h"

#include "codec/radio_image.h"
#include "files/backup_lock.h"
#include "files/backup_name.h"
#include "files/doc_file.h"
#include "files/file_name.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

#include <unistd.h>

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

QString qs(const std::string& path)
{
    return fileNameText(path);
}

bool isTaken(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

bool removeFile(const std::string& path)
{
    return ::unlink(fileNameBytes(qs(path)).constData()) == 0;
}

void removeFiles(std::initializer_list<std::string> paths)
{
    for (const std::string& path : paths)
        removeFile(path);
}

// Newest first: in the order of writing, which the numbers the backups
// carry give; those of earlier versions, which carry none, come after them
// in the order of their recorded times, and among backups of one instant
// the later claimed first.
bool newerFirst(const BackupEntry& a, const BackupEntry& b)
{
    if (a.info.sequence != b.info.sequence)
        return a.info.sequence > b.info.sequence;
    const qint64 aTime = a.madeAt.isValid() ? a.madeAt.toMSecsSinceEpoch() : INT64_MIN;
    const qint64 bTime = b.madeAt.isValid() ? b.madeAt.toMSecsSinceEpoch() : INT64_MIN;
    if (aTime != bTime)
        return aTime > bTime;
    if (a.sameInstant != b.sameInstant)
        return a.sameInstant > b.sameInstant;
    return a.name > b.name;
}

// What the name and description say of a backup's time and standing: the
// recorded time first, the name's when the description has none it can read.
void describe(BackupEntry& entry)
{
    const std::optional<BackupName> name = parseBackupName(qs(entry.name));
    entry.named = name && name->model == fileSafeModel(entry.info.radioId);
    if (name)
        entry.sameInstant = name->sequence;
    entry.madeAt = savedAtTime(entry.info);
    if (!entry.madeAt.isValid() && name)
        entry.madeAt = name->madeAt;
}

struct Leftover {
    QString base; // the backup's name
    bool temporary = false; // a temporary file of the writer, not one of the backup's own
};

// What an interrupted save may leave: the backup's image or data file, or a
// temporary file of the writer ("<name>.bin.Ab12Cd"), of a name the program
// gives its backups. Nothing else in the folder is ever taken for one.
std::optional<Leftover> leftoverOf(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(.+)\.(bin|dat|ini)(\.[A-Za-z0-9]{6})?$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch() || !parseBackupName(match.captured(1)))
        return std::nullopt;
    const bool temporary = match.hasCaptured(3);
    if (!temporary && match.captured(2) == QLatin1String("ini"))
        return std::nullopt;
    return Leftover { match.captured(1), temporary };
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
    const QDir dir(qs(folder_));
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
    const QDir dir(qs(folder_));
    if (!QDir().mkpath(dir.path())) {
        result.error = folder_ + ": the folder cannot be made";
        return result;
    }
    // Held until the backup is written and the folder pruned.
    BackupFolderLock lock(folder_);
    long long highest = 0;
    for (const BackupEntry& entry : list())
        highest = std::max(highest, entry.info.sequence);
    info.sequence = lock.takeNext(highest);
    info.processId = ::getpid();
    const QDateTime now = clock_();
    info.savedAt = savedAtText(now);
    info.channelCount = decoded.channels.count();
    const QString base = claimName(now, info.radioId, result.error);
    if (base.isEmpty())
        return result;
    BackupEntry& entry = result.entry;
    entry.name = base.toStdString();
    entry.info = info;
    entry.imagePath = folder_ + "/" + entry.name + kImageSuffix;
    entry.dataPath = folder_ + "/" + entry.name + kDataSuffix;
    entry.infoPath = folder_ + "/" + entry.name + kInfoSuffix;
    describe(entry);

    if (const FileResult written = writeWholeFile(qs(entry.imagePath), image.bytes());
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
        = writeWholeFile(qs(entry.infoPath), byteSpan(backupInfoText(info)));
        !written.ok) {
        removeFiles({ entry.imagePath, entry.dataPath });
        result.error = written.detail;
        return result;
    }
    result.ok = true;
    prune(entry, keep, lock.now());
    removeLeftovers(lock.now());
    return result;
}

std::vector<BackupEntry> BackupStore::list() const
{
    std::vector<BackupEntry> entries;
    const QDir dir(qs(folder_));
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
        entry.name = fileNameBytes(base).toStdString();
        entry.info = std::move(*info);
        entry.infoPath = fileNameBytes(dir.filePath(infoName)).toStdString();
        entry.imagePath = fileNameBytes(dir.filePath(base + kImageSuffix)).toStdString();
        entry.dataPath = fileNameBytes(dir.filePath(base + kDataSuffix)).toStdString();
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
    bool ok = removeFile(entry.infoPath);
    ok = removeFile(entry.imagePath) && ok;
    ok = removeFile(entry.dataPath) && ok;
    return ok;
}

void BackupStore::prune(const BackupEntry& written, int keep, const timespec& now) const
{
    const long long self = ::getpid();
    int kept = 1; // the backup just written, whatever its number or time
    for (const BackupEntry& entry : listOf(written.info.radioId, written.info.regionCode)) {
        if (!entry.named || entry.name == written.name)
            continue;
        if (++kept <= std::max(keep, 1))
            continue;
        // Another program may have just told its user where its read is kept.
        if (entry.info.processId != self && changedRecently(entry.infoPath, now))
            continue;
        remove(entry);
    }
}

void BackupStore::removeLeftovers(const timespec& now) const
{
    const QDir dir(qs(folder_));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const std::optional<Leftover> leftover = leftoverOf(name);
        if (!leftover || (!leftover->temporary && dir.exists(leftover->base + kInfoSuffix)))
            continue;
        const std::string path = fileNameBytes(dir.filePath(name)).toStdString();
        // A file this young may belong to a backup being written right now.
        if (!changedRecently(path, now))
            removeFile(path);
    }
}

bool loadBackupImage(const BackupEntry& entry, RadioImage& image)
{
    const FileBytes file = readFileStart(qs(entry.imagePath), RadioImage::kSize + 1);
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
