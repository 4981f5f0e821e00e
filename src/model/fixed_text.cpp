// SPDX-License-Identifier: MIT
#include "model/fixed_text.h"

#include <algorithm>

std::string cleanText(std::string_view text)
{
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

std::string padded(std::string_view text, std::size_t length, char filler)
{
    std::string result(text.substr(0, std::min(text.size(), length)));
    result.resize(length, filler);
    return result;
}

std::string fileNameOfPath(std::string_view path)
{
    const auto separator = path.find_last_of("\\/");
    if (separator == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(separator + 1));
}

std::string listItemOfIndex(const ItemList& items, int index)
{
    if (items.empty())
        return {};
    if (index >= 0 && index < static_cast<int>(items.size()))
        return items[static_cast<std::size_t>(index)];
    return items.front();
}

std::string listItemOfText(const ItemList& items, std::string_view text)
{
    const int index = indexOfItem(items, text);
    return listItemOfIndex(items, index < 0 ? 0 : index);
}

int indexOfItem(const ItemList& items, std::string_view text)
{
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
