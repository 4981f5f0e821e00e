// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Separated text as spreadsheets and channel lists write it: fields in
// double quotes may hold separators, line ends and doubled quotes; lines end
// in CRLF, LF or a lone CR (mixed in one file too); a UTF-8 byte-order mark
// may precede the first line; lines starting with "#" are comments.
struct CsvTable {
    std::vector<std::string> header;
    struct Row {
        int line = 0; // line number in the file, 1 for the first line
        std::vector<std::string> fields;
    };
    std::vector<Row> rows; // blank and comment lines are left out
    char separator = ',';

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

// Reads the whole text. The separator is the one of ",", ";" and tab that
// the header line holds most often. Refused: an empty text, a text holding
// NUL or other control bytes that a text file never has, a header whose
// columns are separated by some other sign, and an unclosed quote.
CsvParse parseCsv(std::string_view text);

// One line of fields separated by commas, each quoted only when it must be,
// ended by CRLF.
std::string csvLine(const std::vector<std::string>& fields);
