// SPDX-License-Identifier: MIT
#pragma once

#include "files/ini_file.h"

#include <string>
#include <string_view>
#include <vector>

// The user-visible texts, looked up by numeric text id in the language file
// beside the program. The file is fixed for the whole run, so it is read once.
// A text with its %1, %2, ... filled with `arguments`, in order.
std::string filledText(const std::string& text, const std::vector<std::string>& arguments);

class LanguageTexts
{
public:
    static constexpr std::string_view kFolder = "language";
    static constexpr std::string_view kFileName = "english.ini";

    // The language file of a program folder: <folder>/language/english.ini.
    static std::string pathIn(const std::string& programFolder);

    // A missing file, or one that is not a regular file or is oversized,
    // leaves every text empty (false). The file is ANSI
    // (Windows-1252) text, or UTF-8 when it starts with a byte-order mark.
    bool load(const std::string& path);
    void loadFromBytes(std::string_view bytes);
    // Text already in UTF-8.
    void loadFromText(std::string_view text) { file_.loadFromText(text); }

    // UTF-8 text of section OTHER; the empty text when the file or key is missing.
    std::string text(int id) const;
    // Text of section MSG.
    std::string msgText(int id) const;

private:
    IniFile file_;
};
