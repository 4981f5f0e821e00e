// SPDX-License-Identifier: MIT
#include "files/channel_value_text.h"

#include "files/channel_row_text.h"
#include "files/language_texts.h"
#include "model/channel_label.h"
#include "model/fre_data.h"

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
    return text(texts, fieldCaptionTextId(*field));
}

} // namespace

std::string outOfRangeLine(const OutOfRangeValue& value, const LanguageTexts& texts)
{
    return text(texts, kOutOfRangeLineText)
        .arg(labelOf(value.channel), captionOf(value.field, texts), QString::number(value.value),
            QString::number(value.itemCount))
        .toStdString();
}

std::string outOfRangeNotice(const std::vector<OutOfRangeValue>& values, const LanguageTexts& texts)
{
    if (values.empty())
        return {};
    std::string notice = texts.text(kOutOfRangeNoticeText);
    for (const OutOfRangeValue& value : values)
        notice += "\n" + outOfRangeLine(value, texts);
    return notice;
}

std::string channelFaultText(const ChannelValueFault& fault, const LanguageTexts& texts)
{
    return text(texts, kChannelFaultText)
        .arg(labelOf(fault.channel), captionOf(fault.field, texts),
            QString::fromStdString(fault.value))
        .toStdString();
}
