// SPDX-License-Identifier: MIT
#include "ui/grid/grid_column_widths.h"

#include "files/setup_file.h"
#include "model/channel_field.h"
#include "model/number_text.h"
#include "ui/common/twips.h"
#include "ui/grid/channel_grid.h"

#include <QStringList>

#include <vector>

namespace
{

constexpr char kColumnWidthsKey[] = "GridColumnWidths";
constexpr char kHiddenColumnsKey[] = "GridHiddenColumns";
constexpr long long kMaximumColumnTwips = 15000;

QString columnWidthsText(const std::vector<int>& pixels)
{
    QStringList texts;
    for (const int width : pixels)
        texts << QString::number(static_cast<long long>(pixelsToTwips(width) + 0.5));
    return texts.join(QLatin1Char(','));
}

// The field columns the user hid, as "2,9".
QString hiddenColumnsText(const ChannelGrid& grid)
{
    QStringList texts;
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
        if (!grid.isColumnChosen(column))
            texts << QString::number(column);
    }
    return texts.join(QLatin1Char(','));
}

} // namespace

void GridColumnWidths::restore(const SetupFile& setup, ChannelGrid& grid)
{
    const QStringList stored
        = QString::fromStdString(setup.value(kColumnWidthsKey)).split(QLatin1Char(','));
    if (stored.size() == kLastFieldColumn) {
        std::vector<int> widths;
        for (const QString& text : stored) {
            const auto twips = parseInteger(text.trimmed().toStdString());
            widths.push_back(twips && *twips > 0 && *twips <= kMaximumColumnTwips
                    ? twipsToPixels(static_cast<double>(*twips))
                    : 0);
        }
        grid.setFieldColumnWidths(widths);
    }
    startWidths_ = columnWidthsText(grid.fieldColumnWidths());

    const QString hidden = QString::fromStdString(setup.value(kHiddenColumnsKey));
    for (const QString& text : hidden.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto column = parseInteger(text.trimmed().toStdString());
        if (column && *column > kFirstFieldColumn && *column <= kLastFieldColumn)
            grid.setColumnChosen(static_cast<int>(*column), false);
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
