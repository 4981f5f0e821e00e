// SPDX-License-Identifier: MIT
#include "ui/grid/grid_column_fit.h"

#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace
{

int headerWidth(const QHeaderView& header, const QString& text)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    QFont font = header.font();
    font.setBold(header.highlightSections());
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    option.orientation = Qt::Horizontal;
    option.textAlignment = Qt::AlignCenter;
    return header.style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header)
        .width();
}

} // namespace

ColumnFit::ColumnFit(const QTableView& view)
    : view_(view)
{
    cellOption_.initFrom(&view);
    cellOption_.font = view.font();
    cellOption_.fontMetrics = view.fontMetrics();
    cellOption_.features = QStyleOptionViewItem::HasDisplay;
    cellOption_.displayAlignment = Qt::AlignCenter;
}

int ColumnFit::widthFor(const QString& header, const QStringList& texts)
{
    int width = headerWidth(*view_.horizontalHeader(), header);
    for (const QString& text : texts)
        width = std::max(width, cellWidth(text));
    return width;
}

int ColumnFit::cellWidth(const QString& text)
{
    if (const auto found = cellWidths_.constFind(text); found != cellWidths_.cend())
        return *found;
    cellOption_.text = text;
    // The grid line takes a pixel of the cell.
    const int width = view_.style()
                          ->sizeFromContents(QStyle::CT_ItemViewItem, &cellOption_, QSize(), &view_)
                          .width()
        + (view_.showGrid() ? 1 : 0);
    cellWidths_.insert(text, width);
    return width;
}
