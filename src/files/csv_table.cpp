// SPDX-License-Identifier: MIT
#include "files/csv_table.h"

#include "model/code_page.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <map>

namespace
{

constexpr char kComment = '#';
constexpr std::array<char, 3> kSeparators { ',', ';', '\t' };

// Tab, CR and LF occur in text files; other control bytes mark a binary file.
bool isBinaryByte(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isBlankRow(const std::vector<std::string>& fields)
{
    return std::all_of(fields.begin(), fields.end(),
        [](const std::string& field) { return trimmed(field).empty(); });
}

// The first line that is neither blank nor a comment, up to its line end
// (a header never holds a quoted line break).
std::string_view headerLine(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!trimmed(line).empty() && line.front() != kComment)
            return line;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return {};
}

// Counts of each sign in the line outside double quotes.
std::map<char, int> signsOutsideQuotes(std::string_view line)
{
    std::map<char, int> counts;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            ++counts[c];
    }
    return counts;
}

bool isWordByte(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' '
        || c == '_' || c >= 0x80;
}

struct SeparatorChoice {
    char separator = ',';
    std::string error;
};

// The separator the header uses. A header with none of the three but
// another sign between its words is named, so the user knows what to change.
SeparatorChoice separatorOf(std::string_view header)
{
    const std::map<char, int> counts = signsOutsideQuotes(header);
    SeparatorChoice choice;
    int best = 0;
    for (const char separator : kSeparators) {
        const auto found = counts.find(separator);
        if (found != counts.end() && found->second > best) {
            best = found->second;
            choice.separator = separator;
        }
    }
    if (best > 0)
        return choice;
    char other = 0;
    int otherCount = 0;
    for (const auto& [sign, count] : counts) {
        if (!isWordByte(static_cast<unsigned char>(sign)) && sign != '"' && count > otherCount) {
            other = sign;
            otherCount = count;
        }
    }
    if (otherCount > 0)
        choice.error = std::string("its columns are separated by \"") + other
            + "\"; a channel list separates them by \",\", \";\" or a tab.";
    return choice;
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
    const SeparatorChoice choice = separatorOf(headerLine(text));
    if (!choice.error.empty()) {
        result.error = choice.error;
        return result;
    }
    const char separator = choice.separator;

    std::vector<CsvTable::Row> lines;
    CsvTable::Row row { 1, {} };
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    bool comment = false;
    int line = 1;
    int quoteLine = 0;
    auto endField = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        if (!comment && !isBlankRow(row.fields))
            lines.push_back(std::move(row));
        comment = false;
        row = CsvTable::Row { line + 1, {} };
    };
    // A CR LF pair is one line end; a lone CR or LF is one too.
    auto isSecondHalfOfCrLf
        = [&](std::size_t i) { return text[i] == '\n' && i > 0 && text[i - 1] == '\r'; };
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
                if (isLineEnd(c) && !isSecondHalfOfCrLf(i))
                    ++line;
                field += c;
            }
            continue;
        }
        if (isLineEnd(c)) {
            if (!isSecondHalfOfCrLf(i)) {
                endRow();
                ++line;
            }
            continue;
        }
        if (comment)
            continue;
        if (c == kComment && row.fields.empty() && !fieldStarted && field.empty()) {
            comment = true;
        } else if (c == separator) {
            endField();
        } else if (c == '"' && (!fieldStarted || trimmed(field).empty())) {
            field.clear();
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        result.error
            = "a quoted field opened on line " + std::to_string(quoteLine) + " is never closed.";
        return result;
    }
    if (fieldStarted || !field.empty() || !row.fields.empty() || comment)
        endRow();
    if (lines.empty()) {
        result.error = "it is empty.";
        return result;
    }
    result.table.header = std::move(lines.front().fields);
    result.table.rows.assign(
        std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
    result.table.separator = separator;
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
