// SPDX-License-Identifier: MIT
#include "files/same_file.h"

#include "files/file_name.h"

#include <sys/stat.h>

bool isSameFile(const QString& first, const QString& second)
{
    struct stat a {
    };
    struct stat b {
    };
    return ::stat(fileNameBytes(first).constData(), &a) == 0
        && ::stat(fileNameBytes(second).constData(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}
