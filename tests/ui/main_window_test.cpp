// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "ui/commands/action_set.h"
#include "ui/commands/file_commands.h"
#include "ui/common/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace
{

// Each item is named by its object name, and each separator becomes "-". One list comparison then
// checks both the order of the items and where the menu is split into groups. Hidden items are
// listed too.
QStringList itemNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// The menu bar's menus and each menu's items are compared by object name. The texts are compared
// with the loaded language texts by number rather than with literal strings.
TEST_F(MainWindowTest, MenusStandInTheirOrderWithTheirTexts)
{
    openWindow();
    QStringList topLevel;
    for (const QAction* action : window().menuBar()->actions())
        topLevel << action->objectName();
    EXPECT_EQ(
        topLevel, QStringList({ "mnuFile", "mnuEdit", "MnuSet", "mnuPro", "MnuView", "MnuHelp" }));
    auto menu = [&](const char* name) { return window().findChild<QMenu*>(name); };
    EXPECT_EQ(itemNames(menu("mnuFile")),
        QStringList({ "mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFileRecent",
            "-", "mnuFileImportCsv", "mnuFileExportCsv", "mnuFilePrint", "mnuFileExportPdf", "-",
            "mnuFileExit" }));
    EXPECT_EQ(itemNames(menu("mnuEdit")),
        QStringList({ "mnuEditUndo", "mnuEditRedo", "-", "mnuEditCut", "mnuEditCopy",
            "mnuEditPaste", "mnuEditPasteTable", "mnuEditDelete", "-", "mnuEditMoveUp",
            "mnuEditMoveDown", "mnuEditInsertChannel", "mnuEditDeleteShift", "mnuEditSort", "-",
            "mnuEditSelectAll", "mnuEditSetForChannels", "mnuEditFillDown", "-", "mnuEditFind",
            "mnuEditFindNext", "mnuEditFindPrevious", "mnuEditGoTo", "-", "mnuEditCH",
            "MnuViewSetMode", "MnuViewBankChannel" }));
    EXPECT_EQ(itemNames(menu("mnuEditCH")),
        QStringList({ "mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_VFO_A", "mnuEditCH_VFO_B",
            "mnuEditCH_Home", "mnuEditCH_P" }));
    EXPECT_EQ(itemNames(menu("MnuSet")), QStringList({ "MnuSetCom", "MnuSetInit" }));
    EXPECT_EQ(
        itemNames(menu("mnuPro")), QStringList({ "mnuProRead", "MnuProWrite", "MnuProBackups" }));
    EXPECT_EQ(itemNames(menu("MnuView")),
        QStringList({ "MnuViewToolBar", "MnuViewStatusBar", "-", "MnuViewProblems" }));
    EXPECT_EQ(itemNames(menu("MnuHelp")),
        QStringList({ "MnuHelpGuide", "MnuHelpShortcuts", "-", "MnuHelpAbout" }));

    auto action = [&](const char* name) { return window().findChild<QAction*>(name); };
    EXPECT_EQ(menu("mnuFile")->title().toStdString(), context().texts.text(1000));
    EXPECT_EQ(action("mnuEditCH_P")->text().toStdString(), context().texts.text(1088));
    EXPECT_EQ(action("mnuFileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(action("mnuFileOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(action("mnuFileSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(action("mnuEditUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The list is compared in order. Ctrl+Y comes first, which makes it the key that shortcut()
    // returns and the menu shows, and Ctrl+Shift+Z is the second key.
    EXPECT_EQ(action("mnuEditRedo")->shortcuts(),
        QList<QKeySequence>({ QKeySequence(Qt::CTRL | Qt::Key_Y),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }));
    EXPECT_EQ(
        action("mnuEditPasteTable")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    EXPECT_EQ(action("mnuEditDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    // Both bars start shown, so their view items start checked.
    EXPECT_TRUE(action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(action("MnuViewStatusBar")->isChecked());
}

// There are sixteen entries in all. A tooltip for a command with a key gives the key in
// parentheses after the name.
TEST_F(MainWindowTest, ToolbarHoldsTwelveButtonsAndFourSeparators)
{
    openWindow();
    auto* bar = window().findChild<QToolBar*>("tbToolBar");
    ASSERT_NE(bar, nullptr);
    QStringList keys;
    for (const QAction* action : bar->actions())
        keys << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(keys,
        QStringList({ "TNewFile", "TOpenFile", "TSaveFile", "-", "TEditUndo", "TEditRedo", "-",
            "TEditMoveUp", "TEditMoveDown", "TEditSort", "-", "TCommRead", "TCommPort",
            "TCommWrite", "-", "TAbout" }));
    EXPECT_EQ(window().findChild<QAction*>("TEditSort")->toolTip(), "Sort");
    EXPECT_EQ(window().findChild<QAction*>("TEditUndo")->toolTip(), "Undo (Ctrl+Z)");
    EXPECT_EQ(window().findChild<QAction*>("TCommPort")->toolTip(), "Serial Port");
    EXPECT_EQ(window().findChild<QAction*>("TOpenFile")->toolTip(), "Open (Ctrl+O)");
    EXPECT_FALSE(window().findChild<QAction*>("TAbout")->icon().isNull());
}

// The tool button runs the same command as File > New. That command asks one question (message
// 9001) before dropping the document. The scripted Cancel keeps the document, so channel 77, added
// just before, is still there.
TEST_F(MainWindowTest, ToolButtonRunsItsMenuItemsCommand)
{
    openWindow();
    addChannel(77, 145.0);
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Cancel);
    window().findChild<QAction*>("TNewFile")->trigger();
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text.toStdString(), context().texts.msgText(9001));
    EXPECT_TRUE(document().channels.find(77).has_value());
}

// Every command item of the menus, in menu order.
QList<QAction*> menuItems(const QMenuBar& bar)
{
    QList<QAction*> items;
    std::function<void(const QMenu&)> collect = [&](const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->menu())
                collect(*action->menu());
            else if (!action->isSeparator())
                items << action;
        }
    };
    for (const QAction* top : bar.actions())
        collect(*top->menu());
    return items;
}

// Each pair names a tool button and the menu item whose command it should run. Each button is
// clicked through its widget, as a user clicks it, once with the item disabled and once with the
// item enabled.
TEST_F(MainWindowTest, EveryToolButtonRunsItsMenuItemAndIsAvailableWhenItIs)
{
    openWindow();
    const std::vector<std::pair<QString, QString>> buttons = {
        { "TNewFile", "mnuFileNew" },
        { "TOpenFile", "mnuFileOpen" },
        { "TSaveFile", "mnuFileSave" },
        { "TEditUndo", "mnuEditUndo" },
        { "TEditRedo", "mnuEditRedo" },
        { "TEditMoveUp", "mnuEditMoveUp" },
        { "TEditMoveDown", "mnuEditMoveDown" },
        { "TEditSort", "mnuEditSort" },
        { "TCommRead", "mnuProRead" },
        { "TCommPort", "MnuSetCom" },
        { "TCommWrite", "MnuProWrite" },
        { "TAbout", "MnuHelpAbout" },
    };
    // The items' commands give way to a note of which item ran, so that no
    // dialog opens.
    QStringList ran;
    // Every existing handler of each leaf item is cut off and replaced by one that only records
    // the item's object name. The buttons' own connections are left alone, so a click shows which
    // item the button reaches.
    for (QAction* item : menuItems(*window().menuBar())) {
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, [&ran, item] { ran << item->objectName(); });
    }
    auto* bar = window().findChild<QToolBar*>("tbToolBar");
    for (const auto& [buttonName, itemName] : buttons) {
        auto* button = window().findChild<QAction*>(buttonName);
        auto* item = window().findChild<QAction*>(itemName);
        ASSERT_NE(button, nullptr) << buttonName.toStdString();
        ASSERT_NE(item, nullptr) << itemName.toStdString();
        // Clicking the QToolButton, rather than triggering the action, goes through the same
        // enabled check a real click does.
        QWidget* widget = bar->widgetForAction(button);
        ASSERT_NE(widget, nullptr) << buttonName.toStdString();
        // A key on the button as well as on the item would belong to neither.
        EXPECT_TRUE(button->shortcuts().isEmpty()) << buttonName.toStdString();

        // Disabling the menu item must disable the button with it, and a click on the disabled
        // button must run nothing.
        item->setEnabled(false);
        EXPECT_FALSE(button->isEnabled()) << buttonName.toStdString();
        ran.clear();
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_TRUE(ran.isEmpty()) << buttonName.toStdString();

        // Once the item is enabled again, one click must run exactly that item, and only once.
        item->setEnabled(true);
        EXPECT_TRUE(button->isEnabled()) << buttonName.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(ran, QStringList { itemName }) << buttonName.toStdString();
    }
}

// Every ActionId from 0 to kActionCount - 1 must be reached exactly once among the menu leaves. An
// action missing from the menus fails, and so does one placed in two of them. Actions are matched
// by pointer.
TEST_F(MainWindowTest, EveryActionStandsInTheMenusOnce)
{
    openWindow();
    const QList<QAction*> items = menuItems(*window().menuBar());
    for (int id = 0; id < kActionCount; ++id) {
        QAction* action = window().actions().get(static_cast<ActionId>(id));
        EXPECT_EQ(items.count(action), 1) << action->objectName().toStdString();
    }
}

// The caption holds the program title, then the model with all three bands in one bracket, then
// "File:" and the document's name.
TEST_F(MainWindowTest, CaptionNamesModelBandAndFile)
{
    openWindow();
    // "[*]" is the desktop's mark of unsaved changes, shown as "*" or nothing.
    EXPECT_EQ(window().windowTitle(),
        "ZR-40 Memory Programmer[ZR-40:UHF(400 - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 "
        "MHz)][File:new.dat][*]");
}

// The modified mark follows the edit history. Undo back to the opened state clears it, Redo sets
// it again, and Save As clears it.
TEST_F(MainWindowTest, TitleMarksUnsavedChangesUntilSavedOrUndone)
{
    const QString path = settingsFolder_.filePath("marked.dat");
    openWindow();
    EXPECT_FALSE(window().isWindowModified());
    // Enter on row 30, column 1 opens that cell's editor, and typing "145.5" with Enter commits
    // one edit.
    enterOnCell(30, 1);
    typeAndEnter("145.5");
    EXPECT_TRUE(window().isWindowModified()) << "an edit";
    window().findChild<QAction*>("mnuEditUndo")->trigger();
    EXPECT_FALSE(window().isWindowModified()) << "undone";
    window().findChild<QAction*>("mnuEditRedo")->trigger();
    EXPECT_TRUE(window().isWindowModified()) << "redone";
    // The save path chooser is replaced so that Save As writes straight to the test's path without
    // opening a dialog.
    window().fileCommands().chooseSavePath
        = [&path](QWidget*, const QString&, const QString&) { return path; };
    window().findChild<QAction*>("mnuFileSaveAs")->trigger();
    EXPECT_FALSE(window().isWindowModified()) << "saved";
    // The placeholder stays in the title string after the save; only its shown mark goes away.
    EXPECT_TRUE(window().windowTitle().endsWith("marked.dat][*]"))
        << window().windowTitle().toStdString();
}

// The six view buttons stand in one row, 16 pixels from the top and 89 × 25 each. Their left edges
// are 240 + 1560 × index twips turned into pixels, so the last one is at 8040 twips.
TEST_F(MainWindowTest, ViewButtonsStandInOneRow)
{
    openWindow();
    const QStringList captions = { "Normal", "PMS", "VFO-A", "VFO-B", "Home", "P" };
    for (int index = 0; index < 6; ++index) {
        auto* button = window().findChild<QPushButton*>(QStringLiteral("Command_CH%1").arg(index));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), captions[index]);
        EXPECT_EQ(button->geometry(), QRect(twipsToPixels(240 + 1560 * index), 16, 89, 25));
    }
}

// Hiding both bars must move the central widget up to the menu bar and give the freed height to
// the grid. Showing them again must bring back the exact first geometry.
TEST_F(MainWindowTest, BarsHideAndTheGridTakesTheirRoom)
{
    openWindow({ 1200, 600 });
    QWidget* central = window().centralWidget();
    QWidget* strip = window().findChild<QWidget*>("Frame1");
    auto* toolBar = window().findChild<QToolBar*>("tbToolBar");
    const QRect shown = central->geometry();
    // Mapping the point just below the strip into window coordinates shows that the strip ends
    // where the status bar begins.
    EXPECT_EQ(shown.top(), toolBar->geometry().bottom() + 1);
    EXPECT_EQ(strip->mapTo(&window(), QPoint(0, strip->height())).y(),
        window().statusBar()->geometry().top());

    window().findChild<QAction*>("MnuViewToolBar")->trigger();
    window().findChild<QAction*>("MnuViewStatusBar")->trigger();
    // Events are processed so that the layout settles before any geometry is read.
    QApplication::processEvents();
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_FALSE(window().statusBar()->isVisible());
    EXPECT_EQ(central->geometry().top(), window().menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(strip->mapTo(&window(), QPoint(0, strip->height())).y(), window().height());
    // The grid now stands taller than all the room it had before, less the strip.
    EXPECT_GT(grid().height(), shown.height() - strip->height());

    window().findChild<QAction*>("MnuViewToolBar")->trigger();
    window().findChild<QAction*>("MnuViewStatusBar")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(central->geometry(), shown);
}

// At 15 twips per pixel, 3000 twips are 200 pixels, so a request for 50 wide ends at 200. A very
// low window must still leave the grid a height of zero or more.
TEST_F(MainWindowTest, WindowIsNeverNarrowerThan3000Twips)
{
    openWindow();
    window().resize(50, 300);
    EXPECT_EQ(window().width(), 200);
    window().resize(200, 60);
    QApplication::processEvents();
    EXPECT_GE(grid().height(), 0);
}

// The loop tries several widths just above the columns' total. It calls TearDown itself so that
// each window is closed before the next one opens.
TEST_F(MainWindowTest, TheRoomRightOfTheColumnsNeverMakesTheGridScrollSideways)
{
    for (const int width : { 1500, 1510, 1520, 1540 }) {
        openWindow({ width, 600 });
        QApplication::processEvents();
        EXPECT_EQ(grid().horizontalScrollBar()->maximum(), 0) << width;
        TearDown();
    }
}

// Also run with QT_SCALE_FACTOR set: the stored twips count the screen's own
// pixels, whatever the program's scale.
TEST_F(MainWindowTest, PlacementIsRestoredAndStoredInTwips)
{
    // The stored left (1500) and width (6000) divide by 15 into 100 and 400 screen pixels. "nine"
    // cannot be read as a height.
    context().setup.write({ { "MainLeft", "1500" }, { "MainTop", "750" }, { "MainWidth", "6000" },
        { "MainHeight", "nine" } });
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const double scale = screen->devicePixelRatio();
    const auto programPixels
        = [scale](int screenPixels) { return static_cast<int>(std::lround(screenPixels / scale)); };
    takeSavedDoc(document());
    window_ = std::make_unique<MainWindow>(context());
    EXPECT_EQ(window().x(), programPixels(100));
    EXPECT_EQ(window().width(), std::max(programPixels(400), window().minimumWidth()));
    // An unreadable height takes the screen's, less room for the frame.
    EXPECT_LT(window().height(), available.height());
    EXPECT_GT(window().height(), available.height() * 8 / 10);

    window().show();
    window().resize(500, 400);
    window().close();
    // Stored twips are program pixels times the ratio, rounded, times 15. For example, 500 at a
    // ratio of 1.5 gives 750 × 15 = 11250.
    const auto storedTwips = [scale](int programPixels) {
        return std::to_string(std::lround(programPixels * scale) * 15);
    };
    EXPECT_EQ(context().setup.value("MainWidth"), storedTwips(500));
    EXPECT_EQ(context().setup.value("MainHeight"), storedTwips(400));
    // The stored width must also reach the settings file on disk, not just the values in memory.
    QFile file(QString::fromStdString(context().setup.userPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(("MainWidth=" + storedTwips(500)).c_str()));
}

// Closing while minimised must leave the stored 4500 in place rather than store the minimised
// size.
TEST_F(MainWindowTest, MinimisedWindowKeepsTheStoredPlacement)
{
    context().setup.write("MainWidth", "4500");
    openWindow();
    window().showMinimized();
    window().close();
    EXPECT_EQ(context().setup.value("MainWidth"), "4500");
}

// A case holds a name and the settings pairs to store before the window is made. An empty list
// stands for a first run with nothing stored.
struct PlacementCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
};
// This gives gtest the case's name to print in place of its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredPlacement : public MainWindowTest, public ::testing::WithParamInterface<PlacementCase>
{
};

// Whatever is stored, the window must be placed wholly inside the primary screen's available area.
TEST_P(StoredPlacement, KeepsTheWindowOnTheAvailableScreenArea)
{
    if (!GetParam().stored.empty())
        context().setup.write(GetParam().stored);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    takeSavedDoc(document());
    window_ = std::make_unique<MainWindow>(context());
    const QRect placed(window().pos(), window().size());
    EXPECT_TRUE(available.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    if (GetParam().stored.empty()) {
        // The whole window, frame and all, fills the available area, so the
        // status bar stays on screen.
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // Without a frame, frameGeometry equals geometry, and the comparison below would prove
        // nothing, so the test stops here.
        ASSERT_NE(window().frameGeometry(), window().geometry()) << "the platform draws no frame";
        EXPECT_EQ(window().frameGeometry(), available) << "the first run fills the available area";
    }
}

// The cases cover placements far off to each side, numbers beyond any int, a negative height and a
// size larger than the screen. Each must be pulled back onto the screen.
INSTANTIATE_TEST_SUITE_P(MainWindowTest, StoredPlacement,
    ::testing::Values(PlacementCase { "FirstRun", {} },
        PlacementCase { "FarRightAndBelow",
            { { "MainLeft", "1500000" }, { "MainTop", "900000" }, { "MainWidth", "3000" },
                { "MainHeight", "3000" } } },
        PlacementCase { "FarLeftAndAbove",
            { { "MainLeft", "-1500000" }, { "MainTop", "-30000" }, { "MainWidth", "3000" },
                { "MainHeight", "3000" } } },
        PlacementCase { "HugeValues",
            { { "MainLeft", "1e300" }, { "MainTop", "99999999999999999999" },
                { "MainWidth", "3e38" }, { "MainHeight", "-1e300" } } },
        PlacementCase { "LargerThanTheScreen",
            { { "MainLeft", "0" }, { "MainTop", "0" }, { "MainWidth", "90000" },
                { "MainHeight", "90000" } } }),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return std::string(info.param.name);
    });

// SetUp points user-scope QSettings at the private folder, so this old store is written there. The
// inner scope destroys the QSettings object, which writes its values to disk before the file is
// checked.
TEST_F(MainWindowTest, APlacementFromTheOldSeparateStoreIsMovedIntoTheSettingsFile)
{
    QString oldPath;
    {
        QSettings old("ZR-40 Memory Programmer", "ZR-40 Memory Programmer");
        old.setValue("Settings/MainLeft", "1500");
        old.setValue("Settings/MainWidth", "6000");
        oldPath = old.fileName();
    }
    ASSERT_TRUE(QFile::exists(oldPath));
    takeSavedDoc(document());
    window_ = std::make_unique<MainWindow>(context());
    // The old store's 1500 and 6000 twips become 100 and 400 pixels, as in the main store. The
    // value is copied into the settings file, and the old file is removed.
    EXPECT_EQ(window().x(), 100);
    EXPECT_EQ(window().width(), 400);
    EXPECT_EQ(context().setup.value("MainLeft"), "1500");
    EXPECT_FALSE(QFile::exists(oldPath));
}

// A case pairs the answer given to the close question with whether the window should then be
// closed.
struct CloseCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool closed;
};

void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloseQuestion : public MainWindowTest, public ::testing::WithParamInterface<CloseCase>
{
};

// Exit must ask one warning question with Yes, No and Cancel. Yes saves to the chosen path and
// then closes, No closes without saving, and Cancel keeps the window open.
TEST_P(CloseQuestion, UnsavedChangesAreAskedAboutOnClose)
{
    const CloseCase& c = GetParam();
    openWindow();
    QTemporaryDir folder;
    const QString path = folder.filePath("closing.dat");
    window().fileCommands().chooseSavePath
        = [&](QWidget*, const QString&, const QString&) { return path; };
    // A value still being typed counts as a change.
    enterOnCell(20, 1);
    // "439" is typed into the open editor without Enter. The value is still being edited, yet it
    // must count as an unsaved change.
    QTest::keyClicks(openEditor(), "439");
    ScriptedPrompts boxes(window());
    boxes.answer(c.answer);
    window().findChild<QAction*>("mnuFileExit")->trigger();
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(window().isVisible(), !c.closed);
    // The file exists only after a Yes, because only Yes saves.
    EXPECT_EQ(QFileInfo::exists(path), c.answer == QMessageBox::Yes);
}

// Each case's name becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(MainWindow, CloseQuestion,
    ::testing::Values(CloseCase { "yes_saves_then_closes", QMessageBox::Yes, true },
        CloseCase { "no_discards", QMessageBox::No, true },
        CloseCase { "cancel_keeps_window", QMessageBox::Cancel, false }),
    [](const auto& info) { return std::string(info.param.name); });

// A document with no changes closes at once, and no message box is shown.
TEST_F(MainWindowTest, UnmodifiedDocumentClosesWithoutAQuestion)
{
    openWindow();
    ScriptedPrompts boxes(window());
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(boxes.seen().empty());
}

} // namespace
