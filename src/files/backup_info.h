// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

// What a backup says about the read it keeps: its description, a plain
// key=value file readable by hand. Values are written with backslash
// escapes (\n, \r, \\, \x1b), so no value (a file name, say) can add a
// line of its own; where a key comes twice the first counts.
struct BackupInfo {
    // Where the backup stands in the order of writing: one more than any
    // backup before it in its folder; 0 in backups of earlier versions.
    long long sequence = 0;
    long long processId = 0; // of the program that wrote it
    std::string radioId; // the radio model's identification
    int regionCode = 0;
    std::string firmwareVersion;
    int variant = 0;
    // When it was saved: UTC in ISO 8601 ("2026-12-13T17:30:00.123Z"); earlier
    // versions wrote the local time ("2026-12-13 17:30:00").
    std::string savedAt;
    int channelCount = 0;
    std::string openFile; // the data file open when the radio was read, if any
};

// A description is a few hundred bytes; anything much larger is not one.
inline constexpr qint64 kLargestBackupInfo = 64 * 1024;

QByteArray backupInfoText(const BackupInfo& info);
// The description in `path`; nullopt when it cannot be read or is too large.
std::optional<BackupInfo> readBackupInfo(const QString& path);

std::string savedAtText(const QDateTime& moment);
// The recorded time; invalid when there is none or it cannot be read.
QDateTime savedAtTime(const BackupInfo& info);
