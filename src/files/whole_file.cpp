// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include "files/file_name.h"
#include "model/printable_text.h"
#include "model/text_ids.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

FileBytes readFailure(const std::string& why)
{
    return { FileResult::failure(TextId::FileFailure, why), {} };
}

std::string cannotRead(const QString& path, const std::string& why)
{
    return "The file " + quotedPath(path) + " cannot be read: " + why;
}

// Whatever is not a regular file (a pipe, a device, a socket) could block
// a read for ever or never end: it is refused before it is opened.
std::string notRegularReason(const QString& path, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return quotedPath(path) + " is a folder, not a file.";
    if (!S_ISREG(status.st_mode))
        return quotedPath(path) + " is not a regular file (a pipe, a device or a socket).";
    return {};
}

} // namespace

std::string quotedPath(const QString& path)
{
    return "\"" + shownFileName(path) + "\"";
}

FileBytes readFileStart(const QString& path, qint64 limit)
{
    const QByteArray name = fileNameBytes(path);
    struct stat status {
    };
    if (::stat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return readFailure("The file " + quotedPath(path) + " does not exist.");
        return readFailure(cannotRead(path, std::strerror(errno)));
    }
    if (std::string why = notRegularReason(path, status); !why.empty())
        return readFailure(why);
    // Non-blocking, so a file swapped for a pipe after the check above
    // cannot make the open wait; the second check refuses it.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return readFailure(
            "The file " + quotedPath(path) + " cannot be opened: " + std::strerror(errno));
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (::fstat(descriptor, &status) != 0)
        return readFailure(cannotRead(path, std::strerror(errno)));
    if (std::string why = notRegularReason(path, status); !why.empty())
        return readFailure(why);

    FileBytes read;
    read.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        read.result = FileResult::failure(
            TextId::FileFailure, cannotRead(path, file.errorString().toStdString()));
    return read;
}

FileBytes readWholeFile(const QString& path, qint64 largest)
{
    FileBytes read = readFileStart(path, largest + 1);
    if (read.result.ok && read.bytes.size() > largest) {
        read.bytes.clear();
        read.result = FileResult::failure(TextId::FileFailure,
            "The file " + quotedPath(path) + " is larger than " + std::to_string(largest)
                + " bytes and is not read.");
    }
    return read;
}
