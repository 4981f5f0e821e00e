// SPDX-License-Identifier: MIT
#pragma once

#include "files/backup_info.h"

#include <QDateTime>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class Document;
class RadioImage;

// One backup: the raw image, the decoded data file and the description,
// sharing one base path.
struct BackupEntry {
    std::string name; // base file name
    BackupInfo info;
    QDateTime madeAt; // the recorded time, else the name's; invalid when neither says
    int sameInstant = 1; // which backup of that instant, from the name
    bool named = false; // named as the program names backups: counts towards the limit
    std::string imagePath;
    std::string dataPath;
    std::string infoPath;
};

struct BackupResult {
    bool ok = true;
    std::string error; // why it failed, in plain words
    BackupEntry entry;
};

// The automatic copies of every read, in one folder. A backup never
// overwrites a file: its name is claimed by creating it, and each file is
// written atomically. Backups are numbered in the order they are written,
// under the folder's lock (see BackupFolderLock), and of each radio model
// and region the newest `keep` by that order stay. Never removed: the backup
// just written, one another program wrote less than a minute ago, and
// copies the user renamed (which do not count either). What an interrupted
// save left behind goes once it is a minute old.
class BackupStore
{
public:
    using Clock = std::function<QDateTime()>;

    explicit BackupStore(std::string folder, Clock clock = &QDateTime::currentDateTimeUtc);
    // The per-user data folder's "backups".
    static std::string standardFolder();

    const std::string& folder() const { return folder_; }

    // Keeps the image as read and the document decoded from it.
    BackupResult save(const RadioImage& image, const Document& decoded, BackupInfo info, int keep);
    // Newest first; entries whose files are incomplete are left out.
    std::vector<BackupEntry> list() const;
    // The backups of this model and region, newest first.
    std::vector<BackupEntry> listOf(const std::string& radioId, int regionCode) const;
    // Removes all three files; false when one of them stays.
    bool remove(const BackupEntry& entry) const;

private:
    // Claims a free base name for a backup made at `madeAt` by creating its
    // image file; the empty name, with `error` set, when none can be had.
    QString claimName(
        const QDateTime& madeAt, const std::string& radioId, std::string& error) const;
    // Of `written`'s model and region, keeps it and the newest `keep` - 1 others.
    void prune(const BackupEntry& written, int keep, const timespec& now) const;
    // Images and data files without their description, and temporary files
    // of a write that never finished, older than a minute by `now`.
    void removeLeftovers(const timespec& now) const;

    std::string folder_;
    Clock clock_;
};

// Reads a backup's raw image; false when it is missing or not an image.
bool loadBackupImage(const BackupEntry& entry, RadioImage& image);

// When the backup was made, in local time, for showing; its recorded text
// when that cannot be read.
std::string madeAtLocalText(const BackupEntry& entry);
