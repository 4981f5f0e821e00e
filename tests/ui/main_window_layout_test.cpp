// SPDX-License-Identifier: MIT
#include "ui/window/main_window_layout.h"

#include <gtest/gtest.h>

namespace
{

TEST(MainWindowLayout, RowCapacityCountsWholeRowsBelowTheHeader)
{
    EXPECT_EQ(layout::visibleRowCapacity(500), 0);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 284), 0);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 285), 1);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 285 * 20 + 100), 20);
    // A grid squeezed below its header fits nothing and does not fail.
    EXPECT_LE(layout::visibleRowCapacity(100), 0);
}

struct FillerCase {
    const char* name;
    double gridWidth;
    double columns;
    int shownRows;
    int capacity;
    double expected;
};

void PrintTo(const FillerCase& c, std::ostream* out)
{
    *out << c.name;
}

class FillerWidth : public ::testing::TestWithParam<FillerCase>
{
};

TEST_P(FillerWidth, LeavesRoomForTheScrollBarOnlyWhenRowsOverflow)
{
    const FillerCase& c = GetParam();
    EXPECT_DOUBLE_EQ(
        layout::fillerColumnWidth(c.gridWidth, c.columns, c.shownRows, c.capacity), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MainWindowLayout, FillerWidth,
    ::testing::Values(
        FillerCase { "normal_view_overflows", 30000, 21000, 200, 20, 30000 - 21000 - 360 },
        FillerCase { "vfo_view_fits", 30000, 21000, 2, 20, 30000 - 21000 - 100 },
        FillerCase { "rows_exactly_fit", 30000, 21000, 20, 20, 30000 - 21000 - 100 },
        FillerCase { "columns_wider_than_grid", 15000, 21000, 200, 20, 0 },
        FillerCase { "nothing_left", 21100, 21000, 2, 20, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindowLayout, ViewButtonsStand1560TwipsApart)
{
    EXPECT_DOUBLE_EQ(layout::viewButtonLeft(0), 240);
    EXPECT_DOUBLE_EQ(layout::viewButtonLeft(5), 240 + 5 * 1560);
}

TEST(MainWindowLayout, CaptionJoinsTitleModelBandAndPathWithoutBlanks)
{
    EXPECT_EQ(mainWindowCaption("T", "ZR-40", "UHF(400 - 480 MHz)", "F", "new.dat"),
        "T[ZR-40:UHF(400 - 480 MHz)][F:new.dat]");
    EXPECT_EQ(mainWindowCaption("T", "", "", "", "/home/a b/x.dat"), "T[:][:/home/a b/x.dat]");
}

} // namespace
