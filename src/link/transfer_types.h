// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Which way the radio's memory travels.
enum class TransferMode { None = 0, Read = 1, Write = 2 };

enum class MessageIcon { None, Information, Question, Warning, Critical };

// A message for the user: a language text by id, then fixed lines under it.
struct TransferMessage {
    int textId = 0;
    std::vector<std::string> extraLines;
    MessageIcon icon = MessageIcon::None;
};

// What is known of why the radio seems not to answer: a language text by
// id, its %1, %2, ... filled with `arguments`.
struct StallCause {
    int textId = 0;
    std::vector<std::string> arguments;
};
