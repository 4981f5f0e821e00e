// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::string quotedPath(const QString& path)
{
    return "\"" + path.toStdString() + "\"";
}

FileBytes readFileStart(const QString& path, qint64 limit)
{
    FileBytes read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.result = FileResult::failure(
            kFileFailureText, "The file " + quotedPath(path) + " does not exist.");
        return read;
    }
    if (info.isDir()) {
        read.result
            = FileResult::failure(kFileFailureText, quotedPath(path) + " is a folder, not a file.");
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = FileResult::failure(kFileFailureText,
            "The file " + quotedPath(path)
                + " cannot be opened: " + file.errorString().toStdString());
        return read;
    }
    read.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        read.result = FileResult::failure(kFileFailureText,
            "The file " + quotedPath(path)
                + " cannot be read: " + file.errorString().toStdString());
    return read;
}

FileResult writeWholeFile(const QString& path, std::span<const uint8_t> bytes)
{
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.commit())
        return FileResult::success();
    const std::string why = file.errorString().toStdString();
    file.cancelWriting();
    return FileResult::failure(
        kFileFailureText, "The file " + quotedPath(path) + " cannot be written: " + why);
}
