// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The folder beside the language texts that holds the README the user
// guide is made from, with the pictures it shows.
inline constexpr char kUserGuideFolder[] = "guide";
inline constexpr char kUserGuideFile[] = "README.md";

// The user's part of the README, as Markdown: its title, then every "## "
// section except those written for developers (the layout of the sources,
// benchmarks, link timings, fuzzing). The build commands above the first
// section are left out too; a heading inside a fenced code block is text.
std::string userGuideMarkdown(std::string_view readme);
