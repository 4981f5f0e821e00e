// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/rich_document.h"
#include "ui/grid/grid_cell_delegate.h"

#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>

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

} // namespace
