// SPDX-License-Identifier: MIT
#include "files/ini_file.h"

#include "files/file_name.h"
#include "files/whole_file.h"
#include "model/code_page.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>

namespace
{

// Each byte goes through tolower as an unsigned char, so bytes from 0x80 up are never passed as
// negative values.
std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Blanks and tabs around a text, and the carriage return a Windows line end
// leaves, are not part of it.
std::string_view trimmedIniText(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Quotes around a whole value are not part of it: they are how a value
// keeps blanks at its ends.
std::string unquoted(std::string_view value)
{
    // Quotes are removed only when both ends carry the same quote character: `"a"` gives a, `""`
    // gives the empty text, `"a'` stays as it is, and quotes inside are kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

} // namespace

bool IniFile::load(const std::string& path)
{
    return read(path).ok;
}

FileResult IniFile::read(const std::string& path)
{
    // loadFromText runs whatever the read result, so the previous lines are always replaced,
    // including when the read fails.
    const FileBytes file = readWholeFile(fileNameText(path), kLargestTextFile);
    loadFromText(
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    return file.result;
}

void IniFile::loadFromText(std::string_view text)
{
    lines_.clear();
    // CRLF is chosen when any CRLF appears or when there is no LF at all (an empty text included);
    // only a text with LF ends and no CRLF keeps LF. For example, "a\nb\r\n" gives CRLF.
    lineEnd_
        = text.find("\r\n") != std::string_view::npos || text.find('\n') == std::string_view::npos
        ? "\r\n"
        : "\n";
    // Whether the text ended in a newline is remembered so toText can reproduce it; an empty text
    // counts as ending in one.
    finalLineEnd_ = text.empty() || text.back() == '\n';
    std::string section;
    std::size_t start = 0;
    // Lines are split at LF, and the loop stops once `start` reaches the end, so "a\nb\n" gives
    // two lines with no empty third one.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        start = end + 1;

        // Each line records the section in force where it stands; a header line is then given its
        // own new section below.
        Line line { std::string(raw), section, {}, {} };
        std::string_view body = trimmedIniText(raw);
        // A byte-order mark before the first line is not part of it.
        if (lines_.empty() && body.starts_with(kUtf8ByteOrderMark))
            body = trimmedIniText(body.substr(kUtf8ByteOrderMark.size()));
        // "[ Main ]" opens section "main". A header line carries no key, so findKey never matches
        // it.
        if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
            section = lowered(trimmedIniText(body.substr(1, body.size() - 2)));
            line.section = section;
        } else if (!body.empty() && body.front() != ';') {
            const auto equals = body.find('=');
            if (equals != std::string_view::npos) {
                line.key = lowered(trimmedIniText(body.substr(0, equals)));
                line.value = std::string(trimmedIniText(body.substr(equals + 1)));
            }
        }
        lines_.push_back(std::move(line));
    }
}

int IniFile::findKey(std::string_view section, std::string_view key) const
{
    const std::string wantedSection = lowered(trimmedIniText(section));
    const std::string wantedKey = lowered(trimmedIniText(key));
    // The first matching line wins, so a duplicated key is read and written at its first
    // occurrence; lines before any header belong to section "".
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].key.empty() && lines_[i].section == wantedSection
            && lines_[i].key == wantedKey)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const int index = findKey(section, key);
    if (index < 0)
        return std::nullopt;
    return unquoted(lines_[static_cast<std::size_t>(index)].value);
}

std::string IniFile::text(std::string_view section, std::string_view key) const
{
    return value(section, key).value_or(std::string());
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // The line is rebuilt from key and value exactly as passed, so a replaced line loses its old
    // spacing and spelling of the key; the stored value is trimmed and is unquoted only when read.
    const std::string raw = std::string(key) + "=" + std::string(value);
    const int index = findKey(section, key);
    if (index >= 0) {
        Line& line = lines_[static_cast<std::size_t>(index)];
        line.raw = raw;
        line.value = std::string(trimmedIniText(value));
        return;
    }

    const std::string wantedSection = lowered(trimmedIniText(section));
    // Append after the last line of the section, before the blank lines that
    // separate it from the next one; or start the section at the end.
    int last = -1;
    // A header line counts as non-blank, so a key added to an empty section goes right after its
    // header; with a section name used twice, the key goes after the last non-blank line of either
    // part.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].section == wantedSection && !trimmedIniText(lines_[i].raw).empty())
            last = static_cast<int>(i);
    }
    Line line { raw, wantedSection, lowered(trimmedIniText(key)),
        std::string(trimmedIniText(value)) };
    // A new section goes at the end with its header in the caller's spelling, trimmed; no blank
    // line is put before it.
    if (last < 0) {
        lines_.push_back(
            Line { "[" + std::string(trimmedIniText(section)) + "]", wantedSection, {}, {} });
        lines_.push_back(std::move(line));
    } else {
        lines_.insert(lines_.begin() + last + 1, std::move(line));
    }
}

std::string IniFile::toText() const
{
    std::string text;
    // Every line gets the kept line ending, the last one only when the text read had one. Line
    // ends are rewritten uniformly, so mixed CR LF and LF endings come out all alike.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].raw;
        if (i + 1 < lines_.size() || finalLineEnd_)
            text += lineEnd_;
    }
    return text;
}

FileResult IniFile::save(const std::string& path) const
{
    const std::string text = toText();
    // The path goes through fileNameText, so bytes in it that are not UTF-8 still name the same
    // file.
    return writeWholeFile(
        fileNameText(path), { reinterpret_cast<const uint8_t*>(text.data()), text.size() });
}
