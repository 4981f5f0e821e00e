// SPDX-License-Identifier: MIT
#pragma once

#include "link/transport.h"

#include <memory>
#include <string>

class DemoRadio;

// The transport for a chosen port: the demo radio for its name (made on
// first use and kept in `demo` for the rest of the run), otherwise the
// serial port of that name or device path.
std::unique_ptr<Transport> makeTransport(
    const std::string& portName, std::shared_ptr<DemoRadio>& demo);
