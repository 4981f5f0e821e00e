// SPDX-License-Identifier: MIT
#include "ui/window/main_window_layout.h"

#include <gtest/gtest.h>

namespace
{

TEST(MainWindowLayout, RowCapacityCountsWholeRowsBelowTheHeader)
{
    // The header takes 500 and each row 285. So 784 leaves only part of a row and counts 0, 785
    // fits one, and 20 rows with 100 to spare count 20.
    EXPECT_EQ(layout::visibleRowCapacity(500), 0);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 284), 0);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 285), 1);
    EXPECT_EQ(layout::visibleRowCapacity(500 + 285 * 20 + 100), 20);
    // A grid squeezed below its header fits nothing and does not fail.
    EXPECT_LE(layout::visibleRowCapacity(100), 0);
}

TEST(MainWindowLayout, ViewButtonsStand1560TwipsApart)
{
    // The first button stands at 240 and each next one 1560 further on, so the sixth is at 240 + 5
    // × 1560 = 8040.
    EXPECT_DOUBLE_EQ(layout::viewButtonLeft(0), 240);
    EXPECT_DOUBLE_EQ(layout::viewButtonLeft(5), 240 + 5 * 1560);
}

TEST(MainWindowLayout, CaptionJoinsTitleModelBandAndPathWithoutBlanks)
{
    EXPECT_EQ(mainWindowCaption("T", "ZR-40", "UHF(400 - 480 MHz)", "F", "new.dat"),
        "T[ZR-40:UHF(400 - 480 MHz)][F:new.dat]");
    // Empty parts leave bare colons, and the blank inside the path stays as it is.
    EXPECT_EQ(mainWindowCaption("T", "", "", "", "/home/a b/x.dat"), "T[:][:/home/a b/x.dat]");
}

} // namespace
