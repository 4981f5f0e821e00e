// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every command of the tool gets: its arguments (without the command
// name), where to print, and the folder the program's Init/ lives in.
struct ToolContext {
    std::ostream& out;
    std::ostream& err;
    std::string programFolder;
};

using ToolArguments = std::vector<std::string>;
using CommandFunction = int (*)(const ToolArguments& args, ToolContext& tool);

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // the input was refused or a file could not be written
inline constexpr int kExitUsage = 2; // the command line itself is wrong

struct ToolCommand {
    std::string_view name;
    std::string_view usage; // the arguments, as "FILE.dat OUT.bin [--variant N]"
    std::string_view summary; // one line for the overview
    CommandFunction run;
};

// The commands, in the order the overview lists them.
std::span<const ToolCommand> toolCommands();

// True when the command paints (the printed list needs a GUI application,
// on the offscreen platform: the tool never shows a window).
bool commandPaints(const ToolArguments& args);

// Runs the command named by args[0]; "--help" (alone or after a command) prints usage.
int runTool(const ToolArguments& args, ToolContext& tool);

// The exit code when what the command printed could not be written: 1, or
// for diff (whose 1 means "the files differ") 2.
int outputFailureExitCode(const ToolArguments& args);
