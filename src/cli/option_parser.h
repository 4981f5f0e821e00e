// SPDX-License-Identifier: MIT
#pragma once

#include "cli/tool_command.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The command line of a command with named options: flags ("--all"),
// options with a value ("--into BASE.dat") and a fixed number of file names.
struct CommandLine {
    std::vector<std::string> files;
    std::set<std::string> flags;
    std::map<std::string, std::string> values;

    bool has(const std::string& name) const { return flags.count(name) || values.count(name); }
};

struct CommandSyntax {
    std::string_view command;
    std::size_t fileCount;
    std::set<std::string> flags;
    std::set<std::string> valueOptions;
};

// Reads the arguments; a wrong command line is reported on tool.err and gives nothing.
std::optional<CommandLine> parseCommandLine(
    const ToolArguments& args, const CommandSyntax& syntax, ToolContext& tool);

// An argument as the tool echoes it: in quotes, with control characters,
// the characters that turn text around (U+202E) and bytes that are not
// UTF-8 escaped, so nothing typed can move the terminal's cursor or hide.
std::string quotedArgument(std::string_view argument);

// Reports a usage error in the tool's usual form; always nullopt.
std::nullopt_t usageError(std::string_view command, const std::string& what, ToolContext& tool);
