// SPDX-License-Identifier: MIT
#include "model/printable_text.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

// name names the gtest case, text is the input and printed is the exact output expected.
struct EscapeCase {
    const char* name;
    std::string text;
    std::string printed;
};

void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintableText : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(PrintableText, ShowsControlCharactersAsEscapes)
{
    EXPECT_EQ(printableText(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Model, PrintableText,
    ::testing::Values(EscapeCase { "PlainTextStays", "K-517 V100 \"x\\y\"", "K-517 V100 \"x\\y\"" },
        EscapeCase { "ClearScreen", "\x1b[2J", "\\x1b[2J" },
        EscapeCase { "NulBellAndDelete", std::string("a\0b\x07\x7f", 5), "a\\x00b\\x07\\x7f" },
        EscapeCase { "LineBreaksAndTab", "one\r\ntwo\tthree", "one\\x0d\\x0atwo\\x09three" },
        // U+009B, the one-byte control sequence introducer, in UTF-8.
        EscapeCase { "C1Introducer",
            "\xc2\x9b"
            "31m",
            "\\u009b31m" },
        EscapeCase { "LettersAfterC2Stay", "\xc2\xa9 caf\xc3\xa9", "\xc2\xa9 caf\xc3\xa9" },
        EscapeCase { "LoneLeadAtTheEnd", "x\xc2", "x\\xc2" },
        // A file name in Latin-1: the byte is shown, not lost or guessed.
        EscapeCase { "NotUtf8", "caf\xe9.dat", "caf\\xe9.dat" },
        EscapeCase { "OverlongSlash", "\xc0\xaf", "\\xc0\\xaf" },
        EscapeCase { "EncodedSurrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80" },
        // U+202E would show "exe.txt" for "txt.exe"; U+2028 breaks the line.
        EscapeCase { "RightToLeftOverride", "a\xe2\x80\xaetxt.exe", "a\\u202etxt.exe" },
        EscapeCase { "LineSeparator",
            "a\xe2\x80\xa8"
            "b",
            "a\\u2028b" },
        EscapeCase { "FourByteLetterStays", "\xf0\x9f\x93\xbb", "\xf0\x9f\x93\xbb" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableText, EscapesEveryC0ByteAndNothingFromTheSpaceOn)
{
    // The snprintf format gives, for instance, "\x1b" for byte 27; eight chars hold its four
    // characters and the nul.
    for (int byte = 0x00; byte <= 0x1f; ++byte) {
        char expected[8];
        std::snprintf(expected, sizeof expected, "\\x%02x", byte);
        EXPECT_EQ(printableText(std::string(1, static_cast<char>(byte))), expected) << byte;
    }
    // Space and tilde, the two ends of printable ASCII, pass through unchanged.
    EXPECT_EQ(printableText(" ~"), " ~");
}

TEST(PrintableLines, KeepsTheLineBreaksBetweenEscapedLines)
{
    // printableLines escapes within each line but keeps each newline as a real break, the trailing
    // one included, and an empty text stays empty.
    EXPECT_EQ(printableLines("Channel \x1b[2J changed\nok\n"), "Channel \\x1b[2J changed\nok\n");
    EXPECT_EQ(printableLines("no break"), "no break");
    EXPECT_EQ(printableLines(""), "");
}

} // namespace
