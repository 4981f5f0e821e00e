// SPDX-License-Identifier: MIT
#include "link/port_list.h"

#include "link/demo_radio.h"
#include "model/document.h"
#include "model/number_text.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace
{

constexpr std::string_view kWindowsPrefix = "COM";
constexpr std::string_view kSerialPrefix = "ttyS";
// Only three digits fit where the port number has always been kept.
constexpr int kLargestPortNumber = 999;

int numberAfter(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const auto number = parseInteger(digits);
    return number && *number <= kLargestPortNumber ? static_cast<int>(*number) : -1;
}

} // namespace

std::vector<PortEntry> systemPorts()
{
    std::vector<PortEntry> ports;
    for (const auto& info : QSerialPortInfo::availablePorts()) {
        // Some adapters report only their maker.
        QString description = info.description().trimmed();
        if (description.isEmpty())
            description = info.manufacturer().trimmed();
        ports.push_back({ info.portName().toStdString(), description.toStdString(),
            info.serialNumber().trimmed().toStdString() });
    }
    return ports;
}

std::string portEntryText(const PortEntry& port)
{
    if (port.name == DemoRadio::kPortName)
        return port.description.empty() ? port.name : port.description;
    std::string text = port.name;
    if (!port.description.empty())
        text += " - " + port.description;
    if (!port.serialNumber.empty())
        text += " (serial number " + port.serialNumber + ")";
    return text;
}

std::vector<PortEntry> choosablePorts(const std::vector<PortEntry>& system)
{
    std::vector<PortEntry> ports = system;
    ports.push_back({ std::string(DemoRadio::kPortName), std::string(DemoRadio::kDescription) });
    return ports;
}

int portNumberOf(std::string_view name)
{
    if (const int com = numberAfter(name, kWindowsPrefix); com > 0)
        return com;
    if (const int serial = numberAfter(name, kSerialPrefix);
        serial >= 0 && serial < kLargestPortNumber)
        return serial + 1;
    return 0;
}

std::string portNameOfNumber(int number)
{
    return number > 0 ? std::string(kSerialPrefix) + std::to_string(number - 1) : std::string();
}

bool isDevicePath(std::string_view name)
{
    return name.starts_with('/');
}

void settleStoredPort(Document& document, int storedNumber, const std::vector<PortEntry>& ports)
{
    std::string name = document.comPortName;
    if (name.empty())
        name = portNameOfNumber(storedNumber);

    const bool listed = std::any_of(
        ports.begin(), ports.end(), [&](const PortEntry& port) { return port.name == name; });
    const bool kept = listed || name == DemoRadio::kPortName
        || (isDevicePath(name) && QFileInfo::exists(QString::fromStdString(name)));
    if (!kept)
        name = ports.empty() ? std::string() : ports.front().name;

    document.comPortName = name;
}
