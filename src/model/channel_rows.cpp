// SPDX-License-Identifier: MIT
#include "model/channel_rows.h"

#include "model/channel_clipboard.h"
#include "model/channel_edit.h"
#include "model/document.h"

#include <algorithm>

namespace
{

bool takesPart(int channel)
{
    return channel >= channel::kFirst && channel <= channel::kLastPms;
}

void addOnce(EditNotices& all, const EditNotices& more)
{
    for (const EditNotice notice : more) {
        if (std::find(all.begin(), all.end(), notice) == all.end())
            all.push_back(notice);
    }
}

} // namespace

void copyChannels(Document& doc, const std::vector<int>& channels)
{
    std::vector<FreData> rows;
    for (const int channel : channels) {
        if (!takesPart(channel))
            continue;
        copyChannel(doc, channel);
        rows.push_back(doc.freClip);
    }
    if (rows.empty())
        return;
    doc.freClipRows = std::move(rows);
    doc.freClip = doc.freClipRows.front();
}

EditNotices cutChannels(Document& doc, const std::vector<int>& channels)
{
    copyChannels(doc, channels);
    return deleteChannels(doc, channels);
}

EditNotices deleteChannels(Document& doc, const std::vector<int>& channels)
{
    EditNotices notices;
    for (const int channel : channels) {
        if (takesPart(channel) && doc.channels.find(channel))
            addOnce(notices, deleteChannel(doc, channel));
    }
    return notices;
}

std::optional<int> channelKeptFromRemoval(const Document& doc, const std::vector<int>& channels)
{
    const auto removed = [&channels](int number) {
        return takesPart(number)
            && std::find(channels.begin(), channels.end(), number) != channels.end();
    };
    std::optional<int> lastMemory;
    int removedCount = 0;
    for (const FreData& record : doc.channels.inUse()) {
        const bool memory = record.ChNo >= channel::kFirst && record.ChNo <= channel::kLastNormal;
        if (!removed(record.ChNo)) {
            if (memory)
                return std::nullopt;
            continue;
        }
        ++removedCount;
        if (memory && (!lastMemory || record.ChNo > *lastMemory))
            lastMemory = record.ChNo;
    }
    if (!lastMemory || removedCount < 2)
        return std::nullopt;
    return lastMemory;
}

int lastPasteTarget(int first)
{
    return first <= channel::kLastNormal ? channel::kLastNormal : channel::kLastPms;
}

PasteResult pasteChannels(Document& doc, int first)
{
    PasteResult result;
    if (!doc.freClipFilled || !takesPart(first))
        return result;
    // A one-row copy made before the row list existed is still the clipboard.
    if (doc.freClipRows.empty())
        doc.freClipRows.push_back(doc.freClip);
    const FreData kept = doc.freClip;
    for (std::size_t i = 0; i < doc.freClipRows.size(); ++i) {
        const int target = first + static_cast<int>(i);
        if (target > lastPasteTarget(first)) {
            result.notFitted = static_cast<int>(doc.freClipRows.size() - i);
            break;
        }
        doc.freClip = doc.freClipRows[i];
        addOnce(result.notices, pasteChannel(doc, target));
        ++result.pasted;
    }
    doc.freClip = kept;
    return result;
}
