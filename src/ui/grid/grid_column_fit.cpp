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

int cellWidth(const QTableView& view, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    // The grid line takes a pixel of the cell.
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width()
        + (view.showGrid() ? 1 : 0);
}

} // namespace

int columnWidthForTexts(const QTableView& view, const QString& header, const QStringList& texts)
{
    int width = headerWidth(*view.horizontalHeader(), header);
    for (const QString& text : texts)
        width = std::max(width, cellWidth(view, text));
    return width;
}
