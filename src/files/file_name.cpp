// SPDX-License-Identifier: MIT
#include "files/file_name.h"

#include "model/printable_text.h"

#include <QStringDecoder>

namespace
{

constexpr char16_t kFirstEscapedByte = 0xdc80;
constexpr char16_t kLastEscapedByte = 0xdcff;
constexpr uint8_t kFirstNonAscii = 0x80;

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there
// does not start one.
std::size_t utf8Length(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<uint8_t>(bytes[at]);
    if (lead < kFirstNonAscii)
        return 1;
    std::size_t length = 0;
    uint8_t lowSecond = 0x80;
    uint8_t highSecond = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // No overlong forms and no surrogates.
        lowSecond = lead == 0xe0 ? 0xa0 : 0x80;
        highSecond = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        lowSecond = lead == 0xf0 ? 0x90 : 0x80;
        highSecond = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    const auto second = static_cast<uint8_t>(bytes[at + 1]);
    if (second < lowSecond || second > highSecond)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((static_cast<uint8_t>(bytes[at + i]) & 0xc0) != 0x80)
            return 0;
    }
    return length;
}

bool isEscapedByte(QChar c)
{
    return c.unicode() >= kFirstEscapedByte && c.unicode() <= kLastEscapedByte;
}

} // namespace

QString fileNameText(std::string_view bytes)
{
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = utf8Length(bytes, i);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(
                kFirstEscapedByte + static_cast<uint8_t>(bytes[i]) - kFirstNonAscii));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
        i += length;
    }
    return name;
}

QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0; // of the run of ordinary text not yet written
    for (qsizetype i = 0; i < name.size(); ++i) {
        // An escaped byte stands alone: the low half of a surrogate pair
        // follows its high half and is part of a real character.
        const bool pairHalf = i > 0 && name[i - 1].isHighSurrogate();
        if (!isEscapedByte(name[i]) || pairHalf)
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        bytes += static_cast<char>(name[i].unicode() - kFirstEscapedByte + kFirstNonAscii);
        start = i + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

std::string shownFileName(const QString& name)
{
    return printableText(fileNameBytes(name).toStdString());
}
