// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/option_parser.h"
#include "cli/tool_support.h"
#include "files/language_texts.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "print/channel_list_print.h"

#include <QDate>
#include <QFileInfo>

int printCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto line = parseCommandLine(args, { "print", 2, { "--all", "--letter" }, {} }, tool);
    if (!line)
        return kExitUsage;
    Document document;
    if (!openDataFile(document, line->files[0], tool))
        return kExitFailed;
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(tool.programFolder));

    const ChannelListTitle title { QFileInfo(QString::fromStdString(line->files[0])).fileName(),
        QString::fromLatin1(cleanText(document.radio.ModelName)),
        QDate::currentDate().toString(Qt::ISODate) };
    const int last = line->has("--all") ? channel::kLast : channel::kLastNormal;
    const FileResult written = writeChannelListPdf(QString::fromStdString(line->files[1]), document,
        texts, channelRange(channel::kFirst, last), title, line->has("--letter"));
    return written.ok ? kExitOk : reportFailure(written, tool);
}
