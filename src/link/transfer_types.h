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

// Text ids the radio link shows.
namespace linktext
{
inline constexpr int kPortNotOpened = 2002;
inline constexpr int kNoAnswer = 2003;
inline constexpr int kReadDone = 2004;
inline constexpr int kWriteDone = 2005;
inline constexpr int kReadFailed = 2006;
inline constexpr int kWriteFailed = 2007;
inline constexpr int kReadTitle = 10001;
inline constexpr int kWriteTitle = 10002;
inline constexpr int kProgressLabel = 10003;
inline constexpr int kReadPrompt = 10004;
inline constexpr int kWritePrompt = 10005;
inline constexpr int kPromptHint = 10006;
inline constexpr int kWrongModel = 10007;
inline constexpr int kWrongVersion = 10008;
inline constexpr int kWrongRegion = 10009;
inline constexpr int kPartlyWritten = 10704;
inline constexpr int kBadChecksum = 10705;
inline constexpr int kPortDialogTitle = 1401;
inline constexpr int kPortDialogLabel = 1402;
inline constexpr int kOk = 101;
inline constexpr int kCancel = 102;
} // namespace linktext
