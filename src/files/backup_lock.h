// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <ctime>

// The lock of a backups folder and the counter it keeps there. Programs
// that save a backup into the same folder at the same time (two reads at
// once) take turns: each holds the lock from taking its number until it
// has pruned. The counter orders the backups as they were written, which
// no clock does: a clock can be set back, or differ from one process to
// the next.
class BackupFolderLock
{
public:
    // Waits for the lock of `folder`, which must exist. Without a counter
    // file it is made; where the system offers no locks, the counter is
    // still kept.
    explicit BackupFolderLock(const std::string& folder);
    ~BackupFolderLock();
    BackupFolderLock(const BackupFolderLock&) = delete;
    BackupFolderLock& operator=(const BackupFolderLock&) = delete;

    // The number of the next backup: one more than both the counter and
    // `highestSeen` (the highest any backup of the folder holds), kept as
    // the new counter.
    long long takeNext(long long highestSeen);
    // The time on the folder's file system when the number was taken: what
    // the times of its files are measured against, whatever the clock of
    // this process says.
    const timespec& now() const { return now_; }

private:
    int descriptor_ = -1;
    timespec now_ {};
};

// How long a file another program has just written there is left alone.
inline constexpr long kRecentSeconds = 60;

// Whether a file's last change lies within kRecentSeconds of `now`, on
// either side (a clock set back puts older files in the future).
bool changedRecently(const std::string& path, const timespec& now);
