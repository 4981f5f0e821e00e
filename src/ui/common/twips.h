// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// Window geometry is designed in twips; at 96 dots per inch 15 of them make a pixel.
inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
