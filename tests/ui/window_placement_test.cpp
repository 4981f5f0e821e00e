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

TEST(Placement, TheFrameStaysOnTheAvailableAreaToo)
{
    const QMargins frame(4, 30, 4, 4);
    const QList<QRect> laptop { QRect(0, 0, 1366, 728) };
    // A window as large as the area: its frame and status bar would run off.
    EXPECT_EQ(
        placement::fitWithFrame(QRect(0, 0, 1366, 728), frame, laptop), QRect(0, 0, 1358, 694));
    // Stored near the bottom: moved up until the frame's bottom edge shows.
    EXPECT_EQ(
        placement::fitWithFrame(QRect(10, 600, 800, 400), frame, laptop), QRect(10, 294, 800, 400));
}

TEST(Placement, AFirstRunFitsBesideAPanelTheDesktopDoesNotTellOf)
{
    const QMargins frame(4, 30, 4, 4);
    // Where the program places its window, the desktop tells of its panels:
    // the window fills the available area.
    const QRect available(0, 0, 1366, 728);
    EXPECT_EQ(placement::firstRunPlacement(available, frame, true), QRect(0, 0, 1358, 694));
    // Where it does not (Wayland), the whole output is "available", yet a
    // 32-pixel panel on any edge leaves the window, frame and all, on screen
    // even should the desktop not maximise it.
    const QRect output(0, 0, 1280, 1024);
    const QRect asked = placement::firstRunPlacement(output, frame, false);
    const QSize outer = asked.size().grownBy(frame);
    EXPECT_LE(outer.width(), output.width() - 32);
    EXPECT_LE(outer.height(), output.height() - 32);
    EXPECT_GE(outer.width(), output.width() / 2);
    EXPECT_GE(outer.height(), output.height() / 2);
}

// A 1600x1000 panel shown at 1.75 times (914x571 in the program's
// coordinates), and a second screen to its right at its own size.
struct ScaleCase {
    const char* name;
    placement::ScreenScale screen;
    QRect program;
    QRect screenPixels;
};
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScreenPixels : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScreenPixels, AWindowKeepsItsExtentOnTheScreenWhateverTheScale)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(placement::toScreenPixels(c.program, c.screen), c.screenPixels);
    EXPECT_EQ(placement::fromScreenPixels(c.screenPixels, c.screen), c.program);
}

INSTANTIATE_TEST_SUITE_P(Placement, ScreenPixels,
    ::testing::Values(ScaleCase { "Unscaled", { QRect(0, 0, 1600, 1000), 1.0 },
                          QRect(10, 20, 800, 600), QRect(10, 20, 800, 600) },
        ScaleCase { "ScaledFillingTheScreen", { QRect(0, 0, 914, 571), 1.75 },
            QRect(0, 0, 914, 571), QRect(0, 0, 1600, 999) },
        ScaleCase { "ScaledSecondScreenKeepsItsCorner", { QRect(1600, 0, 960, 540), 2.0 },
            QRect(1700, 50, 400, 300), QRect(1800, 100, 800, 600) }),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(Placement, WithoutAnyScreenTheRectangleIsKept)
{
    EXPECT_EQ(placement::fitOnScreens(QRect(5, 6, 7, 8), {}), QRect(5, 6, 7, 8));
}

} // namespace
