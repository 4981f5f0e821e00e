// SPDX-License-Identifier: MIT
#pragma once

#include "cli/tool_command.h"

// One function per command, each in its own file; tool_command.cpp lists them.
int checkCommand(const ToolArguments& args, ToolContext& tool);
// Unlike the other commands, diff returns its own statuses: 0 when the documents are equal, 1 when
// they differ and 2 on a usage or open problem.
int diffCommand(const ToolArguments& args, ToolContext& tool);
int dumpCommand(const ToolArguments& args, ToolContext& tool);
int exportImageCommand(const ToolArguments& args, ToolContext& tool);
int importImageCommand(const ToolArguments& args, ToolContext& tool);
int makeDefaultsCommand(const ToolArguments& args, ToolContext& tool);
// read and write ignore the ToolContext, parse their own arguments and report on stderr
// themselves.
int readCommand(const ToolArguments& args, ToolContext& tool);
int writeCommand(const ToolArguments& args, ToolContext& tool);
int importCsvCommand(const ToolArguments& args, ToolContext& tool);
int exportCsvCommand(const ToolArguments& args, ToolContext& tool);
int printCommand(const ToolArguments& args, ToolContext& tool);
int sortCommand(const ToolArguments& args, ToolContext& tool);
