// SPDX-License-Identifier: MIT
#include "ui/grid/row_label_drag.h"

#include "model/fre_data.h"
#include "ui/grid/channel_grid.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace
{
constexpr int kGapLineHeight = 2;
constexpr int kAfterLastRow = channel::kLastNormal + 1;
} // namespace

RowLabelDrag::RowLabelDrag(ChannelGrid& grid)
    : QObject(&grid)
    , grid_(grid)
    , gapLine_(new QFrame(grid.viewport()))
{
    gapLine_->setObjectName("RowDropGap");
    gapLine_->setFrameShape(QFrame::NoFrame);
    gapLine_->setAutoFillBackground(true);
    gapLine_->setBackgroundRole(QPalette::Highlight);
    gapLine_->hide();
    grid.verticalHeader()->viewport()->installEventFilter(this);
}

bool RowLabelDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent&>(*event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool RowLabelDrag::press(const QMouseEvent& event)
{
    pressedRow_ = 0;
    dragging_ = false;
    if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
        return false;
    const int row = rowAt(event.position().toPoint().y());
    if (row < channel::kFirst || row > channel::kLastNormal)
        return false;
    const std::vector<int> selected = grid_.selectedChannelRows();
    if (std::find(selected.begin(), selected.end(), row) == selected.end())
        return false;
    rows_.clear();
    for (const int channel : selected) {
        if (channel <= channel::kLastNormal)
            rows_.append(channel);
    }
    pressedRow_ = row;
    pressedAt_ = event.position().toPoint();
    return true; // the selection stays for the drag
}

bool RowLabelDrag::move(const QMouseEvent& event)
{
    if (pressedRow_ == 0)
        return false;
    const QPoint at = event.position().toPoint();
    if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return true;
    dragging_ = true;
    QScrollBar* scroll = grid_.verticalScrollBar();
    const int height = grid_.verticalHeader()->viewport()->height();
    if (at.y() < 0)
        scroll->setValue(scroll->value() - scroll->singleStep());
    else if (at.y() >= height)
        scroll->setValue(scroll->value() + scroll->singleStep());
    showGap(gapAt(at.y()));
    return true;
}

bool RowLabelDrag::release(const QMouseEvent& event)
{
    if (pressedRow_ == 0 || event.button() != Qt::LeftButton)
        return false;
    const int pressed = pressedRow_;
    pressedRow_ = 0;
    gapLine_->hide();
    if (!dragging_) {
        // A click on a selected label chooses that row alone, as on any other label.
        grid_.selectRow(pressed - 1);
        return true;
    }
    dragging_ = false;
    emit rowsDropped(rows_, gapAt(event.position().toPoint().y()));
    return true;
}

int RowLabelDrag::rowAt(int y) const
{
    const int section = grid_.verticalHeader()->logicalIndexAt(y);
    return section < 0 ? 0 : section + 1;
}

int RowLabelDrag::gapAt(int y) const
{
    const QHeaderView* labels = grid_.verticalHeader();
    if (y < 0)
        y = 0;
    const int row = rowAt(y);
    if (row < channel::kFirst || row > channel::kLastNormal)
        return kAfterLastRow;
    const int top = labels->sectionViewportPosition(row - 1);
    const bool lowerHalf = y >= top + labels->sectionSize(row - 1) / 2;
    return lowerHalf ? row + 1 : row;
}

void RowLabelDrag::showGap(int beforeRow)
{
    const QHeaderView* labels = grid_.verticalHeader();
    const int y = beforeRow > channel::kLastNormal
        ? labels->sectionViewportPosition(channel::kLastNormal - 1)
            + labels->sectionSize(channel::kLastNormal - 1)
        : labels->sectionViewportPosition(beforeRow - 1);
    gapLine_->setGeometry(0, y - kGapLineHeight / 2, grid_.viewport()->width(), kGapLineHeight);
    gapLine_->show();
    gapLine_->raise();
}
