// SPDX-License-Identifier: MIT
#include "cli/tool_support.h"

#include "cli/option_parser.h"
#include "files/channel_value_text.h"
#include "files/file_name.h"
#include "files/language_texts.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "model/document.h"
#include "model/number_text.h"
#include "model/printable_text.h"

#include <algorithm>

namespace
{
// The range check below rejects anything outside 0 to 255 before the narrowing cast to int.
constexpr long long kHighestVariant = 255; // a byte of the radio's identification
}

// Walks the arguments once. "--variant N", where allowed, consumes the next argument. Any other
// argument longer than one character that starts with '-' is refused, and everything else becomes
// positional, including a lone "-". For example, {"a.dat", "-", "--variant", "3"} gives positional
// {"a.dat", "-"} and variant 3; a repeated --variant keeps the last value.
std::optional<ParsedArguments> parseArguments(const ToolArguments& args,
    std::size_t positionalCount, bool variantAllowed, std::string_view commandName,
    ToolContext& tool)
{
    ParsedArguments parsed;
    // Prints the reason with a pointer to the command's help and yields nullopt, so each error
    // path can simply return its result.
    const auto usageError = [&](const std::string& what) {
        tool.err << "zrtool " << commandName << ": " << what << " (see zrtool " << commandName
                 << " --help)\n";
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (variantAllowed && arg == "--variant") {
            if (i + 1 == args.size())
                return usageError("--variant needs a number");
            const auto value = parseInteger(args[++i]);
            if (!value || *value < 0 || *value > kHighestVariant)
                return usageError(
                    "--variant takes a number from 0 to 255, not " + quotedArgument(args[i]));
            parsed.variant = static_cast<int>(*value);
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usageError("unknown option " + quotedArgument(arg));
        } else {
            parsed.positional.push_back(arg);
        }
    }
    // The count is checked only after the loop, so an unknown option is reported before a wrong
    // number of files. One file instead of two prints "expects 2 file names, got 1".
    if (parsed.positional.size() != positionalCount)
        return usageError("expects " + std::to_string(positionalCount) + " file name"
            + (positionalCount == 1 ? "" : "s") + ", got "
            + std::to_string(parsed.positional.size()));
    return parsed;
}

bool takeFlag(ToolArguments& args, std::string_view flag)
{
    // Only the first occurrence is removed; a flag given twice leaves the second copy in args.
    const auto found = std::find(args.begin(), args.end(), flag);
    if (found == args.end())
        return false;
    args.erase(found);
    return true;
}

void prepareNewDocument(Document& document, const ToolContext& tool)
{
    newDocument(document, tool.programFolder);
}

// Values the grid and the JSON cannot show as the list items they should be.
void tellOutOfRangeValues(const Document& document, const std::string& path, ToolContext& tool)
{
    LanguageTexts texts;
    // The language texts are loaded afresh from the program folder on each call.
    texts.load(LanguageTexts::pathIn(tool.programFolder));
    const std::string notice = outOfRangeNotice(document, texts);
    if (!notice.empty())
        tool.err << "zrtool: " << quotedPath(fileNameText(path)) << ": " << printableLines(notice)
                 << '\n';
}

bool openDataFile(Document& document, const std::string& path, ToolContext& tool)
{
    prepareNewDocument(document, tool);
    const FileResult opened = openDocFile(document, path, std::string(kDefaultRadioId));
    // A refused file prints its detail, or "cannot be opened" when there is none. A file that
    // opened with a non-zero noticeId also prints its detail, yet still counts as opened.
    if (!opened.ok) {
        // The reason alone does not say which of the tool's files was refused.
        tool.err << "zrtool: " << quotedPath(fileNameText(path)) << ": "
                 << (opened.detail.empty() ? "cannot be opened" : printableText(opened.detail))
                 << '\n';
    } else if (opened.noticeId != 0) {
        tool.err << "zrtool: " << quotedPath(fileNameText(path)) << ": "
                 << printableText(opened.detail) << '\n';
    }
    // Out-of-range values are reported only for a document that actually opened.
    if (opened.ok)
        tellOutOfRangeValues(document, path, tool);
    return opened.ok;
}

bool refuseOutputOverInput(const std::string& input, const std::string& output, ToolContext& tool)
{
    // Distinct files print nothing and give false.
    if (!isSameFile(fileNameText(input), fileNameText(output)))
        return false;
    tool.err << "zrtool: " << quotedPath(fileNameText(output))
             << " is the input file itself; writing a file of another kind there would replace "
                "it. Choose another output file.\n";
    return true;
}

std::ostream& reportStream(ToolContext& tool, const std::string& outputPath)
{
    // An output of "-" sends the file itself to standard output, so the report moves to standard
    // error.
    return outputPath == "-" ? tool.err : tool.out;
}

int reportFailure(const FileResult& result, ToolContext& tool)
{
    // Without a detail the message number is printed instead, as "zrtool: failed (message 12)";
    // the exit code is always 1.
    tool.err << "zrtool: "
             << (result.detail.empty() ? "failed (message " + std::to_string(result.textId) + ")"
                                       : printableText(result.detail))
             << '\n';
    return kExitFailed;
}
