// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <vector>

class ActionSet;
class CellEditors;
class ChannelGrid;
class DocumentHistory;
class QWidget;
class ReorderCommands;
enum class RowCommand;
struct ProgramContext;

// What the Edit menu's first items run: undo and redo, and the row
// commands on the grid's selected rows (cut, copy, paste, paste of table
// text, delete, select all, and the rearranging of ReorderCommands), which
// the grid's context menu repeats. Each change to the document is one step
// of the history.
class EditCommands final : public QObject
{
    Q_OBJECT
public:
    // Connects the commands to their actions.
    EditCommands(QWidget& window, ProgramContext& context, ChannelGrid& grid, CellEditors& editors,
        DocumentHistory& history, const ActionSet& actions);

    void runRowCommand(RowCommand command);
    // Names the steps on the Undo and Redo actions and enables them as the
    // history allows.
    void updateUndoTexts();

private:
    // Copy and Cut put the rows on the system clipboard as table text.
    void putOnSystemClipboard(const std::vector<int>& rows);
    // A removal of several rows that must keep one memory channel asks
    // first, naming that channel.
    enum class KeepOneAnswer { NotAsked, Agreed, Declined };
    KeepOneAnswer askToKeepOne(const std::vector<int>& rows);
    void pasteRows(int first);
    void pasteTableText(int first);

    QWidget& window_;
    ProgramContext& context_;
    ChannelGrid& grid_;
    CellEditors& editors_;
    DocumentHistory& history_;
    const ActionSet& actions_;
    ReorderCommands* reorder_;
};
