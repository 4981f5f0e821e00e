// SPDX-License-Identifier: MIT
#pragma once

#include "cli/tool_command.h"
#include "files/doc_file.h"

#include <optional>
#include <string>
#include <vector>

class Document;

struct ParsedArguments {
    std::vector<std::string> positional;
    int variant = 0; // the radio variant the codec follows (0-255)
};

// Exactly `positionalCount` plain arguments and, where allowed, "--variant N".
// Anything else is reported on tool.err and gives nothing.
std::optional<ParsedArguments> parseArguments(const ToolArguments& args,
    std::size_t positionalCount, bool variantAllowed, std::string_view commandName,
    ToolContext& tool);

// Removes a flag such as "--json" from the arguments; true when it was there.
bool takeFlag(ToolArguments& args, std::string_view flag);

// A new document as the program starts with it: built-in defaults and the
// factory defaults file beside the tool.
void prepareNewDocument(Document& document, const ToolContext& tool);

// Starts the document afresh as prepareNewDocument does, then opens a data
// file of this radio into it; false (reported) when refused.
bool openDataFile(Document& document, const std::string& path, ToolContext& tool);

// True (reported) when `output` is the very file `input` names, also
// through a link: a command that writes another kind of file than it reads
// would replace its own input.
bool refuseOutputOverInput(const std::string& input, const std::string& output, ToolContext& tool);

// Where a command's report goes: standard output, unless its output file is
// "-" (standard output itself), so the report never mixes into the file.
std::ostream& reportStream(ToolContext& tool, const std::string& outputPath);

// Prints the failure and gives the exit code for it.
int reportFailure(const FileResult& result, ToolContext& tool);
