// SPDX-License-Identifier: MIT
#include "cli/tool_command.h"

#include "cli/commands.h"
#include "cli/option_parser.h"

#include <algorithm>
#include <array>

namespace
{

// One table drives both the overview, which lists commands in this order, and the dispatch in
// runTool, which matches args[0] against name. A new command needs only a row here with its run
// function.
constexpr std::array kCommands {
    ToolCommand { "dump", "FILE.dat", "print a data file as JSON", dumpCommand },
    ToolCommand { "diff", "A.dat B.dat [--json]",
        "list what differs from A to B (exit 0 equal, 1 different, 2 trouble)", diffCommand },
    ToolCommand { "check", "FILE.dat [--json]",
        "list what the radio would not take or would do other than meant (exit 0 none, 1 "
        "warnings or errors, 2 trouble)",
        checkCommand },
    ToolCommand { "export-image", "FILE.dat OUT.bin [--variant N]",
        "write the memory image a write to the radio would send", exportImageCommand },
    ToolCommand { "import-image", "IN.bin OUT.dat [--variant N]",
        "decode a memory image as a read would and save it as a data file", importImageCommand },
    ToolCommand { "make-defaults", "OUT.dat",
        "write the factory defaults file from the built-in defaults", makeDefaultsCommand },
    ToolCommand { "read", "--port PORT --out FILE.dat [--image RAW.bin]",
        "read the radio on PORT (a device path or \"demo\") into a data file", readCommand },
    ToolCommand { "write", "--port PORT FILE.dat [--verify] [--force]",
        "write a data file to the radio on PORT (a device path or \"demo\"); --verify reads "
        "it back and compares; a file with errors only with --force",
        writeCommand },
    ToolCommand { "import-csv",
        "IN.csv OUT.dat [--into BASE.dat] [--first N | --by-location [--all]]",
        "make memory channels (--all: also the PMS limits, VFO, Home and P channels) from a "
        "channel list (CSV); prints what was changed or left out",
        importCsvCommand },
    ToolCommand { "export-csv", "IN.dat OUT.csv [--all]",
        "write memory channels 1-200 (--all: every channel) as a channel list (CSV)",
        exportCsvCommand },
    ToolCommand { "print", "IN.dat OUT.pdf [--all] [--letter]",
        "write the memory channels as a printable table (PDF, A4 or US Letter)", printCommand },
    ToolCommand { "sort", "IN.dat OUT.dat --by frequency|name|label [--descending] [--compact]",
        "sort memory channels 1-200 (banks follow); --compact closes the gaps", sortCommand },
};

// Both spellings count, whether given as the command itself or anywhere after a command.
bool isHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}

// Prints name and usage on one line with the summary indented below. The caller picks the stream:
// standard output when help was asked for, standard error after a usage fault.
void printOverview(std::ostream& stream)
{
    stream << "usage: zrtool COMMAND [ARGS]   (zrtool COMMAND --help for details)\n"
              "       zrtool --version\n\ncommands:\n";
    for (const ToolCommand& command : kCommands)
        stream << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
               << '\n';
}

} // namespace

// Looks only at the first argument: {"print", "a.dat", "b.pdf"} gives true, an empty list false.
bool commandPaints(const ToolArguments& args)
{
    return !args.empty() && args.front() == "print";
}

std::span<const ToolCommand> toolCommands()
{
    return kCommands;
}

// diff already uses 1 to mean "the files differ", so an output failure there must be 2 to stay
// distinguishable; every other command gets 1.
int outputFailureExitCode(const ToolArguments& args)
{
    return !args.empty() && args.front() == "diff" ? kExitUsage : kExitFailed;
}

// Checks run in a fixed order: no arguments, then version, then help, then the command lookup. The
// version and help checks look only at args[0].
int runTool(const ToolArguments& args, ToolContext& tool)
{
    if (args.empty()) {
        printOverview(tool.err);
        return kExitUsage;
    }
    if (args.front() == "--version" || args.front() == "-V") {
        tool.out << "zrtool " << ZR_VERSION << '\n';
        return kExitOk;
    }
    if (isHelp(args.front())) {
        printOverview(tool.out);
        return kExitOk;
    }
    // Exact, case-sensitive match of the first argument against each row's name.
    const auto command = std::find_if(kCommands.begin(), kCommands.end(),
        [&](const ToolCommand& candidate) { return candidate.name == args.front(); });
    if (command == kCommands.end()) {
        tool.err << "zrtool: unknown command " << quotedArgument(args.front()) << '\n';
        printOverview(tool.err);
        return kExitUsage;
    }
    // The command's own name is dropped, so each run function sees only its own arguments.
    const ToolArguments rest(args.begin() + 1, args.end());
    // A help flag anywhere after the command wins over running it, even in an option's value
    // place. "sort a b --by -h" prints sort's usage and exits 0.
    if (std::any_of(rest.begin(), rest.end(), isHelp)) {
        tool.out << "usage: zrtool " << command->name << ' ' << command->usage << "\n  "
                 << command->summary << '\n';
        return kExitOk;
    }
    return command->run(rest, tool);
}
