// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/next_window.h"
#include "ui/commands/document_history.h"
#include "ui/dialogs/report_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QUndoStack>

namespace
{

// Drives the main window's channel grid with the mouse and keyboard to check that an edit made
// while several rows are chosen reaches every chosen row as a single undo step. The fixture fills
// the document with a small channel list and opens the window. Its helpers click cells or row
// labels with modifiers, pick items from an open drop-down, and read back records, cell texts and
// the undo stack's text. Each test chooses rows, edits through a cell editor, Ctrl+D or the
// context menu, and checks the records; most then trigger mnuEditUndo to see the whole change
// reversed in one step. The constants are the stored numbers the tests compare Power, Scan and
// SQLType against.
constexpr int kPowerLow = 0;
constexpr int kPowerHigh = 2;
constexpr int kScanSkip = 0;
constexpr int kScanOn = 1;
constexpr int kSquelchTsql = 3;

class BulkEditTest : public MainWindowTest
{
protected:
    // Channels 2-6 in the VHF band, power High; channel 7 in the broadcast band.
    void openClubList()
    {
        // Row 2 gets 145.025 MHz and row 6 gets 145.075 MHz, 12.5 kHz apart; the 0.6 is what the
        // Shift column later shows as "0.600".
        for (int number = 2; number <= 6; ++number) {
            FreData& added = addChannel(number, 145.0 + number * 0.0125, 0.6);
            added.Power = kPowerHigh;
            added.Scan = kScanOn;
        }
        // Channel 7 at 95.0 MHz also starts at High power but keeps its default Scan, which is why
        // the context-menu test never looks at it.
        addChannel(7, 95.0).Power = kPowerHigh;
        // The channels are added before the window opens; a change made after this needs
        // showChangedDocument, as the fill-down test does.
        openWindow();
    }

    int powerOf(int number) { return record(number).Power; }
    const FreData& record(int number)
    {
        // find gives the channel's position inside channels and at reads that entry; the number
        // must exist, because the returned optional is dereferenced without a check.
        return document().channels.at(*document().channels.find(number));
    }

    void clickCell(int row, ChannelField field, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(
            grid().viewport(), Qt::LeftButton, modifiers, cellCenter(row, gridColumnOf(field)));
    }

    void clickLabel(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView* labels = grid().verticalHeader();
        // Channel rows are one-based while header sections are zero-based, so channel 2 is section
        // 1; the click lands mid-label, half the header wide.
        const QPoint at(labels->width() / 2,
            labels->sectionViewportPosition(row - 1) + labels->sectionSize(row - 1) / 2);
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, modifiers, at);
    }

    // Opens the drop-down's list and clicks the item, as the mouse does.
    void chooseInList(QComboBox* list, const QString& item)
    {
        // Alt+Down opens the popup list, so the item is chosen through the list view as a user
        // would rather than by setting the index.
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        const QModelIndex index = view->model()->index(list->findText(item), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    QString undoText() { return window().history().stack().undoText(); }
    // plainLangText drops the '&' mnemonics, so these texts compare equal to list items and undo
    // captions.
    QString text(int id) { return plainLangText(context().texts, id); }
};

TEST_F(BulkEditTest, AChoiceInTheCellsListGoesToEveryChosenRowAsOneStep)
{
    openClubList();
    // A block of the Power column, from the bottom up: the list opens on row 2.
    clickCell(7, ChannelField::Power);
    // Clicking row 7 first and Shift+clicking row 2 chooses rows 2 to 7 and leaves row 2 current,
    // so Enter opens the editor there.
    clickCell(2, ChannelField::Power, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Return);
    auto* list = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(list, nullptr);

    QString report;
    // The choice below opens a modal window at once; this handler keeps its text when it is the
    // report dialog and accepts it either way, so the test does not block.
    NextWindow answer([&report](QWidget* modal) {
        if (auto* dialog = qobject_cast<ReportDialog*>(modal))
            report = dialog->reportText();
        static_cast<QDialog*>(modal)->accept();
    });
    chooseInList(list, text(1205));
    for (int number = 2; number <= 6; ++number)
        EXPECT_EQ(powerOf(number), kPowerLow) << number;
    // The broadcast channel keeps its fixed power and is named with the reason.
    EXPECT_EQ(powerOf(7), kPowerHigh);
    EXPECT_TRUE(answer.acted());
    // The report must carry text 13012 with the broadcast channel's number filled in.
    EXPECT_TRUE(report.contains(text(13012).arg("7"))) << report.toStdString();
    // Five channels, not six: channel 7 refused the change and is not counted in the step's name.
    EXPECT_EQ(undoText(), "Set Power on 5 channels");

    // The list stays open after a choice commits, so Return closes it before the undo.
    QTest::keyClick(openEditor(), Qt::Key_Return);
    window().findChild<QAction*>("mnuEditUndo")->trigger();
    for (int number = 2; number <= 6; ++number)
        EXPECT_EQ(powerOf(number), kPowerHigh) << number;
    // After the undo the cell shows the list text with id 1204 again, so the grid was redrawn from
    // the restored records.
    EXPECT_EQ(cell(2, ChannelField::Power), text(1204));
}

TEST_F(BulkEditTest, ATypedOffsetGoesToTheRowsChosenWithShiftArrows)
{
    openClubList();
    grid().setCurrentGridCell(2, gridColumnOf(ChannelField::Shift));
    // Each Shift+Down extends the choice by one row: rows 2, 3 and 4.
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    // Typing on the grid opens the cell's editor with the first character.
    QTest::keyClick(&grid(), Qt::Key_7);
    ASSERT_NE(openEditor(), nullptr);
    QTest::keyClicks(openEditor(), ".6");
    QTest::keyClick(openEditor(), Qt::Key_Return);
    // The typed "7.6" is stored on all three chosen rows and shown with three decimals.
    for (int number = 2; number <= 4; ++number)
        EXPECT_EQ(cell(number, ChannelField::Shift), "7.600") << number;
    // Row 5 was not chosen and keeps its 0.6 offset.
    EXPECT_EQ(cell(5, ChannelField::Shift), "0.600");
    EXPECT_EQ(undoText(), "Set Offset (MHz) on 3 channels");
    window().findChild<QAction*>("mnuEditUndo")->trigger();
    EXPECT_EQ(cell(3, ChannelField::Shift), "0.600");
}

TEST_F(BulkEditTest, AStepIsNamedAfterItsOutcomeAlsoWithAFullHistory)
{
    openClubList();
    // Fill the history to its limit: from there a new step pushes the
    // oldest out and the stack's position no longer moves.
    DocumentHistory& history = window().history();
    // The loop runs kStepLimit + 1 times, one more than the limit, so the oldest step is already
    // being pushed out before the real edit.
    for (int step = 0; step <= DocumentHistory::kStepLimit; ++step)
        history.record(QStringLiteral("filler"), [&] {
            FreData& record = document().channels.at(*document().channels.find(2));
            // Each filler writes a different letter into channel 2's name, so every step really
            // changes the record.
            record.Name[0] = static_cast<char>('A' + step % 26);
        });
    ASSERT_EQ(history.stack().count(), DocumentHistory::kStepLimit);
    clickCell(3, ChannelField::Power);
    // Rows 3 to 5 are chosen: three channels.
    clickCell(5, ChannelField::Power, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Return);
    auto* list = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(list, nullptr);
    chooseInList(list, text(1205));
    EXPECT_EQ(undoText(), "Set Power on 3 channels");
    // The Edit menu's undo entry must carry the new step's name too, although at the limit the
    // stack's index stayed the same.
    EXPECT_TRUE(
        window().findChild<QAction*>("mnuEditUndo")->text().contains("Set Power on 3 channels"));
}

TEST_F(BulkEditTest, AnEditorOnOneRowEditsThatRowAlone)
{
    openClubList();
    // The editor opens on a row outside the chosen block.
    clickCell(2, ChannelField::Power);
    clickCell(4, ChannelField::Power, Qt::ShiftModifier);
    // Ctrl and the arrows move the current cell and leave the choice alone.
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ControlModifier);
    // Two Ctrl+Down moves take the current row from 4 to 6 while the choice stays rows 2 to 4.
    ASSERT_EQ(grid().currentChannelRow(), 6);
    ASSERT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 3, 4 }));
    QTest::keyClick(&grid(), Qt::Key_Return);
    auto* list = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(list, nullptr);
    chooseInList(list, text(1205));
    EXPECT_EQ(powerOf(6), kPowerLow);
    EXPECT_EQ(powerOf(2), kPowerHigh);
    // A single-row step is named with text 3530 and the channel number, not with the "on N
    // channels" form.
    EXPECT_EQ(undoText(), text(3530).arg(6));
}

TEST_F(BulkEditTest, FillDownCopiesTheCurrentRowIntoTheChosenRowsBelow)
{
    openClubList();
    // The record is changed behind the grid's back, so showChangedDocument must redraw before the
    // cells are clicked.
    const_cast<FreData&>(record(3)).SQLType = kSquelchTsql;
    showChangedDocument();
    clickCell(3, ChannelField::SQLType);
    clickCell(6, ChannelField::SQLType, Qt::ShiftModifier);
    // Shift+click made row 6 the current one: the block's top row is the source.
    QTest::keySequence(&grid(), QKeySequence(Qt::CTRL | Qt::Key_D));
    for (int number = 3; number <= 6; ++number)
        EXPECT_EQ(record(number).SQLType, kSquelchTsql) << number;
    // Row 2 is outside the block and keeps 0.
    EXPECT_EQ(record(2).SQLType, 0);
    // Three channels: rows 4 to 6 take row 3's value, and row 3 itself is the source, not a
    // target.
    EXPECT_EQ(undoText(), "Set Squelch on 3 channels");
    window().findChild<QAction*>("mnuEditUndo")->trigger();
    EXPECT_EQ(record(4).SQLType, 0);
    // The undo restores only the targets; row 3 keeps the value set before the step.
    EXPECT_EQ(record(3).SQLType, kSquelchTsql);
}

TEST_F(BulkEditTest, TheContextMenuSetsAColumnForTheChosenRows)
{
    openClubList();
    clickLabel(2);
    clickLabel(4, Qt::ShiftModifier);
    // Rows 2 to 4 from the Shift+click plus row 6 from the Ctrl+click: four rows, row 5 left out.
    clickLabel(6, Qt::ControlModifier);
    // A right click on a chosen row keeps the choice and makes its cell current.
    const QPoint at = cellCenter(3, gridColumnOf(ChannelField::Scan));
    QTest::mousePress(grid().viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(grid().viewport(), Qt::RightButton, {}, at);
    // After the press and release move the current cell, the menu is requested with an explicit
    // context-menu event at the same point.
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, at, grid().viewport()->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &menuEvent);
    // The shown menu is looked up as the application's active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* set = window().findChild<QAction*>("mnuEditSetForChannels");
    // The action names the current cell's column and the number of chosen rows.
    EXPECT_EQ(set->text(), "&Set Scan for 4 channels...");

    QString title;
    NextWindow answer([&title](QWidget* modal) {
        title = modal->windowTitle();
        auto* value = modal->findChild<QComboBox*>("cboValue");
        // Home picks the value list's first item, which the test expects to store kScanSkip;
        // Return then accepts the dialog.
        QTest::keyClick(value, Qt::Key_Home);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // Clicking the action's geometry centre triggers it as the mouse would, which opens the dialog
    // handled above.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(set).center());
    EXPECT_EQ(title, "Set Scan for 4 channels");
    for (const int number : { 2, 3, 4, 6 })
        EXPECT_EQ(record(number).Scan, kScanSkip) << number;
    // Row 5 was not chosen and stays at kScanOn.
    EXPECT_EQ(record(5).Scan, kScanOn);
    EXPECT_EQ(undoText(), "Set Scan on 4 channels");
    window().findChild<QAction*>("mnuEditUndo")->trigger();
    EXPECT_EQ(record(2).Scan, kScanOn);
}

} // namespace
