// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_view.h"
#include "model/edit_notice.h"
#include "model/option_data.h"
#include "ui/grid/grid_column_widths.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ActionSet;
class BulkEditCommands;
class CellEditors;
class ChannelExchangeCommands;
class ChannelGrid;
class DocumentHistory;
class EditCommands;
class FileCommands;
class FindBar;
class FindCommands;
class GuideHelp;
class ProblemsPanel;
class QSplitter;
struct Problem;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class RecentFiles;
class QToolBar;
enum class ActionId;
struct ProgramContext;

// The program's one main window: menus, toolbar, the channel grid with its
// cell editors, the channel-view buttons and the status bar.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    ChannelGrid& grid() const { return *grid_; }
    CellEditors& editors() const { return *editors_; }
    FileCommands& fileCommands() const { return *fileCommands_; }
    RecentFiles& recentFiles() const { return *recentFiles_; }
    ChannelExchangeCommands& exchangeCommands() const { return *exchangeCommands_; }
    // Every change to the document becomes an undo step through this.
    DocumentHistory& history() const { return *history_; }
    // The actions of the menus, the toolbar and the grid's context menu.
    const ActionSet& actions() const { return *actions_; }
    // The problems of the document, kept up to date after every change.
    ProblemsPanel& problemsPanel() const { return *problemsPanel_; }

    // Renews the caption: program, radio model, band plan and file.
    void showTitle();
    // Switches the grid to a channel view. The view buttons close an open
    // editor first; the menu items leave it open.
    void showChannelView(ChannelView view, bool closeEditor);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenus();
    // Runs the command when the action is chosen.
    void runOnTrigger(ActionId id, std::function<void()> command);
    // The same, after committing a value still being typed: it belongs to
    // the document the command works on.
    void commitThenRunOnTrigger(ActionId id, std::function<void()> command);
    void connectFileActions();
    void connectEditActions();
    void connectRadioActions();
    void connectViewAndHelpActions();
    void documentReplaced();
    // Disables the commands that cannot act in the view the grid shows.
    void followChannelView();
    void buildToolBar();
    void buildCentralArea();
    void buildStatusBar();
    void restorePlacement();
    // Checks the view button of the grid's current view.
    void showViewButtons();
    void fitFirstRunFrame();
    // The mark of unsaved changes in the title.
    void showModifiedMark();
    void showNotices(const EditNotices& notices);
    // The problems panel below the grid and the count in the status bar
    // (main_window_problems.cpp).
    void buildProblemsPanel(QSplitter& split);
    void buildProblemCount();
    void connectProblemActions();
    void checkDocumentProblems();
    void showProblemsPanel(bool shown);
    void goToProblem(const Problem& problem);
    void fixProblem(const Problem& problem);
    // The set-mode and bank dialogs, each change they make one undo step.
    void openSetMode(OptionField focus = nullptr);
    void openBanks(int bank = 0, int channel = 0);
    void readRadio();
    void writeRadio();
    void resetToFactoryDefaults();

    ProgramContext& context_;
    ActionSet* actions_ = nullptr;
    ChannelGrid* grid_ = nullptr;
    CellEditors* editors_ = nullptr;
    DocumentHistory* history_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    BulkEditCommands* bulkCommands_ = nullptr;
    FindBar* findBar_ = nullptr;
    FindCommands* findCommands_ = nullptr;
    GuideHelp* guideHelp_ = nullptr;
    GridColumnWidths columnWidths_;
    std::unique_ptr<FileCommands> fileCommands_;
    RecentFiles* recentFiles_ = nullptr;
    std::unique_ptr<ChannelExchangeCommands> exchangeCommands_;
    QToolBar* toolBar_ = nullptr;
    std::array<QPushButton*, kChannelViewCount> viewButtons_ {};
    QMenu* gridMenu_ = nullptr;
    ProblemsPanel* problemsPanel_ = nullptr;
    QLabel* problemCount_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QTimer* clock_ = nullptr;
    // The first start fills the available area with the whole window, frame
    // and all, once the desktop has told how large the frame is, unless the
    // window no longer has the size it was first given.
    struct FirstRun {
        QRect area;
        QSize size;
    };
    std::optional<FirstRun> firstRun_;
};
