// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/document_json.h"
#include "cli/tool_support.h"
#include "files/language_texts.h"
#include "model/document.h"

#include <QJsonDocument>

int dumpCommand(const ToolArguments& args, ToolContext& tool)
{
    // Takes one file name and no radio variant.
    const auto parsed = parseArguments(args, 1, false, "dump", tool);
    if (!parsed)
        return kExitUsage;
    Document document;
    // An unreadable file has already been reported and gives kExitFailed.
    if (!openDataFile(document, parsed->positional[0], tool))
        return kExitFailed;
    LanguageTexts texts;
    // The texts are needed for the Shown values of each channel.
    texts.load(LanguageTexts::pathIn(tool.programFolder));
    // The indented JSON goes to the tool's standard output stream.
    tool.out << QJsonDocument(documentToJson(document, texts))
                    .toJson(QJsonDocument::Indented)
                    .toStdString();
    return kExitOk;
}
