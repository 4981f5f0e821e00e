// SPDX-License-Identifier: MIT
#include "files/channel_value_text.h"

#include "files/language_texts.h"
#include "model/channel_columns.h"
#include "model/channel_label.h"
#include "model/fre_data.h"
#include "model/list_values.h"
#include "model/text_ids.h"

#include <QString>

namespace
{

QString text(const LanguageTexts& texts, int id)
{
    return QString::fromStdString(texts.text(id));
}

QString labelOf(int channel)
{
    const bool known = channel >= channel::kFirst && channel <= channel::kLast;
    return QString::fromStdString(known ? channelLabel(channel) : std::to_string(channel));
}

QString captionOf(std::optional<ChannelField> field, const LanguageTexts& texts)
{
    // The used mark has no column: it is what makes the row a channel.
    if (!field)
        return QStringLiteral("Used");
    return text(texts, channelColumn(*field).headerTextId);
}

} // namespace

std::string outOfRangeNotice(const Document& document, const LanguageTexts& texts)
{
    std::string notice;
    for (const UnlistedValue& value : unlistedValues(document)) {
        // Set-mode options have no channel and column to name; the check names them.
        if (value.option != nullptr)
            continue;
        if (notice.empty())
            notice = texts.text(TextId::OutOfRangeNotice);
        notice += "\n"
            + text(texts, TextId::OutOfRangeLine)
                  .arg(labelOf(value.channel), captionOf(value.column, texts),
                      QString::number(value.value),
                      QString::number(channelFieldChoiceCount(value.column)))
                  .toStdString();
    }
    return notice;
}

std::string channelFaultText(const ChannelValueFault& fault, const LanguageTexts& texts)
{
    return text(texts, TextId::ChannelFault)
        .arg(labelOf(fault.channel), captionOf(fault.field, texts),
            QString::fromStdString(fault.value))
        .toStdString();
}
