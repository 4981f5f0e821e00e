// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Document;
class RadioImage;

// What a backup says about the read it keeps.
struct BackupInfo {
    std::string radioId; // the radio model's identification
    int regionCode = 0;
    std::string firmwareVersion;
    int variant = 0;
    std::string savedAt; // local date and time, "yyyy-MM-dd HH:mm:ss"
    int channelCount = 0;
    std::string openFile; // the data file open when the radio was read, if any
};

// One backup: the raw image, the decoded data file and the description,
// sharing one base path.
struct BackupEntry {
    std::string name; // base file name; sorts by the time it was made
    BackupInfo info;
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
// overwrites a file; each file is written atomically. Of each radio model
// the newest `keep` backups stay, older ones are removed only after a newer
// one has been written.
class BackupStore
{
public:
    explicit BackupStore(std::string folder);
    // The per-user data folder's "backups".
    static std::string standardFolder();

    const std::string& folder() const { return folder_; }

    // Keeps the image as read and the document decoded from it.
    BackupResult save(const RadioImage& image, const Document& decoded, BackupInfo info, int keep);
    // Newest first; entries whose files are incomplete are left out.
    std::vector<BackupEntry> list() const;
    // The newest backup of this model and region, if any.
    std::vector<BackupEntry> listOf(const std::string& radioId, int regionCode) const;
    bool remove(const BackupEntry& entry) const;
    // Removes all but the newest `keep` backups of the model.
    void prune(const std::string& radioId, int keep) const;

private:
    std::string folder_;
};

// Reads a backup's raw image; false when it is missing or not an image.
bool loadBackupImage(const BackupEntry& entry, RadioImage& image);
