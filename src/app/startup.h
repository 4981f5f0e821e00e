// SPDX-License-Identifier: MIT
#pragma once

#include "link/port_list.h"

#include <string>
#include <vector>

struct ProgramContext;

// What start-up does before the main window shows: texts, the radio
// identity defaults and band plan, the settings file, the editing position
// and a new document.
void prepareProgram(ProgramContext& context);
// The start-up port check: the stored port, or the first of `ports` when it
// is gone, becomes the document's port and is written back to the settings
// file with the first-run mark cleared. The window runs it right after its
// first paint; nothing before that uses the port.
void checkStoredPort(ProgramContext& context, const std::vector<PortEntry>& ports);
// Both, one after the other.
void prepareProgram(ProgramContext& context, const std::vector<PortEntry>& ports);

// For `zrprog --self-check`: where the texts, the factory defaults and the
// settings file were found, one per line; false when the language file or
// the factory defaults are missing.
bool describeInstallation(const ProgramContext& context, std::string& report);
