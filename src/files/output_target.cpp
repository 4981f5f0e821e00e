// SPDX-License-Identifier: MIT
#include "files/output_target.h"

#include "files/file_name.h"
#include "model/printable_text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace
{

// Far more than any real chain; the kernel's own limit.
constexpr int kMostLinksFollowed = 40;

OutputTarget refused(std::string why)
{
    OutputTarget target;
    target.kind = OutputKind::Refused;
    target.refusal = std::move(why);
    return target;
}

bool isSharedStickyFolder(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) != 0
        && (folder.st_mode & S_IWOTH) != 0;
}

// The rule the kernel applies with fs.protected_symlinks = 1.
bool mayFollow(const struct stat& link, const QByteArray& folder)
{
    struct stat status {
    };
    if (::stat(folder.constData(), &status) != 0 || !isSharedStickyFolder(status))
        return true;
    return link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

// What a path that is no link holds.
OutputTarget classify(const QByteArray& path, const struct stat& status)
{
    OutputTarget target;
    target.path = path;
    if (S_ISREG(status.st_mode)) {
        target.exists = true;
        target.status = status;
    } else if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
        target.kind = OutputKind::Stream;
    } else if (S_ISDIR(status.st_mode)) {
        return refused("it is a folder, not a file");
    } else {
        return refused("it is neither a file, a pipe nor a character device");
    }
    return target;
}

QByteArray linkContents(const QByteArray& path)
{
    QByteArray contents(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.constData(), contents.data(), contents.size());
    if (length < 0)
        return {};
    contents.truncate(length);
    return contents;
}

} // namespace

OutputTarget::Parts OutputTarget::split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return { ".", path };
    return { slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1) };
}

OutputTarget OutputTarget::of(const QString& path)
{
    if (path == QLatin1String("-")) {
        OutputTarget target;
        target.kind = OutputKind::Stream;
        target.standardOutput = true;
        return target;
    }
    QByteArray current = fileNameBytes(path);
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat status {
        };
        if (::lstat(current.constData(), &status) != 0) {
            // Nothing there yet (or nothing that can be seen): a new file,
            // whose folder tells what is wrong when it is made.
            OutputTarget target;
            target.path = current;
            return target;
        }
        if (!S_ISLNK(status.st_mode))
            return classify(current, status);
        const Parts parts = split(current);
        if (!mayFollow(status, parts.folder))
            return refused("it is a symbolic link that another user made in a folder everyone "
                           "may write to (\""
                + printableText(parts.folder.toStdString()) + "\"); such a link is not followed");
        const QByteArray next = linkContents(current);
        if (next.isEmpty())
            return refused(
                std::string("its symbolic link cannot be read: ") + std::strerror(errno));
        current = next.startsWith('/') ? next : parts.folder + '/' + next;
    }
    return refused("it leads through too many symbolic links");
}
