// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// What the window must show after an edit. The model never opens a message box.
enum class EditNotice {
    OutOfBand, // text id 2001, warning icon
    MustRetainChannelOne, // "Must retain the 1 channels!"
    MustRetainOneChannel, // "Must retain the one channels!"
    NoFindData, // "No Find Data!"
};
using EditNotices = std::vector<EditNotice>;
