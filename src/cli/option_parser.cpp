// SPDX-License-Identifier: MIT
#include "cli/option_parser.h"

#include "model/printable_text.h"

std::string quotedArgument(std::string_view argument)
{
    return "\"" + printableText(argument) + "\"";
}

// Returns nullopt, so a caller that returns any optional can write return usageError(...).
std::nullopt_t usageError(std::string_view command, const std::string& what, ToolContext& tool)
{
    tool.err << "zrtool " << command << ": " << what << " (see zrtool " << command << " --help)\n";
    return std::nullopt;
}

std::optional<CommandLine> parseCommandLine(
    const ToolArguments& args, const CommandSyntax& syntax, ToolContext& tool)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Flags are matched before value options. Anything else that is longer than one character
        // and starts with '-' is unknown, while a lone "-" counts as a file name.
        if (syntax.flags.count(arg)) {
            line.flags.insert(arg);
        } else if (syntax.valueOptions.count(arg)) {
            if (i + 1 == args.size())
                return usageError(syntax.command, arg + " needs a value", tool);
            // A value option given twice keeps its last value; a flag given twice is stored once.
            line.values[arg] = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usageError(syntax.command, "unknown option " + quotedArgument(arg), tool);
        } else {
            line.files.push_back(arg);
        }
    }
    // The file count is checked after all arguments are read. For example, three names for a
    // two-file command give an error.
    if (line.files.size() != syntax.fileCount)
        return usageError(syntax.command,
            "expects " + std::to_string(syntax.fileCount) + " file names, got "
                + std::to_string(line.files.size()),
            tool);
    return line;
}
