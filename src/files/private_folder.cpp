// SPDX-License-Identifier: MIT
#include "files/private_folder.h"

#include "files/file_name.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool isOwnAndClosed(const QByteArray& path)
{
    struct stat status {
    };
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string privateFolderIn(const std::string& shared, const std::string& name, std::string& error)
{
    const QByteArray base = fileNameBytes(fileNameText(shared + "/" + name));
    const QByteArray usual = base + '-' + QByteArray::number(::geteuid());
    if (::mkdir(usual.constData(), 0700) == 0 || (errno == EEXIST && isOwnAndClosed(usual)))
        return usual.toStdString();
    QByteArray fresh = base + "-XXXXXX";
    if (::mkdtemp(fresh.data()) != nullptr)
        return fresh.toStdString();
    error = shared + ": no folder of the user's own can be made there: " + std::strerror(errno);
    return {};
}
