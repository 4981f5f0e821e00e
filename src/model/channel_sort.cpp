// SPDX-License-Identifier: MIT
#include "model/channel_sort.h"

#include "model/channel_order.h"
#include "model/document.h"
#include "model/fixed_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

struct SortEntry {
    int row;
    long long frequencyUnits; // 10 Hz
    std::string name; // cleaned, lower case; empty without a name
};

std::string foldedName(const std::string& name)
{
    std::string folded = cleanText(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

// Whether `a` goes before `b`; equal keys are left to the stable sort.
bool before(const SortEntry& a, const SortEntry& b, const SortRule& rule)
{
    switch (rule.key) {
    case SortKey::Frequency:
        return rule.descending ? a.frequencyUnits > b.frequencyUnits
                               : a.frequencyUnits < b.frequencyUnits;
    case SortKey::Name:
        // A channel without a name has nothing to sort by: it goes last either way.
        if (a.name.empty() || b.name.empty())
            return !a.name.empty() && b.name.empty();
        return rule.descending ? a.name > b.name : a.name < b.name;
    case SortKey::Label:
        return rule.descending ? a.row > b.row : a.row < b.row;
    }
    return false;
}

} // namespace

MemoryOrder sortChannels(Document& doc, const std::vector<int>& rows, const SortRule& rule)
{
    const std::vector<int> chosen = memoryChannelsAmong(rows);
    std::vector<SortEntry> used;
    std::vector<int> emptyRows;
    std::vector<int> usedRows;
    for (const int row : chosen) {
        const auto position = doc.channels.find(row);
        if (!position) {
            emptyRows.push_back(row);
            continue;
        }
        const FreData& record = doc.channels.at(*position);
        used.push_back({ row, std::llround(record.FreRx * 100000.0), foldedName(record.Name) });
        usedRows.push_back(row);
    }
    std::stable_sort(used.begin(), used.end(),
        [&](const SortEntry& a, const SortEntry& b) { return before(a, b, rule); });

    // The rows the sorted channels go to, in order, and what follows them.
    const std::vector<int>& targets = rule.closeGaps ? chosen : usedRows;
    MemoryOrder order = identityOrder();
    for (std::size_t i = 0; i < used.size(); ++i)
        order[static_cast<std::size_t>(targets[i] - 1)] = static_cast<int16_t>(used[i].row);
    if (rule.closeGaps) {
        for (std::size_t i = 0; i < emptyRows.size(); ++i)
            order[static_cast<std::size_t>(targets[used.size() + i] - 1)]
                = static_cast<int16_t>(emptyRows[i]);
    }
    applyMemoryOrder(doc, order);
    return order;
}

std::vector<int> allMemoryRows()
{
    std::vector<int> rows(channel::kLastNormal);
    std::iota(rows.begin(), rows.end(), channel::kFirst);
    return rows;
}

std::optional<SortKey> sortKeyNamed(std::string_view name)
{
    if (name == "frequency")
        return SortKey::Frequency;
    if (name == "name")
        return SortKey::Name;
    if (name == "label")
        return SortKey::Label;
    return std::nullopt;
}
