// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Text that came from outside (the radio, a file, a list) made safe to print
// on a terminal or in a message: control characters (C0, DEL and the C1
// range written as UTF-8) become visible escapes such as "\x1b" and
// "\u009b", so they cannot move the cursor, clear the screen or hide text.
// Line breaks and tabs are escaped too: one outside value stays on one line.
// Characters that reorder or hide text (U+202E and the other bidirectional
// controls) become "\u202e", and bytes that are not UTF-8 (a file name in
// another code page) become "\xe9".
std::string printableText(std::string_view text);
// The same for a text of several lines: each line is escaped and the line
// breaks ("\n") between them are kept.
std::string printableLines(std::string_view text);
