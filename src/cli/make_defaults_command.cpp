// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/tool_support.h"
#include "model/document.h"

// The factory defaults file is the built-in new document saved by the
// program's own writer, so the shipped file and the code cannot drift apart.
int makeDefaultsCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto parsed = parseArguments(args, 1, false, "make-defaults", tool);
    if (!parsed)
        return kExitUsage;
    Document document;
    document.resetToBuiltInDefaults();
    document.docPath = parsed->positional[0];
    const FileResult saved = saveDocFile(document);
    return saved.ok ? kExitOk : reportFailure(saved, tool);
}
