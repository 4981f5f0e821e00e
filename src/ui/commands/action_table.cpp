// SPDX-License-Identifier: MIT
#include "ui/commands/action_table.h"

#include <array>

namespace
{

// No standard key and two empty own keys, so shortcutsOf yields an empty list.
constexpr ActionKeys kNoKeys {};
// Used by commandNameTextId for the rows whose text id is 0.
constexpr int kUndoNameTextId = 3510;
constexpr int kRedoNameTextId = 3511;
constexpr int kSetForChannelsNameTextId = 13004;

// Builds a ToolButtonLook in field order, so the constexpr table rows stay short.
constexpr ToolButtonLook toolButton(
    const char* objectName, int toolTipId, const char* themeIcon, ToolbarPicture picture)
{
    return { objectName, toolTipId, themeIcon, picture };
}

// One row per action, in ActionId order (checked below). A key is set here
// and nowhere else: the menus, the toolbar, the grid's context menu and the
// list of keys all show these rows.
constexpr std::array<ActionRow, kActionCount> kRows = { {
    { ActionId::NewFile, "mnuFileNew", 1001, keys(QKeySequence::New), KeyScope::Window,
        toolButton("TNewFile", 1001, "document-new", ToolbarPicture::NewFile) },
    { ActionId::OpenFile, "mnuFileOpen", 1002, keys(QKeySequence::Open), KeyScope::Window,
        toolButton("TOpenFile", 1002, "document-open", ToolbarPicture::OpenFile) },
    { ActionId::SaveFile, "mnuFileSave", 1003, keys(QKeySequence::Save), KeyScope::Window,
        toolButton("TSaveFile", 1003, "document-save", ToolbarPicture::SaveFile) },
    // Not the standard Save As key: some desktops have none.
    { ActionId::SaveFileAs, "mnuFileSaveAs", 1004, keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
    { ActionId::ImportCsv, "mnuFileImportCsv", 10101, kNoKeys },
    { ActionId::ExportCsv, "mnuFileExportCsv", 10102, kNoKeys },
    { ActionId::Print, "mnuFilePrint", 10103, keys(QKeySequence::Print) },
    { ActionId::ExportPdf, "mnuFileExportPdf", 10104, kNoKeys },
    // Not QKeySequence::Quit: some platform themes give it no key at all.
    { ActionId::Exit, "mnuFileExit", 1006, keys(Qt::CTRL | Qt::Key_Q) },

    { ActionId::Undo, "mnuEditUndo", 0, keys(QKeySequence::Undo), KeyScope::Window,
        toolButton("TEditUndo", 3520, "edit-undo", ToolbarPicture::Undo) },
    { ActionId::Redo, "mnuEditRedo", 0,
        keys(Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z), KeyScope::Window,
        toolButton("TEditRedo", 3521, "edit-redo", ToolbarPicture::Redo) },
    { ActionId::Cut, "mnuEditCut", 3514, keys(QKeySequence::Cut), KeyScope::Grid },
    { ActionId::Copy, "mnuEditCopy", 3515, keys(QKeySequence::Copy), KeyScope::Grid },
    { ActionId::Paste, "mnuEditPaste", 3516, keys(QKeySequence::Paste), KeyScope::Grid },
    { ActionId::PasteTable, "mnuEditPasteTable", 3519, keys(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
        KeyScope::Grid },
    { ActionId::Delete, "mnuEditDelete", 3517, keys(Qt::Key_Delete), KeyScope::Grid },
    { ActionId::MoveUp, "mnuEditMoveUp", 10550, keys(Qt::ALT | Qt::Key_Up), KeyScope::Grid,
        toolButton("TEditMoveUp", 10550, "arrow-up", ToolbarPicture::MoveUp), false,
        ViewRule::MemoryChannels },
    { ActionId::MoveDown, "mnuEditMoveDown", 10551, keys(Qt::ALT | Qt::Key_Down), KeyScope::Grid,
        toolButton("TEditMoveDown", 10551, "arrow-down", ToolbarPicture::MoveDown), false,
        ViewRule::MemoryChannels },
    { ActionId::InsertChannel, "mnuEditInsertChannel", 10552, keys(Qt::CTRL | Qt::Key_Insert),
        KeyScope::Grid, {}, false, ViewRule::MemoryChannels },
    { ActionId::DeleteAndShift, "mnuEditDeleteShift", 10553, keys(Qt::CTRL | Qt::Key_Delete),
        KeyScope::Grid, {}, false, ViewRule::MemoryChannels },
    { ActionId::Sort, "mnuEditSort", 10554, kNoKeys, KeyScope::Grid,
        toolButton("TEditSort", 10554, "view-sort-ascending", ToolbarPicture::Sort), false,
        ViewRule::MemoryChannels },
    { ActionId::SelectAll, "mnuEditSelectAll", 3518, keys(QKeySequence::SelectAll),
        KeyScope::Grid },
    // Its text names the column and the number of chosen channels.
    { ActionId::SetForChannels, "mnuEditSetForChannels", 0, kNoKeys, KeyScope::Grid },
    { ActionId::FillDown, "mnuEditFillDown", 13003, keys(Qt::CTRL | Qt::Key_D), KeyScope::Grid },
    { ActionId::Find, "mnuEditFind", 10600, keys(QKeySequence::Find) },
    { ActionId::FindNext, "mnuEditFindNext", 10601, keys(Qt::Key_F3) },
    { ActionId::FindPrevious, "mnuEditFindPrevious", 10602, keys(Qt::SHIFT | Qt::Key_F3) },
    { ActionId::GoToChannel, "mnuEditGoTo", 10603, keys(Qt::CTRL | Qt::Key_G) },
    { ActionId::ViewNormal, "mnuEditCH_Normal", 1090, keys(Qt::CTRL | Qt::Key_1) },
    { ActionId::ViewPms, "mnuEditCH_Limit", 1091, keys(Qt::CTRL | Qt::Key_2) },
    { ActionId::ViewVfoA, "mnuEditCH_VFO_A", 1092, keys(Qt::CTRL | Qt::Key_3) },
    { ActionId::ViewVfoB, "mnuEditCH_VFO_B", 1093, keys(Qt::CTRL | Qt::Key_4) },
    { ActionId::ViewHome, "mnuEditCH_Home", 1094, keys(Qt::CTRL | Qt::Key_5) },
    { ActionId::ViewPKeys, "mnuEditCH_P", 1088, keys(Qt::CTRL | Qt::Key_6) },
    { ActionId::SetMode, "MnuViewSetMode", 1021, kNoKeys },
    { ActionId::Banks, "MnuViewBankChannel", 3501, kNoKeys },

    { ActionId::SerialPort, "MnuSetCom", 1031, kNoKeys, KeyScope::Window,
        toolButton("TCommPort", 1031, "preferences-system", ToolbarPicture::Port) },
    { ActionId::FactoryDefaults, "MnuSetInit", 1033, kNoKeys },

    { ActionId::ReadRadio, "mnuProRead", 1041, keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        KeyScope::Window, toolButton("TCommRead", 1041, "go-down", ToolbarPicture::Read) },
    // Not Ctrl+W, which closes windows in many programs: a write is not
    // something to start by a slip of habit.
    { ActionId::WriteRadio, "MnuProWrite", 1042, keys(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
        KeyScope::Window, toolButton("TCommWrite", 1042, "go-up", ToolbarPicture::Write) },
    { ActionId::Backups, "MnuProBackups", 1043, kNoKeys },

    { ActionId::ShowToolBar, "MnuViewToolBar", 1026, kNoKeys, KeyScope::Window, {}, true },
    { ActionId::ShowStatusBar, "MnuViewStatusBar", 1027, kNoKeys, KeyScope::Window, {}, true },
    { ActionId::ShowProblems, "MnuViewProblems", 13100, kNoKeys, KeyScope::Window, {}, true },

    { ActionId::UserGuide, "MnuHelpGuide", 10609, keys(Qt::Key_F1) },
    { ActionId::KeyboardShortcuts, "MnuHelpShortcuts", 10610, kNoKeys },
    { ActionId::About, "MnuHelpAbout", 1052, kNoKeys, KeyScope::Window,
        toolButton("TAbout", 1052, "help-about", ToolbarPicture::About) },
} };

// actionRow and ActionSet index by the id's number, so a row out of place would hand out the wrong
// action. The static_assert turns that into a build error.
constexpr bool rowsInIdOrder()
{
    for (std::size_t index = 0; index < kRows.size(); ++index) {
        if (kRows[index].id != static_cast<ActionId>(index))
            return false;
    }
    return true;
}
static_assert(rowsInIdOrder(), "the action table's rows stand in ActionId order");

QList<QKeySequence> ownKeysOf(const ActionRow& row)
{
    QList<QKeySequence> list;
    // An empty QKeyCombination marks an unused slot. The standard key is not included here.
    for (const QKeyCombination key : { row.keys.first, row.keys.second }) {
        if (key != QKeyCombination())
            list.push_back(QKeySequence(key));
    }
    return list;
}

} // namespace

std::span<const ActionRow> actionRows()
{
    return kRows;
}

const ActionRow& actionRow(ActionId id)
{
    return kRows[static_cast<std::size_t>(id)];
}

// The desktop's bindings for the standard key come first, minus any key that any row names as its
// own. Then the row's own keys are appended. Example: where Copy's standard list holds
// Ctrl+Insert, Copy loses it, since InsertChannel names it.
QList<QKeySequence> shortcutsOf(const ActionRow& row)
{
    QList<QKeySequence> list;
    if (row.keys.standard != QKeySequence::UnknownKey) {
        list = QKeySequence::keyBindings(row.keys.standard);
        for (const ActionRow& other : kRows) {
            for (const QKeySequence& key : ownKeysOf(other))
                list.removeAll(key);
        }
    }
    return list + ownKeysOf(row);
}

QList<QKeySequence> keysToShow(const QList<QKeySequence>& keys)
{
    // Looks only at each sequence's first key and keeps the order, so finishToolTips shows the
    // first common key. Empty sequences, F13-F35 and key codes above Qt::Key_Direction_R are
    // dropped.
    QList<QKeySequence> shown;
    for (const QKeySequence& key : keys) {
        const Qt::Key pressed = key.isEmpty() ? Qt::Key_unknown : key[0].key();
        const bool rareFunctionKey = pressed >= Qt::Key_F13 && pressed <= Qt::Key_F35;
        // Past the Menu key come the keys of media and office keyboards.
        const bool specialKey = pressed > Qt::Key_Direction_R && pressed != Qt::Key_unknown;
        if (!key.isEmpty() && !rareFunctionKey && !specialKey)
            shown.push_back(key);
    }
    return shown;
}

// A set text id wins. Of the rows with id 0, SetForChannels gets 13004, Redo gets 3511, and any
// other, in this table only Undo, gets 3510.
int commandNameTextId(const ActionRow& row)
{
    if (row.textId != 0)
        return row.textId;
    if (row.id == ActionId::SetForChannels)
        return kSetForChannelsNameTextId;
    return row.id == ActionId::Redo ? kRedoNameTextId : kUndoNameTextId;
}
