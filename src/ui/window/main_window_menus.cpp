// SPDX-License-Identifier: MIT
// What the main window's actions run, and the menus and toolbar that show them.
#include "ui/window/main_window.h"

#include "files/program_context.h"
#include "files/user_guide.h"
#include "ui/commands/action_set.h"
#include "ui/commands/channel_exchange_commands.h"
#include "ui/commands/dialog_commands.h"
#include "ui/commands/document_history.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/find_commands.h"
#include "ui/commands/radio_commands.h"
#include "ui/commands/undo_texts.h"
#include "ui/dialogs/backups_dialog.h"
#include "ui/dialogs/shortcuts_dialog.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/action_layout.h"
#include "ui/window/guide_help.h"
#include "ui/window/recent_files.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <utility>

namespace
{

// connectEditActions connects each of these menu actions to showChannelView for its view, without
// closing an open editor.
constexpr std::array<std::pair<ActionId, ChannelView>, kChannelViewCount> kViewActions = { {
    { ActionId::ViewNormal, ChannelView::Normal },
    { ActionId::ViewPms, ChannelView::Pms },
    { ActionId::ViewVfoA, ChannelView::VfoA },
    { ActionId::ViewVfoB, ChannelView::VfoB },
    { ActionId::ViewHome, ChannelView::Home },
    { ActionId::ViewPKeys, ChannelView::PKeys },
} };

using ExchangeCommand = void (ChannelExchangeCommands::*)();
// Member-function pointers, so that one loop in connectFileActions connects all four commands,
// each one after committing the open editor.
constexpr std::array<std::pair<ActionId, ExchangeCommand>, 4> kExchangeActions = { {
    { ActionId::ImportCsv, &ChannelExchangeCommands::importCsv },
    { ActionId::ExportCsv, &ChannelExchangeCommands::exportCsv },
    { ActionId::Print, &ChannelExchangeCommands::print },
    { ActionId::ExportPdf, &ChannelExchangeCommands::exportPdf },
} };

} // namespace

void MainWindow::runOnTrigger(ActionId id, std::function<void()> command)
{
    // The window is the connection's context, so the connection ends when the window is destroyed.
    connect(actions_->get(id), &QAction::triggered, this, std::move(command));
}

void MainWindow::commitThenRunOnTrigger(ActionId id, std::function<void()> command)
{
    // The commit happens each time the action fires, not when it is connected.
    runOnTrigger(id, [this, command = std::move(command)] {
        editors_->commitOpenEditor();
        command();
    });
}

// grid_ must already exist, as buildCentralArea makes it earlier in the constructor; this uses it
// for the keys and the context menu.
void MainWindow::buildMenus()
{
    const MenuBarMenus menus = fillMenuBar(*menuBar(), *actions_);
    // Choosing a recent file commits the value being typed, then returns the result of openPath.
    recentFiles_ = new RecentFiles(context_.setup, context_.texts, menus.get(MenuId::RecentFiles),
        this, [this](const QString& path) {
            editors_->commitOpenEditor();
            return fileCommands_->openPath(path);
        });
    // Every path that fileCommands reports as used joins the recent-files list.
    fileCommands_->fileUsed = [this](const QString& path) { recentFiles_->add(path); };

    actions_->addGridKeysTo(*grid_);
    gridMenu_ = makeGridMenu(*actions_, this);
    // For a scroll area the position comes relative to the viewport, so it is mapped from there.
    connect(grid_, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });

    connectFileActions();
    connectEditActions();
    connectRadioActions();
    connectViewAndHelpActions();
}

void MainWindow::connectFileActions()
{
    commitThenRunOnTrigger(ActionId::NewFile, [this] { fileCommands_->newFile(); });
    commitThenRunOnTrigger(ActionId::OpenFile, [this] { fileCommands_->open(); });
    commitThenRunOnTrigger(ActionId::SaveFile, [this] { fileCommands_->save(); });
    commitThenRunOnTrigger(ActionId::SaveFileAs, [this] { fileCommands_->saveAs(); });
    // The init-capture copies the member pointer out of the table entry into each lambda.
    for (const auto& [id, command] : kExchangeActions)
        commitThenRunOnTrigger(
            id, [this, command = command] { (exchangeCommands_.get()->*command)(); });
    // Closing asks about unsaved changes and commits the value being typed itself.
    runOnTrigger(ActionId::Exit, [this] { close(); });
}

void MainWindow::connectEditActions()
{
    runOnTrigger(ActionId::Find, [this] { findCommands_->openFindBar(); });
    runOnTrigger(ActionId::FindNext, [this] { findCommands_->find(SearchDirection::Forward); });
    runOnTrigger(
        ActionId::FindPrevious, [this] { findCommands_->find(SearchDirection::Backward); });
    runOnTrigger(ActionId::GoToChannel, [this] { findCommands_->goToChannel(); });
    // Unlike the view buttons, these leave an open editor open.
    for (const auto& [id, view] : kViewActions)
        runOnTrigger(id, [this, view = view] { showChannelView(view, false); });
    commitThenRunOnTrigger(ActionId::SetMode, [this] { openSetMode(); });
    commitThenRunOnTrigger(ActionId::Banks, [this] { openBanks(); });
}

void MainWindow::connectRadioActions()
{
    runOnTrigger(ActionId::SerialPort, [this] { choosePort(this, context_); });
    // These three commit the open editor inside their own methods, and readRadio and
    // resetToFactoryDefaults also ask about unsaved changes first.
    runOnTrigger(ActionId::FactoryDefaults, [this] { resetToFactoryDefaults(); });
    runOnTrigger(ActionId::ReadRadio, [this] { readRadio(); });
    runOnTrigger(ActionId::WriteRadio, [this] { writeRadio(); });
    // The backups dialog gets two callbacks: one to settle unsaved changes, and one to restart the
    // undo history once a backup is opened.
    commitThenRunOnTrigger(ActionId::Backups, [this] {
        showBackups(this, context_,
            { [this] { return fileCommands_->settleUnsavedChanges(); },
                // Opening a backup replaces the document as a read does.
                [this] { documentReplaced(); } });
    });
}

void MainWindow::connectViewAndHelpActions()
{
    QAction* toolBarShown = actions_->get(ActionId::ShowToolBar);
    QAction* statusBarShown = actions_->get(ActionId::ShowStatusBar);
    // Both bars start out shown, so the checks start out true; toggling a check then shows or
    // hides its bar.
    toolBarShown->setChecked(true);
    statusBarShown->setChecked(true);
    connect(
        toolBarShown, &QAction::toggled, this, [this](bool shown) { toolBar_->setVisible(shown); });
    connect(statusBarShown, &QAction::toggled, this,
        [this](bool shown) { statusBar()->setVisible(shown); });

    // Parented to the window; GuideHelp watches the whole application for F1 from then on.
    guideHelp_ = new GuideHelp(context_.texts,
        QString::fromStdString(context_.programFolder) + '/' + kUserGuideFolder, this);
    // The main window is not modal, so it owns the guide, and guidePageFor(this) finds frmMain's
    // empty page, the contents.
    runOnTrigger(ActionId::UserGuide, [this] { guideHelp_->showFor(this); });
    runOnTrigger(ActionId::KeyboardShortcuts, [this] {
        // A new dialog each time, listing the keys the actions have at that moment; exec blocks
        // until it closes.
        ShortcutsDialog dialog(context_.texts, menuShortcuts(*actions_, context_.texts), this);
        dialog.exec();
    });
    runOnTrigger(ActionId::About, [this] { showAboutBox(this, context_); });
    connectProblemActions();
}

void MainWindow::openSetMode(OptionField focus)
{
    editors_->commitOpenEditor();
    // The dialog runs inside record, so every change it makes is gathered into one undo step with
    // this step's text.
    history_->record(undoStepText(context_.texts, UndoStep::SetMode),
        [this, focus] { showSetModeDialog(this, context_, focus); });
}

void MainWindow::openBanks(int bank, int channel)
{
    editors_->commitOpenEditor();
    history_->record(undoStepText(context_.texts, UndoStep::BankDialog),
        [this, bank, channel] { showBankDialog(this, context_, bank, channel); });
}

void MainWindow::buildToolBar()
{
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // Hides the toolbar's own show and hide switch, so only the ShowToolBar action, with its
    // check, controls the bar.
    toolBar_->toggleViewAction()->setVisible(false);
    // Turns off the window's context menu, which would otherwise offer a second switch for the
    // toolbar outside the ShowToolBar check.
    setContextMenuPolicy(Qt::NoContextMenu);
    fillToolBar(*toolBar_, *actions_);
}
