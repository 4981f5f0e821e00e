// SPDX-License-Identifier: MIT
#include "cli/commands.h"
#include "cli/tool_support.h"
#include "codec/radio_image.h"
#include "files/file_name.h"
#include "files/whole_file.h"
#include "model/document.h"

#include <algorithm>

// Decodes an image as a read from the radio does: the document adopts the
// identity of the radio (here the default one), then the image replaces its
// options, channels and banks.
int importImageCommand(const ToolArguments& args, ToolContext& tool)
{
    const auto parsed = parseArguments(args, 2, true, "import-image", tool);
    if (!parsed)
        return kExitUsage;
    if (refuseOutputOverInput(parsed->positional[0], parsed->positional[1], tool))
        return kExitFailed;
    const QString imagePath = fileNameText(parsed->positional[0]);
    const FileBytes file = readFileStart(imagePath, RadioImage::kSize + 1);
    if (!file.result.ok)
        return reportFailure(file.result, tool);
    if (file.bytes.size() != RadioImage::kSize) {
        tool.err << "zrtool: " << quotedPath(imagePath) << " is not a memory image: it holds "
                 << file.bytes.size() << (file.bytes.size() > RadioImage::kSize ? " or more" : "")
                 << " bytes instead of " << RadioImage::kSize << ".\n";
        return kExitFailed;
    }
    RadioImage image;
    std::copy(file.span().begin(), file.span().end(), image.bytes().begin());

    Document document;
    prepareNewDocument(document, tool);
    document.radio.RadioVariant = static_cast<int16_t>(parsed->variant);
    document.radio.RadioIdRead = std::string(kDefaultRadioId);
    document.radio.RegionCodeRead = 0;
    document.adoptRadioIdentity();
    decodeImage(document, image);

    document.docPath = parsed->positional[1];
    const FileResult saved = saveDocFile(document);
    return saved.ok ? kExitOk : reportFailure(saved, tool);
}
