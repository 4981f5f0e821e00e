// SPDX-License-Identifier: MIT
#include "files/channel_csv_names.h"

#include "model/code_page.h"

#include <QString>

#include <cstdio>

namespace
{

// Letters that have no decomposition into a base letter and a mark.
struct Fold {
    char16_t letter;
    const char* ascii;
};
constexpr Fold kFolds[] { { u'ß', "ss" }, { u'ẞ', "SS" }, { u'Æ', "AE" }, { u'æ', "ae" },
    { u'Œ', "OE" }, { u'œ', "oe" }, { u'Ø', "O" }, { u'ø', "o" }, { u'Ð', "D" }, { u'ð', "d" },
    { u'Đ', "D" }, { u'đ', "d" }, { u'Þ', "TH" }, { u'þ', "th" }, { u'Ł', "L" }, { u'ł', "l" },
    { u'Ħ', "H" }, { u'ħ', "h" }, { u'ı', "i" }, { u'Ĳ', "IJ" }, { u'ĳ', "ij" } };

QString decoded(std::string_view text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        return QString::fromUtf8(bytes);
    const std::u16string wide = decodeCodePage(text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

const char* foldOf(QChar character)
{
    for (const Fold& fold : kFolds) {
        if (character.unicode() == fold.letter)
            return fold.ascii;
    }
    return nullptr;
}

// Length of the valid UTF-8 sequence at the start of `text`, 0 when none.
std::size_t utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xF0 && lead < 0xF5      ? 4
        : lead >= 0xE0                     ? 3
        : lead >= 0xC2                     ? 2
                                           : 0;
    if (length == 0 || length > text.size())
        return 0;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(length));
    return QString::fromUtf8(bytes).toUtf8() == bytes ? length : 0;
}

std::string escapedByte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

} // namespace

std::string foldedLatin(std::string_view text)
{
    QString folded;
    for (const QChar character : decoded(text)) {
        if (character.unicode() < 0x80) {
            folded += character;
        } else if (const char* ascii = foldOf(character)) {
            folded += QLatin1String(ascii);
        } else {
            const QString parts = QString(character).normalized(QString::NormalizationForm_D);
            if (parts.isEmpty() || parts.front().unicode() >= 0x80) {
                folded += character;
                continue;
            }
            for (const QChar part : parts) {
                if (!part.isMark())
                    folded += part;
            }
        }
    }
    return folded.toStdString();
}

std::string readableText(std::string_view text, std::size_t maxCharacters)
{
    std::string readable;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == maxCharacters) {
            readable += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t length = utf8Length(text);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            readable += escapedByte(byte);
            text.remove_prefix(1);
        } else {
            if (byte == '"' || byte == '\\')
                readable += '\\';
            readable += text.substr(0, length);
            text.remove_prefix(length);
        }
        ++characters;
    }
    return readable;
}
