// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>

#include <span>

// Every command the main window offers, whatever menu, key or tool button
// runs it. The action table (action_table.cpp) gives each its object name,
// text, keys and tool button.
enum class ActionId {
    NewFile,
    OpenFile,
    SaveFile,
    SaveFileAs,
    ImportCsv,
    ExportCsv,
    Print,
    ExportPdf,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    PasteTable,
    Delete,
    MoveUp,
    MoveDown,
    InsertChannel,
    DeleteAndShift,
    Sort,
    SelectAll,
    SetForChannels,
    FillDown,
    Find,
    FindNext,
    FindPrevious,
    GoToChannel,
    ViewNormal,
    ViewPms,
    ViewVfoA,
    ViewVfoB,
    ViewHome,
    ViewPKeys,
    SetMode,
    Banks,
    SerialPort,
    FactoryDefaults,
    ReadRadio,
    WriteRadio,
    Backups,
    ShowToolBar,
    ShowStatusBar,
    ShowProblems,
    UserGuide,
    KeyboardShortcuts,
    About,
    Count
};
inline constexpr int kActionCount = static_cast<int>(ActionId::Count);

// The pictures the toolbar draws for its buttons when the desktop's icon
// theme has none (ui/window/toolbar_pictures.h).
enum class ToolbarPicture {
    NewFile,
    OpenFile,
    SaveFile,
    Undo,
    Redo,
    MoveUp,
    MoveDown,
    Sort,
    Read,
    Port,
    Write,
    About,
};

// An action's keys: a standard key of the desktop (all its bindings) and
// up to two keys of its own.
struct ActionKeys {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination first {};
    QKeyCombination second {};
};
constexpr ActionKeys keys(QKeySequence::StandardKey standard)
{
    return { standard, {}, {} };
}
constexpr ActionKeys keys(QKeyCombination first, QKeyCombination second = {})
{
    return { QKeySequence::UnknownKey, first, second };
}

// Where an action's keys work.
enum class KeyScope {
    Window, // anywhere in the main window
    Grid, // only while the channel grid has the focus: a cell editor keeps
          // Ctrl+C, Delete and the like for its own text
};

// The toolbar button that runs an action. It is an action of its own (its
// object name is "T..." where the menu item's is "mnu..."), shows the
// tool tip text without the dots of a menu item that opens a dialog, and
// carries no keys, so that a key never belongs to two actions.
struct ToolButtonLook {
    const char* objectName = nullptr; // nullptr: the action has no button
    int toolTipId = 0;
    const char* themeIcon = nullptr; // the desktop icon theme's name for its picture
    ToolbarPicture picture = ToolbarPicture::NewFile;
};

// The channel views in which an action can act.
enum class ViewRule {
    AnyView,
    // Moves, inserts, removes with shift or sorts memory channels, so it is
    // disabled while the grid shows the PMS, VFO, Home or P channels.
    MemoryChannels,
};

struct ActionRow {
    ActionId id;
    const char* objectName; // "mnuFileNew": tests and users rely on it
    int textId; // 0: its command names it (Undo and Redo name the step)
    ActionKeys keys;
    KeyScope scope = KeyScope::Window;
    ToolButtonLook button = {};
    bool checkable = false;
    ViewRule views = ViewRule::AnyView;
};

// The rows in ActionId order.
std::span<const ActionRow> actionRows();
const ActionRow& actionRow(ActionId id);
// The row's keys. A standard key list may hold a key another row names as
// its own (Ctrl+Insert copies on some desktops): the row that names it has
// it alone, so it never becomes ambiguous.
QList<QKeySequence> shortcutsOf(const ActionRow& row);
// The keys worth telling the user: those of a common keyboard. A standard
// key list also holds keys of rare keyboards (F14 for Undo, the Copy and
// Paste keys), which still work but would only puzzle.
QList<QKeySequence> keysToShow(const QList<QKeySequence>& keys);
// The text id of the command's own name, also for the actions whose text
// names the step they would undo or redo.
int commandNameTextId(const ActionRow& row);
