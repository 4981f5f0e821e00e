// SPDX-License-Identifier: MIT
// The main window's menus and toolbar, built from their tables.
#include "ui/window/main_window.h"

#include "files/program_context.h"
#include "files/user_guide.h"
#include "ui/commands/channel_exchange_commands.h"
#include "ui/commands/dialog_commands.h"
#include "ui/commands/document_history.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/find_commands.h"
#include "ui/commands/radio_commands.h"
#include "ui/commands/undo_texts.h"
#include "ui/common/caption_loader.h"
#include "ui/dialogs/backups_dialog.h"
#include "ui/dialogs/shortcuts_dialog.h"
#include "ui/dialogs/user_guide_dialog.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/recent_files.h"
#include "ui/window/toolbar_pictures.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <tuple>

namespace
{

constexpr int kRecentFilesTextId = 1007;

struct ViewMenuItem {
    const char* name;
    int textId;
};
constexpr std::array<ViewMenuItem, kChannelViewCount> kViewMenuItems
    = { { { "mnuEditCH_Normal", 1090 }, { "mnuEditCH_Limit", 1091 }, { "mnuEditCH_VFO_A", 1092 },
        { "mnuEditCH_VFO_B", 1093 }, { "mnuEditCH_Home", 1094 }, { "mnuEditCH_P", 1088 } } };

// The toolbar: key, tool tip text id, the menu item it runs, icon.
struct ToolButton {
    const char* key;
    int toolTipId;
    const char* menuItem;
    const char* themeIcon;
    ToolbarPicture picture;
};
constexpr std::array<ToolButton, 12> kToolButtons = { {
    { "TNewFile", 1001, "mnuFileNew", "document-new", ToolbarPicture::NewFile },
    { "TOpenFile", 1002, "mnuFileOpen", "document-open", ToolbarPicture::OpenFile },
    { "TSaveFile", 1003, "mnuFileSave", "document-save", ToolbarPicture::SaveFile },
    { "TEditUndo", 3520, "mnuEditUndo", "edit-undo", ToolbarPicture::Undo },
    { "TEditRedo", 3521, "mnuEditRedo", "edit-redo", ToolbarPicture::Redo },
    { "TEditMoveUp", 10550, "mnuEditMoveUp", "arrow-up", ToolbarPicture::MoveUp },
    { "TEditMoveDown", 10551, "mnuEditMoveDown", "arrow-down", ToolbarPicture::MoveDown },
    { "TEditSort", 10554, "mnuEditSort", "view-sort-ascending", ToolbarPicture::Sort },
    { "TCommRead", 1041, "mnuProRead", "go-down", ToolbarPicture::Read },
    { "TCommPort", 1031, "MnuSetCom", "preferences-system", ToolbarPicture::Port },
    { "TCommWrite", 1042, "MnuProWrite", "go-up", ToolbarPicture::Write },
    { "TAbout", 1052, "MnuHelpAbout", "help-about", ToolbarPicture::About },
} };
// Separators stand after these positions.
constexpr std::array<int, 4> kToolSeparatorsAfter = { 2, 4, 7, 10 };

} // namespace

QAction* MainWindow::addMenuItem(
    QMenu* menu, const char* name, int textId, const QKeySequence& shortcut)
{
    auto* action = menu->addAction(QString::number(textId));
    action->setObjectName(name);
    caption::setTextId(action, textId);
    action->setShortcut(shortcut);
    return action;
}

QMenu* MainWindow::addSubmenu(QMenu* parentMenu, const char* name, int textId)
{
    QMenu* menu = parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    caption::setTextId(menu->menuAction(), textId);
    return menu;
}

void MainWindow::addExchangeMenuItems(QMenu* file)
{
    using Command = void (ChannelExchangeCommands::*)();
    const std::array<std::tuple<const char*, int, Command>, 4> items { {
        { "mnuFileImportCsv", 10101, &ChannelExchangeCommands::importCsv },
        { "mnuFileExportCsv", 10102, &ChannelExchangeCommands::exportCsv },
        { "mnuFilePrint", 10103, &ChannelExchangeCommands::print },
        { "mnuFileExportPdf", 10104, &ChannelExchangeCommands::exportPdf },
    } };
    for (const auto& [name, textId, command] : items) {
        const QKeySequence shortcut
            = textId == 10103 ? QKeySequence(QKeySequence::Print) : QKeySequence();
        connect(
            addMenuItem(file, name, textId, shortcut), &QAction::triggered, this, [this, command] {
                editors_->commitOpenEditor();
                (exchangeCommands_.get()->*command)();
            });
    }
}

void MainWindow::buildMenus()
{
    QMenu* file = addSubmenu(nullptr, "mnuFile", 1000);
    connect(addMenuItem(file, "mnuFileNew", 1001, QKeySequence::New), &QAction::triggered, this,
        [this] {
            editors_->commitOpenEditor();
            fileCommands_->newFile();
        });
    connect(addMenuItem(file, "mnuFileOpen", 1002, QKeySequence::Open), &QAction::triggered, this,
        [this] {
            editors_->commitOpenEditor();
            fileCommands_->open();
        });
    connect(addMenuItem(file, "mnuFileSave", 1003, QKeySequence::Save), &QAction::triggered, this,
        [this] {
            editors_->commitOpenEditor();
            fileCommands_->save();
        });
    connect(addMenuItem(file, "mnuFileSaveAs", 1004, QKeySequence::SaveAs), &QAction::triggered,
        this, [this] {
            editors_->commitOpenEditor();
            fileCommands_->saveAs();
        });
    QMenu* recent = addSubmenu(file, "mnuFileRecent", kRecentFilesTextId);
    recentFiles_ = new RecentFiles(
        context_.setup, context_.texts, recent, this, [this](const QString& path) {
            editors_->commitOpenEditor();
            return fileCommands_->openPath(path);
        });
    fileCommands_->fileUsed = [this](const QString& path) { recentFiles_->add(path); };
    file->addSeparator()->setObjectName("mnuFileBarExchange");
    addExchangeMenuItems(file);
    file->addSeparator()->setObjectName("mnuFileBar0");
    // Not QKeySequence::Quit: some platform themes give it no key at all.
    connect(addMenuItem(file, "mnuFileExit", 1006, QKeySequence(Qt::CTRL | Qt::Key_Q)),
        &QAction::triggered, this, &QWidget::close);

    QMenu* edit = addSubmenu(nullptr, "mnuEdit", 1010);
    editCommands_->buildMenu(edit);
    addFindMenuItems(edit);
    QMenu* views = addSubmenu(edit, "mnuEditCH", 1011);
    for (int view = 0; view < kChannelViewCount; ++view) {
        const ViewMenuItem& item = kViewMenuItems[static_cast<std::size_t>(view)];
        QAction* action = addMenuItem(
            views, item.name, item.textId, QKeySequence(Qt::CTRL | (Qt::Key_1 + view)));
        connect(action, &QAction::triggered, this,
            [this, view] { showChannelView(static_cast<ChannelView>(view), false); });
    }
    connect(addMenuItem(edit, "MnuViewSetMode", 1021), &QAction::triggered, this, [this] {
        editors_->commitOpenEditor();
        history_->record(undoStepText(context_.texts, UndoStep::SetMode),
            [this] { showSetModeDialog(this, context_); });
    });
    connect(addMenuItem(edit, "MnuViewBankChannel", 3501), &QAction::triggered, this, [this] {
        editors_->commitOpenEditor();
        history_->record(undoStepText(context_.texts, UndoStep::BankDialog),
            [this] { showBankDialog(this, context_); });
    });

    QMenu* settings = addSubmenu(nullptr, "MnuSet", 1030);
    connect(addMenuItem(settings, "MnuSetCom", 1031), &QAction::triggered, this,
        [this] { choosePort(this, context_); });
    connect(addMenuItem(settings, "MnuSetInit", 1033), &QAction::triggered, this,
        &MainWindow::resetToFactoryDefaults);

    QMenu* radio = addSubmenu(nullptr, "mnuPro", 1040);
    connect(
        addMenuItem(radio, "mnuProRead", 1041), &QAction::triggered, this, &MainWindow::readRadio);
    connect(addMenuItem(radio, "MnuProWrite", 1042), &QAction::triggered, this,
        &MainWindow::writeRadio);
    connect(addMenuItem(radio, "MnuProBackups", 1043), &QAction::triggered, this, [this] {
        editors_->commitOpenEditor();
        showBackups(this, context_,
            { [this] { return fileCommands_->settleUnsavedChanges(); },
                // Opening a backup replaces the document as a read does.
                [this] { documentReplaced(); } });
    });

    QMenu* view = addSubmenu(nullptr, "MnuView", 1020);
    QAction* toolBarItem = addMenuItem(view, "MnuViewToolBar", 1026);
    QAction* statusBarItem = addMenuItem(view, "MnuViewStatusBar", 1027);
    for (QAction* item : { toolBarItem, statusBarItem }) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    connect(
        toolBarItem, &QAction::toggled, this, [this](bool shown) { toolBar_->setVisible(shown); });
    connect(statusBarItem, &QAction::toggled, this,
        [this](bool shown) { statusBar()->setVisible(shown); });

    buildHelpMenu();
}

void MainWindow::addFindMenuItems(QMenu* edit)
{
    connect(addMenuItem(edit, "mnuEditFind", 10600, QKeySequence::Find), &QAction::triggered,
        findCommands_, &FindCommands::openFindBar);
    connect(addMenuItem(edit, "mnuEditFindNext", 10601, QKeySequence(Qt::Key_F3)),
        &QAction::triggered, findCommands_,
        [this] { findCommands_->find(SearchDirection::Forward); });
    connect(addMenuItem(edit, "mnuEditFindPrevious", 10602, QKeySequence(Qt::SHIFT | Qt::Key_F3)),
        &QAction::triggered, findCommands_,
        [this] { findCommands_->find(SearchDirection::Backward); });
    connect(addMenuItem(edit, "mnuEditGoTo", 10603, QKeySequence(Qt::CTRL | Qt::Key_G)),
        &QAction::triggered, findCommands_, &FindCommands::goToChannel);
    edit->addSeparator()->setObjectName("mnuEditBarFind");
}

void MainWindow::buildHelpMenu()
{
    QMenu* help = addSubmenu(nullptr, "MnuHelp", 1050);
    connect(addMenuItem(help, "MnuHelpGuide", 10609, QKeySequence(Qt::Key_F1)), &QAction::triggered,
        this, [this] {
            if (!userGuide_) {
                const QString readme = QString::fromStdString(context_.programFolder) + '/'
                    + kUserGuideFolder + '/' + kUserGuideFile;
                userGuide_ = new UserGuideDialog(context_.texts, readme, this);
            }
            userGuide_->show();
            userGuide_->raise();
            userGuide_->activateWindow();
        });
    connect(addMenuItem(help, "MnuHelpShortcuts", 10610), &QAction::triggered, this, [this] {
        ShortcutsDialog dialog(context_.texts, menuShortcuts(*menuBar()), this);
        dialog.exec();
    });
    help->addSeparator()->setObjectName("MnuHelpBar0");
    connect(addMenuItem(help, "MnuHelpAbout", 1052), &QAction::triggered, this,
        [this] { showAboutBox(this, context_); });
}

void MainWindow::buildToolBar()
{
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    for (std::size_t position = 0; position < kToolButtons.size(); ++position) {
        const ToolButton& button = kToolButtons[position];
        QAction* action
            = toolBar_->addAction(toolbarIcon(button.themeIcon, button.picture), QString());
        action->setObjectName(button.key);
        caption::setToolTipId(action, button.toolTipId);
        const QString key = QString::fromLatin1(button.key);
        connect(action, &QAction::triggered, this, [this, key] { runToolButton(key); });
        for (const int after : kToolSeparatorsAfter) {
            if (static_cast<int>(position) == after)
                toolBar_->addSeparator();
        }
    }
}

void MainWindow::runToolButton(const QString& key)
{
    for (const ToolButton& button : kToolButtons) {
        if (key == QLatin1String(button.key)) {
            if (auto* item = findChild<QAction*>(button.menuItem))
                item->trigger();
            return;
        }
    }
}
