// SPDX-License-Identifier: MIT
#include "ui/commands/edit_commands.h"

#include "files/program_context.h"
#include "model/channel_label.h"
#include "model/channel_rows.h"
#include "model/text_ids.h"
#include "ui/commands/action_set.h"
#include "ui/commands/document_history.h"
#include "ui/commands/reorder_commands.h"
#include "ui/commands/undo_texts.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/grid_table_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include <array>

namespace
{

// The actions that run a row command.
constexpr std::array<std::pair<ActionId, RowCommand>, 10> kRowCommandActions = { {
    { ActionId::Cut, RowCommand::Cut },
    { ActionId::Copy, RowCommand::Copy },
    { ActionId::Paste, RowCommand::Paste },
    { ActionId::PasteTable, RowCommand::PasteTable },
    { ActionId::Delete, RowCommand::Delete },
    { ActionId::MoveUp, RowCommand::MoveUp },
    { ActionId::MoveDown, RowCommand::MoveDown },
    { ActionId::InsertChannel, RowCommand::InsertChannel },
    { ActionId::DeleteAndShift, RowCommand::DeleteShift },
    { ActionId::Sort, RowCommand::Sort },
} };

} // namespace

EditCommands::EditCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
    CellEditors& editors, DocumentHistory& history, const ActionSet& actions)
    : QObject(&window)
    , window_(window)
    , context_(context)
    , grid_(grid)
    , editors_(editors)
    , history_(history)
    , actions_(actions)
    , reorder_(new ReorderCommands(window, context, grid, editors, history))
{
    // A value still being typed is a change of its own, before the command.
    connect(actions_.get(ActionId::Undo), &QAction::triggered, this, [this] {
        editors_.commitOpenEditor();
        history_.stack().undo();
    });
    connect(actions_.get(ActionId::Redo), &QAction::triggered, this, [this] {
        editors_.commitOpenEditor();
        history_.stack().redo();
    });
    for (const auto& [id, command] : kRowCommandActions) {
        // The command is copied into each lambda, so every connected action keeps its own.
        connect(actions_.get(id), &QAction::triggered, this, [this, command = command] {
            editors_.commitOpenEditor();
            runRowCommand(command);
        });
    }
    // Select All goes straight to the grid; it changes no content and needs no commit.
    connect(actions_.get(ActionId::SelectAll), &QAction::triggered, &grid_,
        &ChannelGrid::selectViewRows);
    QUndoStack& stack = history_.stack();
    // Index and clean changes both refresh the Undo and Redo texts and enabled state.
    connect(&stack, &QUndoStack::indexChanged, this, &EditCommands::updateUndoTexts);
    connect(&stack, &QUndoStack::cleanChanged, this, &EditCommands::updateUndoTexts);
    updateUndoTexts();
}

void EditCommands::updateUndoTexts()
{
    const QUndoStack& stack = history_.stack();
    // Their texts name the step and change with it, so they carry no text id.
    QAction* undo = actions_.get(ActionId::Undo);
    QAction* redo = actions_.get(ActionId::Redo);
    undo->setEnabled(stack.canUndo());
    redo->setEnabled(stack.canRedo());
    // When a step can be undone its name fills the UndoNamed text; otherwise the plain Undo text
    // is shown, and Redo follows the same rule.
    undo->setText(stack.canUndo()
            ? langText(context_.texts, TextId::UndoNamed).arg(stack.undoText())
            : langText(context_.texts, TextId::Undo));
    redo->setText(stack.canRedo()
            ? langText(context_.texts, TextId::RedoNamed).arg(stack.redoText())
            : langText(context_.texts, TextId::Redo));
}

void EditCommands::runRowCommand(RowCommand command)
{
    // Commands that reorder channels go to ReorderCommands; the rest are handled here.
    if (ReorderCommands::handles(command)) {
        reorder_->run(command);
        return;
    }
    // A view change leaves the current cell where it was; a row the view
    // hides is not one the user can mean.
    std::vector<int> rows;
    for (const int row : grid_.selectedChannelRows()) {
        // Only chosen rows from kFirst to kLastPms are acted on; others are dropped.
        if (row >= channel::kFirst && row <= channel::kLastPms)
            rows.push_back(row);
    }
    const int current = grid_.currentChannelRow();
    // A paste starts at the current row only when it lies in that range and the view does not hide
    // it.
    const bool currentUsable = current >= channel::kFirst && current <= channel::kLastPms
        && !grid_.isGridRowHidden(current);
    Document& document = context_.document;
    const int count = static_cast<int>(rows.size());
    EditNotices notices;
    // Only Cut and Delete ask about keeping a channel; a declined answer ends the command before
    // the clipboard or document changes.
    const KeepOneAnswer keepOne = (command == RowCommand::Cut || command == RowCommand::Delete)
        ? askToKeepOne(rows)
        : KeepOneAnswer::NotAsked;
    if (keepOne == KeepOneAnswer::Declined)
        return;
    switch (command) {
    // Copy changes no content, so it is not recorded; it fills the document's own clipboard and
    // the system clipboard.
    case RowCommand::Copy:
        if (rows.empty())
            return;
        copyChannels(document, rows);
        putOnSystemClipboard(rows);
        return;
    case RowCommand::Cut:
        if (rows.empty())
            return;
        // Cut puts the rows on the system clipboard before the step, while they still hold their
        // data.
        putOnSystemClipboard(rows);
        notices
            = history_.record(undoRowsStepText(context_.texts, UndoStep::Cut, count, rows.front()),
                [&] { return cutChannels(document, rows); });
        break;
    case RowCommand::Delete:
        if (rows.empty())
            return;
        notices = history_.record(
            undoRowsStepText(context_.texts, UndoStep::Delete, count, rows.front()),
            [&] { return deleteChannels(document, rows); });
        break;
    case RowCommand::Paste:
        // Paste also needs the document's own clipboard to hold something.
        if (currentUsable && document.freClipFilled)
            pasteRows(current);
        return;
    case RowCommand::PasteTable:
        if (currentUsable)
            pasteTableText(current);
        return;
    // Any other command does nothing here.
    default:
        return;
    }
    // Once the user agreed to keep that channel, the removal's own refusal
    // would read as a refusal of the whole command.
    if (keepOne == KeepOneAnswer::Agreed)
        std::erase(notices, EditNotice::MustRetainOneChannel);
    // The notices of Cut or Delete are shown after their step is recorded.
    showEditNotices(&window_, context_.texts, notices);
}

void EditCommands::putOnSystemClipboard(const std::vector<int>& rows)
{
    // The system clipboard gets the rows as table text taken from the grid.
    QGuiApplication::clipboard()->setText(gridRowsAsTableText(grid_, context_.texts, rows));
}

EditCommands::KeepOneAnswer EditCommands::askToKeepOne(const std::vector<int>& rows)
{
    // channelKeptFromRemoval gives the channel the removal would keep; when there is none, nothing
    // is asked.
    const std::optional<int> kept = channelKeptFromRemoval(context_.document, rows);
    if (!kept)
        return KeepOneAnswer::NotAsked;
    const QString question = langText(context_.texts, TextId::KeepOneChannel).arg(*kept);
    // Yes agrees; any other answer, closing the box included, declines.
    return askUser(&window_, context_.texts, question, QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes
        ? KeepOneAnswer::Agreed
        : KeepOneAnswer::Declined;
}

void EditCommands::pasteRows(int first)
{
    Document& document = context_.document;
    // The step is named after the clipboard's row count, at least 1 even when freClipRows is
    // empty; 3 rows pasted at channel 10 name a paste of 3 rows from 10.
    const int rows = static_cast<int>(std::max<std::size_t>(document.freClipRows.size(), 1));
    const PasteResult result
        = history_.record(undoRowsStepText(context_.texts, UndoStep::Paste, rows, first),
            [&] { return pasteChannels(document, first); });
    showEditNotices(&window_, context_.texts, result.notices);
    // Notices come first; then, only when rows did not fit, the user is told how many and the
    // label of the last target channel.
    if (result.notFitted == 0)
        return;
    const QString lastTarget = QString::fromStdString(channelLabel(lastPasteTarget(first)));
    askUser(&window_, context_.texts,
        result.notFitted == 1
            ? langText(context_.texts, TextId::PasteOneChannelNotFitted).arg(lastTarget)
            : langText(context_.texts, TextId::CopiedNotFitted)
                  .arg(result.notFitted)
                  .arg(lastTarget),
        QMessageBox::Information, QMessageBox::Ok);
}

void EditCommands::pasteTableText(int first)
{
    const QString text = QGuiApplication::clipboard()->text();
    // The step is named after the number of rows the paste took, known only once it has run.
    const TablePasteResult result = history_.recordNamed(
        [&] {
            return pasteTableRows(
                context_.document, grid_.itemLists(), context_.texts, text, first);
        },
        [&](const TablePasteResult& pasted) {
            return undoRowsStepText(context_.texts, UndoStep::TablePaste, pasted.taken, first);
        });
    // A paste that took rows without a message shows nothing more.
    if (!result.message.isEmpty())
        askUser(
            &window_, context_.texts, result.message, QMessageBox::Information, QMessageBox::Ok);
}
