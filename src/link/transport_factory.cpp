// SPDX-License-Identifier: MIT
#include "link/transport_factory.h"

#include "link/demo_radio.h"
#include "link/serial_transport.h"

std::unique_ptr<Transport> makeTransport(
    const std::string& portName, std::shared_ptr<DemoRadio>& demo)
{
    if (portName == DemoRadio::kPortName) {
        if (!demo)
            demo = std::make_shared<DemoRadio>();
        return std::make_unique<DemoTransport>(demo->radio());
    }
    return std::make_unique<SerialTransport>(QString::fromStdString(portName));
}
