// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A serial port the user can choose.
struct PortEntry {
    PortEntry() = default;
    PortEntry(std::string portName, std::string about = {}, std::string serial = {})
        : name(std::move(portName))
        , description(std::move(about))
        , serialNumber(std::move(serial))
    {
    }

    std::string name; // system name, e.g. "ttyUSB0"
    std::string description; // what the system says about it, may be empty
    std::string serialNumber; // of a USB adapter, when the system reports one

    bool operator==(const PortEntry&) const = default;
};

// The serial devices the system lists now (pseudo-terminals are not among them).
std::vector<PortEntry> systemPorts();
// What the port dialog offers: the system's ports, then the demo radio.
std::vector<PortEntry> choosablePorts(const std::vector<PortEntry>& system);
// How the port dialog names a port: "ttyUSB0 - USB-Serial Controller (serial
// number A1B2)", the name alone when nothing more is known, the demo radio
// by its description.
std::string portEntryText(const PortEntry& port);

// The number of a numbered port: n for "COMn", n + 1 for "ttySn" (the first
// serial port of a PC is COM1), else 0. The settings file keeps it beside the name.
int portNumberOf(std::string_view name);
// The port that an old settings file names only by number.
std::string portNameOfNumber(int number);
// A device path typed by the user rather than a listed name.
bool isDevicePath(std::string_view name);

class Document;
// At start-up: a stored port that the system no longer lists becomes the
// first port listed, or none. The demo radio is kept when it was chosen but
// never put in place of a missing cable, so that a transfer cannot seem to
// reach a radio that is not there. A typed device path stays while the
// device exists.
// A settings file older than port names gives only `storedNumber`.
void settleStoredPort(Document& document, int storedNumber, const std::vector<PortEntry>& ports);
