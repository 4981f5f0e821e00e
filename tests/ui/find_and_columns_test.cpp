// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/fixed_text.h"
#include "support/next_window.h"
#include "ui/commands/action_set.h"
#include "ui/dialogs/guide_browser.h"
#include "ui/dialogs/shortcuts_dialog.h"
#include "ui/dialogs/user_guide_dialog.h"
#include "ui/grid/find_bar.h"
#include "ui/window/action_layout.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>

#include <functional>

namespace
{

// Runs `answer` on the next modal dialog or pop-up menu that opens.
void onNextPopup(std::function<void(QWidget*)> answer)
{
    // The watcher lives on the heap because this helper returns before the pop-up opens. The
    // action below frees it with deleteLater once the event loop runs again, so each call answers
    // one window and then goes away.
    auto* next = new NextWindow(nullptr, nullptr, NextWindow::FirstWindow, true);
    next->setAction([next, answer](QWidget* open) {
        // Deletion is scheduled before the answer runs. A failed ASSERT inside `answer` returns
        // early from the lambda, and the watcher is still freed.
        next->deleteLater();
        answer(open);
    });
}

// The channels are chosen so that "145" matches channels 3, 12 and 205 in that order, while
// channel 7 matches only by its name.
class FindTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        addChannel(3, 145.5);
        // The name is padded to the full field length, so a name match has to look past trailing
        // blanks.
        addChannel(7, 438.5).Name = padded("Home Rpt", channel::kNameLength);
        addChannel(12, 145.525);
        // Channel 205 belongs to the Pms view, so reaching it makes the search switch views.
        addChannel(205, 145.8); // L3
        openWindow();
        // Starting at row 1 makes the first forward search land on channel 3, the first row
        // holding "145".
        grid().setCurrentGridCell(1, 1);
    }

    QLineEdit* findField() { return window().findChild<QLineEdit*>("txtFind"); }
    FindBar* findBar() { return window().findChild<FindBar*>(); }
    // A key as the user presses it: to the focused widget of the window,
    // which is active again once a dialog it opened has closed.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QApplication::setActiveWindow(&window());
        QTest::keyClick(window().focusWidget(), key, modifiers);
    }
};

// Forward steps go 3 → 12 → 205 and then wrap to 3. Backward steps go 3 → 205 → 12. Each match
// switches to the view that holds its channel.
TEST_F(FindTest, KeysWalkTheMatchesAcrossViews)
{
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findBar()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), findField());

    QTest::keyClicks(findField(), "145");
    key(Qt::Key_Return);
    EXPECT_EQ(grid().currentChannelRow(), 3);
    key(Qt::Key_F3);
    EXPECT_EQ(grid().currentChannelRow(), 12);
    key(Qt::Key_F3);
    EXPECT_EQ(grid().currentChannelRow(), 205);
    EXPECT_EQ(document().editing.channelView, ChannelView::Pms);
    // Switching views alone is not enough: the found row must also be shown.
    EXPECT_FALSE(grid().isGridRowHidden(205));
    key(Qt::Key_F3); // round the end
    EXPECT_EQ(grid().currentChannelRow(), 3);
    // Wrapping back to channel 3 returns the grid to the Normal view.
    EXPECT_EQ(document().editing.channelView, ChannelView::Normal);
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentChannelRow(), 205);
    key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentChannelRow(), 12);
    // A frequency match lands on grid column 1, the receive frequency.
    EXPECT_EQ(grid().currentGridColumn(), 1);

    key(Qt::Key_Escape);
    // Escape hides the bar and hands the keyboard focus back to the grid.
    EXPECT_FALSE(findBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &grid());
    // F3 goes on finding with the bar closed.
    key(Qt::Key_F3);
    // The remembered term "145" carries on from channel 12 to the next match, 205.
    EXPECT_EQ(grid().currentChannelRow(), 205);
}

// "rpt" matches "Home Rpt" whatever the case, and the cursor goes to the Name column. A miss
// leaves the cursor where it was and quotes the term in the status label.
TEST_F(FindTest, NameMatchLandsOnTheNameAndMissSaysSo)
{
    key(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(findField(), "rpt");
    key(Qt::Key_Return);
    EXPECT_EQ(grid().currentChannelRow(), 7);
    EXPECT_EQ(grid().currentGridColumn(), gridColumnOf(ChannelField::Name));

    findField()->clear();
    QTest::keyClicks(findField(), "146");
    key(Qt::Key_Return);
    // The search for "146" finds nothing, so the cursor stays on channel 7 from the previous
    // match.
    EXPECT_EQ(grid().currentChannelRow(), 7);
    EXPECT_TRUE(window().findChild<QLabel*>("lblFindStatus")->text().contains("146"));
}

// Starting at channel 12, Shift with the keypad's Enter steps back to channel 3. The keypad's
// Enter alone steps forward to 12 again. KeypadModifier is what marks Enter as the keypad's key.
TEST_F(FindTest, ShiftWithTheKeypadsEnterFindsBackward)
{
    grid().setCurrentGridCell(12, 1);
    key(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(findField(), "145");
    key(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(grid().currentChannelRow(), 3);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(grid().currentChannelRow(), 12);
}

// A term of blanks only counts as no term. Return neither moves the cursor nor writes a status,
// and the focus stays in the box so the user can type one.
TEST_F(FindTest, BlanksAloneSearchNothingAndLeaveTheFocusInTheBox)
{
    grid().setCurrentGridCell(3, 1);
    key(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(findField(), "   ");
    const auto* status = window().findChild<QLabel*>("lblFindStatus");
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), findField());
    EXPECT_EQ(grid().currentChannelRow(), 3);
    EXPECT_TRUE(status->text().isEmpty()) << status->text().toStdString();

    // F3 from the grid with the bar closed opens it again.
    key(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    key(Qt::Key_F3);
    EXPECT_TRUE(findBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), findField());
    EXPECT_EQ(grid().currentChannelRow(), 3);
    EXPECT_TRUE(status->text().isEmpty()) << status->text().toStdString();
}

TEST_F(FindTest, ANameMatchWithTheNameColumnHiddenStaysInAShownColumn)
{
    // The grid's column numbers run one above the view's column indices, hence the - 1 when
    // calling QTableView's setColumnHidden.
    grid().setColumnHidden(gridColumnOf(ChannelField::Name) - 1, true);
    key(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(findField(), "rpt");
    key(Qt::Key_Return);
    EXPECT_EQ(grid().currentChannelRow(), 7);
    // The test only checks that the column taken is shown, not which one it is.
    EXPECT_FALSE(grid().isColumnHidden(grid().currentGridColumn() - 1))
        << "column " << grid().currentGridColumn();
}

// Types a label into the Go to Channel dialog and presses its OK.
void answerGoTo(const QString& label)
{
    // The watcher must be armed before Ctrl+G is pressed. The key press opens the dialog, and the
    // test only goes on once the dialog has been answered.
    onNextPopup([label](QWidget* open) {
        auto* dialog = qobject_cast<QInputDialog*>(open);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(label);
        dialog->accept();
    });
}

// "l3" finds channel 205, whose label is L3, even in lower case. "H-FM" finds channel 226 in the
// Home view. Each jump switches the grid to that channel's view.
TEST_F(FindTest, GoToChannelSwitchesToItsView)
{
    answerGoTo("l3");
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(grid().currentChannelRow(), 205);
    EXPECT_EQ(document().editing.channelView, ChannelView::Pms);
    EXPECT_EQ(window().focusWidget(), &grid());

    answerGoTo("H-FM");
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(grid().currentChannelRow(), 226);
    EXPECT_EQ(document().editing.channelView, ChannelView::Home);
}

TEST_F(FindTest, GoToPutsTheRowInTheMiddleOfTheGrid)
{
    // The middle of the viewport is the target, and one row height is the tolerance allowed.
    const int middle = grid().viewport()->height() / 2;
    const int rowHeight = grid().rowHeight(0);
    answerGoTo("100");
    key(Qt::Key_G, Qt::ControlModifier);
    // Model rows count from 0, so row 99 shows channel 100.
    const QModelIndex hundred = grid().model()->index(99, 0);
    EXPECT_NEAR(grid().visualRect(hundred).center().y(), middle, rowHeight);
    // Near the end the grid cannot scroll further, but the row no longer
    // stands at the bottom edge.
    grid().scrollToTop();
    answerGoTo("195");
    key(Qt::Key_G, Qt::ControlModifier);
    const QRect near = grid().visualRect(grid().model()->index(194, 0));
    // The row's bottom edge must sit at least four row heights above the viewport's bottom edge.
    EXPECT_LE(near.bottom(), grid().viewport()->height() - 4 * rowHeight);
}

// EveryWindow makes the same watcher answer both dialogs. The first dialog is given the unknown
// label "201". The message box then appears, and the dialog opens a second time still holding
// "201", which is cancelled. The cursor stays on row 1, set by the fixture.
TEST_F(FindTest, GoToAnUnknownLabelSaysSoAndAsksAgain)
{
    ScriptedPrompts boxes(window());
    int asked = 0;
    NextWindow goTo(
        [&asked](QWidget* open) {
            auto* dialog = qobject_cast<QInputDialog*>(open);
            ASSERT_NE(dialog, nullptr);
            if (++asked == 1) {
                dialog->setTextValue("201");
                dialog->accept();
                return;
            }
            EXPECT_EQ(dialog->textValue(), "201"); // kept for correcting
            dialog->reject();
        },
        nullptr, NextWindow::EveryWindow);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(boxes.seen().size(), 1u);
    // The message quotes the rejected label in double quotes.
    EXPECT_TRUE(boxes.seen()[0].text.contains("\"201\""));
    EXPECT_EQ(grid().currentChannelRow(), 1);
}

// Column choice goes through the header's context menu. The helpers record the menu's items in
// `offered_` so tests can check which columns may be hidden.
class ColumnChoiceTest : public MainWindowTest
{
protected:
    // Right-clicks the header and toggles one column's item in its menu.
    void toggleColumn(int column)
    {
        QHeaderView* header = grid().horizontalHeader();
        QStringList offered;
        // The watcher is armed before the context-menu event is sent, because the menu opens
        // inside sendEvent. Closing the menu after triggering the item lets sendEvent return.
        onNextPopup([column, &offered](QWidget* open) {
            auto* menu = qobject_cast<QMenu*>(open);
            ASSERT_NE(menu, nullptr);
            for (const QAction* action : menu->actions())
                offered << action->objectName();
            // Each item's object name carries its grid column number.
            auto* item = menu->findChild<QAction*>(QStringLiteral("mnuGridColumn%1").arg(column));
            ASSERT_NE(item, nullptr);
            item->trigger();
            menu->close();
        });
        // The click point lies 5 pixels into the first section, at half the header's height. The
        // event carries both this local point and the matching global point.
        const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        // `offered` is filled by reference while sendEvent runs, so it is complete by this line.
        offered_ = offered;
    }
    QStringList offered_;
};

TEST_F(ColumnChoiceTest, HiddenColumnStaysHiddenAcrossViewsAndRestarts)
{
    openWindow();
    const int name = gridColumnOf(ChannelField::Name);
    // The current cell is put in the Name column so that hiding that column forces the cell to
    // move.
    grid().setCurrentGridCell(1, name);
    toggleColumn(name);
    EXPECT_FALSE(offered_.contains("mnuGridColumn1")); // the receive frequency always shows
    // Every field column is offered except the receive frequency, which gives kLastFieldColumn - 1
    // items.
    EXPECT_EQ(offered_.size(), kLastFieldColumn - 1);
    EXPECT_TRUE(grid().isColumnHidden(name - 1));
    EXPECT_EQ(grid().currentGridColumn(), 1); // the current cell left the hidden column

    // A round trip through another view must not bring the hidden column back.
    window().showChannelView(ChannelView::Pms, true);
    window().showChannelView(ChannelView::Normal, true);
    EXPECT_TRUE(grid().isColumnHidden(name - 1));

    window().close();
    // Closing the window stores the hidden columns by key, here "Name". Resetting the window makes
    // the next one read that setting afresh.
    EXPECT_EQ(context().setup.value("GridHiddenColumns"), "Name");
    window_.reset();
    openWindow();
    EXPECT_TRUE(grid().isColumnHidden(name - 1));
    toggleColumn(name);
    EXPECT_FALSE(grid().isColumnHidden(name - 1));
    window().close();
    // Showing the column again stores an empty list.
    EXPECT_EQ(context().setup.value("GridHiddenColumns"), "");
}

TEST_F(ColumnChoiceTest, HiddenColumnsOfEarlierVersionsAreReadByTheirNumbers)
{
    // "9,11" named the name and scan columns; a key names a column itself.
    context().setup.write("GridHiddenColumns", "9,11,Step,Bogus,1");
    openWindow();
    for (const ChannelField hidden : { ChannelField::Name, ChannelField::Scan, ChannelField::Step })
        EXPECT_TRUE(grid().isColumnHidden(gridColumnOf(hidden) - 1)) << channelColumn(hidden).key;
    EXPECT_FALSE(grid().isColumnHidden(gridColumnOf(ChannelField::FreRx) - 1));
    EXPECT_FALSE(grid().isColumnHidden(gridColumnOf(ChannelField::Power) - 1));
}

TEST_F(MainWindowTest, F1OpensTheUserGuidesContents)
{
    openWindow();
    // The key goes to the grid, so F1 works from the window's main view.
    QTest::keyClick(&grid(), Qt::Key_F1);
    auto* guide = window().findChild<UserGuideDialog*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal()); // it stays open while the user works
    EXPECT_EQ(guide->browser().source().fileName(), "index.md");
    const QString text = guide->browser().toPlainText();
    EXPECT_TRUE(text.contains("Troubleshooting the port"));
    EXPECT_FALSE(text.contains("Fuzzing")) << "developer material stays in the README";
    // The contents do not hold the words; the first page that does is shown.
    EXPECT_TRUE(guide->findText("udev rule"));
    EXPECT_EQ(guide->browser().source().fileName(), "troubleshooting.md");
    EXPECT_TRUE(
        guide->browser().textCursor().selectedText().compare("udev rule", Qt::CaseInsensitive)
        == 0);
    EXPECT_FALSE(guide->findText("no such words anywhere"));
    guide->close();
}

TEST_F(MainWindowTest, ShortcutListShowsWhatTheMenusDo)
{
    openWindow();
    // Undo's menu item now names the step.
    grid().setCurrentGridCell(5, gridColumnOf(ChannelField::FreRx));
    QTest::keyClicks(&grid(), "145.5");
    {
        // Whatever the commit tells about the channel is answered.
        ScriptedPrompts boxes(window());
        NextWindow answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        QTest::keyClick(openEditor(), Qt::Key_Return);
    }
    ASSERT_NE(window().actions().get(ActionId::Undo)->text(), "&Undo");
    QStringList rows;
    // Each row of the shortcuts table is collected as "command = keys" from its first two columns.
    // The dialog is then rejected, so the trigger returns.
    onNextPopup([&rows](QWidget* open) {
        auto* table = open->findChild<QTableWidget*>("tblShortcuts");
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text() + " = " + table->item(row, 1)->text();
        qobject_cast<QDialog*>(open)->reject();
    });
    window().findChild<QAction*>("MnuHelpShortcuts")->trigger();
    EXPECT_TRUE(rows.contains("Edit > Find... = Ctrl+F")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("Edit > Go to Channel... = Ctrl+G"));
    EXPECT_TRUE(rows.contains("Help > User Guide = F1"));
    // The commands' own names, also for Undo after a step named it, and
    // only keys a common keyboard has.
    // (Alt+Backspace joins Ctrl+Z on some platforms' key bindings, not on X11's.)
    EXPECT_EQ(
        rows.filter(QRegularExpression("^Edit > Undo = Ctrl\\+Z(, Alt\\+Backspace)?$")).size(), 1)
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("File > Save As... = Ctrl+Shift+S"));
    EXPECT_TRUE(rows.contains("Radio > Read from Radio... = Ctrl+Shift+R"));
    EXPECT_TRUE(rows.contains("Radio > Write to Radio... = Ctrl+Shift+W"));
    // No row may offer F13 to F35, since common keyboards lack those keys.
    for (const QString& row : rows)
        EXPECT_FALSE(QRegularExpression("F1[3-9]|F2[0-9]|F3[0-5]").match(row).hasMatch())
            << row.toStdString();
    // A shortcut given to a menu item later shows up without touching the list.
    window().findChild<QAction*>("MnuViewToolBar")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // menuShortcuts builds its rows from the actions at the time of the call, so the new Ctrl+T is
    // listed.
    const QList<ShortcutRow> now = menuShortcuts(window().actions(), context().texts);
    EXPECT_TRUE(std::any_of(now.begin(), now.end(), [](const ShortcutRow& row) {
        return row.command.endsWith("Toolbar") && row.keys == "Ctrl+T";
    }));
}

} // namespace

// Each case passes one key sequence to keysToShow. A key a common keyboard has comes back as one
// entry; F14, F20, Copy and Paste come back as none.
TEST(ShortcutKeys, OnlyKeysOfACommonKeyboardAreShown)
{
    const struct {
        QKeySequence key;
        bool shown;
    } cases[] = {
        { QKeySequence(Qt::CTRL | Qt::Key_Z), true },
        { QKeySequence(Qt::Key_F1), true },
        { QKeySequence(Qt::SHIFT | Qt::Key_F3), true },
        { QKeySequence(Qt::ALT | Qt::Key_Up), true },
        { QKeySequence(Qt::SHIFT | Qt::Key_Insert), true },
        { QKeySequence(Qt::Key_F14), false },
        { QKeySequence(Qt::Key_F20), false },
        { QKeySequence(Qt::Key_Copy), false },
        { QKeySequence(Qt::Key_Paste), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysToShow({ c.key }).size(), c.shown ? 1 : 0) << c.key.toString().toStdString();
}
