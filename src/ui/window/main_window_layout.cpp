// SPDX-License-Identifier: MIT
#include "ui/window/main_window_layout.h"

#include <cmath>

namespace layout
{

// A 1355-twip grid leaves 855 below the header, exactly three 285-twip rows; 1354 leaves 854,
// which truncates to two.
int visibleRowCapacity(double gridHeight)
{
    // Rounded halves to even, as the stored twips are whole numbers.
    const double usable = std::nearbyint(gridHeight - kHeaderRowHeight);
    return static_cast<int>(std::trunc(usable / kDataRowHeight));
}

// The buttons stand 1560 twips apart from 240: index 2 starts at 240 + 3120 = 3360.
double viewButtonLeft(int index)
{
    return kViewButtonLeft + kViewButtonPitch * index;
}

} // namespace layout

std::string mainWindowCaption(std::string_view title, std::string_view modelName,
    std::string_view bandText, std::string_view fileWord, std::string_view docPath)
{
    std::string caption(title);
    caption.append("[").append(modelName).append(":").append(bandText).append("]");
    caption.append("[").append(fileWord).append(":").append(docPath).append("]");
    return caption;
}
