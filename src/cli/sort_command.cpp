// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/option_parser.h"
#include "cli/tool_support.h"
#include "model/channel_sort.h"
#include "model/document.h"

// Opens files[0], sorts all memory rows by the --by key (honouring --descending and --compact),
// and saves the result to files[1]. It returns 2 for a bad command line, and 1 when the input
// cannot be opened or the output cannot be saved.
int sortCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto line
        = parseCommandLine(args, { "sort", 2, { "--descending", "--compact" }, { "--by" } }, tool);
    if (!line)
        return kExitUsage;
    const auto by = line->values.find("--by");
    if (by == line->values.end()) {
        usageError("sort", "--by frequency, name or label is required", tool);
        return kExitUsage;
    }
    const auto key = sortKeyNamed(by->second);
    if (!key) {
        usageError(
            "sort", "--by takes frequency, name or label, not " + quotedArgument(by->second), tool);
        return kExitUsage;
    }

    Document document;
    if (!openDataFile(document, line->files[0], tool))
        return kExitFailed;
    sortChannels(
        document, allMemoryRows(), { *key, line->has("--descending"), line->has("--compact") });
    // saveDocFile writes to docPath, so pointing it at the second file leaves the input file
    // untouched.
    document.docPath = line->files[1];
    if (const FileResult saved = saveDocFile(document); !saved.ok)
        return reportFailure(saved, tool);
    return kExitOk;
}
