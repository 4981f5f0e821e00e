// SPDX-License-Identifier: MIT
#include "ui/grid/grid_header.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyleOptionHeader>

QSize FixedThicknessHeader::sizeHint() const
{
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
        return { length(), maximumHeight() };
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
        return { maximumWidth(), length() };
    return QHeaderView::sizeHint();
}

CornerPainter::CornerPainter(QAbstractButton* corner, QHeaderView* header)
    : QObject(corner)
    , corner_(corner)
    , header_(header)
{
    corner->installEventFilter(this);
}

bool CornerPainter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != corner_ || event->type() != QEvent::Paint)
        return false;
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(header_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    header_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
}
