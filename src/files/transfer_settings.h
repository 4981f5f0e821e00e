// SPDX-License-Identifier: MIT
#pragma once

class SetupFile;

// The per-user options of safe transfers, kept in the settings file.
struct TransferSettings {
    int backupCount = 100; // newest reads kept of each radio model
    bool verifyAfterWrite = true;
    bool showChangesBeforeWrite = true;

    static TransferSettings readFrom(const SetupFile& setup);
    // False when the settings file could not be written.
    bool writeTo(SetupFile& setup) const;
};
