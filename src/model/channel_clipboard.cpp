// SPDX-License-Identifier: MIT
#include "model/channel_clipboard.h"

#include "model/channel_edit.h"
#include "model/document.h"

#include <algorithm>

namespace
{

bool takesPartInClipboard(int channel)
{
    return channel >= channel::kFirst && channel <= channel::kLastPms;
}

// Copies the channel's first used record; false when the row is empty.
bool copyIntoClipboard(Document& doc, int channel)
{
    doc.freClipFilled = true;
    const auto records = doc.channels.inUse();
    const auto found = std::find_if(records.begin(), records.end(),
        [channel](const FreData& record) { return record.ChNo == channel && record.Used == 1; });
    if (found == records.end()) {
        doc.freClip.Used = 0;
        return false;
    }
    doc.freClip = *found;
    return true;
}

} // namespace

void copyChannel(Document& doc, int channel)
{
    if (takesPartInClipboard(channel))
        copyIntoClipboard(doc, channel);
}

EditNotices cutChannel(Document& doc, int channel)
{
    if (!takesPartInClipboard(channel) || !copyIntoClipboard(doc, channel))
        return {};
    return deleteChannel(doc, channel);
}

EditNotices pasteChannel(Document& doc, int channel)
{
    if (!takesPartInClipboard(channel) || !doc.freClipFilled)
        return {};
    if (doc.freClip.Used != 1)
        return deleteChannel(doc, channel);

    FreData record = doc.freClip;
    record.ChNo = static_cast<int16_t>(channel);
    if (const auto position = doc.channels.find(channel))
        doc.channels.at(*position) = record;
    else
        doc.channels.append(record);
    return {};
}
