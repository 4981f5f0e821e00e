// SPDX-License-Identifier: MIT
#include "files/backup_store.h"

#include "codec/radio_image.h"
#include "files/doc_file.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace
{

constexpr char kImageSuffix[] = ".bin";
constexpr char kDataSuffix[] = ".dat";
constexpr char kInfoSuffix[] = ".ini";
constexpr int kMaxSameStamp = 999;

// Model identifications may hold characters a file name should not.
QString fileSafe(const std::string& text)
{
    QString safe;
    for (const QChar c : QString::fromStdString(text))
        safe += (c.isLetterOrNumber() || c == u'-') ? c : QChar(u'_');
    return safe.isEmpty() ? QStringLiteral("radio") : safe;
}

bool writeAtomically(const QString& path, std::span<const uint8_t> bytes, std::string& error)
{
    const FileResult written = writeWholeFile(path, bytes);
    if (!written.ok)
        error = written.detail;
    return written.ok;
}

std::span<const uint8_t> byteSpan(const QByteArray& bytes)
{
    return { reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()) };
}

QByteArray infoText(const BackupInfo& info)
{
    // A plain key=value file, readable by hand.
    QByteArray text;
    auto line = [&](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += QByteArray::fromStdString(value);
        text += '\n';
    };
    line("RadioId", info.radioId);
    line("RegionCode", std::to_string(info.regionCode));
    line("FirmwareVersion", info.firmwareVersion);
    line("RadioVariant", std::to_string(info.variant));
    line("SavedAt", info.savedAt);
    line("ChannelCount", std::to_string(info.channelCount));
    line("OpenFile", info.openFile);
    return text;
}

bool readInfo(const QString& path, BackupInfo& info)
{
    // Anyone can drop a file into the folder: only a small regular one is read.
    const FileBytes file = readWholeFile(path, kLargestTextFile);
    if (!file.result.ok)
        return false;
    for (const QByteArray& raw : file.bytes.split('\n')) {
        const qsizetype equals = raw.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = raw.left(equals);
        const std::string value = raw.mid(equals + 1).toStdString();
        if (key == "RadioId")
            info.radioId = value;
        else if (key == "RegionCode")
            info.regionCode = QByteArray::fromStdString(value).toInt();
        else if (key == "FirmwareVersion")
            info.firmwareVersion = value;
        else if (key == "RadioVariant")
            info.variant = QByteArray::fromStdString(value).toInt();
        else if (key == "SavedAt")
            info.savedAt = value;
        else if (key == "ChannelCount")
            info.channelCount = QByteArray::fromStdString(value).toInt();
        else if (key == "OpenFile")
            info.openFile = value;
    }
    return true;
}

} // namespace

BackupStore::BackupStore(std::string folder)
    : folder_(std::move(folder))
{
}

std::string BackupStore::standardFolder()
{
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/backups"))
        .toStdString();
}

BackupResult BackupStore::save(
    const RadioImage& image, const Document& decoded, BackupInfo info, int keep)
{
    BackupResult result;
    const QDir dir(QString::fromStdString(folder_));
    if (!QDir().mkpath(dir.path())) {
        result.ok = false;
        result.error = folder_ + ": the folder cannot be made";
        return result;
    }
    const QDateTime now = QDateTime::currentDateTime();
    info.savedAt = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    info.channelCount = decoded.channels.count();
    const QString stem = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Nothing is overwritten: the first free number of this instant.
    QString base;
    for (int n = 1; n <= kMaxSameStamp && base.isEmpty(); ++n) {
        const QString candidate
            = stem + QStringLiteral("-%1_").arg(n, 3, 10, QChar(u'0')) + fileSafe(info.radioId);
        if (!dir.exists(candidate + kImageSuffix) && !dir.exists(candidate + kDataSuffix)
            && !dir.exists(candidate + kInfoSuffix))
            base = candidate;
    }
    if (base.isEmpty()) {
        result.ok = false;
        result.error = folder_ + ": no free file name";
        return result;
    }
    BackupEntry& entry = result.entry;
    entry.name = base.toStdString();
    entry.info = info;
    entry.imagePath = dir.filePath(base + kImageSuffix).toStdString();
    entry.dataPath = dir.filePath(base + kDataSuffix).toStdString();
    entry.infoPath = dir.filePath(base + kInfoSuffix).toStdString();

    if (!writeAtomically(QString::fromStdString(entry.imagePath), image.bytes(), result.error)) {
        result.ok = false;
        return result;
    }
    Document copy = decoded;
    copy.docPath = entry.dataPath;
    const FileResult saved = saveDocFile(copy);
    if (!saved.ok) {
        QFile::remove(QString::fromStdString(entry.imagePath));
        result.ok = false;
        result.error = entry.dataPath + ": " + saved.detail;
        return result;
    }
    // The description last: a backup without one is not listed.
    if (!writeAtomically(
            QString::fromStdString(entry.infoPath), byteSpan(infoText(info)), result.error)) {
        QFile::remove(QString::fromStdString(entry.imagePath));
        QFile::remove(QString::fromStdString(entry.dataPath));
        result.ok = false;
        return result;
    }
    prune(info.radioId, keep);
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
        BackupEntry entry;
        entry.name = base.toStdString();
        entry.infoPath = dir.filePath(infoName).toStdString();
        entry.imagePath = dir.filePath(base + kImageSuffix).toStdString();
        entry.dataPath = dir.filePath(base + kDataSuffix).toStdString();
        if (!dir.exists(base + kImageSuffix) || !dir.exists(base + kDataSuffix)
            || !readInfo(QString::fromStdString(entry.infoPath), entry.info))
            continue;
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
        [](const BackupEntry& a, const BackupEntry& b) { return a.name > b.name; });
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

void BackupStore::prune(const std::string& radioId, int keep) const
{
    int kept = 0;
    for (const BackupEntry& entry : list()) {
        if (entry.info.radioId != radioId)
            continue;
        if (++kept > std::max(keep, 1))
            remove(entry);
    }
}

bool loadBackupImage(const BackupEntry& entry, RadioImage& image)
{
    const FileBytes file
        = readFileStart(QString::fromStdString(entry.imagePath), RadioImage::kSize + 1);
    const QByteArray& bytes = file.bytes;
    if (!file.result.ok || bytes.size() != RadioImage::kSize)
        return false;
    std::copy(bytes.begin(), bytes.end(), image.bytes().begin());
    return true;
}
