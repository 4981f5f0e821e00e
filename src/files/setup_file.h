// SPDX-License-Identifier: MIT
#pragma once

#include "files/ini_file.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values of the settings file that the program uses. Missing or
// unreadable values take these defaults.
struct StartupSettings {
    bool isFirstRun = false;
    int comPort = 0;
    std::string comPortName; // system name of the chosen port, when one was chosen
};

// The settings file mysetup.ini, section "language".
//
// Every per-user setting lives in one file in the user's configuration
// folder. The copy shipped in the program's language folder is only read:
// it supplies the first-run values and every key the user file lacks.
class SetupFile
{
public:
    static constexpr std::string_view kSection = "language";
    static constexpr std::string_view kFileName = "mysetup.ini";

    SetupFile(std::string programFolder, std::string userConfigFolder);

    // Reads both files. Without a user file (the first run) the shipped one
    // is copied to the user's folder. A user file that is there but cannot
    // be read (no rights, too large, not a file) is never written over:
    // the shipped values stand in for the run, and loadProblem() says why.
    void load();
    // Why the user's file could not be read; empty when it was, or is not there.
    const std::string& loadProblem() const { return loadProblem_; }
    // From now on nothing is written to the disk, not even the first run's
    // copy: every change lasts for this run only. For a diagnostic run.
    void keepFilesUnchanged() { writesAllowed_ = false; }
    StartupSettings read() const;

    // Any other key of the section, for the program's per-user options;
    // empty when missing. Parse it with the number/truth helpers.
    std::string value(std::string_view key) const;

    // Writes one key into the user file, keeping every other line as it was
    // and any key another running copy wrote since; false when the file
    // could not be written (the change then lasts for this run). A file
    // that cannot be read, at the start or now, is left as it is.
    bool write(std::string_view key, std::string_view value);
    // Several keys in one write.
    bool write(const std::vector<std::pair<std::string, std::string>>& values);

    const std::string& userPath() const { return user_; }

private:
    std::string shipped_;
    std::string user_;
    IniFile defaults_;
    IniFile file_;
    bool writesAllowed_ = true;
    std::string loadProblem_;
};

// "1", "-1" and "True" (any case) are true; everything else is false.
bool parseTruthValue(std::string_view text);
