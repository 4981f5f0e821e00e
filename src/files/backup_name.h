// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

// The names the program gives its backups: the UTC time of the save in ISO
// 8601 basic form, a number when that name was already taken, and the model,
// e.g. "20261213T173000.123Z_K-517" and "20261213T173000.123Z-2_K-517".
// Earlier versions used the local time: "20261213-173000-123-001_K-517".
struct BackupName {
    QDateTime madeAt; // UTC; from a local-time name as the local time zone reads it
    int sequence = 1; // 1 for the first backup of that instant
    QString model; // the model's identification as it stands in file names
};

QString backupBaseName(const QDateTime& madeAt, int sequence, const std::string& radioId);

// The name's parts when the program made it; nullopt for any other name
// (a renamed copy, say).
std::optional<BackupName> parseBackupName(const QString& baseName);

// A model identification as it stands in file names.
QString fileSafeModel(const std::string& radioId);
