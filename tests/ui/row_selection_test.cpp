// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

namespace
{

// Fixture for the grid's row commands, built on MainWindowTest. Its helpers click row labels with
// the mouse, fire menu actions by their object names, and look up the stored record behind a
// channel number.
class RowSelectionTest : public MainWindowTest
{
protected:
    // Channels 2-6 beside channel 1, each in a bank.
    void openRichWindow()
    {
        // Adds channels 2 to 6. The second argument grows by 0.0125 per channel, so channel 2 gets
        // 145.025 and channel 6 gets 145.075, and copied rows can be told apart by frequency after
        // a paste.
        for (int number = 2; number <= 6; ++number) {
            FreData& record = addChannel(number, 145.0 + number * 0.0125, 0.6);
            record.Name = "RPT-" + std::to_string(number);
            // Pads the name with spaces to the fixed name length. A copy still shows "RPT-2"
            // unpadded, so the copied text drops the padding.
            record.Name.resize(channel::kNameLength, ' ');
            // Every added channel joins bank 3. The cut, paste and delete tests then check that
            // this membership stays with the channel number and does not travel with the row's
            // contents.
            document().head.banks.add(number, 3);
        }
        // Opens the window only after the document is filled, so the grid shows these channels
        // from the start without a refresh.
        openWindow();
    }

    // Rows are counted from 1 and match channel numbers, so the header section is row - 1; for
    // example, label 201 in the PMS view is section 200. The row is scrolled into view first,
    // because sectionViewportPosition is only meaningful for a visible section, and the click
    // lands in the middle of the label.
    void clickLabel(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView* labels = grid().verticalHeader();
        grid().scrollTo(grid().model()->index(row - 1, 0));
        const QPoint at(labels->width() / 2,
            labels->sectionViewportPosition(row - 1) + labels->sectionSize(row - 1) / 2);
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, modifiers, at);
    }

    // The name must match an action's object name. findChild returns null for an unknown name, and
    // the call would then go through a null pointer.
    void trigger(const char* action) { window().findChild<QAction*>(action)->trigger(); }

    // Returns null when no channel has this number, so tests can check that a row was removed or
    // never filled. A non-null result points into the document's table, so it should be fetched
    // again after the table changes.
    const FreData* record(int number)
    {
        const auto position = document().channels.find(number);
        return position ? &document().channels.at(*position) : nullptr;
    }
};

TEST_F(RowSelectionTest, LabelClicksAndShiftArrowsChooseRows)
{
    openRichWindow();
    // Plain click on 2, Shift+click extends to 2-4, and Ctrl+click adds 6 while keeping the range,
    // giving {2, 3, 4, 6}.
    clickLabel(2);
    clickLabel(4, Qt::ShiftModifier);
    clickLabel(6, Qt::ControlModifier);
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 3, 4, 6 }));

    // Moving the current cell replaces the earlier selection, and each Shift+Down extends it by
    // one row: 10, then 10-11, then 10-12.
    grid().setCurrentGridCell(10, 3);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 10, 11, 12 }));

    // Select All takes the rows of the view shown, and no others.
    window().showChannelView(ChannelView::Pms, true);
    trigger("mnuEditSelectAll");
    const std::vector<int> rows = grid().selectedChannelRows();
    // The PMS view has the 20 rows 201-220. All of them are selected even though no PMS channel
    // was added, so empty rows count as rows.
    ASSERT_EQ(rows.size(), 20U);
    EXPECT_EQ(rows.front(), 201);
    EXPECT_EQ(rows.back(), 220);
}

TEST_F(RowSelectionTest, CopyFillsBothClipboardsAndPasteStopsAtRow220)
{
    openRichWindow();
    // Selecting rows 2-5 copies four channels, and the copied text starts with a header line,
    // which makes five non-empty lines.
    clickLabel(2);
    clickLabel(5, Qt::ShiftModifier);
    trigger("mnuEditCopy");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    // The header line begins with language texts 3006 and 1101, separated by a tab.
    EXPECT_TRUE(lines[0].startsWith(QString::fromStdString(context().texts.text(3006)) + "\t"
        + QString::fromStdString(context().texts.text(1101))));
    // Each data line holds the channel number in column 0, the receive frequency as the grid shows
    // it in column 1, and the unpadded name in column 9.
    EXPECT_EQ(lines[1].split('\t').value(0), "2");
    EXPECT_EQ(lines[1].split('\t').value(1), cell(2, ChannelField::FreRx));
    EXPECT_EQ(lines[1].split('\t').value(9), "RPT-2");
    // Every line has 16 tab-separated columns, down to the last copied row.
    EXPECT_EQ(lines[4].split('\t').size(), 16);

    window().showChannelView(ChannelView::Pms, true);
    ScriptedPrompts boxes(window());
    // Four rows are on the clipboard but only 218, 219 and 220 remain, so three are pasted and one
    // is refused. The paste copies rows in order: 218 gets channel 2 and 220 gets channel 4, hence
    // number - 216.
    grid().setCurrentGridCell(218, 1);
    trigger("mnuEditPaste");
    for (int number = 218; number <= 220; ++number) {
        ASSERT_NE(record(number), nullptr) << number;
        EXPECT_DOUBLE_EQ(record(number)->FreRx, record(number - 216)->FreRx);
    }
    // The channel is named by its label, and one channel is one.
    EXPECT_EQ(boxes.texts(),
        QStringList {
            "1 of the copied channels did not fit below channel U10 and was not pasted." });
    // Banks stay with their channel numbers.
    EXPECT_FALSE(document().head.banks.contains(218, 3));
}

TEST_F(RowSelectionTest, PasteIntoMemoryChannelsStopsAt200AndSaysHowManyDidNotFit)
{
    // Channels 2-11 join channel 1, and 201 and 202 are set apart by their 144.0 and 146.0
    // frequencies.
    for (int number = 2; number <= 11; ++number)
        addChannel(number, 145.0 + number * 0.0125);
    addChannel(201, 144.0);
    addChannel(202, 146.0);
    openWindow();
    clickLabel(1);
    clickLabel(11, Qt::ShiftModifier);
    // The copy is made with the keyboard shortcut sent to the grid, not with the menu action.
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);

    ScriptedPrompts boxes(window());
    // Pasting 11 rows at 195 leaves room for 195-200 only. Row 200 takes the sixth copied channel
    // (channel 6), and the remaining five are counted in the message instead of spilling into 201
    // and beyond.
    grid().setCurrentGridCell(195, 1);
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(record(200), nullptr);
    EXPECT_DOUBLE_EQ(record(200)->FreRx, record(6)->FreRx);
    // The PMS limits keep their own values.
    EXPECT_DOUBLE_EQ(record(201)->FreRx, 144.0);
    EXPECT_DOUBLE_EQ(record(202)->FreRx, 146.0);
    // No channel 203 appears, so nothing of the paste reached the PMS rows.
    EXPECT_EQ(record(203), nullptr);
    EXPECT_EQ(boxes.texts(),
        QStringList {
            "5 of the copied channels did not fit below channel 200 and were not pasted." });
}

TEST_F(RowSelectionTest, CutPutsTheRowsOnTheSystemClipboardAsCopyDoes)
{
    openRichWindow();
    clickLabel(2);
    clickLabel(3, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard is cleared between Copy and Cut, so the equal text proves that Cut wrote it
    // itself.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&grid(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    EXPECT_EQ(record(2), nullptr);
    EXPECT_EQ(record(3), nullptr);
}

// Channels 2 and 3 (in bank 3) are cut, then pasted onto 40 (in bank 7)
// with Ctrl+V and onto 50 (in bank 8) with Ctrl+Shift+V.
TEST_F(RowSelectionTest, BothPastesOfOneCopyLeaveTheTargetsBanksAlone)
{
    // Channels 40 and 50 and their banks are added before openRichWindow, so the window opens with
    // them.
    addChannel(40, 146.5);
    addChannel(50, 146.5);
    document().head.banks.add(40, 7);
    document().head.banks.add(50, 8);
    openRichWindow();
    clickLabel(2);
    clickLabel(3, Qt::ShiftModifier);
    // The cut removes 2 and 3, but the clipboard keeps both rows for the two pastes that follow.
    QTest::keyClick(&grid(), Qt::Key_X, Qt::ControlModifier);
    grid().setCurrentGridCell(40, 1);
    // Ctrl+V writes the two rows into 40 and 41, replacing what 40 held. Ctrl+Shift+V then pastes
    // the same clipboard as a table into 50 and 51.
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    grid().setCurrentGridCell(50, 1);
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    for (const int first : { 40, 50 }) {
        EXPECT_EQ(cell(first, ChannelField::Name), "RPT-2") << first;
        EXPECT_EQ(cell(first + 1, ChannelField::Name), "RPT-3") << first;
        // Rows 41 and 51 had no banks and still have none; bank 3 of the cut channels did not
        // follow them.
        EXPECT_EQ(cell(first + 1, ChannelField::Banks), "") << first;
    }
    EXPECT_EQ(cell(40, ChannelField::Banks), "7");
    EXPECT_EQ(cell(50, ChannelField::Banks), "8");
}

TEST_F(RowSelectionTest, RemovingEveryChannelAsksFirstAndNamesTheOneThatStays)
{
    openRichWindow();
    // The scan range is set on the document directly, and a PMS channel 201 is added.
    // showChangedDocument then brings the open window up to date.
    document().head.Option.ScanRange = 5;
    addChannel(201, 146.0);
    showChangedDocument();
    clickLabel(1);
    // The selection covers every memory channel, 1 to 6, so deleting all of them would leave none.
    clickLabel(6, Qt::ShiftModifier);
    const QString question
        = "At least one memory channel must stay, so channel 6 will be kept. Remove the other "
          "selected channels?";
    // Delete and Ctrl+X each get a fresh ScriptedPrompts, so each one's list holds just its own
    // question. Answering No leaves all six memory channels in place.
    for (const Qt::Key key : { Qt::Key_Delete, Qt::Key_X }) {
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::No);
        QTest::keyClick(&grid(), key, key == Qt::Key_X ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(boxes.texts(), QStringList { question });
        // countNormal stays at 6 even though channel 201 exists, so it does not count that PMS
        // channel.
        EXPECT_EQ(document().channels.countNormal(), 6);
    }

    {
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::Yes);
        QTest::keyClick(&grid(), Qt::Key_Delete);
        // Answered once: no refusal follows.
        EXPECT_EQ(boxes.texts(), QStringList { question });
    }
    // After Yes, only channel 6, the one the question names, is left.
    EXPECT_EQ(document().channels.countNormal(), 1);
    EXPECT_NE(record(6), nullptr);
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(record(number), nullptr) << number;
        // The cleared rows also show empty in the grid, not only in the document.
        EXPECT_EQ(cell(number, ChannelField::FreRx), "") << number;
        // Removing a channel also takes it out of bank 3.
        EXPECT_FALSE(document().head.banks.contains(number, 3)) << number;
    }

    // The last channel alone gets the one-channel message, unchanged.
    ScriptedPrompts last(window());
    clickLabel(6);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(last.texts(), QStringList { "Must retain the one channels!" });

    // A PMS limit of the selected scan pair resets the scan range, as clearing it does.
    window().showChannelView(ChannelView::Pms, true);
    // Clicks the first row of the PMS view, which is channel 201, added earlier and still part of
    // scan range 5.
    clickLabel(201);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(record(201), nullptr);
    EXPECT_EQ(document().head.Option.ScanRange, 0);
}

TEST_F(RowSelectionTest, TablePasteTypesEveryValueAndNamesEachSkippedLine)
{
    openRichWindow();
    const QString header = "Channel,Receive (MHz),Offset (MHz),Direction,Name,Banks\n";
    QGuiApplication::clipboard()->setText(header
        + "1,145.003,0.6,Minus,HOME,\"1,3\"\n" // snapped, completed
        + "2,200,0.6,Plus,FAR_AWAY_HOME,\n" // between the bands: nearest edge; name cut as typed
        + "3,abc,xyz,Sideways,???,\n" // garbage
        + "\n" + "4,88.05,,,FM-1,2\n" // broadcast: shaded, no offset
        + "5,146.0,0.6,Up,BAD,\n" // no such direction
        + "6,146.0,x,Plus,BAD,\n" // no offset
        + "7,,0.6,Plus,BAD,\n"); // no receive frequency
    ScriptedPrompts boxes(window());
    grid().setCurrentGridCell(30, 1);
    // Every pasted line goes to the next row down from the current row 30, whatever channel number
    // its first column gives.
    trigger("mnuEditPasteTable");

    ASSERT_NE(record(30), nullptr);
    // 145.003 is snapped to 145.0, and the Minus direction and the name HOME are stored.
    EXPECT_DOUBLE_EQ(record(30)->FreRx, 145.0);
    EXPECT_EQ(cell(30, ChannelField::DUP), "Minus");
    EXPECT_EQ(cell(30, ChannelField::Name), "HOME");
    ASSERT_NE(record(31), nullptr);
    // 200 MHz is stored as 174.00000, and the name FAR_AWAY_HOME is cut to the eight characters
    // FARAWAYH.
    EXPECT_EQ(cell(31, ChannelField::FreRx), "174.00000");
    EXPECT_EQ(cell(31, ChannelField::Name), "FARAWAYH");
    EXPECT_EQ(record(32), nullptr);
    ASSERT_NE(record(33), nullptr);
    // 88.05 becomes 88.0, and the row is drawn shaded.
    EXPECT_DOUBLE_EQ(record(33)->FreRx, 88.0);
    EXPECT_TRUE(grid().isRowShaded(33));
    for (const int skipped : { 34, 35, 36 })
        EXPECT_EQ(record(skipped), nullptr) << skipped;
    // Banks stay with their channel numbers, as Ctrl+V leaves them.
    EXPECT_EQ(cell(30, ChannelField::Banks), "");
    EXPECT_EQ(cell(33, ChannelField::Banks), "");

    // Refused lines and changed values are reported together in one message box, not one box per
    // line.
    ASSERT_EQ(boxes.seen().size(), 1U);
    // Each refused line names the channel it left alone; each value stored
    // otherwise than pasted is named by line, channel and column.
    EXPECT_EQ(boxes.seen()[0].text.toStdString(),
        "These lines of the pasted text were not taken:\n"
        "Line 4 (channel 32, left as it was): the receive frequency \"abc\" is not a number\n"
        "Line 7 (channel 34, left as it was): \"Up\" is not one of the choices of Direction\n"
        "Line 8 (channel 35, left as it was): the offset \"x\" is not a number\n"
        "Line 9 (channel 36, left as it was): there is no receive frequency\n\n"
        "These pasted values were changed to what the channel can hold:\n"
        "Line 2, channel 30, Receive (MHz): 145.003 became 145.00000\n"
        "Line 3, channel 31, Receive (MHz): 200 became 174.00000\n"
        "Line 3, channel 31, Offset (MHz): 0.6 became 0.000\n"
        "Line 3, channel 31, Name: FAR_AWAY_HOME became FARAWAYH\n"
        "Line 6, channel 33, Receive (MHz): 88.05 became 88.00000");

    // The whole paste is one step.
    trigger("mnuEditUndo");
    // A single Undo removes both channels 30 and 33 that the paste created.
    EXPECT_EQ(record(30), nullptr);
    EXPECT_EQ(record(33), nullptr);
}

TEST_F(RowSelectionTest, TablePasteIntoMemoryChannelsStopsAt200)
{
    addChannel(201, 144.0);
    openWindow();
    // Tab-separated lines without a header are accepted too. Their first column (1, 2, 3) does not
    // choose the target rows.
    QGuiApplication::clipboard()->setText("1\t145.5\n2\t146.5\n3\t147.5\n");
    ScriptedPrompts boxes(window());
    // Starting at 199, the lines fill 199 and 200. The third line is refused rather than written
    // over channel 201, which keeps 144.0.
    grid().setCurrentGridCell(199, 1);
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(record(199)->FreRx, 145.5);
    EXPECT_DOUBLE_EQ(record(200)->FreRx, 146.5);
    EXPECT_DOUBLE_EQ(record(201)->FreRx, 144.0);
    EXPECT_EQ(boxes.texts(),
        QStringList { "1 of the pasted lines did not fit below channel 200 and was not taken." });
}

TEST_F(RowSelectionTest, TablePasteNamesPmsLimitsByTheirLabels)
{
    openWindow();
    window().showChannelView(ChannelView::Pms, true);
    QGuiApplication::clipboard()->setText("1\t200\n2\tabc\n");
    ScriptedPrompts boxes(window());
    grid().setCurrentGridCell(219, 1);
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(219, ChannelField::FreRx), "174.00000");
    ASSERT_EQ(boxes.seen().size(), 1U);
    // The channels as the grid labels them (L10, U10), not by their numbers.
    EXPECT_EQ(boxes.seen()[0].text.toStdString(),
        "These lines of the pasted text were not taken:\n"
        "Line 2 (channel U10, left as it was): the receive frequency \"abc\" is not a number\n\n"
        "These pasted values were changed to what the channel can hold:\n"
        "Line 1, channel L10, Receive (MHz): 200 became 174.00000");
}

TEST_F(RowSelectionTest, ContextMenuOffersTheEditCommands)
{
    openRichWindow();
    // Picks the unnamed menu that holds the Delete action. If several menus matched, the last one
    // found would win.
    const QList<QAction*> actions = [&] {
        QList<QAction*> found;
        for (QMenu* menu : window().findChildren<QMenu*>()) {
            if (menu->objectName().isEmpty()
                && menu->actions().contains(window().findChild<QAction*>("mnuEditDelete")))
                found = menu->actions();
        }
        return found;
    }();
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(names,
        QStringList({ "mnuEditUndo", "mnuEditRedo", "-", "mnuEditCut", "mnuEditCopy",
            "mnuEditPaste", "mnuEditPasteTable", "mnuEditDelete", "-", "mnuEditMoveUp",
            "mnuEditMoveDown", "mnuEditInsertChannel", "mnuEditDeleteShift", "mnuEditSort", "-",
            "mnuEditSelectAll", "mnuEditSetForChannels", "mnuEditFillDown" }));
    // With a custom context menu policy, the grid leaves the menu to the window instead of showing
    // Qt's built-in one.
    EXPECT_EQ(grid().contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
