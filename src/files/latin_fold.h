// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The text with accented Latin letters written as their base letters
// ("Café" -> "Cafe", "Grüße" -> "Grusse", "Æ" -> "AE"); characters without
// a base letter stay as they are. The text is UTF-8, or single bytes of the
// Windows-1252 code page when it is not valid UTF-8; the result is UTF-8.
// Channel names take this one rule wherever they come from: typed, pasted
// or imported from a channel list.
std::string foldedLatin(std::string_view text);
