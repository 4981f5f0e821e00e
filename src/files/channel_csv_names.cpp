// SPDX-License-Identifier: MIT
#include "files/channel_csv_names.h"

#include <QString>

#include <cstdio>

namespace
{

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
