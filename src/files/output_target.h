// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

#include <sys/stat.h>

// Where the bytes of an output go.
enum class OutputKind {
    Replaced, // a regular file, or none yet: written beside it and renamed over it
    Stream, // a pipe, a character device or standard output: written into
    Refused,
};

// An output path with its symbolic links followed, so a link is written
// through to its target (which keeps its rights) and never replaced by a
// file of its own. Links are followed as the kernel's protected-symlinks
// rule allows: a link in a folder everyone may write to and that has the
// sticky bit (the system's temporary folder) is followed only when it
// belongs to the user or to the folder's owner. Anybody can plant a link
// there, naming a file of the user's that the output would then replace.
struct OutputTarget {
    OutputKind kind = OutputKind::Replaced;
    std::string refusal; // why, for Refused
    bool standardOutput = false; // "-"
    QByteArray path; // the file the bytes go to, links followed
    bool exists = false; // a regular file is there (see status)
    struct stat status {
    };

    static OutputTarget of(const QString& path);

    struct Parts {
        QByteArray folder; // "." for a bare name
        QByteArray name;
    };
    static Parts split(const QByteArray& path);
};
