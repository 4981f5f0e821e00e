// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A channel-list field (UTF-8, or single bytes of the Windows-1252 code
// page when it is not valid UTF-8) for a report line: printable characters
// as they are, `"` and `\` escaped, control characters and bytes that are
// not UTF-8 as \xNN, cut after `maxCharacters` characters with "..." added.
std::string readableText(std::string_view text, std::size_t maxCharacters = 32);
