// SPDX-License-Identifier: MIT
#include "model/channel_reorder.h"

#include "model/channel_order.h"
#include "model/channel_rows.h"
#include "model/document.h"

#include <algorithm>

namespace
{

std::vector<bool> rowFlags(const std::vector<int>& rows)
{
    std::vector<bool> flags(channel::kLastNormal + 1, false);
    for (const int row : rows)
        flags[static_cast<std::size_t>(row)] = true;
    return flags;
}

std::vector<int> sourcesOf(const MemoryOrder& order)
{
    return { order.begin(), order.end() };
}

} // namespace

std::vector<int> moveChannelsBy(Document& doc, const std::vector<int>& channels, int step)
{
    const std::vector<int> chosen = memoryChannelsAmong(channels);
    if (chosen.empty() || (step != -1 && step != 1))
        return {};
    if ((step < 0 && chosen.front() == channel::kFirst)
        || (step > 0 && chosen.back() == channel::kLastNormal))
        return {};

    // Walking against the direction of the move lets a run of chosen rows
    // pass its neighbour one swap at a time.
    MemoryOrder order = identityOrder();
    std::vector<int> moved;
    auto swapWithNeighbour = [&](int row) {
        const int neighbour = row + step;
        std::swap(order[static_cast<std::size_t>(row - 1)],
            order[static_cast<std::size_t>(neighbour - 1)]);
        moved.push_back(neighbour);
    };
    if (step < 0) {
        for (const int row : chosen)
            swapWithNeighbour(row);
    } else {
        for (auto row = chosen.rbegin(); row != chosen.rend(); ++row)
            swapWithNeighbour(*row);
    }
    applyMemoryOrder(doc, order);
    std::sort(moved.begin(), moved.end());
    return moved;
}

std::vector<int> moveChannelsBefore(Document& doc, const std::vector<int>& channels, int beforeRow)
{
    const std::vector<int> chosen = memoryChannelsAmong(channels);
    beforeRow = std::clamp(beforeRow, channel::kFirst, channel::kLastNormal + 1);
    if (chosen.empty())
        return {};
    const std::vector<bool> chosenAt = rowFlags(chosen);
    std::vector<int> sources;
    std::vector<int> moved;
    auto placeChosen = [&] {
        for (const int row : chosen) {
            sources.push_back(row);
            moved.push_back(static_cast<int>(sources.size()));
        }
    };
    for (int row = channel::kFirst; row <= channel::kLastNormal; ++row) {
        if (row == beforeRow)
            placeChosen();
        if (!chosenAt[static_cast<std::size_t>(row)])
            sources.push_back(row);
    }
    if (beforeRow > channel::kLastNormal)
        placeChosen();
    applyMemoryOrder(doc, orderOf(sources));
    return moved;
}

InsertOutcome insertEmptyChannel(Document& doc, int row)
{
    if (row < channel::kFirst || row > channel::kLastNormal)
        return InsertOutcome::NoEmptyRow;
    if (!doc.channels.find(row))
        return InsertOutcome::RowAlreadyEmpty;
    int empty = row + 1;
    while (empty <= channel::kLastNormal && doc.channels.find(empty))
        ++empty;
    if (empty > channel::kLastNormal)
        return InsertOutcome::NoEmptyRow;

    // A row without a channel may still stand in a bank; the new channel starts in none.
    doc.head.banks.removeEverywhere(empty);
    std::vector<int> sources = sourcesOf(identityOrder());
    std::rotate(
        sources.begin() + (row - 1), sources.begin() + (empty - 1), sources.begin() + empty);
    applyMemoryOrder(doc, orderOf(sources));
    return InsertOutcome::Inserted;
}

EditNotices deleteChannelsAndShift(Document& doc, const std::vector<int>& channels)
{
    const std::vector<int> chosen = memoryChannelsAmong(channels);
    EditNotices notices = deleteChannels(doc, chosen);
    std::vector<int> freed;
    for (const int row : chosen) {
        if (!doc.channels.find(row)) {
            freed.push_back(row);
            doc.head.banks.removeEverywhere(row);
        }
    }
    const std::vector<bool> freedAt = rowFlags(freed);
    std::vector<int> sources;
    for (int row = channel::kFirst; row <= channel::kLastNormal; ++row) {
        if (!freedAt[static_cast<std::size_t>(row)])
            sources.push_back(row);
    }
    sources.insert(sources.end(), freed.begin(), freed.end());
    applyMemoryOrder(doc, orderOf(sources));
    return notices;
}
