// SPDX-License-Identifier: MIT
#include "ui/window/window_placement.h"

#include <gtest/gtest.h>

namespace
{

struct FitCase {
    const char* name;
    QRect wanted;
    QRect expected;
};
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

// A laptop panel with a taskbar at the bottom, and a larger monitor to its right.
const QList<QRect> kAreas { QRect(0, 0, 1366, 728), QRect(1366, -200, 1920, 1080) };

class FitOnScreens : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitOnScreens, PutsTheWindowWhereItCanBeSeen)
{
    EXPECT_EQ(placement::fitOnScreens(GetParam().wanted, kAreas), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Placement, FitOnScreens,
    ::testing::Values(
        FitCase { "InsideStaysAsItIs", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600) },
        FitCase {
            "OnTheSecondScreenStaysThere", QRect(2000, 0, 800, 600), QRect(2000, 0, 800, 600) },
        FitCase { "OverTheTaskbarMovesUp", QRect(100, 500, 800, 600), QRect(100, 128, 800, 600) },
        FitCase { "TallerThanTheAreaIsShrunk", QRect(0, 0, 1000, 1000), QRect(0, 0, 1000, 728) },
        FitCase {
            "SpanningBothGoesWhereMostOfItIs", QRect(1200, 0, 800, 600), QRect(1366, 0, 800, 600) },
        FitCase { "OnAScreenThatIsGoneComesToTheNearest", QRect(-3000, 100, 800, 600),
            QRect(0, 100, 800, 600) },
        FitCase {
            "FarBelowTheSecondScreen", QRect(3000, 5000, 400, 300), QRect(2886, 580, 400, 300) }),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(Placement, WithoutAnyScreenTheRectangleIsKept)
{
    EXPECT_EQ(placement::fitOnScreens(QRect(5, 6, 7, 8), {}), QRect(5, 6, 7, 8));
}

} // namespace
