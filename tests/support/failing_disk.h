// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A folder where writing fails the way real machines fail, so a test can
// check that every save reports the system's reason and keeps what was there.
//
// FullDisk mounts a 64 KB tmpfs (root only; elsewhere the test skips) and,
// once armed, fills what is left of it. FileSizeLimit works for everyone: it
// sets this process's file size limit to 0 while armed, so every write into
// a regular file fails with "File too large". Files prepared before arming
// stay as they are.
enum class DiskFailure { FullDisk, FileSizeLimit };

inline const char* diskFailureName(DiskFailure failure)
{
    return failure == DiskFailure::FullDisk ? "FullDisk" : "FileSizeLimit";
}

inline void PrintTo(DiskFailure failure, std::ostream* out)
{
    *out << diskFailureName(failure);
}

class FailingFolder
{
public:
    explicit FailingFolder(DiskFailure failure)
        : failure_(failure)
        , path_(dir_.path() + QStringLiteral("/disk"))
    {
        QDir().mkpath(path_);
        if (failure_ != DiskFailure::FullDisk)
            return;
        if (::geteuid() != 0) {
            unavailable_ = "a full disk needs root to mount a small tmpfs";
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, "size=64k") != 0) {
            unavailable_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FailingFolder()
    {
        disarm();
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    // Empty when the failure can be made here; otherwise why not.
    const std::string& unavailable() const { return unavailable_; }
    QString path(const QString& name) const { return path_ + u'/' + name; }
    std::string pathText(const char* name) const
    {
        return path(QString::fromUtf8(name)).toStdString();
    }
    QStringList entries() const
    {
        return QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // What the system says when the write fails.
    const char* reason() const
    {
        return failure_ == DiskFailure::FullDisk ? "No space left on device" : "File too large";
    }

    void arm()
    {
        if (failure_ == DiskFailure::FullDisk) {
            QFile fill(path(QStringLiteral(".fill")));
            if (fill.open(QIODevice::WriteOnly)) {
                const QByteArray block(4096, '\0');
                while (fill.write(block) == block.size() && fill.flush()) { }
            }
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        armed_ = true;
    }
    void disarm()
    {
        if (failure_ == DiskFailure::FullDisk) {
            QFile::remove(path(QStringLiteral(".fill")));
            return;
        }
        if (!armed_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
        armed_ = false;
    }

private:
    DiskFailure failure_;
    QTemporaryDir dir_;
    QString path_;
    std::string unavailable_;
    bool mounted_ = false;
    bool armed_ = false;
    rlimit saved_ {};
    void (*previousHandler_)(int) = SIG_DFL;
};
