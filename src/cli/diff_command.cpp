// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/tool_support.h"
#include "files/changes_text.h"
#include "files/language_texts.h"
#include "model/document.h"
#include "model/printable_text.h"

#include <QJsonDocument>

namespace
{

// diff's own exit statuses: a difference is not a failure of the tool.
constexpr int kExitEqual = 0;
constexpr int kExitDiffer = 1;
constexpr int kDiffTrouble = 2;

} // namespace

int diffCommand(const ToolArguments& args, ToolContext& tool)
{
    // Works on a copy so that --json can be taken out before the two file names are counted.
    ToolArguments rest = args;
    const bool asJson = takeFlag(rest, "--json");
    const auto parsed = parseArguments(rest, 2, false, "diff", tool);
    if (!parsed)
        return kDiffTrouble;
    Document before;
    Document after;
    if (!openDataFile(before, parsed->positional[0], tool)
        || !openDataFile(after, parsed->positional[1], tool))
        return kDiffTrouble;
    // Change descriptions are worded from the language texts in the program folder.
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(tool.programFolder));
    const DocumentChanges changes = compareDocuments(before, after, ChangeTexts::fromTexts(texts));
    // With --json the changes go out as indented JSON; otherwise they go out as readable lines.
    if (asJson)
        tool.out
            << QJsonDocument(changesJson(changes)).toJson(QJsonDocument::Indented).toStdString();
    else
        tool.out << printableLines(changesText(changes));
    // Exits with 0 when compareDocuments found no change and 1 otherwise. A usage or open failure
    // has already returned kDiffTrouble above.
    return changes.empty() ? kExitEqual : kExitDiffer;
}
