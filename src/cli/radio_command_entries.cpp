// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/radio_commands.h"

// The radio commands report progress and results on stderr themselves.
int readCommand(const ToolArguments& args, ToolContext&)
{
    return runReadCommand(args);
}

int writeCommand(const ToolArguments& args, ToolContext&)
{
    return runWriteCommand(args);
}
