// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

// What the window must show after an edit. The model never opens a message box.
enum class EditNotice {
    OutOfBand, // text id 2001, warning icon
    MustRetainChannelOne, // "Must retain the 1 channels!"
    MustRetainOneChannel, // "Must retain the one channels!"
    NoFindData, // "No Find Data!"
};
using EditNotices = std::vector<EditNotice>;

// The language text shown for EditNotice::OutOfBand.
inline constexpr int kOutOfBandTextId = 2001;

// The fixed text of a notice (shown without an icon); empty for OutOfBand,
// whose text comes from the language file.
constexpr std::string_view editNoticeText(EditNotice notice)
{
    switch (notice) {
    case EditNotice::MustRetainChannelOne:
        return "Must retain the 1 channels!";
    case EditNotice::MustRetainOneChannel:
        return "Must retain the one channels!";
    case EditNotice::NoFindData:
        return "No Find Data!";
    case EditNotice::OutOfBand:
        break;
    }
    return {};
}
