// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

// Reading and writing files in one piece, with a plain-words reason (and
// text id 10013) when the system refuses.
struct FileBytes {
    FileResult result;
    QByteArray bytes;

    std::span<const uint8_t> span() const
    {
        return { reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()) };
    }
};

// The largest settings, language or description file read: far above any
// real one, far below what would stall the program.
inline constexpr qint64 kLargestTextFile = 1024 * 1024;

// At most `limit` bytes from the start of the file. A missing file, a folder,
// anything else that is not a regular file (a pipe, a device) or a read
// error is a failure; nothing here waits for a writer to appear.
FileBytes readFileStart(const QString& path, qint64 limit);
// The whole file, refused (with its size in the reason) when it holds more
// than `largest` bytes.
FileBytes readWholeFile(const QString& path, qint64 largest);

// A regular file is written to a temporary file beside it, flushed to the
// disk and renamed over it only when every byte got there: a failure leaves
// the previous file as it was. A pipe, a character device or "-" (standard
// output) is written into directly and never replaced; anything else that
// is not a regular file is refused.
FileResult writeWholeFile(const QString& path, std::span<const uint8_t> bytes);
// Whether writeWholeFile could write `path`, found out without touching it.
FileResult checkWritable(const QString& path);

std::string quotedPath(const QString& path);
