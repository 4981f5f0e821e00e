// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

#include <vector>

class CellEditors;
class ChannelGrid;
class DocumentHistory;
class QUndoCommand;
class QWidget;
enum class RowCommand;
struct ProgramContext;
struct RowChoice;

// The commands that rearrange the selected memory channels: move up and
// down, a drop of dragged row labels, insert, delete with shift and sort.
// Each change is one named undo step; the moved channels stay selected.
// Rows outside the memory channels 1-200 take no part.
class ReorderCommands final : public QObject
{
    Q_OBJECT
public:
    ReorderCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
        CellEditors& editors, DocumentHistory& history);

    // Whether the command is one of these.
    static bool handles(RowCommand command);
    void run(RowCommand command);
    // Moves the rows in front of `beforeRow` (201: after the last memory
    // channel); a value still being typed is committed first.
    void dropRows(const QList<int>& rows, int beforeRow);

private:
    std::vector<int> chosenRows() const;
    void moveBy(int step);
    void insertChannel();
    void deleteAndShift();
    void sort();
    // Selects the rows, keeping the current cell's column on `currentRow`.
    void selectRows(const std::vector<int>& rows, int currentRow);
    // The undo step made last, to tell whether a command made one.
    const QUndoCommand* latestStep();
    // Chooses the moved channels where they now stand and, when the command
    // made a step after `stepBefore`, lets undo and redo choose them too.
    void chooseAfterStep(
        const QUndoCommand* stepBefore, const RowChoice& before, const RowChoice& after);

    QWidget& window_;
    ProgramContext& context_;
    ChannelGrid& grid_;
    CellEditors& editors_;
    DocumentHistory& history_;
};
