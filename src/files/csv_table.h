// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as spreadsheets and channel lists write it: fields in
// double quotes may hold commas, line ends and doubled quotes; lines end in
// CRLF or LF; a UTF-8 byte-order mark may precede the first line.
struct CsvTable {
    std::vector<std::string> header;
    struct Row {
        int line = 0; // line number in the file, 1 for the header
        std::vector<std::string> fields;
    };
    std::vector<Row> rows; // blank lines are left out

    // The column of a header name (exact, after trimming blanks), or -1.
    int column(std::string_view name) const;
    // The field of a row in a column; empty when the column is -1 or the row is short.
    static std::string_view field(const Row& row, int column);
};

struct CsvParse {
    bool ok = false;
    std::string error; // why the text is not a table, in plain words
    CsvTable table;
};

// Reads the whole text. Refused: an empty text, a text holding NUL or other
// control bytes that a text file never has, and an unclosed quote.
CsvParse parseCsv(std::string_view text);

// One line of fields, each quoted only when it must be, ended by CRLF.
std::string csvLine(const std::vector<std::string>& fields);
