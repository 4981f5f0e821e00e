// SPDX-License-Identifier: MIT
#pragma once

#include "files/ini_file.h"

#include <string>
#include <string_view>

// The values of the settings file that the program uses. Missing or
// unreadable values take these defaults.
struct StartupSettings {
    bool isFirstRun = false;
    int comPort = 0;
    std::string comPortName; // system name of the chosen port, when one was chosen
};

// The settings file language/mysetup.ini, section "language".
//
// It normally lives beside the program. When that folder cannot be written
// (an installed program), changes go to a copy in the user's configuration
// folder, and from then on that copy is the one read.
class SetupFile {
public:
    static constexpr std::string_view kSection = "language";
    static constexpr std::string_view kFileName = "mysetup.ini";

    SetupFile(std::string programFolder, std::string userConfigFolder);

    void load();
    StartupSettings read() const;

    // Any other key of the section, for the program's per-user options;
    // empty when missing. Parse it with the number/truth helpers.
    std::string value(std::string_view key) const;

    // Writes one key, keeping every other line as it was; false when no
    // copy of the file could be written (the change then lasts for this run).
    bool write(std::string_view key, std::string_view value);

    const std::string& besideProgramPath() const { return besideProgram_; }
    const std::string& userCopyPath() const { return userCopy_; }

private:
    std::string besideProgram_;
    std::string userCopy_;
    IniFile file_;
};

// "1", "-1" and "True" (any case) are true; everything else is false.
bool parseTruthValue(std::string_view text);
