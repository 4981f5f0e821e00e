// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

// What the window must show after an edit. The model never opens a message box.
enum class EditNotice {
    OutOfBand, // TextId::OutOfBand, warning icon
    MustRetainChannelOne, // "Must retain the 1 channels!"
    MustRetainOneChannel, // "Must retain the one channels!"
    NoFindData, // "No Find Data!"
    OffsetLimited, // TextId::OffsetLimited, warning icon
    FrequencyFirst, // TextId::FrequencyFirst, information icon
};
using EditNotices = std::vector<EditNotice>;

// The fixed text of a notice (shown without an icon); empty for the
// notices whose text comes from the language file.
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
    case EditNotice::OffsetLimited:
    case EditNotice::FrequencyFirst:
        break;
    }
    return {};
}
