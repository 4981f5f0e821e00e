// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The arithmetic of the main window's layout, in twips, kept apart from the
// widgets so it can be checked on its own.
namespace layout
{
inline constexpr double kMinimumWindowWidth = 3000;
inline constexpr double kHeaderRowHeight = 500;
inline constexpr double kDataRowHeight = 285;
inline constexpr double kViewStripHeight = 735;
inline constexpr double kViewButtonWidth = 1335;
inline constexpr double kViewButtonHeight = 375;
inline constexpr double kViewButtonTop = 240;
inline constexpr double kViewButtonLeft = 240;
inline constexpr double kViewButtonPitch = 1560;

// How many data rows fit below the header row of a grid this high.
int visibleRowCapacity(double gridHeight);
// Left edge of the channel-view button with this index.
double viewButtonLeft(int index);
} // namespace layout

// title[Model:BandText][FileWord:DocPath]
std::string mainWindowCaption(std::string_view title, std::string_view modelName,
    std::string_view bandText, std::string_view fileWord, std::string_view docPath);
