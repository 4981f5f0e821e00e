// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where non-UI code reports a failure that the user must see. The window
// layer shows it in a message box; tests and the command-line tool collect it.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showError(std::string_view text) = 0;
};

// Keeps every message; for tests and for tools that print them later.
class CollectingMessageSink final : public MessageSink
{
public:
    void showError(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};
