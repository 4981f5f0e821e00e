// SPDX-License-Identifier: MIT
#include "files/language_texts.h"

#include "files/whole_file.h"
#include "model/code_page.h"

#include <QString>

std::string LanguageTexts::pathIn(const std::string& programFolder)
{
    // The parts are joined with '/': "/opt/prog" gives "/opt/prog/language/english.ini".
    return programFolder + "/" + std::string(kFolder) + "/" + std::string(kFileName);
}

bool LanguageTexts::load(const std::string& path)
{
    const FileBytes file = readWholeFile(QString::fromStdString(path), kLargestTextFile);
    if (!file.result.ok) {
        // On failure the texts are emptied, so no text from an earlier load lingers.
        loadFromText({});
        return false;
    }
    loadFromBytes(
        std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    return true;
}

void LanguageTexts::loadFromBytes(std::string_view bytes)
{
    // After a byte-order mark the rest is taken as UTF-8 as it stands; otherwise it is decoded as
    // a code page and re-encoded as UTF-8, so lookups always see UTF-8.
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        loadFromText(bytes.substr(kUtf8ByteOrderMark.size()));
        return;
    }
    loadFromText(QString::fromStdU16String(decodeCodePage(bytes)).toStdString());
}

std::string LanguageTexts::text(int id) const
{
    // The key is the id in decimal: id 1203 is looked up as key "1203" in OTHER.
    return file_.text("OTHER", std::to_string(id));
}

std::string LanguageTexts::msgText(int id) const
{
    return file_.text("MSG", std::to_string(id));
}

std::string filledText(const std::string& text, const std::vector<std::string>& arguments)
{
    QString filled = QString::fromStdString(text);
    // Each QString::arg call fills the lowest-numbered marker still left, so the first argument
    // fills %1, the second %2, and so on.
    for (const std::string& argument : arguments)
        filled = filled.arg(QString::fromStdString(argument));
    return filled.toStdString();
}
