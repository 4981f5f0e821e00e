// SPDX-License-Identifier: MIT
#pragma once

#include "link/port_list.h"

#include <string>
#include <vector>

struct ProgramContext;

// Everything start-up does before the main window shows: texts, the radio
// identity defaults and band plan, the settings file with the port check,
// the editing position and a new document.
void prepareProgram(ProgramContext& context, const std::vector<PortEntry>& ports);

// For `zrprog --self-check`: where the texts, the factory defaults and the
// settings file were found, one per line; false when the language file or
// the factory defaults are missing.
bool describeInstallation(const ProgramContext& context, std::string& report);
