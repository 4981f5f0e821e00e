// SPDX-License-Identifier: MIT
#include "files/language_texts.h"

#include "model/code_page.h"

#include <QFile>
#include <QString>

std::string LanguageTexts::pathIn(const std::string& programFolder)
{
    return programFolder + "/" + std::string(kFolder) + "/" + std::string(kFileName);
}

bool LanguageTexts::load(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        loadFromText({});
        return false;
    }
    const QByteArray bytes = file.readAll();
    loadFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

void LanguageTexts::loadFromBytes(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        loadFromText(bytes.substr(kUtf8ByteOrderMark.size()));
        return;
    }
    loadFromText(QString::fromStdU16String(decodeCodePage(bytes)).toStdString());
}

std::string LanguageTexts::text(int id) const { return file_.text("OTHER", std::to_string(id)); }

std::string LanguageTexts::msgText(int id) const { return file_.text("MSG", std::to_string(id)); }
