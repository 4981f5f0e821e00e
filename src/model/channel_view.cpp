// SPDX-License-Identifier: MIT
#include "model/channel_view.h"

#include "model/fre_data.h"

ChannelRange channelsOfView(ChannelView view)
{
    switch (view) {
    case ChannelView::Normal:
        return { channel::kFirst, channel::kLastNormal };
    case ChannelView::Pms:
        return { channel::kFirstPms, channel::kLastPms };
    case ChannelView::VfoA:
        return { channel::kVfoAVhf, channel::kVfoAUhf };
    case ChannelView::VfoB:
        return { channel::kVfoBFm, channel::kVfoBUhf };
    case ChannelView::Home:
        return { channel::kHomeFm, channel::kHomeUhf };
    case ChannelView::PKeys:
        return { channel::kFirstPKey, channel::kLast };
    }
    return { channel::kFirst, channel::kLastNormal };
}

ChannelView channelViewOf(int index)
{
    return index >= 0 && index < kChannelViewCount ? static_cast<ChannelView>(index)
                                                   : ChannelView::Normal;
}

bool viewShowsChannel(ChannelView view, int channelNumber)
{
    const ChannelRange range = channelsOfView(view);
    return channelNumber >= range.first && channelNumber <= range.last;
}

ChannelView viewOfChannel(int channelNumber)
{
    for (int index = 0; index < kChannelViewCount; ++index) {
        if (viewShowsChannel(static_cast<ChannelView>(index), channelNumber))
            return static_cast<ChannelView>(index);
    }
    return ChannelView::Normal;
}
