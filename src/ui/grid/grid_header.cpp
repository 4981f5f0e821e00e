// SPDX-License-Identifier: MIT
#include "ui/grid/grid_header.h"

#include <QPainter>
#include <QStyleOption>

GridHeader::GridHeader(int fillerSection, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , fillerSection_(fillerSection)
{
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex != fillerSection_) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect;
    option.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_HeaderEmptyArea, &option, painter, this);
}
