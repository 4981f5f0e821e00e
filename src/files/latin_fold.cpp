// SPDX-License-Identifier: MIT
#include "files/latin_fold.h"

#include "model/code_page.h"

#include <QString>

namespace
{

// Letters that have no decomposition into a base letter and a mark.
struct Fold {
    char16_t letter;
    const char* ascii;
};
// Letters with no canonical decomposition into a base letter and a mark, with their ASCII
// spelling; they are looked up before normalisation is tried.
constexpr Fold kFolds[] { { u'ß', "ss" }, { u'ẞ', "SS" }, { u'Æ', "AE" }, { u'æ', "ae" },
    { u'Œ', "OE" }, { u'œ', "oe" }, { u'Ø', "O" }, { u'ø', "o" }, { u'Ð', "D" }, { u'ð', "d" },
    { u'Đ', "D" }, { u'đ', "d" }, { u'Þ', "TH" }, { u'þ', "th" }, { u'Ł', "L" }, { u'ł', "l" },
    { u'Ħ', "H" }, { u'ħ', "h" }, { u'ı', "i" }, { u'Ĳ', "IJ" }, { u'ĳ', "ij" } };

QString decoded(std::string_view text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Bytes that come back unchanged after decoding and re-encoding as UTF-8 are taken as UTF-8
    // (pure ASCII included); any other text is decoded as a code page.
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
            // NFD splits a letter into its base and marks, so "é" becomes "e" plus a combining
            // acute accent; a character whose first part is not ASCII, or that gives nothing, is
            // kept as it stands.
            const QString parts = QString(character).normalized(QString::NormalizationForm_D);
            if (parts.isEmpty() || parts.front().unicode() >= 0x80) {
                folded += character;
                continue;
            }
            // Only the combining marks are dropped; every other part of the decomposition is kept.
            for (const QChar part : parts) {
                if (!part.isMark())
                    folded += part;
            }
        }
    }
    // The result is UTF-8; characters that could not be folded stay in it unchanged.
    return folded.toStdString();
}
