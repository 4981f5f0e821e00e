// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/rich_document.h"
#include "ui/grid/grid_cell_delegate.h"

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{

// How the grid stands when it is painted.
struct PaintCase {
    const char* name;
    void (*shape)(ChannelGrid& grid);
};
void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridCellPaint : public MainWindowTest, public ::testing::WithParamInterface<PaintCase>
{
protected:
    QImage paintWith(QAbstractItemDelegate* delegate)
    {
        grid().setItemDelegate(delegate);
        grid().viewport()->update();
        QApplication::processEvents();
        return grid().viewport()->grab().toImage();
    }
};

// The grid's own cell painter must draw exactly what the style draws,
// whatever the cells hold: plain, shaded broadcast rows, selected rows,
// the focused current cell and texts too wide for their column.
TEST_P(GridCellPaint, LooksExactlyAsTheStylePaintsIt)
{
    document() = makeRichDocument();
    openWindow();
    GetParam().shape(grid());
    QApplication::processEvents();

    const QImage own = paintWith(new GridCellDelegate(&grid()));
    const QImage styled = paintWith(new QStyledItemDelegate(&grid()));
    ASSERT_EQ(own.size(), styled.size());
    EXPECT_TRUE(own == styled) << "the grid's cells look different from the style's";
}

INSTANTIATE_TEST_SUITE_P(Cells, GridCellPaint,
    ::testing::Values(PaintCase { "plain", [](ChannelGrid&) {} },
        PaintCase { "pms_and_broadcast_rows",
            [](ChannelGrid& grid) { grid.scrollTo(grid.model()->index(98, 0)); } },
        PaintCase { "selected_rows_and_focus",
            [](ChannelGrid& grid) {
                grid.setCurrentGridCell(12, 3);
                grid.selectViewRows();
            } },
        PaintCase { "narrow_columns",
            [](ChannelGrid& grid) {
                for (int column = 0; column < 15; ++column)
                    grid.horizontalHeader()->resizeSection(column, 18);
            } }),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

QImage paintedWith(QTableView& view, QAbstractItemDelegate* delegate)
{
    view.setItemDelegate(delegate);
    view.viewport()->update();
    QApplication::processEvents();
    return view.viewport()->grab().toImage();
}

// The painter keeps what it laid out; a text laid out in the font the view
// had before must not be drawn again once the font changed, nor placed by
// the width it had in that font.
TEST(GridCellFont, TextsFollowANewFont)
{
    // Texts placed by their width: on the right and in the middle of the cell.
    QStandardItemModel texts(4, 2);
    for (int row = 0; row < 4; ++row) {
        auto* frequency = new QStandardItem(QStringLiteral("%1").arg(145.5 + row));
        frequency->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        texts.setItem(row, 0, frequency);
        auto* name = new QStandardItem(QStringLiteral("Rpt %1").arg(row));
        name->setTextAlignment(Qt::AlignCenter);
        texts.setItem(row, 1, name);
    }
    QTableView view;
    view.setModel(&texts);
    view.setWordWrap(false); // as the grid: wrapped texts are left to the style
    view.horizontalHeader()->setDefaultSectionSize(160);
    view.verticalHeader()->setDefaultSectionSize(40);
    view.resize(420, 220);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* own = new GridCellDelegate(&view);
    paintedWith(view, own);

    QFont larger = view.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    larger.setBold(true);
    view.setFont(larger);
    const QImage afterChange = paintedWith(view, own);
    const QImage styled = paintedWith(view, new QStyledItemDelegate(&view));
    ASSERT_EQ(afterChange.size(), styled.size());
    EXPECT_TRUE(afterChange == styled) << "texts drawn as laid out in the earlier font";
}

} // namespace
