// SPDX-License-Identifier: MIT
#include "model/channel_search.h"

#include "model/channel_table.h"
#include "model/code_page.h"
#include "model/fixed_text.h"
#include "model/number_text.h"

#include <QString>

std::optional<ChannelField> channelMatch(
    const ChannelTable& table, int channelNumber, std::string_view query)
{
    const std::string_view wanted = trimmed(query);
    const std::optional<int> position = table.find(channelNumber);
    if (wanted.empty() || !position)
        return std::nullopt;
    const FreData& record = table.at(*position);
    if (frequencyText(record.FreRx).starts_with(wanted))
        return ChannelField::FreRx;
    const QString name = QString::fromStdU16String(decodeCodePage(cleanText(record.Name)));
    const QString text = QString::fromUtf8(wanted.data(), static_cast<qsizetype>(wanted.size()));
    if (name.contains(text, Qt::CaseInsensitive))
        return ChannelField::Name;
    return std::nullopt;
}

std::optional<ChannelMatch> findChannel(
    const ChannelTable& table, std::string_view query, int from, SearchDirection direction)
{
    const int step = direction == SearchDirection::Forward ? 1 : -1;
    int number = from;
    for (int tried = 0; tried < channel::kCount; ++tried) {
        number += step;
        if (number > channel::kLast)
            number = channel::kFirst;
        else if (number < channel::kFirst)
            number = channel::kLast;
        if (const auto field = channelMatch(table, number, query))
            return ChannelMatch { number, *field };
    }
    return std::nullopt;
}
