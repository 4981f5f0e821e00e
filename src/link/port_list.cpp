// SPDX-License-Identifier: MIT
#include "link/port_list.h"

#include "model/document.h"

#include <QSerialPortInfo>

std::vector<PortEntry> systemPorts()
{
    std::vector<PortEntry> ports;
    for (const auto& info : QSerialPortInfo::availablePorts())
        ports.push_back({ info.portName().toStdString(), info.description().toStdString() });
    return ports;
}

void settleStoredPort(Document& document, const std::vector<PortEntry>& ports)
{
    for (const auto& port : ports) {
        if (port.name == document.comPortName)
            return;
    }
    document.comPortName = ports.empty() ? std::string() : ports.front().name;
}
