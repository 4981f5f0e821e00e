// SPDX-License-Identifier: MIT
#include "files/backup_info.h"

#include "files/whole_file.h"

#include <QList>

#include <set>

namespace
{

// This format is used only to read savedAt texts without a trailing 'Z', which are taken as local
// time.
constexpr char kLocalSavedAtFormat[] = "yyyy-MM-dd HH:mm:ss";

// A backslash is doubled, and newline and CR become \n and \r. Other control bytes and DEL become
// \x plus two lowercase hex digits, so a tab gives "\x09". Bytes from 0x80 on pass through
// unchanged.
QByteArray escapedValue(const std::string& value)
{
    QByteArray escaped;
    for (const char c : value) {
        const auto byte = static_cast<uint8_t>(c);
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if (byte < 0x20 || byte == 0x7f)
            escaped += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            escaped += c;
    }
    return escaped;
}

std::string unescapedValue(const QByteArray& value)
{
    std::string text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A backslash that is the last character is kept as it stands.
        if (c != '\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const char next = value[++i];
        bool ok = false;
        // The two characters after 'x' are parsed as hex; toInt leaves ok false when they are not
        // hex.
        const int code = next == 'x' ? value.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (next == 'n') {
            text += '\n';
        } else if (next == 'r') {
            text += '\r';
        } else if (ok && i + 2 < value.size()) {
            text += static_cast<char>(code);
            i += 2;
        } else {
            text += next; // "\\" and anything unknown: the character itself
        }
    }
    return text;
}

} // namespace

QByteArray backupInfoText(const BackupInfo& info)
{
    QByteArray text;
    // Each field becomes one key=value line ending in LF, with the value escaped so that it cannot
    // break the line.
    auto line = [&](const char* key, const std::string& value) {
        text += key;
        text += '=';
        text += escapedValue(value);
        text += '\n';
    };
    line("Sequence", std::to_string(info.sequence));
    line("ProcessId", std::to_string(info.processId));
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
    // One byte more than the limit is read, so an over-long file shows up as too large and is
    // rejected rather than read cut short.
    const FileBytes file = readFileStart(path, kLargestBackupInfo + 1);
    if (!file.result.ok || file.bytes.size() > kLargestBackupInfo)
        return std::nullopt;
    BackupInfo info;
    std::set<QByteArray> seen;
    for (const QByteArray& raw : file.bytes.split('\n')) {
        // The line is split at the first '=', so a value may itself contain '='. Lines without one
        // are skipped.
        const qsizetype equals = raw.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = raw.left(equals);
        // For a repeated key the first line wins, and later ones are ignored.
        if (!seen.insert(key).second)
            continue;
        const std::string value = unescapedValue(raw.mid(equals + 1));
        // Text that is not a number gives 0. Unknown keys are ignored, and missing keys keep the
        // BackupInfo defaults.
        const auto number = [&value] { return QByteArray::fromStdString(value).toLongLong(); };
        if (key == "Sequence")
            info.sequence = number();
        else if (key == "ProcessId")
            info.processId = number();
        else if (key == "RadioId")
            info.radioId = value;
        else if (key == "RegionCode")
            info.regionCode = static_cast<int>(number());
        else if (key == "FirmwareVersion")
            info.firmwareVersion = value;
        else if (key == "RadioVariant")
            info.variant = static_cast<int>(number());
        else if (key == "SavedAt")
            info.savedAt = value;
        else if (key == "ChannelCount")
            info.channelCount = static_cast<int>(number());
        else if (key == "OpenFile")
            info.openFile = value;
    }
    return info;
}

std::string savedAtText(const QDateTime& moment)
{
    // The time is stored in UTC as an ISO text with milliseconds ending in 'Z', which savedAtTime
    // recognizes.
    return moment.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

QDateTime savedAtTime(const BackupInfo& info)
{
    const QString text = QString::fromStdString(info.savedAt);
    // A text ending in 'Z' is read as ISO UTC, and anything else as local time in the fixed
    // format. A text that parses as neither gives an invalid QDateTime.
    if (text.endsWith(u'Z'))
        return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
    return QDateTime::fromString(text, QLatin1String(kLocalSavedAtFormat));
}
