// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/option_parser.h"
#include "cli/tool_support.h"
#include "files/channel_csv.h"
#include "files/file_name.h"
#include "files/whole_file.h"
#include "model/document.h"
#include "model/number_text.h"
#include "model/printable_text.h"

namespace
{

// Turns the placement options into import settings, or reports a usage error and gives nullopt.
// Without --first the placement stays at the default of CsvImportOptions.
std::optional<CsvImportOptions> placementOf(const CommandLine& line, ToolContext& tool)
{
    CsvImportOptions options;
    if (line.has("--first") && line.has("--by-location"))
        return usageError("import-csv", "--first and --by-location exclude each other", tool);
    if (const auto first = line.values.find("--first"); first != line.values.end()) {
        const auto value = parseInteger(first->second);
        // A value that is not a number, or that lies outside channel::kFirst to
        // channel::kLastNormal, is refused before any file is read.
        if (!value || *value < channel::kFirst || *value > channel::kLastNormal)
            return usageError("import-csv",
                "--first takes a memory channel from 1 to 200, not "
                    + quotedArgument(first->second),
                tool);
        options.placement = CsvPlacement::FromFirst;
        options.firstChannel = static_cast<int>(*value);
    }
    options.allChannels = line.has("--all");
    // --all may go with --by-location but not with --first.
    if (options.allChannels && options.placement == CsvPlacement::FromFirst)
        return usageError(
            "import-csv", "--all places rows by their Location and excludes --first", tool);
    return options;
}

} // namespace

int importCsvCommand(const ToolArguments& args, ToolContext& tool)
{
    // Takes two file names, the CSV and then the output data file. --into names a base data file
    // and --first a starting channel.
    const auto line = parseCommandLine(
        args, { "import-csv", 2, { "--by-location", "--all" }, { "--into", "--first" } }, tool);
    if (!line)
        return kExitUsage;
    const auto options = placementOf(*line, tool);
    if (!options)
        return kExitUsage;

    // Refused before any file is read, so the CSV cannot be overwritten by its own import.
    if (refuseOutputOverInput(line->files[0], line->files[1], tool))
        return kExitFailed;
    const QString csvPath = fileNameText(line->files[0]);
    // Asks for one byte more than the limit, so a file over the limit is recognised without
    // reading all of it.
    const FileBytes file = readFileStart(csvPath, kLargestChannelList + 1);
    if (!file.result.ok)
        return reportFailure(file.result, tool);
    if (static_cast<std::size_t>(file.bytes.size()) > kLargestChannelList) {
        tool.err << "zrtool: " << quotedPath(csvPath) << ": " << channelListTooLarge() << '\n';
        return kExitFailed;
    }

    Document document;
    const auto base = line->values.find("--into");
    const bool intoBase = base != line->values.end();
    if (intoBase) {
        if (!openDataFile(document, base->second, tool))
            return kExitFailed;
    } else {
        // Without --into the channels go into a fresh new document; with it, they go into the
        // opened base file.
        prepareNewDocument(document, tool);
    }
    CsvImport imported = readChannelCsv(
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
        document, *options);
    // A parse error leaves nothing written, because the output file is only saved after a
    // successful import.
    if (!imported.ok) {
        tool.err << "zrtool: " << quotedPath(csvPath) << ": " << printableText(imported.error)
                 << '\n';
        return kExitFailed;
    }
    if (intoBase)
        storeImportedChannels(document, imported);
    else
        storeAsOnlyChannels(document, imported);
    // saveDocFile writes to docPath, so the output name must be set first.
    document.docPath = line->files[1];
    if (const FileResult saved = saveDocFile(document); !saved.ok)
        return reportFailure(saved, tool);
    // The import report is printed only after the save has succeeded.
    reportStream(tool, line->files[1]) << printableLines(imported.report.text());
    return kExitOk;
}

int exportCsvCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto line = parseCommandLine(args, { "export-csv", 2, { "--all" }, {} }, tool);
    if (!line)
        return kExitUsage;
    if (refuseOutputOverInput(line->files[0], line->files[1], tool))
        return kExitFailed;
    Document document;
    if (!openDataFile(document, line->files[0], tool))
        return kExitFailed;
    const CsvExport exported = writeChannelCsv(document, line->has("--all"));
    // The CSV text's bytes are viewed as uint8_t through a span for writing, without a conversion.
    const FileResult written = writeWholeFile(fileNameText(line->files[1]),
        std::span(reinterpret_cast<const uint8_t*>(exported.text.data()), exported.text.size()));
    if (!written.ok)
        return reportFailure(written, tool);
    reportStream(tool, line->files[1]) << printableLines(exported.reportText());
    return kExitOk;
}
