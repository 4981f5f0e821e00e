// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/tool_support.h"
#include "codec/radio_image.h"
#include "files/channel_value_text.h"
#include "files/file_name.h"
#include "files/language_texts.h"
#include "files/whole_file.h"
#include "model/document.h"
#include "model/messages.h"
#include "model/printable_text.h"

// The image is built exactly as a write to the radio builds it: cleared
// first, then filled by the encoders for the radio variant given.
int exportImageCommand(const ToolArguments& args, ToolContext& tool)
{
    // Takes two file names, and true asks for a radio variant as well.
    const auto parsed = parseArguments(args, 2, true, "export-image", tool);
    if (!parsed)
        return kExitUsage;
    // Checked first, so the data file cannot be replaced by its own image.
    if (refuseOutputOverInput(parsed->positional[0], parsed->positional[1], tool))
        return kExitFailed;
    Document document;
    if (!openDataFile(document, parsed->positional[0], tool))
        return kExitFailed;
    // The given variant replaces the document's own only for this encoding; the document is never
    // saved.
    document.radio.RadioVariant = static_cast<int16_t>(parsed->variant);

    RadioImage image;
    image.clear();
    CollectingMessageSink messages;
    // On failure the sink's messages follow on the same line in parentheses, then each channel
    // fault on its own line. The faults are worded from texts that are loaded only on this path.
    if (!buildImage(document, image, messages)) {
        tool.err << "zrtool: the document cannot be encoded for the radio";
        for (const std::string& message : messages.messages)
            tool.err << " (" << message << ')';
        tool.err << '\n';
        LanguageTexts texts;
        texts.load(LanguageTexts::pathIn(tool.programFolder));
        for (const ChannelValueFault& fault : messages.channelFaults)
            tool.err << printableText(channelFaultText(fault, texts)) << '\n';
        return kExitFailed;
    }
    // Nothing is written unless the whole image was built.
    const FileResult written = writeWholeFile(fileNameText(parsed->positional[1]), image.bytes());
    return written.ok ? kExitOk : reportFailure(written, tool);
}
