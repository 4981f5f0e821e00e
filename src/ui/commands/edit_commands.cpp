// SPDX-License-Identifier: MIT
#include "ui/commands/edit_commands.h"

#include "files/program_context.h"
#include "model/channel_rows.h"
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
#include <QMenu>
#include <QMessageBox>

#include <array>

namespace
{

// The row commands of the Edit menu, which the grid's context menu repeats.
// Their keys act while the grid has the focus; an editor keeps its own.
struct EditItem {
    const char* name;
    int textId;
    RowCommand command;
    QKeySequence::StandardKey key;
    QKeyCombination extraKey;
};
constexpr std::array<EditItem, 10> kEditItems = { {
    { "mnuEditCut", 3514, RowCommand::Cut, QKeySequence::Cut, {} },
    { "mnuEditCopy", 3515, RowCommand::Copy, QKeySequence::Copy, {} },
    { "mnuEditPaste", 3516, RowCommand::Paste, QKeySequence::Paste, {} },
    { "mnuEditPasteTable", 3519, RowCommand::PasteTable, QKeySequence::UnknownKey,
        QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_V) },
    { "mnuEditDelete", 3517, RowCommand::Delete, QKeySequence::UnknownKey,
        QKeyCombination(Qt::Key_Delete) },
    { "mnuEditMoveUp", 10550, RowCommand::MoveUp, QKeySequence::UnknownKey,
        QKeyCombination(Qt::ALT, Qt::Key_Up) },
    { "mnuEditMoveDown", 10551, RowCommand::MoveDown, QKeySequence::UnknownKey,
        QKeyCombination(Qt::ALT, Qt::Key_Down) },
    { "mnuEditInsertChannel", 10552, RowCommand::InsertChannel, QKeySequence::UnknownKey,
        QKeyCombination(Qt::CTRL, Qt::Key_Insert) },
    { "mnuEditDeleteShift", 10553, RowCommand::DeleteShift, QKeySequence::UnknownKey,
        QKeyCombination(Qt::CTRL, Qt::Key_Delete) },
    { "mnuEditSort", 10554, RowCommand::Sort, QKeySequence::UnknownKey, {} },
} };
// The rearranging commands stand in a group of their own from this one on.
constexpr RowCommand kFirstReorderCommand = RowCommand::MoveUp;
constexpr int kUndoTextId = 3510;
constexpr int kRedoTextId = 3511;
constexpr int kUndoNamedTextId = 3512;
constexpr int kRedoNamedTextId = 3513;
constexpr int kSelectAllTextId = 3518;
constexpr int kNotFittedTextId = 10400;
constexpr int kKeepOneChannelTextId = 10401;

// The item's keys. A standard key list may hold a key another item of the
// table claims (Ctrl+Insert copies on some desktops): the item that names
// it has it, so it never becomes ambiguous.
QList<QKeySequence> shortcutsOf(const EditItem& item)
{
    if (item.key == QKeySequence::UnknownKey)
        return item.extraKey == QKeyCombination()
            ? QList<QKeySequence> {}
            : QList<QKeySequence> { QKeySequence(item.extraKey) };
    QList<QKeySequence> keys = QKeySequence::keyBindings(item.key);
    for (const EditItem& other : kEditItems) {
        if (other.extraKey != QKeyCombination())
            keys.removeAll(QKeySequence(other.extraKey));
    }
    return keys;
}

QAction* addEditItem(QMenu* menu, const char* name, int textId, const QKeySequence& shortcut = {})
{
    auto* action = menu->addAction(QString::number(textId));
    action->setObjectName(name);
    caption::setTextId(action, textId);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

EditCommands::EditCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid,
    CellEditors& editors, DocumentHistory& history)
    : QObject(&window)
    , window_(window)
    , context_(context)
    , grid_(grid)
    , editors_(editors)
    , history_(history)
    , reorder_(new ReorderCommands(window, context, grid, editors, history))
{
}

void EditCommands::buildMenu(QMenu* edit)
{
    // Their texts name the step and change with it, so they carry no text id.
    QAction* undo = edit->addAction(langText(context_.texts, kUndoTextId));
    undo->setObjectName("mnuEditUndo");
    undo->setShortcuts(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        editors_.commitOpenEditor();
        history_.stack().undo();
    });
    QAction* redo = edit->addAction(langText(context_.texts, kRedoTextId));
    redo->setObjectName("mnuEditRedo");
    redo->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    connect(redo, &QAction::triggered, this, [this] {
        editors_.commitOpenEditor();
        history_.stack().redo();
    });
    QUndoStack& stack = history_.stack();
    connect(&stack, &QUndoStack::indexChanged, this, &EditCommands::updateUndoTexts);
    connect(&stack, &QUndoStack::cleanChanged, this, &EditCommands::updateUndoTexts);
    edit->addSeparator();

    gridMenu_ = new QMenu(&window_);
    gridMenu_->addAction(undo);
    gridMenu_->addAction(redo);
    gridMenu_->addSeparator();
    for (const EditItem& item : kEditItems) {
        if (item.command == kFirstReorderCommand) {
            edit->addSeparator();
            gridMenu_->addSeparator();
        }
        QAction* action = addEditItem(edit, item.name, item.textId);
        action->setShortcuts(shortcutsOf(item));
        action->setShortcutContext(Qt::WidgetShortcut);
        grid_.addAction(action);
        gridMenu_->addAction(action);
        const RowCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            editors_.commitOpenEditor();
            runRowCommand(command);
        });
    }
    edit->addSeparator();
    QAction* selectAll
        = addEditItem(edit, "mnuEditSelectAll", kSelectAllTextId, QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    grid_.addAction(selectAll);
    gridMenu_->addSeparator();
    gridMenu_->addAction(selectAll);
    connect(selectAll, &QAction::triggered, &grid_, &ChannelGrid::selectViewRows);
    edit->addSeparator();
    updateUndoTexts();
}

void EditCommands::updateUndoTexts()
{
    const QUndoStack& stack = history_.stack();
    auto* undo = window_.findChild<QAction*>("mnuEditUndo");
    auto* redo = window_.findChild<QAction*>("mnuEditRedo");
    if (!undo || !redo)
        return;
    undo->setEnabled(stack.canUndo());
    redo->setEnabled(stack.canRedo());
    // The toolbar's buttons run these items and look as available as they are.
    if (auto* button = window_.findChild<QAction*>("TEditUndo"))
        button->setEnabled(stack.canUndo());
    if (auto* button = window_.findChild<QAction*>("TEditRedo"))
        button->setEnabled(stack.canRedo());
    undo->setText(stack.canUndo() ? langText(context_.texts, kUndoNamedTextId).arg(stack.undoText())
                                  : langText(context_.texts, kUndoTextId));
    redo->setText(stack.canRedo() ? langText(context_.texts, kRedoNamedTextId).arg(stack.redoText())
                                  : langText(context_.texts, kRedoTextId));
}

void EditCommands::showGridMenu(const QPoint& at)
{
    gridMenu_->popup(grid_.viewport()->mapToGlobal(at));
}

void EditCommands::runRowCommand(RowCommand command)
{
    if (ReorderCommands::handles(command)) {
        reorder_->run(command);
        return;
    }
    // A view change leaves the current cell where it was; a row the view
    // hides is not one the user can mean.
    std::vector<int> rows;
    for (const int row : grid_.selectedChannelRows()) {
        if (row >= channel::kFirst && row <= channel::kLastPms)
            rows.push_back(row);
    }
    const int current = grid_.currentChannelRow();
    const bool currentUsable = current >= channel::kFirst && current <= channel::kLastPms
        && !grid_.isGridRowHidden(current);
    Document& document = context_.document;
    const int count = static_cast<int>(rows.size());
    EditNotices notices;
    const KeepOneAnswer keepOne = (command == RowCommand::Cut || command == RowCommand::Delete)
        ? askToKeepOne(rows)
        : KeepOneAnswer::NotAsked;
    if (keepOne == KeepOneAnswer::Declined)
        return;
    switch (command) {
    case RowCommand::Copy:
        if (rows.empty())
            return;
        copyChannels(document, rows);
        putOnSystemClipboard(rows);
        return;
    case RowCommand::Cut:
        if (rows.empty())
            return;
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
        if (currentUsable && document.freClipFilled)
            pasteRows(current);
        return;
    case RowCommand::PasteTable:
        if (currentUsable)
            pasteTableText(current);
        return;
    default:
        return;
    }
    // Once the user agreed to keep that channel, the removal's own refusal
    // would read as a refusal of the whole command.
    if (keepOne == KeepOneAnswer::Agreed)
        std::erase(notices, EditNotice::MustRetainOneChannel);
    showEditNotices(&window_, context_.texts, notices);
}

void EditCommands::putOnSystemClipboard(const std::vector<int>& rows)
{
    QGuiApplication::clipboard()->setText(gridRowsAsTableText(grid_, context_.texts, rows));
}

EditCommands::KeepOneAnswer EditCommands::askToKeepOne(const std::vector<int>& rows)
{
    const std::optional<int> kept = channelKeptFromRemoval(context_.document, rows);
    if (!kept)
        return KeepOneAnswer::NotAsked;
    const QString question = langText(context_.texts, kKeepOneChannelTextId).arg(*kept);
    return askUser(&window_, context_.texts, question, QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes
        ? KeepOneAnswer::Agreed
        : KeepOneAnswer::Declined;
}

void EditCommands::pasteRows(int first)
{
    Document& document = context_.document;
    const int rows = static_cast<int>(std::max<std::size_t>(document.freClipRows.size(), 1));
    const PasteResult result
        = history_.record(undoRowsStepText(context_.texts, UndoStep::Paste, rows, first),
            [&] { return pasteChannels(document, first); });
    showEditNotices(&window_, context_.texts, result.notices);
    if (result.notFitted > 0)
        askUser(&window_, context_.texts,
            langText(context_.texts, kNotFittedTextId)
                .arg(result.notFitted)
                .arg(lastPasteTarget(first)),
            QMessageBox::Information, QMessageBox::Ok);
}

void EditCommands::pasteTableText(int first)
{
    const QString text = QGuiApplication::clipboard()->text();
    const int steps = history_.stack().index();
    const TablePasteResult result = history_.record(QString(), [&] {
        return pasteTableRows(context_.document, grid_.itemLists(), context_.texts, text, first);
    });
    // The step is named once its row count is known.
    if (history_.stack().index() != steps) {
        history_.renameLastStep(
            undoRowsStepText(context_.texts, UndoStep::TablePaste, result.taken, first));
        updateUndoTexts();
    }
    if (!result.message.isEmpty())
        askUser(
            &window_, context_.texts, result.message, QMessageBox::Information, QMessageBox::Ok);
}
