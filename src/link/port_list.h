// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// A serial port the user can choose.
struct PortEntry {
    std::string name;        // system name, e.g. "ttyUSB0"
    std::string description; // what the system says about it, may be empty
};

// The serial devices the system lists now.
std::vector<PortEntry> systemPorts();

class Document;
// At start-up: a stored port that the system no longer lists is replaced by
// the first port listed (or none).
void settleStoredPort(Document& document, const std::vector<PortEntry>& ports);
