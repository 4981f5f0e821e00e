// SPDX-License-Identifier: MIT
#include "files/file_name.h"
#include "files/output_target.h"
#include "files/whole_file.h"
#include "model/text_ids.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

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
int openStream(const OutputTarget& target)
{
    if (target.standardOutput)
        return ::dup(STDOUT_FILENO);
    const int descriptor = ::open(target.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// The error of the first write that failed, 0 when every byte went.
int writeAllBytes(int descriptor, std::span<const uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written > 0)
            done += static_cast<std::size_t>(written);
        else if (written < 0 && errno != EINTR)
            return errno;
    }
    return 0;
}

FileResult writeIntoStream(
    const QString& path, const OutputTarget& target, std::span<const uint8_t> bytes)
{
    const int descriptor = openStream(target);
    if (descriptor < 0)
        return cannotWrite(path, systemReason(errno));
    int error = writeAllBytes(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? FileResult::success() : cannotWrite(path, systemReason(error));
}

// The rights a file made now gets: those open() would give with the
// process's file mode mask. The mask is read, not set and restored, so no
// other thread ever sees it changed.
mode_t newFileMode()
{
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    }
    return static_cast<mode_t>(0666) & ~mask;
}

// A file beside the target with a name nobody can guess, open only to the
// user (0600) until it becomes the target.
struct TemporaryFile {
    QByteArray path;
    int descriptor = -1;
};

TemporaryFile makeTemporaryBeside(const QByteArray& target)
{
    // Room for ".XXXXXX" within the longest name a folder takes.
    constexpr qsizetype kLongestBase = 240;
    const OutputTarget::Parts parts = OutputTarget::split(target);
    QByteArray name = parts.folder + '/' + parts.name.left(kLongestBase) + ".XXXXXX";
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    return { descriptor < 0 ? QByteArray() : name, descriptor };
}

// The target's rights stay: its mode and, where the user may give it away,
// its owner and group. A file made new gets the usual rights.
void takeRightsOf(const OutputTarget& target, int descriptor)
{
    if (!target.exists) {
        ::fchmod(descriptor, newFileMode());
        return;
    }
    const struct stat& old = target.status;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
            // Without the right to give the file away, its group may still stay.
            [[maybe_unused]] const int ignored
                = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
        }
    }
    ::fchmod(descriptor, old.st_mode & 07777);
}

// Written beside the target, flushed to the disk and only then renamed over
// it: a failure at any step leaves the target as it was. fsync() makes sure
// the bytes are on the disk before the rename makes them the file.
FileResult replaceFile(
    const QString& path, const OutputTarget& target, std::span<const uint8_t> bytes)
{
    TemporaryFile temporary = makeTemporaryBeside(target.path);
    if (temporary.descriptor < 0)
        return cannotWrite(path, systemReason(errno));
    int error = writeAllBytes(temporary.descriptor, bytes);
    // No file system this program is tested on makes fsync() fail after the
    // writes went through (a full disk fails the write), so this check has no test.
    if (error == 0 && ::fsync(temporary.descriptor) != 0)
        error = errno;
    if (error == 0)
        takeRightsOf(target, temporary.descriptor);
    if (::close(temporary.descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.path.constData(), target.path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.path.constData());
        return cannotWrite(path, systemReason(error));
    }
    return FileResult::success();
}

} // namespace

FileResult writeWholeFile(const QString& path, std::span<const uint8_t> bytes)
{
    const OutputTarget target = OutputTarget::of(path);
    switch (target.kind) {
    case OutputKind::Stream:
        return writeIntoStream(path, target, bytes);
    case OutputKind::Refused:
        return cannotWrite(path, target.refusal);
    case OutputKind::Replaced:
        break;
    }
    return replaceFile(path, target, bytes);
}

FileResult checkWritable(const QString& path)
{
    const OutputTarget target = OutputTarget::of(path);
    if (target.kind == OutputKind::Refused)
        return cannotWrite(path, target.refusal);
    if (target.kind == OutputKind::Stream)
        return FileResult::success();
    // Making the temporary file beside it finds a missing folder or a lack
    // of rights; dropping it leaves the target as it was.
    const TemporaryFile probe = makeTemporaryBeside(target.path);
    if (probe.descriptor < 0)
        return cannotWrite(path, systemReason(errno));
    ::close(probe.descriptor);
    ::unlink(probe.path.constData());
    return FileResult::success();
}
