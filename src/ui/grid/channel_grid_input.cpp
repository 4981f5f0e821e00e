// SPDX-License-Identifier: MIT
// What the grid does with the keyboard and the wheel: keys that edit, row
// commands, typing that opens an editor, and presses beside the cells.
#include "ui/grid/channel_grid.h"

#include "ui/grid/channel_grid_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_F2)
        && modifiers == Qt::NoModifier) {
        emit editRequested();
        return;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_V) {
        emit rowCommandRequested(RowCommand::PasteTable);
        return;
    }
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C:
            emit rowCommandRequested(RowCommand::Copy);
            return;
        case Qt::Key_X:
            emit rowCommandRequested(RowCommand::Cut);
            return;
        case Qt::Key_V:
            emit rowCommandRequested(RowCommand::Paste);
            return;
        case Qt::Key_A:
            selectViewRows();
            return;
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        emit rowCommandRequested(RowCommand::Delete);
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()
        && (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
        emit textTyped(typed);
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::keyboardSearch(const QString&)
{
}

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    // A press on the blank room right of the columns leaves the cell as a
    // press on another cell does: an open editor commits.
    if (!indexAt(event->position().toPoint()).isValid())
        emit cellLeft();
    QTableView::mousePressEvent(event);
}

void ChannelGrid::wheelEvent(QWheelEvent* event)
{
    // One notch moves the current row as an arrow key would, then the grid scrolls.
    constexpr int kNotch = 120;
    const int delta = event->angleDelta().y();
    if (hasFocus() && (delta == kNotch || delta == -kNotch) && event->modifiers() == Qt::NoModifier
        && event->buttons() == Qt::NoButton) {
        QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QTableView::keyPressEvent(&arrow);
    }
    QTableView::wheelEvent(event);
}
