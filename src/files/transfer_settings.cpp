// SPDX-License-Identifier: MIT
#include "files/transfer_settings.h"

#include "files/setup_file.h"
#include "model/number_text.h"

#include <string>

namespace
{

constexpr char kBackupCountKey[] = "BackupCount";
constexpr char kVerifyKey[] = "VerifyAfterWrite";
constexpr char kShowChangesKey[] = "ShowChangesBeforeWrite";
constexpr int kLargestBackupCount = 100000;

bool truthOr(const SetupFile& setup, const char* key, bool fallback)
{
    const std::string text = setup.value(key);
    return text.empty() ? fallback : parseTruthValue(text);
}

} // namespace

TransferSettings TransferSettings::readFrom(const SetupFile& setup)
{
    TransferSettings settings;
    if (const auto count = parseInteger(setup.value(kBackupCountKey));
        count && *count >= 1 && *count <= kLargestBackupCount)
        settings.backupCount = static_cast<int>(*count);
    settings.verifyAfterWrite = truthOr(setup, kVerifyKey, settings.verifyAfterWrite);
    settings.showChangesBeforeWrite
        = truthOr(setup, kShowChangesKey, settings.showChangesBeforeWrite);
    return settings;
}

bool TransferSettings::writeTo(SetupFile& setup) const
{
    bool ok = setup.write(kBackupCountKey, std::to_string(backupCount));
    ok = setup.write(kVerifyKey, verifyAfterWrite ? "1" : "0") && ok;
    ok = setup.write(kShowChangesKey, showChangesBeforeWrite ? "1" : "0") && ok;
    return ok;
}
