// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class ChannelGrid;
class QFrame;
class QMouseEvent;

// Dragging the selected row labels of the memory channels to another place,
// as in a spreadsheet: a press on a selected label keeps the selection, a
// move beyond the drag distance starts the drag, a line shows the gap the
// rows will go to, and the release drops them there. A press and release
// without a move selects the pressed row, as a click on a label does. The
// grid scrolls while the pointer is above or below it.
class RowLabelDrag final : public QObject
{
    Q_OBJECT
public:
    explicit RowLabelDrag(ChannelGrid& grid);

signals:
    // The selected memory channels (ascending) dropped in front of
    // `beforeRow`; 201 is below the last memory channel.
    void rowsDropped(const QList<int>& rows, int beforeRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press(const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    int rowAt(int y) const;
    // The row the gap at height `y` of the labels stands in front of.
    int gapAt(int y) const;
    void showGap(int beforeRow);

    ChannelGrid& grid_;
    QFrame* gapLine_;
    QList<int> rows_;
    int pressedRow_ = 0;
    QPoint pressedAt_;
    bool dragging_ = false;
};
