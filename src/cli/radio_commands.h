// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// zrtool read --port PORT --out FILE.dat [--image RAW.bin]
// Reads the radio into a new data file (and the raw memory image).
int runReadCommand(const std::vector<std::string>& args);
// zrtool write --port PORT FILE.dat
// Writes a data file to the radio.
int runWriteCommand(const std::vector<std::string>& args);
