// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/channel_label.h"
#include "support/dark_palette.h"
#include "support/next_window.h"
#include "support/rich_document.h"
#include "ui/dialogs/bank_dialog.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>

namespace
{

// Copies the rich document's channels and banks before each test. Tests call openWindow
// themselves, so some add channels first.
class ChannelGridTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const Document rich = makeRichDocument();
        document().channels = rich.channels;
        document().head.banks = rich.head.banks;
    }

    // Puts the current cell on column 1 of the row and gives the grid focus, so the key event
    // reaches the grid's row shortcuts.
    void pressCtrl(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        grid().setCurrentGridCell(row, 1);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
    }

    // Returns null when the channel has no record. Tests use this to see removals.
    const FreData* record(int number)
    {
        const auto position = document().channels.find(number);
        return position ? &document().channels.at(*position) : nullptr;
    }
};

TEST_F(ChannelGridTest, FullRefreshDrawsEveryRecordInItsRow)
{
    openWindow();
    // Grid column c shows row-text index c-1 for columns 1 to 15. Row headers are read at model
    // row row-1.
    for (const FreData& stored : document().channels.inUse()) {
        const RowTexts expected = channelRowTexts(document(), stored.ChNo, grid().itemLists());
        for (int column = 1; column <= 15; ++column)
            EXPECT_EQ(grid().cellText(stored.ChNo, column).toStdString(),
                expected[static_cast<std::size_t>(column - 1)])
                << stored.ChNo << " column " << column;
    }
    EXPECT_EQ(cell(12, ChannelField::FreRx), "145.01250");
    EXPECT_EQ(cell(12, ChannelField::Banks), "1");
    EXPECT_EQ(cell(2, ChannelField::FreRx), "");
    for (const int row : { 1, 150, 205, 221, 232 })
        EXPECT_EQ(grid().model()->headerData(row - 1, Qt::Vertical).toString().toStdString(),
            channelLabel(row));
    EXPECT_EQ(grid().model()->headerData(0, Qt::Horizontal).toString().toStdString(),
        context().texts.text(1101));
}

TEST_F(ChannelGridTest, BroadcastRowsAreShadedUpToTheBandLimits)
{
    // Two frequencies just outside the band limits must stay unshaded. Rows 99 and 100 sit exactly
    // on the limits and are shaded.
    addChannel(101, 64.99999);
    addChannel(102, 108.00001);
    openWindow();
    EXPECT_TRUE(grid().isRowShaded(99)); // 65.0
    EXPECT_TRUE(grid().isRowShaded(100)); // 108.0
    EXPECT_FALSE(grid().isRowShaded(101));
    EXPECT_FALSE(grid().isRowShaded(102));
    EXPECT_FALSE(grid().isRowShaded(12));
    // Only the cells a broadcast channel cannot use are greyed.
    EXPECT_TRUE(grid().model()->index(98, 1).data(Qt::BackgroundRole).isValid());
    for (const ChannelField kept :
        { ChannelField::FreRx, ChannelField::Name, ChannelField::Scan, ChannelField::Banks })
        EXPECT_FALSE(
            grid().model()->index(98, gridColumnOf(kept) - 1).data(Qt::BackgroundRole).isValid());
    // Name and bank cells of the VFO, Home and P channels stay grey.
    EXPECT_TRUE(grid().model()->index(220, 8).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid().model()->index(231, 14).data(Qt::BackgroundRole).isValid());
}

// Removing channel 99 clears its cells and its shading, but the header still reads 99. Clearing
// the whole table leaves all 232 rows empty.
TEST_F(ChannelGridTest, RefreshForgetsRemovedChannelsAndTheirShading)
{
    openWindow();
    ASSERT_TRUE(grid().isRowShaded(99));
    document().channels.removeAt(*document().channels.find(99));
    showChangedDocument();
    EXPECT_EQ(cell(99, ChannelField::FreRx), "");
    EXPECT_EQ(cell(99, ChannelField::Name), "");
    EXPECT_FALSE(grid().isRowShaded(99));
    EXPECT_EQ(grid().model()->headerData(98, Qt::Vertical).toString(), "99");

    document().channels.clear();
    showChangedDocument();
    for (int row = 1; row <= 232; ++row)
        ASSERT_EQ(cell(row, ChannelField::FreRx), "") << row;
}

TEST_F(ChannelGridTest, ViewsShowTheirRowsAndHideMemoryColumns)
{
    openWindow();
    // Lists the rows from 1 to 232 that the current view leaves visible.
    auto shownRows = [&] {
        std::vector<int> rows;
        for (int row = 1; row <= 232; ++row) {
            if (!grid().isGridRowHidden(row))
                rows.push_back(row);
        }
        return rows;
    };
    // Indexed by view number. Entries 0 and 1 are never compared because the loop starts at 2.
    const std::vector<std::vector<int>> expected
        = { {}, {}, { 221, 222 }, { 223, 224, 225 }, { 226, 227, 228 }, { 229, 230, 231, 232 } };
    for (int view = 2; view < 6; ++view) {
        window().findChild<QPushButton*>(QStringLiteral("Command_CH%1").arg(view))->click();
        EXPECT_EQ(shownRows(), expected[static_cast<std::size_t>(view)]) << view;
        EXPECT_TRUE(grid().isColumnHidden(8));
        EXPECT_TRUE(grid().isColumnHidden(10));
        EXPECT_TRUE(grid().isColumnHidden(14));
    }
    // The limit view shows 20 rows starting at 201, and column 8 is visible again. The normal view
    // shows 200 rows.
    window().findChild<QAction*>("mnuEditCH_Limit")->trigger();
    EXPECT_EQ(shownRows().size(), 20U);
    EXPECT_EQ(shownRows().front(), 201);
    EXPECT_FALSE(grid().isColumnHidden(8));
    window().findChild<QAction*>("mnuEditCH_Normal")->trigger();
    EXPECT_EQ(shownRows().size(), 200U);
    EXPECT_EQ(cell(12, ChannelField::Name), "RPT-12");
}

// With "440" typed into channel 12's frequency editor, the normal-view menu keeps the editor on
// the same cell rect. A view that hides row 12 closes it, and the stored frequency stays 145.0125.
// A view button drops the typed text the same way.
TEST_F(ChannelGridTest, ViewButtonDropsTypedTextButTheMenuKeepsTheEditorOnItsCell)
{
    openWindow();
    enterOnCell(12, 1);
    QTest::keyClicks(openEditor(), "440");
    // The menu leaves the editor open while its cell stays on screen.
    window().findChild<QAction*>("mnuEditCH_Normal")->trigger();
    EXPECT_EQ(openEditor(), textEditor(ChannelField::FreRx));
    EXPECT_EQ(openEditor()->geometry(), grid().gridCellRect(12, 1));
    // A view that hides the cell takes the editor away as a scroll does.
    window().findChild<QAction*>("mnuEditCH_VFO_B")->trigger();
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_TRUE(grid().isGridRowHidden(12));
    EXPECT_DOUBLE_EQ(record(12)->FreRx, 145.0125);

    window().findChild<QPushButton*>("Command_CH0")->click();
    enterOnCell(12, 1);
    QTest::keyClicks(openEditor(), "440");
    window().findChild<QPushButton*>("Command_CH3")->click();
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_DOUBLE_EQ(record(12)->FreRx, 145.0125);
    EXPECT_FALSE(grid().isGridRowHidden(223));
}

TEST_F(ChannelGridTest, BankDialogChangesShowInTheGrid)
{
    openWindow();
    ASSERT_EQ(cell(12, ChannelField::Banks), "1");
    // Runs on the bank dialog once it opens. It selects bank 7 (list row 6), picks the entry among
    // the others whose space-separated words include "12", adds it with CommandL and confirms.
    NextWindow confirm([](QWidget* modal) {
        auto* dialog = qobject_cast<BankDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->bankList()->setCurrentRow(6); // bank 7
        QListWidget* others = dialog->othersList();
        for (int row = 0; row < others->count(); ++row) {
            if (others->item(row)->text().split(QLatin1Char(' ')).contains(QStringLiteral("12")))
                others->setCurrentRow(row);
        }
        dialog->findChild<QPushButton*>(QStringLiteral("CommandL"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    });
    window().findChild<QAction*>("MnuViewBankChannel")->trigger();
    ASSERT_TRUE(confirm.acted());
    EXPECT_EQ(cell(12, ChannelField::Banks), "1,7");
}

TEST_F(ChannelGridTest, CopyAndPasteMoveAWholeChannelButNotItsBanks)
{
    openWindow();
    // Pasting before anything is copied must not create channel 150.
    pressCtrl(150, Qt::Key_V);
    EXPECT_EQ(record(150), nullptr); // nothing copied yet

    // The pasted record equals channel 12 except for its number. It is appended at the end of the
    // table, and its banks are not copied.
    pressCtrl(12, Qt::Key_C);
    pressCtrl(150, Qt::Key_V);
    ASSERT_NE(record(150), nullptr);
    FreData expected = *record(12);
    expected.ChNo = 150;
    EXPECT_EQ(*record(150), expected);
    EXPECT_EQ(document().channels.at(document().channels.count() - 1).ChNo, 150);
    EXPECT_EQ(cell(150, ChannelField::Name), "RPT-12");
    EXPECT_EQ(cell(150, ChannelField::Banks), "");
}

TEST_F(ChannelGridTest, CutEmptiesTheRowAndPasteBringsItBack)
{
    openWindow();
    // Cut removes the record and its bank 1 membership. The cut data can then be pasted at 31.
    pressCtrl(12, Qt::Key_X);
    EXPECT_EQ(record(12), nullptr);
    EXPECT_EQ(cell(12, ChannelField::FreRx), "");
    EXPECT_FALSE(document().head.banks.contains(12, 1));
    pressCtrl(31, Qt::Key_V);
    EXPECT_EQ(cell(31, ChannelField::FreRx), "145.01250");

    // A broadcast channel pasted over a radio channel is greyed at once.
    pressCtrl(99, Qt::Key_C);
    pressCtrl(31, Qt::Key_V);
    EXPECT_TRUE(grid().isRowShaded(31));
}

TEST_F(ChannelGridTest, RowKeysNeedExactlyCtrlAndAMemoryRow)
{
    openWindow();
    // Ctrl with Shift or Alt added copies and cuts nothing. In the VFO-A view row 221 is not a
    // memory row, so plain Ctrl+C and Ctrl+X are ignored there too.
    pressCtrl(12, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(document().freClipFilled);
    pressCtrl(12, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_NE(record(12), nullptr);

    window().showChannelView(ChannelView::VfoA, true);
    pressCtrl(221, Qt::Key_C);
    EXPECT_FALSE(document().freClipFilled);
    pressCtrl(221, Qt::Key_X);
    EXPECT_NE(record(221), nullptr);
}

TEST_F(ChannelGridTest, RowKeysLeaveTheRowsAViewHides)
{
    openWindow();
    // Copying empty row 150 means a paste onto 12 would remove it. After the view hides row 12,
    // Ctrl+V and Ctrl+X must leave channel 12 as it was and ask nothing.
    pressCtrl(150, Qt::Key_C); // an empty row: pasting it would remove a channel
    const FreData before = *record(12);
    grid().setCurrentGridCell(12, 2);
    // The view changes, the current cell stays on a row no longer shown.
    QTest::mouseClick(window().findChild<QPushButton*>("Command_CH1"), Qt::LeftButton);
    ASSERT_EQ(grid().currentChannelRow(), 12);
    ScriptedPrompts boxes(window());
    for (const Qt::Key key : { Qt::Key_V, Qt::Key_X }) {
        QTest::keyClick(&grid(), key, Qt::ControlModifier);
        ASSERT_NE(record(12), nullptr);
        EXPECT_EQ(*record(12), before);
    }
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(ChannelGridTest, CuttingTheLastMemoryChannelIsRefusedButCopied)
{
    document().channels.clear();
    // With a single channel left, Cut shows the message and keeps the record. The copy half still
    // happens, so pasting at 9 brings the same frequency.
    addChannel(7, 145.5);
    openWindow();
    ScriptedPrompts boxes(window());
    pressCtrl(7, Qt::Key_X);
    EXPECT_EQ(boxes.texts(), QStringList({ "Must retain the one channels!" }));
    EXPECT_NE(record(7), nullptr);
    pressCtrl(9, Qt::Key_V);
    EXPECT_EQ(cell(9, ChannelField::FreRx), "145.50000");
}

} // namespace

TEST_F(ChannelGridTest, TheRoomRightOfTheColumnsIsBlankAndNoColumn)
{
    // A 1500-pixel window in the VFO-A view leaves blank room right of the last column, starting
    // at roomLeft.
    openWindow({ 1500, 600 });
    window().showChannelView(ChannelView::VfoA, true); // VFO-A: three columns fewer leave room
    // The table has the field columns only: a screen reader lists no empty
    // column after them.
    EXPECT_EQ(grid().model()->columnCount(), kLastFieldColumn);
    const int left = roomLeft();
    const int right = grid().viewport()->width();
    ASSERT_GT(right - left, 20);
    // Standing on it draws nothing there either.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
        QPoint(left + 5, grid().rowViewportPosition(221 - 1) + 3));

    const QImage cells = grid().viewport()->grab().toImage();
    const QColor base = grid().viewport()->palette().color(QPalette::Base);
    int drawn = 0;
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < cells.height(); ++y)
            drawn += cells.pixelColor(x, y) != base ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0) << "grid lines or a selection right of the columns";

    // Above it the header's empty area: no section edges.
    QHeaderView* header = grid().horizontalHeader();
    const QImage top = header->viewport()->grab().toImage();
    const int headerLeft = left;
    int unlike = 0;
    // Each header pixel right of the columns is compared with the pixel at the room's left edge in
    // the same line, so any section edge shows up as a difference.
    for (int x = headerLeft + 1; x < std::min(right, top.width()); ++x) {
        for (int y = 0; y < top.height(); ++y)
            unlike += top.pixelColor(x, y) != top.pixelColor(headerLeft, y) ? 1 : 0;
    }
    EXPECT_EQ(unlike, 0) << "a header section right of the columns";
}

TEST_F(ChannelGridTest, LabelsOfSelectedRowsStandOut)
{
    openWindow();
    QHeaderView* labels = grid().verticalHeader();
    const int row = 5;
    // Grabs the vertical header area of row 5 so its look can be compared across selections.
    auto label = [&] {
        const QRect rect(0, labels->sectionViewportPosition(row - 1), labels->width(),
            labels->sectionSize(row - 1));
        return labels->viewport()->grab(rect).toImage();
    };
    clickCell(2, 3);
    const QImage plain = label();
    clickCell(row, 3);
    EXPECT_NE(label(), plain) << "a selected cell's row label";
    // Ctrl-click adds row 9 and keeps row 5 selected. Clicking row 2 alone must bring back the
    // plain label.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(9, 3));
    EXPECT_NE(label(), plain) << "one of several selected rows";
    clickCell(2, 3);
    EXPECT_EQ(label(), plain);
}

TEST_F(ChannelGridTest, ColumnsWidenToTheirHeadersWhenTheThemeChanges)
{
    openWindow();
    // A dark desktop theme that also brings a larger header font.
    QFont large = grid().horizontalHeader()->font();
    large.setPointSize(large.pointSize() * 2);
    grid().horizontalHeader()->setFont(large);
    window().setPalette(darkPalette());

    QFont bold = large;
    // Header text is measured bold only when the header highlights sections. Each column must then
    // fit its header plus both style margins.
    bold.setBold(grid().horizontalHeader()->highlightSections());
    const QFontMetrics metrics(bold);
    const int margins = 2
        * grid().style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid().horizontalHeader());
    for (int column = kFirstFieldColumn; column <= kLastFieldColumn; ++column) {
        const QString header = grid().model()->headerData(column - 1, Qt::Horizontal).toString();
        EXPECT_GE(grid().columnWidth(column - 1), metrics.horizontalAdvance(header) + margins)
            << header.toStdString();
    }
    // The widest item of a list column fits in the grid's own font.
    const QFontMetrics cellFont(grid().font());
    // The squelch-type column must also fit "REV TN" in the grid's cell font.
    EXPECT_GE(grid().columnWidth(gridColumnOf(ChannelField::SQLType) - 1),
        cellFont.horizontalAdvance(QStringLiteral("REV TN")));
}
