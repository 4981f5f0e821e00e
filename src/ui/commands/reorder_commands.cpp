// SPDX-License-Identifier: MIT
#include "ui/commands/reorder_commands.h"

#include "files/program_context.h"
#include "model/channel_order.h"
#include "model/channel_reorder.h"
#include "model/channel_sort.h"
#include "model/text_ids.h"
#include "ui/commands/document_history.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_grid_model.h"
#include "ui/grid/row_label_drag.h"

#include <QApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace
{

// The step's name: the channel's number for one row, the count for several.
QString stepName(const LanguageTexts& texts, int oneId, int manyId, const std::vector<int>& rows)
{
    // Rows {12} give the one-channel text with 12. Rows {3, 4, 9} give the several-channel text
    // with 3.
    const bool one = rows.size() == 1;
    return plainLangText(texts, one ? oneId : manyId)
        .arg(one ? rows.front() : static_cast<int>(rows.size()));
}

} // namespace

ReorderCommands::ReorderCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
    CellEditors& editors, DocumentHistory& history)
    : QObject(&window)
    , window_(window)
    , context_(context)
    , grid_(grid)
    , editors_(editors)
    , history_(history)
{
    // Rows dragged by their labels and dropped on the grid arrive at dropRows.
    auto* drag = new RowLabelDrag(grid_);
    connect(drag, &RowLabelDrag::rowsDropped, this, &ReorderCommands::dropRows);
    // When the history emits a row choice, those rows are selected again with their current row.
    connect(&history_, &DocumentHistory::rowsToChoose, this,
        [this](const RowChoice& choice) { selectRows(choice.rows, choice.current); });
}

// This must list exactly the cases that run dispatches; any other command falls to its default and
// does nothing there.
bool ReorderCommands::handles(RowCommand command)
{
    switch (command) {
    case RowCommand::MoveUp:
    case RowCommand::MoveDown:
    case RowCommand::InsertChannel:
    case RowCommand::DeleteShift:
    case RowCommand::Sort:
        return true;
    default:
        return false;
    }
}

void ReorderCommands::run(RowCommand command)
{
    switch (command) {
    case RowCommand::MoveUp:
        moveBy(-1);
        break;
    case RowCommand::MoveDown:
        moveBy(1);
        break;
    case RowCommand::InsertChannel:
        insertChannel();
        break;
    case RowCommand::DeleteShift:
        deleteAndShift();
        break;
    case RowCommand::Sort:
        sort();
        break;
    default:
        break;
    }
}

std::vector<int> ReorderCommands::chosenRows() const
{
    // Only memory channels among the selected rows take part.
    return memoryChannelsAmong(grid_.selectedChannelRows());
}

void ReorderCommands::moveBy(int step)
{
    const std::vector<int> rows = chosenRows();
    if (rows.empty())
        return;
    // This is the newest step before the change. chooseAfterStep compares it with the newest step
    // afterwards to learn whether record added one.
    const QUndoCommand* lastStep = latestStep();
    const std::vector<int> moved = history_.record(
        stepName(context_.texts, TextId::MoveOfChannel, TextId::MoveOfChannels, rows),
        [&] { return moveChannelsBy(context_.document, rows, step); });
    // An empty result means nothing moved. The beep says so, and the selection stays as it was.
    if (moved.empty()) {
        QApplication::beep();
        return;
    }
    // The current cell goes with its row when that row moved.
    const int current = grid_.currentChannelRow();
    // binary_search relies on rows being ascending. For example, with rows {5, 6}, current 6 and
    // step -1, the current row becomes 5.
    const bool currentMoved = std::binary_search(rows.begin(), rows.end(), current);
    chooseAfterStep(
        lastStep, { rows, current }, { moved, currentMoved ? current + step : current });
}

void ReorderCommands::dropRows(const QList<int>& rows, int beforeRow)
{
    // Dropped rows that are not memory channels are left out.
    const std::vector<int> chosen = memoryChannelsAmong({ rows.begin(), rows.end() });
    if (chosen.empty())
        return;
    // The open editor is committed before the rows move, so its value is not lost in the move.
    editors_.commitOpenEditor();
    const int current = grid_.currentChannelRow();
    const QUndoCommand* lastStep = latestStep();
    const std::vector<int> moved = history_.record(
        stepName(context_.texts, TextId::MoveOfChannel, TextId::MoveOfChannels, chosen),
        [&] { return moveChannelsBefore(context_.document, chosen, beforeRow); });
    // The current cell goes with its row when that row was among the moved ones.
    const auto at = std::find(chosen.begin(), chosen.end(), current);
    // The current row follows its position. If chosen is {4, 7, 9}, current is 7 and moved is {10,
    // 11, 12}, then 11 becomes current. If the current row was not dropped, the first chosen and
    // first moved rows stand in for it.
    chooseAfterStep(lastStep, { chosen, at != chosen.end() ? current : chosen.front() },
        { moved,
            at != chosen.end() ? moved[static_cast<std::size_t>(at - chosen.begin())]
                               : moved.front() });
}

void ReorderCommands::insertChannel()
{
    const int row = grid_.currentChannelRow();
    // Only a shown row between channel::kFirst and channel::kLastNormal can take an insertion; on
    // any other row the command does nothing.
    if (row < channel::kFirst || row > channel::kLastNormal || grid_.isGridRowHidden(row))
        return;
    const InsertOutcome outcome
        = history_.record(plainLangText(context_.texts, TextId::InsertionAtChannel).arg(row),
            [&] { return insertEmptyChannel(context_.document, row); });
    // This case means there was no empty row below to take the shift. The user is told, naming the
    // row.
    if (outcome == InsertOutcome::NoEmptyRow) {
        tellUser(&window_, context_.texts,
            langText(context_.texts, TextId::NoEmptyRowBelow).arg(row), QMessageBox::Information);
        return;
    }
}

void ReorderCommands::deleteAndShift()
{
    const std::vector<int> rows = chosenRows();
    if (rows.empty())
        return;
    // record returns what the delete has to tell, and showEditNotices presents it.
    const EditNotices notices = history_.record(
        stepName(context_.texts, TextId::DeleteShiftOfChannel, TextId::DeleteShiftOfChannels, rows),
        [&] { return deleteChannelsAndShift(context_.document, rows); });
    showEditNotices(&window_, context_.texts, notices);
}

void ReorderCommands::sort()
{
    // Outside the memory view nothing is selected that could take part: the
    // dialog then offers all memory channels only.
    const std::vector<int> selected = chosenRows();
    // The dialog gets the count of selected channels so it can offer to sort those alone.
    SortDialog dialog(context_.texts, static_cast<int>(selected.size()), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> rows = dialog.selectedOnly() ? selected : allMemoryRows();
    const SortRule rule = dialog.rule();
    const QUndoCommand* lastStep = latestStep();
    // The selection is taken before the sort, for undo to bring back.
    const RowChoice before { grid_.selectedChannelRows(), grid_.currentChannelRow() };
    const MemoryOrder sourceOf
        = history_.record(plainLangText(context_.texts, TextId::SortOfMemoryChannels),
            [&] { return sortChannels(context_.document, rows, rule); });
    // The chosen channels stay chosen where the sort put them.
    auto placeOf = [&sourceOf](int row) {
        // Rows outside the normal memory channels keep their numbers.
        if (row < channel::kFirst || row > channel::kLastNormal)
            return row;
        // sourceOf gives, for each new place, the row that came there. If it begins {7, 3}, row 7
        // is now at channel::kFirst and row 3 at the next row.
        const auto found = std::find(sourceOf.begin(), sourceOf.end(), row);
        return static_cast<int>(found - sourceOf.begin()) + channel::kFirst;
    };
    RowChoice after { {}, placeOf(before.current) };
    for (const int row : before.rows)
        after.rows.push_back(placeOf(row));
    chooseAfterStep(lastStep, before, after);
}

const QUndoCommand* ReorderCommands::latestStep()
{
    const QUndoStack& stack = history_.stack();
    // index() counts the steps done. The step just below that index is the newest one; there is
    // none at zero.
    return stack.index() > 0 ? stack.command(stack.index() - 1) : nullptr;
}

void ReorderCommands::chooseAfterStep(
    const QUndoCommand* stepBefore, const RowChoice& before, const RowChoice& after)
{
    // The after rows are selected even when no step was recorded.
    selectRows(after.rows, after.current);
    // Nothing changed, so no step was made that undo could take back.
    if (latestStep() != stepBefore)
        history_.setLastStepChoices(before, after);
}

void ReorderCommands::selectRows(const std::vector<int>& rows, int currentRow)
{
    ChannelGridModel& model = grid_.gridModel();
    // The current column is kept across the reselection, or column 0 when no cell is current.
    const int column = grid_.currentIndex().isValid() ? grid_.currentIndex().column() : 0;
    QItemSelection selection;
    // Each channel row covers every field column. Rows count from 1, so row minus one is the model
    // row.
    for (const int row : rows)
        selection.select(model.index(row - 1, 0), model.index(row - 1, kLastFieldColumn - 1));
    QItemSelectionModel* chosen = grid_.selectionModel();
    const QModelIndex current = model.index(currentRow - 1, column);
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces whole.
    chosen->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    chosen->select(selection, QItemSelectionModel::ClearAndSelect);
    grid_.scrollTo(current);
}
