// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

namespace
{

class RowSelectionTest : public MainWindowTest
{
protected:
    // Channels 2-6 beside channel 1, each in a bank.
    void openRichWindow()
    {
        for (int number = 2; number <= 6; ++number) {
            FreData& record = addChannel(number, 145.0 + number * 0.0125, 0.6);
            record.Name = "RPT-" + std::to_string(number);
            record.Name.resize(channel::kNameLength, ' ');
            document().head.banks.add(number, 3);
        }
        openWindow();
    }

    void clickLabel(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QHeaderView* labels = grid().verticalHeader();
        grid().scrollTo(grid().model()->index(row - 1, 0));
        const QPoint at(labels->width() / 2,
            labels->sectionViewportPosition(row - 1) + labels->sectionSize(row - 1) / 2);
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, modifiers, at);
    }

    void trigger(const char* action) { window().findChild<QAction*>(action)->trigger(); }

    const FreData* record(int number)
    {
        const auto position = document().channels.find(number);
        return position ? &document().channels.at(*position) : nullptr;
    }
};

TEST_F(RowSelectionTest, LabelClicksAndShiftArrowsChooseRows)
{
    openRichWindow();
    clickLabel(2);
    clickLabel(4, Qt::ShiftModifier);
    clickLabel(6, Qt::ControlModifier);
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 2, 3, 4, 6 }));

    grid().setCurrentGridCell(10, 3);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid().selectedChannelRows(), (std::vector<int> { 10, 11, 12 }));

    // Select All takes the rows of the view shown, and no others.
    window().showChannelView(1, true);
    trigger("mnuEditSelectAll");
    const std::vector<int> rows = grid().selectedChannelRows();
    ASSERT_EQ(rows.size(), 20U);
    EXPECT_EQ(rows.front(), 201);
    EXPECT_EQ(rows.back(), 220);
}

TEST_F(RowSelectionTest, CopyFillsBothClipboardsAndPasteStopsAtRow220)
{
    openRichWindow();
    clickLabel(2);
    clickLabel(5, Qt::ShiftModifier);
    trigger("mnuEditCopy");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QString::fromStdString(context().texts.text(3006)) + "\t"
        + QString::fromStdString(context().texts.text(1101))));
    EXPECT_EQ(lines[1].split('\t').value(0), "2");
    EXPECT_EQ(lines[1].split('\t').value(1), cell(2, ChannelField::FreRx));
    EXPECT_EQ(lines[1].split('\t').value(9), "RPT-2");
    EXPECT_EQ(lines[4].split('\t').size(), 16);

    window().showChannelView(1, true);
    MessageBoxAnswerer boxes;
    grid().setCurrentGridCell(218, 1);
    trigger("mnuEditPaste");
    for (int number = 218; number <= 220; ++number) {
        ASSERT_NE(record(number), nullptr) << number;
        EXPECT_DOUBLE_EQ(record(number)->FreRx, record(number - 216)->FreRx);
    }
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.startsWith("1 of the copied channels"));
    // Banks stay with their channel numbers.
    EXPECT_FALSE(document().head.banks.contains(218, 3));
}

TEST_F(RowSelectionTest, DeletingEveryChannelKeepsTheLastOneWithOneMessage)
{
    openRichWindow();
    document().head.Option.ScanRange = 5;
    addChannel(201, 146.0);
    window().reShowListByData();
    MessageBoxAnswerer boxes;
    clickLabel(1);
    clickLabel(6, Qt::ShiftModifier);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Delete);
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, "Must retain the one channels!");
    EXPECT_EQ(document().channels.countNormal(), 1);
    EXPECT_NE(record(6), nullptr); // the last one asked for is the one kept
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(record(number), nullptr) << number;
        EXPECT_EQ(cell(number, ChannelField::FreRx), "") << number;
        EXPECT_FALSE(document().head.banks.contains(number, 3)) << number;
    }

    // A PMS limit of the selected scan pair resets the scan range, as clearing it does.
    window().showChannelView(1, true);
    clickLabel(201);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(record(201), nullptr);
    EXPECT_EQ(document().head.Option.ScanRange, 0);
}

TEST_F(RowSelectionTest, TablePasteTakesGoodRowsAndListsTheRest)
{
    openRichWindow();
    const QString header = "Channel,Receive (MHz),Offset (MHz),Direction,Name,Banks\n";
    QGuiApplication::clipboard()->setText(header
        + "1,145.003,0.6,Minus,HOME,\"1,3\"\n" // snapped, completed
        + "2,300,0.6,Plus,FAR,\n" // between the bands
        + "3,abc,xyz,Sideways,???,\n" // garbage
        + "4,88.05,,,FM-1,2\n" // broadcast: shaded, no offset
        + "5,146.0,0.6,Up,BAD,\n"); // no such direction
    MessageBoxAnswerer boxes;
    grid().setCurrentGridCell(30, 1);
    trigger("mnuEditPasteTable");

    ASSERT_NE(record(30), nullptr);
    EXPECT_DOUBLE_EQ(record(30)->FreRx, 145.0);
    EXPECT_EQ(cell(30, ChannelField::DUP), "Minus");
    EXPECT_EQ(cell(30, ChannelField::Name), "HOME");
    EXPECT_EQ(cell(30, ChannelField::Banks), "1,3");
    for (const int skipped : { 31, 32, 34 })
        EXPECT_EQ(record(skipped), nullptr) << skipped;
    ASSERT_NE(record(33), nullptr);
    EXPECT_DOUBLE_EQ(record(33)->FreRx, 88.0);
    EXPECT_TRUE(grid().isRowShaded(33));
    EXPECT_EQ(cell(33, ChannelField::Banks), "2");
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_TRUE(boxes.seen()[0].text.endsWith(": 3, 4, 6")) << boxes.seen()[0].text.toStdString();

    // The whole paste is one step.
    trigger("mnuEditUndo");
    EXPECT_EQ(record(30), nullptr);
    EXPECT_EQ(record(33), nullptr);
}

TEST_F(RowSelectionTest, ContextMenuOffersTheEditCommands)
{
    openRichWindow();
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
            "mnuEditSelectAll" }));
    EXPECT_EQ(grid().contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
