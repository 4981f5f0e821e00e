// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts of channel-list fields as files hold them: UTF-8, or single bytes of
// the Windows-1252 code page when the text is not valid UTF-8.

// The text with accented Latin letters written as their base letters
// ("Café" -> "Cafe", "Grüße" -> "Grusse", "Æ" -> "AE"); characters without
// a base letter stay as they are, in UTF-8.
std::string foldedLatin(std::string_view text);

// The text for a report line: printable characters as they are, `"` and `\`
// escaped, control characters and bytes that are not UTF-8 as \xNN, cut
// after `maxCharacters` characters with "..." added.
std::string readableText(std::string_view text, std::size_t maxCharacters = 32);
