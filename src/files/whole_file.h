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

// At most `limit` bytes from the start of the file. A missing file, a folder
// or a read error is a failure.
FileBytes readFileStart(const QString& path, qint64 limit);

// Writes to a temporary file beside the target and renames it over the
// target only when every byte is written: a failure leaves the previous file.
FileResult writeWholeFile(const QString& path, std::span<const uint8_t> bytes);

std::string quotedPath(const QString& path);
