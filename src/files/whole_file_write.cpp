// SPDX-License-Identifier: MIT
#include "files/whole_file.h"
#include "model/text_ids.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Where the bytes of an output go.
enum class OutputKind {
    Replaced, // a regular file, or none yet: written beside it and renamed over it
    Stream, // a pipe, a character device or standard output: written into
    Refused,
};

struct Output {
    OutputKind kind;
    std::string refusal;
};

bool isStandardOutput(const QString& path)
{
    return path == QLatin1String("-");
}

Output outputAt(const QString& path)
{
    if (isStandardOutput(path))
        return { OutputKind::Stream, {} };
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return { OutputKind::Replaced, {} }; // a new file; its folder is checked when it is made
    if (S_ISREG(status.st_mode))
        return { OutputKind::Replaced, {} };
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
        return { OutputKind::Stream, {} };
    if (S_ISDIR(status.st_mode))
        return { OutputKind::Refused, "it is a folder, not a file" };
    return { OutputKind::Refused, "it is neither a file, a pipe nor a character device" };
}

FileResult cannotWrite(const QString& path, const std::string& why)
{
    return FileResult::failure(
        TextId::FileFailure, "The file " + quotedPath(path) + " cannot be written: " + why);
}

std::string systemReason(int error)
{
    // A pipe opened without waiting has no reader yet.
    if (error == ENXIO)
        return "no program is reading from it";
    return std::strerror(error);
}

// Opened without waiting, so a pipe nobody reads from fails at once instead
// of blocking; the writes themselves may then wait for the reader.
int openStream(const QString& path)
{
    if (isStandardOutput(path))
        return ::dup(STDOUT_FILENO);
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

FileResult writeIntoStream(const QString& path, std::span<const uint8_t> bytes)
{
    const int descriptor = openStream(path);
    if (descriptor < 0)
        return cannotWrite(path, systemReason(errno));
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written < 0 && errno != EINTR)
            error = errno;
    }
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? FileResult::success() : cannotWrite(path, systemReason(error));
}

FileResult replaceFile(const QString& path, std::span<const uint8_t> bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString().toStdString());
    const auto size = static_cast<qint64>(bytes.size());
    // With Qt 6.4, QSaveFile::commit() returns true even when its buffered
    // bytes did not reach a full disk, and the target becomes empty or cut
    // short. flush() reports that failure, so it is checked before commit().
    // fsync() makes sure the bytes are on the disk before the rename makes
    // them the file.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return cannotWrite(path, why);
    }
    if (::fsync(file.handle()) != 0) {
        const std::string why = systemReason(errno);
        file.cancelWriting();
        return cannotWrite(path, why);
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString().toStdString());
    return FileResult::success();
}

} // namespace

FileResult writeWholeFile(const QString& path, std::span<const uint8_t> bytes)
{
    const Output output = outputAt(path);
    switch (output.kind) {
    case OutputKind::Stream:
        return writeIntoStream(path, bytes);
    case OutputKind::Refused:
        return cannotWrite(path, output.refusal);
    case OutputKind::Replaced:
        break;
    }
    return replaceFile(path, bytes);
}

FileResult checkWritable(const QString& path)
{
    const Output output = outputAt(path);
    if (output.kind == OutputKind::Refused)
        return cannotWrite(path, output.refusal);
    if (output.kind == OutputKind::Stream)
        return FileResult::success();
    // Making the temporary file beside it finds a missing folder or a lack
    // of rights; dropping it leaves the target as it was.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return cannotWrite(path, probe.errorString().toStdString());
    probe.cancelWriting();
    return FileResult::success();
}
