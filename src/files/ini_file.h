// SPDX-License-Identifier: MIT
#pragma once

#include "files/doc_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An initialisation file read and written the way the classic profile
// functions do it: section and key names compare without regard to case,
// values are trimmed of surrounding blanks, and a value is the rest of its
// line (commas are part of it), less a pair of quotes around all of it. A
// UTF-8 byte-order mark at the start is skipped. Bytes are taken as they
// stand; decoding them is the caller's business. Writing a key changes only
// that key's line; every other line, comment and blank line stays as it was.
class IniFile
{
public:
    // Reads the file; a missing, unreadable or oversized file, or one that
    // is not a regular file, gives an empty one (false).
    bool load(const std::string& path);
    // The same, with the reason of a failure.
    FileResult read(const std::string& path);
    void loadFromText(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The value, or the empty text when the section or key is missing.
    std::string text(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string toText() const;
    // Writes through writeWholeFile: a failed write leaves the previous file.
    FileResult save(const std::string& path) const;

private:
    struct Line {
        std::string raw;
        std::string section; // the section the line belongs to, lower case
        std::string key; // lower case; empty for headers, comments and blank lines
        std::string value;
    };
    int findKey(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
    std::string lineEnd_ = "\r\n"; // the file's own line ending is kept
    bool finalLineEnd_ = true;
};
