// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The folder holding the program's language/ and Init/ folders: beside the
// program when they are there (a build folder, an unpacked copy), otherwise
// the installed data folder, found relative to the program's own folder
// (PREFIX/bin and PREFIX/share/<program>).
std::string findDataFolder(const std::string& programFolder);
