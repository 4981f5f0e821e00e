// SPDX-License-Identifier: MIT
#include "files/backup_info.h"

#include "files/whole_file.h"

#include <QList>

namespace
{

constexpr char kLocalSavedAtFormat[] = "yyyy-MM-dd HH:mm:ss";

} // namespace

QByteArray backupInfoText(const BackupInfo& info)
{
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

std::optional<BackupInfo> readBackupInfo(const QString& path)
{
    const FileBytes file = readFileStart(path, kLargestBackupInfo + 1);
    if (!file.result.ok || file.bytes.size() > kLargestBackupInfo)
        return std::nullopt;
    BackupInfo info;
    for (const QByteArray& raw : file.bytes.split('\n')) {
        const qsizetype equals = raw.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = raw.left(equals);
        const QByteArray value = raw.mid(equals + 1);
        if (key == "RadioId")
            info.radioId = value.toStdString();
        else if (key == "RegionCode")
            info.regionCode = value.toInt();
        else if (key == "FirmwareVersion")
            info.firmwareVersion = value.toStdString();
        else if (key == "RadioVariant")
            info.variant = value.toInt();
        else if (key == "SavedAt")
            info.savedAt = value.toStdString();
        else if (key == "ChannelCount")
            info.channelCount = value.toInt();
        else if (key == "OpenFile")
            info.openFile = value.toStdString();
    }
    return info;
}

std::string savedAtText(const QDateTime& moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

QDateTime savedAtTime(const BackupInfo& info)
{
    const QString text = QString::fromStdString(info.savedAt);
    if (text.endsWith(u'Z'))
        return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
    return QDateTime::fromString(text, QLatin1String(kLocalSavedAtFormat));
}
