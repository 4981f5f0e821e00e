// SPDX-License-Identifier: MIT
#pragma once

#include "model/channel_field.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value of a channel that the radio's memory has no room for (Power
// 32767, a negative offset): it stops the image being built for a write.
struct ChannelValueFault {
    int channel = 0;
    std::optional<ChannelField> field; // none for the record's own flags (its used mark)
    std::string value; // as the record holds it

    bool operator==(const ChannelValueFault&) const = default;
};

// Where non-UI code reports a failure that the user must see. The window
// layer shows it in a message box; tests and the command-line tool collect it.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showError(std::string_view text) = 0;
    // Said in the user's words by whoever shows it: the channel, the
    // column of the grid and the value.
    virtual void showChannelFault(const ChannelValueFault& fault) = 0;
};

// Keeps every message; for tests and for tools that print them later.
class CollectingMessageSink final : public MessageSink
{
public:
    void showError(std::string_view text) override { messages.emplace_back(text); }
    void showChannelFault(const ChannelValueFault& fault) override
    {
        channelFaults.push_back(fault);
    }
    bool empty() const { return messages.empty() && channelFaults.empty(); }

    std::vector<std::string> messages;
    std::vector<ChannelValueFault> channelFaults;
};
