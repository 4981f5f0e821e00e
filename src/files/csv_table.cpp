// SPDX-License-Identifier: MIT
#include "files/csv_table.h"

#include "model/code_page.h"
#include "model/number_text.h"

#include <algorithm>

namespace
{

// Tab, CR and LF occur in text files; other control bytes mark a binary file.
bool isBinaryByte(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

bool isBlankRow(const std::vector<std::string>& fields)
{
    return std::all_of(fields.begin(), fields.end(),
        [](const std::string& field) { return trimmed(field).empty(); });
}

} // namespace

int CsvTable::column(std::string_view name) const
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (trimmed(header[i]) == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string_view CsvTable::field(const Row& row, int column)
{
    if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size())
        return {};
    return row.fields[static_cast<std::size_t>(column)];
}

CsvParse parseCsv(std::string_view text)
{
    CsvParse result;
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    if (const auto bad = std::find_if(text.begin(), text.end(),
            [](char c) { return isBinaryByte(static_cast<unsigned char>(c)); });
        bad != text.end()) {
        result.error = "it is not a text file (it holds control bytes).";
        return result;
    }

    std::vector<CsvTable::Row> lines;
    CsvTable::Row row { 1, {} };
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    int quoteLine = 0;
    auto endField = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        if (!isBlankRow(row.fields))
            lines.push_back(std::move(row));
        row = CsvTable::Row { line + 1, {} };
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            if (!fieldStarted || trimmed(field).empty()) {
                field.clear();
                quoted = true;
                fieldStarted = true;
                quoteLine = line;
            } else {
                field += c;
            }
            break;
        case ',':
            endField();
            break;
        case '\r':
            break; // part of CRLF; a lone CR is dropped too
        case '\n':
            endRow();
            ++line;
            break;
        default:
            field += c;
            fieldStarted = true;
            break;
        }
    }
    if (quoted) {
        result.error
            = "a quoted field opened on line " + std::to_string(quoteLine) + " is never closed.";
        return result;
    }
    if (fieldStarted || !field.empty() || !row.fields.empty())
        endRow();
    if (lines.empty()) {
        result.error = "it is empty.";
        return result;
    }
    result.table.header = std::move(lines.front().fields);
    result.table.rows.assign(
        std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
    result.ok = true;
    return result;
}

std::string csvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}
