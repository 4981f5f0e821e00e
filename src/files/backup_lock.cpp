// SPDX-License-Identifier: MIT
#include "files/backup_lock.h"

#include "files/file_name.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr std::string_view kCounterName = ".counter";
constexpr std::size_t kLongestCounterText = 32;

QByteArray bytesOf(const std::string& path)
{
    return fileNameBytes(fileNameText(path));
}

} // namespace

BackupFolderLock::BackupFolderLock(const std::string& folder)
{
    const QByteArray path = bytesOf(folder + "/" + std::string(kCounterName));
    descriptor_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0)
        return;
    while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) { }
}

BackupFolderLock::~BackupFolderLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_); // which lets the lock go
}

long long BackupFolderLock::takeNext(long long highestSeen)
{
    long long counter = 0;
    if (descriptor_ >= 0) {
        char text[kLongestCounterText + 1] = {};
        const ssize_t length = ::pread(descriptor_, text, kLongestCounterText, 0);
        if (length > 0)
            counter = std::max(0LL, std::strtoll(text, nullptr, 10));
    }
    const long long next = std::max(counter, highestSeen) + 1;
    if (descriptor_ >= 0) {
        const std::string text = std::to_string(next) + "\n";
        if (::pwrite(descriptor_, text.data(), text.size(), 0)
            == static_cast<ssize_t>(text.size())) {
            // A number shorter than the one before leaves none of its digits.
            [[maybe_unused]] const int cut
                = ::ftruncate(descriptor_, static_cast<off_t>(text.size()));
        }
        struct stat status {
        };
        if (::fstat(descriptor_, &status) == 0)
            now_ = status.st_mtim;
    }
    if (now_.tv_sec == 0)
        ::clock_gettime(CLOCK_REALTIME, &now_);
    return next;
}

bool changedRecently(const std::string& path, const timespec& now)
{
    struct stat status {
    };
    if (::lstat(bytesOf(path).constData(), &status) != 0)
        return false;
    const long long age = static_cast<long long>(now.tv_sec) - status.st_mtim.tv_sec;
    return age < kRecentSeconds && age > -kRecentSeconds;
}
