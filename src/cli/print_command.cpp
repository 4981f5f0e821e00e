// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/option_parser.h"
#include "cli/tool_support.h"
#include "files/file_name.h"
#include "files/language_texts.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/printable_text.h"
#include "print/channel_list_print.h"

#include <QDate>

int printCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto line = parseCommandLine(args, { "print", 2, { "--all", "--letter" }, {} }, tool);
    if (!line)
        return kExitUsage;
    // Refused before any reading, so the PDF cannot replace its own input file.
    if (refuseOutputOverInput(line->files[0], line->files[1], tool))
        return kExitFailed;
    Document document;
    if (!openDataFile(document, line->files[0], tool))
        return kExitFailed;
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(tool.programFolder));

    // The title holds the input's file name, the cleaned model name and today's date as
    // YYYY-MM-DD.
    const ChannelListTitle title { QString::fromStdString(
                                       printableText(fileNameOfPath(line->files[0]))),
        QString::fromLatin1(cleanText(document.radio.ModelName)),
        QDate::currentDate().toString(Qt::ISODate) };
    // By default channels channel::kFirst to channel::kLastNormal are printed; --all runs on to
    // channel::kLast.
    const int last = line->has("--all") ? channel::kLast : channel::kLastNormal;
    // --letter is passed on as the last argument of writeChannelListPdf.
    const FileResult written = writeChannelListPdf(fileNameText(line->files[1]), document, texts,
        channelRange(channel::kFirst, last), title, line->has("--letter"));
    return written.ok ? kExitOk : reportFailure(written, tool);
}
