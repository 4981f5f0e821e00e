// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/dark_palette.h"
#include "ui/grid/grid_colours.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Each 0–255 channel is turned into linear light by the sRGB curve, then weighted for the eye's
// response to red, green and blue. White gives 1.0 and black gives 0.0.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
        + 0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes on top, so the ratio runs from 1 to 21. White on black gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette lightPalette()
{
    // The style's standard palette serves as the light case.
    return QApplication::style()->standardPalette();
}

struct PaletteCase {
    const char* name;
    QPalette (*make)(); // made once the application exists
    bool dark;
};
void PrintTo(const PaletteCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridColours : public ::testing::TestWithParam<PaletteCase>
{
};

TEST_P(GridColours, KeepTheirMeaningAndStayReadable)
{
    const QPalette palette = GetParam().make();
    EXPECT_EQ(isDarkPalette(palette), GetParam().dark);
    // Both text roles must reach a contrast of 4.5 against button and base backgrounds alike, and
    // must stay plainly blue: their blue exceeds their red by more than 60.
    for (const GridColour role : { GridColour::HeaderText, GridColour::LabelText }) {
        const QColor colour = gridColour(role, palette);
        EXPECT_GE(contrast(colour, palette.color(QPalette::Button)), 4.5) << static_cast<int>(role);
        EXPECT_GE(contrast(colour, palette.color(QPalette::Base)), 4.5) << static_cast<int>(role);
        EXPECT_GT(colour.blue(), colour.red() + 60) << "still blue";
    }
    const QColor inactive = gridColour(GridColour::InactiveBackground, palette);
    EXPECT_NE(inactive, palette.color(QPalette::Base)) << "shaded cells stand out";
    // A lightness below 128 marks a dark shade, which must go with a dark palette and only with
    // one.
    EXPECT_EQ(isDarkPalette(palette), inactive.lightness() < 128)
        << "the shade follows the palette";
    // The inactive text is checked against the shade only for the dark palette.
    if (GetParam().dark) {
        EXPECT_GE(contrast(gridColour(GridColour::InactiveText, palette), inactive), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Palette, GridColours,
    ::testing::Values(
        PaletteCase { "Light", lightPalette, false }, PaletteCase { "Dark", darkPalette, true }),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

TEST(GridColoursLight, AreTheClassicOnes)
{
    const QPalette light = QApplication::style()->standardPalette();
    EXPECT_EQ(gridColour(GridColour::HeaderText, light), QColor(0, 0, 155));
    EXPECT_EQ(gridColour(GridColour::LabelText, light), QColor(0, 0, 255));
    // In a light palette the shade is the window colour darkened by the factor 112 that
    // QColor::darker takes.
    EXPECT_EQ(gridColour(GridColour::InactiveBackground, light),
        light.color(QPalette::Window).darker(112));
}

class GridPalette : public MainWindowTest
{
};

TEST_F(GridPalette, FollowsTheDesktopBetweenLightAndDark)
{
    addChannel(12, 98.5); // a broadcast channel: its row is shaded
    openWindow();
    ChannelGrid& view = grid();
    // The headers carry their text colour in their own palettes; cells take
    // theirs from the grid's model.
    const auto header
        = [&] { return view.horizontalHeader()->palette().color(QPalette::ButtonText); };
    const auto label = [&] { return view.verticalHeader()->palette().color(QPalette::ButtonText); };
    const auto shaded = [&] {
        // Channel 12 is shown in model row 11, since rows count from 0.
        return view.model()->index(11, 1).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(header(), gridColour(GridColour::HeaderText, view.palette()));

    // The palette is set on the window, and the test checks that the grid, its headers and its
    // model all take it up.
    window().setPalette(darkPalette());
    ASSERT_TRUE(isDarkPalette(view.palette()));
    EXPECT_EQ(header(), gridColour(GridColour::HeaderText, darkPalette()));
    EXPECT_EQ(label(), gridColour(GridColour::LabelText, darkPalette()));
    EXPECT_EQ(shaded(), gridColour(GridColour::InactiveBackground, view.palette()));
}

} // namespace
