// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether two paths name one and the same file: the same device and inode,
// links followed. False when either is not there.
bool isSameFile(const QString& first, const QString& second);
