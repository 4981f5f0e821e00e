// SPDX-License-Identifier: MIT
#include "ui/grid/grid_column_widths.h"

#include "files/setup_file.h"
#include "model/channel_columns.h"
#include "model/number_text.h"
#include "ui/common/twips.h"
#include "ui/grid/channel_grid.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace
{

constexpr char kColumnWidthsKey[] = "GridColumnWidths";
constexpr char kHiddenColumnsKey[] = "GridHiddenColumns";
constexpr long long kMaximumColumnTwips = 15000;

// Earlier versions kept the widths as a bare list and the hidden columns as
// column numbers, both in this order of the columns.
constexpr std::array<ChannelField, 15> kPositionalOrder
    = { ChannelField::FreRx, ChannelField::Shift, ChannelField::OffsetSwitch, ChannelField::DUP,
          ChannelField::DeCTCSS, ChannelField::EnCTCSS, ChannelField::DeCDCSS,
          ChannelField::EnCDCSS, ChannelField::Name, ChannelField::Power, ChannelField::Scan,
          ChannelField::WN, ChannelField::Step, ChannelField::SQLType, ChannelField::Banks };

QString keyOf(ChannelField field)
{
    return QString::fromLatin1(channelColumn(field).key);
}

// The column a stored entry names: a column key, or a column number of the
// positional form.
std::optional<ChannelField> storedColumn(const QString& entry)
{
    if (const auto field = fieldOfKey(entry.toStdString()))
        return field;
    const auto number = parseInteger(entry.toStdString());
    if (number && *number >= 1 && *number <= static_cast<long long>(kPositionalOrder.size()))
        return kPositionalOrder[static_cast<std::size_t>(*number - 1)];
    return std::nullopt;
}

std::optional<int> storedPixels(const QString& twipsText)
{
    const auto twips = parseInteger(twipsText.trimmed().toStdString());
    if (!twips || *twips <= 0 || *twips > kMaximumColumnTwips)
        return std::nullopt;
    return twipsToPixels(static_cast<double>(*twips));
}

// "FreRx:1500,Shift:1200,...": each field column's width in twips.
QString columnWidthsText(const std::vector<int>& pixels)
{
    QStringList texts;
    for (std::size_t i = 0; i < pixels.size() && i < channelColumns().size(); ++i)
        texts << keyOf(channelColumns()[i].field) + QLatin1Char(':')
                + QString::number(static_cast<long long>(pixelsToTwips(pixels[i]) + 0.5));
    return texts.join(QLatin1Char(','));
}

// The widths the settings hold, by grid column (0 keeps a column as it is).
std::vector<int> storedWidths(const QString& stored)
{
    std::vector<int> widths(channelColumns().size(), 0);
    const QStringList entries = stored.split(QLatin1Char(','));
    const bool positional = !stored.contains(QLatin1Char(':'));
    if (positional && entries.size() != static_cast<qsizetype>(kPositionalOrder.size()))
        return widths;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        const std::optional<ChannelField> field = positional
            ? std::optional(kPositionalOrder[static_cast<std::size_t>(i)])
            : fieldOfKey(entry.left(colon).trimmed().toStdString());
        const std::optional<int> pixels = storedPixels(positional ? entry : entry.mid(colon + 1));
        if (field && pixels)
            widths[static_cast<std::size_t>(gridColumnOf(*field) - kFirstFieldColumn)] = *pixels;
    }
    return widths;
}

// The field columns the user hid, as "Shift,Name".
QString hiddenColumnsText(const ChannelGrid& grid)
{
    QStringList texts;
    for (const ChannelColumn& column : channelColumns()) {
        if (!grid.isColumnChosen(gridColumnOf(column.field)))
            texts << keyOf(column.field);
    }
    return texts.join(QLatin1Char(','));
}

} // namespace

void GridColumnWidths::restore(const SetupFile& setup, ChannelGrid& grid)
{
    grid.setFieldColumnWidths(storedWidths(QString::fromStdString(setup.value(kColumnWidthsKey))));
    startWidths_ = columnWidthsText(grid.fieldColumnWidths());

    const QString hidden = QString::fromStdString(setup.value(kHiddenColumnsKey));
    for (const QString& entry : hidden.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const std::optional<ChannelField> field = storedColumn(entry.trimmed()))
            grid.setColumnChosen(gridColumnOf(*field), false);
    }
    startHidden_ = hiddenColumnsText(grid);
}

void GridColumnWidths::store(SetupFile& setup, const ChannelGrid& grid) const
{
    const QString widths = columnWidthsText(grid.fieldColumnWidths());
    if (widths != startWidths_)
        setup.write(kColumnWidthsKey, widths.toStdString());
    const QString hidden = hiddenColumnsText(grid);
    if (hidden != startHidden_)
        setup.write(kHiddenColumnsKey, hidden.toStdString());
}
