// SPDX-License-Identifier: MIT
#include "ui/window/main_window.h"

#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/channel_edit.h"
#include "model/printable_text.h"
#include "model/text_ids.h"
#include "ui/commands/action_set.h"
#include "ui/commands/bulk_edit_commands.h"
#include "ui/commands/channel_exchange_commands.h"
#include "ui/commands/document_history.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/find_commands.h"
#include "ui/commands/radio_commands.h"
#include "ui/commands/undo_texts.h"
#include "ui/common/caption_loader.h"
#include "ui/common/drop_down_wheel.h"
#include "ui/common/prompt_box.h"
#include "ui/common/twips.h"
#include "ui/grid/cell_editors.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_grid_model.h"
#include "ui/grid/column_menu.h"
#include "ui/grid/find_bar.h"
#include "ui/grid/grid_colours.h"
#include "ui/grid/grid_column_widths.h"
#include "ui/window/main_window_layout.h"
#include "ui/window/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace
{

// How long after the first showing the desktop may take to tell the frame's size.
constexpr int kFrameWaitMilliseconds = 2000;
constexpr std::array<const char*, kChannelViewCount> kViewButtonCaptions
    = { "Normal", "PMS", "VFO-A", "VFO-B", "Home", "P" };

QString dateText(const QDateTime& now)
{
    return now.date().toString(Qt::ISODate);
}
QString timeText(const QDateTime& now)
{
    return now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

MainWindow::MainWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent)
    , context_(context)
{
    setObjectName("frmMain");
    applyFormFont(this, context_.texts);
    // Before any list exists, so that every list of every window follows it.
    guardDropDownWheel();
    caption::setTextId(this, TextId::ProgramTitle);
    history_ = new DocumentHistory(context_.document, this);
    actions_ = new ActionSet(this);
    fileCommands_ = std::make_unique<FileCommands>(this, context_, [this] { showTitle(); });
    exchangeCommands_ = std::make_unique<ChannelExchangeCommands>(this, context_);
    exchangeCommands_->asOneStep = [this](const std::function<void()>& change) {
        history_->record(undoStepText(context_.texts, UndoStep::CsvImport), change);
    };
    exchangeCommands_->currentChannel = [this] { return grid_->currentChannelRow(); };
    fileCommands_->setDocumentReplaced([this] { history_->startFresh(); });
    connect(
        history_, &DocumentHistory::documentRestored, this, [this] { editors_->dropOpenEditor(); });
    connect(&history_->stack(), &QUndoStack::indexChanged, this, &MainWindow::showModifiedMark);

    buildCentralArea();
    // The grid shows what every change, undo and replacement left in the
    // document; no command tells it.
    connect(
        history_, &DocumentHistory::changed, &grid_->gridModel(), &ChannelGridModel::showChange);
    connect(history_, &DocumentHistory::changed, this, &MainWindow::showTitle);
    connect(history_, &DocumentHistory::changed, this, &MainWindow::checkDocumentProblems);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    loadFormCaptions(this, context_.texts);
    actions_->finishToolTips();
    grid_->setAccessibleName(plainLangText(context_.texts, TextId::ChannelsMenu));
    // The grid's fixed colours follow the desktop between light and dark.
    followPaletteChanges(grid_, [this] { grid_->applyLook(); });
    setMinimumWidth(twipsToPixels(layout::kMinimumWindowWidth));
    restorePlacement();

    grid_->applyLook();
    columnWidths_.restore(context_.setup, *grid_);
    grid_->showCurrentView();
    followChannelView();
    showTitle();
    grid_->setCurrentGridCell(1, 1);
    checkDocumentProblems();
    editors_->setLoaded(true);
}

MainWindow::~MainWindow()
{
    // The history goes with the window's children, after this part of it.
    disconnect(&history_->stack(), nullptr, editCommands_, nullptr);
    disconnect(&history_->stack(), nullptr, this, nullptr);
}

void MainWindow::buildCentralArea()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    findBar_ = new FindBar(context_.texts, central);
    column->addWidget(findBar_);
    // The problems panel shares the grid's height, by a handle the user
    // can drag; hidden, it takes none of it.
    auto* split = new QSplitter(Qt::Vertical, central);
    split->setObjectName("GridSplit");
    split->setChildrenCollapsible(false);
    grid_ = new ChannelGrid(context_.document, context_.texts, split);
    grid_->setObjectName("MSFlexGrid1");
    // Tab leaves the grid for the view buttons; the arrows move between cells.
    grid_->setTabKeyNavigation(false);
    split->addWidget(grid_);
    buildProblemsPanel(*split);
    column->addWidget(split, 1);
    installColumnMenu(*grid_);
    editors_ = new CellEditors(*grid_, context_.document, *history_, context_.texts);
    findCommands_ = new FindCommands(*this, context_, *grid_, *editors_, *findBar_,
        [this](ChannelView view) { showChannelView(view, true); });

    auto* strip = new QFrame(central);
    strip->setObjectName("Frame1");
    strip->setFixedHeight(twipsToPixels(layout::kViewStripHeight));
    for (int view = 0; view < kChannelViewCount; ++view) {
        auto* button = new QPushButton(
            QString::fromLatin1(kViewButtonCaptions[static_cast<std::size_t>(view)]), strip);
        button->setObjectName(QStringLiteral("Command_CH%1").arg(view));
        button->setGeometry(twipsToPixels(layout::viewButtonLeft(view)),
            twipsToPixels(layout::kViewButtonTop), twipsToPixels(layout::kViewButtonWidth),
            twipsToPixels(layout::kViewButtonHeight));
        // One group: Tab reaches the current view's button, the arrows move
        // within the group, and the checked button shows (and tells assistive
        // tools) which view the grid shows.
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this,
            [this, view] { showChannelView(static_cast<ChannelView>(view), true); });
        viewButtons_[static_cast<std::size_t>(view)] = button;
    }
    column->addWidget(strip);
    setCentralWidget(central);

    connect(grid_, &ChannelGrid::editRequested, editors_, &CellEditors::openEditor);
    connect(grid_, &ChannelGrid::cellLeft, editors_, &CellEditors::leaveCell);
    connect(grid_, &ChannelGrid::userScrolled, editors_, &CellEditors::dropOpenEditor);
    editCommands_ = new EditCommands(*this, context_, *grid_, *editors_, *history_, *actions_);
    connect(grid_, &ChannelGrid::rowCommandRequested, editCommands_, &EditCommands::runRowCommand);
    bulkCommands_ = new BulkEditCommands(*this, context_, *grid_, *editors_, *history_, *actions_);
    connect(grid_, &ChannelGrid::textTyped, editors_, &CellEditors::openWithTypedText);
    connect(grid_, &ChannelGrid::cellGeometryChanged, editors_, &CellEditors::followCell);
    connect(editors_, &CellEditors::noticesRaised, this, &MainWindow::showNotices);
}

void MainWindow::documentReplaced()
{
    history_->startFresh();
    showTitle();
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    bar->setSizeGripEnabled(true);
    auto* status = new QLabel(QStringLiteral("Status"), bar);
    status->setObjectName("StatusText");
    // A factory defaults file that loaded with a flaw, and a settings file
    // that could not be read, say so here, once.
    QStringList notices;
    QStringList details;
    if (context_.startupNoticeId != 0) {
        notices << langText(context_.texts, context_.startupNoticeId);
        details << QString::fromStdString(context_.startupNoticeDetail);
    }
    if (const std::string& problem = context_.setup.loadProblem(); !problem.empty()) {
        notices << langText(context_.texts, TextId::SettingsNotRead);
        details << QString::fromStdString(printableText(problem));
    }
    if (!notices.isEmpty()) {
        status->setText(notices.join(QLatin1Char(' ')));
        status->setToolTip(details.join(QLatin1Char('\n')));
    }
    bar->addWidget(status, 1);
    buildProblemCount();
    dateLabel_ = new QLabel(bar);
    timeLabel_ = new QLabel(bar);
    bar->addPermanentWidget(dateLabel_);
    bar->addPermanentWidget(timeLabel_);
    clock_ = new QTimer(this);
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        dateLabel_->setText(dateText(now));
        timeLabel_->setText(timeText(now));
    };
    connect(clock_, &QTimer::timeout, this, tick);
    tick();
    clock_->start(1000);
}

void MainWindow::restorePlacement()
{
    placement::moveFromOldStore(
        context_.setup, plainLangText(context_.texts, TextId::ProgramTitle));
    // The first size already leaves room for the frame: a desktop that never
    // tells its size (Wayland sends no move event) still shows the whole window.
    const placement::Restored restored
        = placement::restore(context_.setup, placement::expectedFrame(*this), minimumSize());
    if (placement::placesWindows())
        move(restored.placement.topLeft());
    resize(restored.placement.size());
    if (restored.fillScreen) {
        // Only the desktop knows where its panels are and can fill the rest.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (placement::isFirstRun(context_.setup)) {
        firstRun_ = FirstRun { placement::firstRunArea(), restored.placement.size() };
    }
}

void MainWindow::fitFirstRunFrame()
{
    if (!firstRun_)
        return;
    // A window already given another size (by the desktop or the user) keeps it.
    if (size() != firstRun_->size || placement::fitFrameTo(*this, firstRun_->area))
        firstRun_.reset();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitFirstRunFrame();
    // A desktop that never tells the frame's size leaves the window as it is,
    // and a move the user makes later is never undone.
    if (firstRun_)
        QTimer::singleShot(kFrameWaitMilliseconds, this, [this] { firstRun_.reset(); });
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A desktop tells the frame's size when it puts the frame around the window.
    if (isVisible())
        fitFirstRunFrame();
}

void MainWindow::showModifiedMark()
{
    setWindowModified(isDocModified(context_.document));
}

void MainWindow::showTitle()
{
    const Document& document = context_.document;
    const std::string caption
        = mainWindowCaption(plainLangText(context_.texts, TextId::ProgramTitle).toStdString(),
            document.radio.ModelName, document.radio.BandText,
            context_.texts.text(TextId::FileWord), printableText(document.docPath));
    // "[*]"" is where the desktop shows its mark of unsaved changes; one in
    // the file path is doubled so that it shows as it is.
    QString title = QString::fromStdString(caption);
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(title + QLatin1String("[*]"));
    showModifiedMark();
    showViewButtons();
}

void MainWindow::showChannelView(ChannelView view, bool closeEditor)
{
    if (closeEditor)
        editors_->dropOpenEditor();
    context_.document.editing.channelView = view;
    grid_->showCurrentView();
    followChannelView();
}

void MainWindow::followChannelView()
{
    actions_->followChannelView(context_.document.editing.channelView == ChannelView::Normal,
        plainLangText(context_.texts, TextId::MemoryChannelsOnly));
    // The chosen rows the view hides no longer count.
    if (bulkCommands_)
        bulkCommands_->updateActions();
    showViewButtons();
}

void MainWindow::showViewButtons()
{
    const auto current = static_cast<std::size_t>(context_.document.editing.channelView);
    if (current < viewButtons_.size())
        viewButtons_[current]->setChecked(true);
}

void MainWindow::showNotices(const EditNotices& notices)
{
    showEditNotices(this, context_.texts, notices);
}

void MainWindow::readRadio()
{
    editors_->commitOpenEditor();
    if (!fileCommands_->settleUnsavedChanges())
        return;
    if (readFromRadio(this, context_))
        documentReplaced();
}

void MainWindow::writeRadio()
{
    editors_->commitOpenEditor();
    writeToRadio(this, context_);
}

void MainWindow::resetToFactoryDefaults()
{
    editors_->commitOpenEditor();
    fileCommands_->newFile(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A value still being typed belongs to the document the user is asked about.
    editors_->commitOpenEditor();
    if (!fileCommands_->settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    placement::store(context_.setup, *this);
    columnWidths_.store(context_.setup, *grid_);
    event->accept();
}
