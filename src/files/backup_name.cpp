// SPDX-License-Identifier: MIT
#include "files/backup_name.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace
{

constexpr char kUtcStampFormat[] = "yyyyMMdd'T'HHmmss.zzz'Z'";
constexpr char kLocalStampFormat[] = "yyyyMMdd-HHmmss-zzz";

} // namespace

QString fileSafeModel(const std::string& radioId)
{
    QString safe;
    for (const QChar c : QString::fromStdString(radioId))
        safe += (c.isLetterOrNumber() || c == u'-') ? c : QChar(u'_');
    return safe.isEmpty() ? QStringLiteral("radio") : safe;
}

QString backupBaseName(const QDateTime& madeAt, int sequence, const std::string& radioId)
{
    QString name = madeAt.toUTC().toString(QLatin1String(kUtcStampFormat));
    if (sequence > 1)
        name += QStringLiteral("-%1").arg(sequence);
    return name + u'_' + fileSafeModel(radioId);
}

std::optional<BackupName> parseBackupName(const QString& baseName)
{
    static const QRegularExpression utcName(
        QStringLiteral(R"(^(\d{8}T\d{6}\.\d{3}Z)(?:-(\d+))?_([\w-]+)$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression localName(
        QStringLiteral(R"(^(\d{8}-\d{6}-\d{3})-(\d{3})_([\w-]+)$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    BackupName name;
    if (const QRegularExpressionMatch match = utcName.match(baseName); match.hasMatch()) {
        name.madeAt = QDateTime::fromString(match.captured(1), QLatin1String(kUtcStampFormat));
        name.madeAt.setTimeZone(QTimeZone::utc());
        name.sequence = match.hasCaptured(2) ? match.captured(2).toInt() : 1;
        name.model = match.captured(3);
    } else if (const QRegularExpressionMatch old = localName.match(baseName); old.hasMatch()) {
        name.madeAt = QDateTime::fromString(old.captured(1), QLatin1String(kLocalStampFormat));
        name.sequence = old.captured(2).toInt();
        name.model = old.captured(3);
    } else {
        return std::nullopt;
    }
    if (!name.madeAt.isValid() || name.sequence < 1)
        return std::nullopt;
    return name;
}
