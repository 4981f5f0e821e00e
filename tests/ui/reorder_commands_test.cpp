// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/document_content.h"
#include "model/fixed_text.h"
#include "support/edit_document.h"
#include "support/next_window.h"
#include "ui/commands/document_history.h"
#include "ui/commands/reorder_commands.h"
#include "ui/dialogs/sort_dialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <set>

namespace
{

class ReorderTest : public MainWindowTest
{
protected:
    // Channels 2-6 named N2-N6 beside channel 1; channel n stands in bank n.
    void openNamedWindow()
    {
        // Frequencies are 146.0 minus number times 0.0125, so they fall as the number rises: N2 is
        // 145.975 and N6 is 145.925. Channel n is added to bank n.
        for (int number = 2; number <= 6; ++number) {
            FreData& record = addChannel(number, 146.0 - number * 0.0125, 0.6);
            record.Name = padded("N" + std::to_string(number), channel::kNameLength);
            document().head.banks.add(number, number);
        }
        openWindow();
    }

    // The names of rows 1 to `rows` ("." empty, "_" no name), each row's
    // banks checked against the number in its name.
    std::string rowNames(int rows)
    {
        std::string text;
        for (int row = 1; row <= rows; ++row) {
            const auto position = document().channels.find(row);
            std::string name = ".";
            if (position) {
                name = cleanText(document().channels.at(*position).Name);
                if (name.empty())
                    name = "_";
                else
                    EXPECT_EQ(document().head.banks.bankListText(row), name.substr(1))
                        << "banks of row " << row;
            }
            text += (row > 1 ? " " : "") + name;
        }
        return text;
    }

    // The row is scrolled into view first so its viewport position is valid. The point is at the
    // header's horizontal middle and at `fraction` of the row's height: 0.5 is the middle, 0.2 the
    // upper part and 0.8 the lower part.
    QPoint labelPoint(int row, double fraction = 0.5)
    {
        QHeaderView* labels = grid().verticalHeader();
        grid().scrollTo(grid().model()->index(row - 1, 0));
        return { labels->width() / 2,
            labels->sectionViewportPosition(row - 1)
                + static_cast<int>(labels->sectionSize(row - 1) * fraction) };
    }

    void selectLabels(int first, int last)
    {
        QWidget* labels = grid().verticalHeader()->viewport();
        QTest::mouseClick(labels, Qt::LeftButton, {}, labelPoint(first));
        // A click followed by a shift-click selects the whole range from first to last.
        QTest::mouseClick(labels, Qt::LeftButton, Qt::ShiftModifier, labelPoint(last));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // A closed dialog may leave no window active, and keys of menu
        // items reach only the active one.
        QApplication::setActiveWindow(&window());
        grid().setFocus();
        // The grid is focused just before the key, so the key goes to the grid and not to a
        // leftover editor or dialog.
        QTest::keyClick(&grid(), key, modifiers);
    }

    QAction* action(const char* name) { return window().findChild<QAction*>(name); }
};

TEST_F(ReorderTest, AltArrowsMoveTheSelectionAndUndoRedoRepeatIt)
{
    openNamedWindow();
    const DocumentContent before = documentContent(document());
    grid().setCurrentGridCell(3, 2);
    // The current cell starts on row 3 and shift-down extends the selection to rows 3 and 4, so N3
    // and N4 are chosen.
    key(Qt::Key_Down, Qt::ShiftModifier);

    key(Qt::Key_Up, Qt::AltModifier);
    // N3 and N4 each go up one row and N2 drops below them. The current cell follows N4 from row 4
    // to row 3.
    EXPECT_EQ(rowNames(7), "_ N3 N4 N2 N5 N6 .");
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 3 }));
    // The current cell goes with its row and keeps its column.
    EXPECT_EQ(grid().currentChannelRow(), 3);
    EXPECT_EQ(grid().currentGridColumn(), 2);
    EXPECT_EQ(cell(2, ChannelField::Name), "N3");

    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Down, Qt::AltModifier);
    // Two more Alt-Down presses move the pair from rows 2-3 to rows 4-5, past N2 and N5.
    EXPECT_EQ(rowNames(7), "_ N2 N5 N3 N4 N6 .");
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 4, 5 }));

    // Row 1 cannot go higher: nothing moves and no step is made.
    grid().setCurrentGridCell(1, 1);
    const int steps = window().history().stack().count();
    key(Qt::Key_Up, Qt::AltModifier);
    // The undo stack's count is unchanged, so a refused move leaves no empty step.
    EXPECT_EQ(window().history().stack().count(), steps);
    EXPECT_EQ(rowNames(2), "_ N2");

    // The undo text still names the last real move, not the refused one.
    EXPECT_EQ(window().history().stack().undoText(), "move of 2 channels");
    const DocumentContent moved = documentContent(document());
    // Undo and redo choose the moved channels where each step leaves them,
    // the current cell on the channel it was on.
    const std::vector<std::pair<std::vector<int>, int>> chosenAfterUndo
        = { { { 3, 4 }, 4 }, { { 2, 3 }, 3 }, { { 3, 4 }, 4 } };
    for (const auto& [rows, current] : chosenAfterUndo) {
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(grid().selectedChannelRows(), rows);
        EXPECT_EQ(grid().currentChannelRow(), current);
        EXPECT_EQ(grid().currentGridColumn(), 1);
    }
    // Three undos restore the starting content exactly, and three redos give back the moved
    // content.
    EXPECT_TRUE(documentContent(document()) == before);
    EXPECT_EQ(cell(3, ChannelField::Name), "N3");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(documentContent(document()) == moved);
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 4, 5 }));
    EXPECT_EQ(cell(grid().currentChannelRow(), ChannelField::Name), "N4");
}

TEST_F(ReorderTest, CtrlInsertMakesRoomAndCtrlDeleteClosesIt)
{
    openNamedWindow();
    // Channel 9 is unnamed, so rowNames shows it as "_" and the test can see whether a shift
    // reaches it.
    addChannel(9, 145.0);
    showChangedDocument();
    grid().setCurrentGridCell(3, 1);

    key(Qt::Key_Insert, Qt::ControlModifier);
    // The shift pushes N3 to N6 down one row and stops at the empty row 7, so channel 9 stays in
    // row 9.
    EXPECT_EQ(rowNames(9), "_ N2 . N3 N4 N5 N6 . _");
    EXPECT_TRUE(cell(3, ChannelField::FreRx).isEmpty());
    EXPECT_EQ(cell(4, ChannelField::Name), "N3");
    // The key belongs to Insert alone; it copies nothing.
    EXPECT_FALSE(document().freClipFilled);
    EXPECT_EQ(window().history().stack().undoText(), "insertion at channel 3");

    selectLabels(4, 5);
    key(Qt::Key_Delete, Qt::ControlModifier);
    // Deleting rows 4-5 moves every later row up two places: N5 from 6 to 4, N6 from 7 to 5, and
    // channel 9 from 9 to 7.
    EXPECT_EQ(rowNames(9), "_ N2 . N5 N6 . _ . .");
    EXPECT_EQ(window().history().stack().undoText(), "deletion with shift of 2 channels");

    // Delete keeps its meaning: the row empties, nothing moves.
    grid().setCurrentGridCell(2, 1);
    key(Qt::Key_Delete, Qt::NoModifier);
    // This row count is 7 because channel 9 now sits in row 7.
    EXPECT_EQ(rowNames(7), "_ . . N5 N6 . _");
}

TEST_F(ReorderTest, InsertIntoAFullListIsRefusedWithAMessage)
{
    // Rows 2 to kLastNormal all hold channels, so an insertion has no empty row to shift into.
    for (int number = 2; number <= channel::kLastNormal; ++number)
        addChannel(number, 145.0);
    openWindow();
    const DocumentContent before = documentContent(document());
    grid().setCurrentGridCell(5, 1);
    ScriptedPrompts answerer(window());
    key(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(answerer.seen().size(), 1U);
    EXPECT_TRUE(answerer.seen()[0].text.startsWith("Every channel from 5 to 200 holds data"));
    EXPECT_TRUE(documentContent(document()) == before);
    // A refused insertion adds no undo step.
    EXPECT_FALSE(window().history().stack().canUndo());
}

TEST_F(ReorderTest, DraggingSelectedLabelsDropsThemBetweenRows)
{
    openNamedWindow();
    selectLabels(2, 3);
    QWidget* labels = grid().verticalHeader()->viewport();
    // Pressed on a selected label, the selection stays for the drag.
    QTest::mousePress(labels, Qt::LeftButton, {}, labelPoint(2));
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 3 }));
    // Moving to row 4 first starts the drag before the mouse reaches the drop point.
    QTest::mouseMove(labels, labelPoint(4));
    // The lower half of row 5 is the gap after it.
    QTest::mouseMove(labels, labelPoint(5, 0.8));
    EXPECT_TRUE(grid().findChild<QWidget*>("RowDropGap")->isVisible());
    QTest::mouseRelease(labels, Qt::LeftButton, {}, labelPoint(5, 0.8));
    EXPECT_FALSE(grid().findChild<QWidget*>("RowDropGap")->isVisible());
    // N2 and N3 are taken out and placed after N5, and the selection follows them to rows 4-5.
    EXPECT_EQ(rowNames(7), "_ N4 N5 N2 N3 N6 .");
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 4, 5 }));
    EXPECT_EQ(window().history().stack().undoText(), "move of 2 channels");

    // The upper half of a label is the gap before it.
    QTest::mousePress(labels, Qt::LeftButton, {}, labelPoint(5));
    QTest::mouseMove(labels, labelPoint(3));
    QTest::mouseRelease(labels, Qt::LeftButton, {}, labelPoint(2, 0.2));
    EXPECT_EQ(rowNames(7), "_ N2 N3 N4 N5 N6 .");

    // A click without a move chooses the pressed row alone.
    QTest::mouseClick(labels, Qt::LeftButton, {}, labelPoint(3));
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 3 }));
    EXPECT_EQ(rowNames(7), "_ N2 N3 N4 N5 N6 .");
}

TEST_F(ReorderTest, ADropJustAboveRow200ChoosesNoRowPastIt)
{
    openNamedWindow();
    selectLabels(2, 3);
    QWidget* labels = grid().verticalHeader()->viewport();
    QTest::mousePress(labels, Qt::LeftButton, {}, labelPoint(2));
    QTest::mouseMove(labels, labelPoint(4));
    // The drop goes before row 200, so the two rows end at 198 and 199 instead of running past
    // 200.
    QTest::mouseMove(labels, labelPoint(200, 0.2));
    QTest::mouseRelease(labels, Qt::LeftButton, {}, labelPoint(200, 0.2));
    // N4 and N5 moved up to fill rows 2-3.
    EXPECT_EQ(rowNames(3), "_ N4 N5");
    // Rows past 200 are hidden here: only the selection itself shows them.
    std::set<int> chosen;
    // selectedIndexes holds one index per cell, so collecting into a set leaves one entry per row.
    for (const QModelIndex& index : grid().selectionModel()->selectedIndexes())
        chosen.insert(index.row() + 1);
    EXPECT_EQ(chosen, (std::set<int> { 198, 199 }));
}

TEST_F(ReorderTest, DraggingLabelsFirstCommitsAValueTypedInACell)
{
    openNamedWindow();
    enterOnCell(2, gridColumnOf(ChannelField::FreRx));
    QLineEdit* typed = textEditor(ChannelField::FreRx);
    ASSERT_NE(typed, nullptr);
    typed->selectAll();
    // 146.5 is typed but not committed, so the editor is still open when the drag starts.
    QTest::keyClicks(typed, "146.5");

    QWidget* labels = grid().verticalHeader()->viewport();
    QTest::mousePress(labels, Qt::LeftButton, {}, labelPoint(2));
    QTest::mouseMove(labels, labelPoint(4));
    QTest::mouseRelease(labels, Qt::LeftButton, {}, labelPoint(5, 0.8));
    EXPECT_EQ(openEditor(), nullptr);
    // N2 was dropped after row 5, so N3 to N5 each move up one row.
    EXPECT_EQ(rowNames(7), "_ N3 N4 N5 N2 N6 .");
    // The value went to the channel it was typed for, wherever that went.
    EXPECT_EQ(unitsOf(recordOf(document(), 5).FreRx), unitsOf(146.5));
    // Row 2 now holds N3 with its own frequency, 146.0 minus 3 times 0.0125, untouched by the
    // typed value.
    EXPECT_EQ(unitsOf(recordOf(document(), 2).FreRx), unitsOf(146.0 - 3 * 0.0125));
}

TEST_F(ReorderTest, CtrlClickOnAChosenLabelLeavesItOutAndDragsNothing)
{
    openNamedWindow();
    selectLabels(2, 4);
    QWidget* labels = grid().verticalHeader()->viewport();
    QTest::mouseClick(labels, Qt::LeftButton, Qt::ControlModifier, labelPoint(3));
    // The ctrl-click removes row 3 alone and keeps rows 2 and 4.
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 4 }));

    QTest::mousePress(labels, Qt::LeftButton, Qt::ControlModifier, labelPoint(2));
    QTest::mouseMove(labels, labelPoint(4));
    QTest::mouseMove(labels, labelPoint(5, 0.8));
    // A drag pressed with Ctrl down shows no drop gap, and the release moves nothing and leaves no
    // undo step.
    EXPECT_FALSE(grid().findChild<QWidget*>("RowDropGap")->isVisible());
    QTest::mouseRelease(labels, Qt::LeftButton, Qt::ControlModifier, labelPoint(5, 0.8));
    EXPECT_EQ(rowNames(7), "_ N2 N3 N4 N5 N6 .");
    EXPECT_FALSE(window().history().stack().canUndo());
}

TEST_F(ReorderTest, SortDialogSortsTheSelectionOrEveryChannel)
{
    openNamedWindow();
    // Channel 8 gets the lowest frequency, 145.0, and a name that sorts after the N names.
    addChannel(8, 145.0).Name = padded("a8", channel::kNameLength);
    document().head.banks.add(8, 8);
    showChangedDocument();
    selectLabels(3, 5);
    // choose returns a handler for the next modal window. It clicks each named button in order,
    // then OK, and fails if that window is not a SortDialog.
    auto choose = [](std::vector<const char*> options) {
        return [options](QWidget* modal) {
            auto* dialog = qobject_cast<SortDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const char* name : options)
                dialog->findChild<QAbstractButton*>(name)->click();
            dialog->findChild<QPushButton*>("cmdOK")->click();
        };
    };
    {
        NextWindow answer(choose({ "optByName", "optDescending" }));
        action("mnuEditSort")->trigger();
        ASSERT_TRUE(answer.acted());
    }
    // Only rows 3-5 are sorted, by name descending, so N5 N4 N3 fill them and every other row
    // stays put.
    EXPECT_EQ(rowNames(8), "_ N2 N5 N4 N3 N6 . a8");
    // The chosen channels stay chosen, in their new rows.
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 3, 4, 5 }));
    // The current cell follows N5, which moved from row 5 to row 3.
    EXPECT_EQ(cell(grid().currentChannelRow(), ChannelField::Name), "N5");
    {
        // Frequencies fall from N2 to N6; a8 has the lowest.
        NextWindow answer(choose({ "optAll", "chkCloseGaps" }));
        action("mnuEditSort")->trigger();
    }
    // Closing gaps packs all seven channels into rows 1-7 and leaves row 8 empty.
    EXPECT_EQ(rowNames(8), "a8 N6 N5 N4 N3 N2 _ .");
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 3, 4, 5 }));
    EXPECT_EQ(cell(grid().currentChannelRow(), ChannelField::Name), "N5");
    EXPECT_EQ(window().history().stack().undoText(), "sort of the memory channels");
    {
        // Rejecting the dialog must change nothing.
        NextWindow answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        action("mnuEditSort")->trigger();
    }
    EXPECT_EQ(rowNames(8), "a8 N6 N5 N4 N3 N2 _ .");
    grid().setCurrentGridCell(1, 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    // One undo returns to the state after the first sort, so the whole second sort is a single
    // step.
    EXPECT_EQ(rowNames(8), "_ N2 N5 N4 N3 N6 . a8");
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 3, 4, 5 }));
    EXPECT_EQ(cell(grid().currentChannelRow(), ChannelField::Name), "N5");
}

TEST_F(ReorderTest, CommandsStandInTheEditMenuTheContextMenuAndTheToolbar)
{
    openWindow();
    const std::vector<std::pair<const char*, QKeySequence>> items = {
        { "mnuEditMoveUp", QKeySequence(Qt::ALT | Qt::Key_Up) },
        { "mnuEditMoveDown", QKeySequence(Qt::ALT | Qt::Key_Down) },
        { "mnuEditInsertChannel", QKeySequence(Qt::CTRL | Qt::Key_Insert) },
        { "mnuEditDeleteShift", QKeySequence(Qt::CTRL | Qt::Key_Delete) },
        { "mnuEditSort", QKeySequence() },
    };
    auto* edit = window().findChild<QMenu*>("mnuEdit");
    // The context menu has no name to look it up by, so it is taken as the menu parented to the
    // window that also holds Copy.
    QMenu* context = nullptr;
    for (QMenu* menu : window().findChildren<QMenu*>()) {
        if (menu->parent() == &window() && menu->actions().contains(action("mnuEditCopy")))
            context = menu;
    }
    ASSERT_NE(context, nullptr);
    for (const auto& [name, shortcut] : items) {
        QAction* item = action(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->shortcut(), shortcut) << name;
        EXPECT_TRUE(edit->actions().contains(item)) << name;
        EXPECT_TRUE(context->actions().contains(item)) << name;
    }
    // Copy must not claim Ctrl+Insert, or that key would not reach Insert channel. Copy keeps the
    // platform's standard Copy key.
    EXPECT_FALSE(
        action("mnuEditCopy")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    EXPECT_EQ(action("mnuEditCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST_F(ReorderTest, RowsOutsideTheMemoryChannelsAreLeftAlone)
{
    openNamedWindow();
    // A view change leaves the current cell on a row the new view hides.
    grid().setCurrentGridCell(3, 1);
    // The PMS view hides row 3, while the current cell stays on it.
    window().showChannelView(ChannelView::Pms, true);
    ASSERT_EQ(grid().currentChannelRow(), 3);
    ASSERT_TRUE(grid().isGridRowHidden(3));
    const DocumentContent before = documentContent(document());
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(documentContent(document()) == before);
    // The command itself refuses that row too, not only its disabled action.
    window().findChild<ReorderCommands*>()->run(RowCommand::InsertChannel);
    EXPECT_TRUE(documentContent(document()) == before);
    // Row 203 lies past the memory channels, so Insert, move down and delete with shift must all
    // leave the content unchanged and add no undo step.
    grid().setCurrentGridCell(203, 1);
    key(Qt::Key_Insert, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(documentContent(document()) == before);
    EXPECT_FALSE(window().history().stack().canUndo());
}

} // namespace
