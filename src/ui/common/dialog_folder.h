// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class SetupFile;

// The folder a file dialog opens in: the last one used, else the user's
// documents folder, else the home folder. A folder that does not exist
// would show up as a file name in the dialog.
QString startFolder(const SetupFile& setup);
// Keeps the folder of a file the user chose, for the next file dialog.
void rememberFolderOf(SetupFile& setup, const QString& path);
