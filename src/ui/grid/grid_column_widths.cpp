// SPDX-License-Identifier: MIT
#include "ui/grid/grid_column_widths.h"

#include "files/setup_file.h"
#include "model/channel_field.h"
#include "model/number_text.h"
#include "ui/grid/channel_grid.h"
#include "ui/common/twips.h"

#include <QStringList>

#include <vector>

namespace
{

constexpr char kColumnWidthsKey[] = "GridColumnWidths";
constexpr long long kMaximumColumnTwips = 15000;

QString columnWidthsText(const std::vector<int>& pixels)
{
    QStringList texts;
    for (const int width : pixels)
        texts << QString::number(static_cast<long long>(pixelsToTwips(width) + 0.5));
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
}

void GridColumnWidths::store(SetupFile& setup, const ChannelGrid& grid) const
{
    const QString widths = columnWidthsText(grid.fieldColumnWidths());
    if (widths != startWidths_)
        setup.write(kColumnWidthsKey, widths.toStdString());
}
