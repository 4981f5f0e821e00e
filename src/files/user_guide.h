// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The user guide: Markdown pages in a folder beside the language texts,
// with their pictures in its "images" folder. The contents page links every
// other page in the order a new user reads them.
inline constexpr char kUserGuideFolder[] = "guide";
inline constexpr char kUserGuideContents[] = "index.md";

// The name a heading is linked by ("Set mode and DTMF" -> "set-mode-and-dtmf"),
// as the usual Markdown hosts make it: lower case, blanks as "-", other signs
// than "-" and "_" dropped, letters beyond ASCII kept.
std::string guideAnchor(std::string_view heading);
