// SPDX-License-Identifier: MIT
#include "model/printable_text.h"

#include <gtest/gtest.h>

namespace
{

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
        EscapeCase { "LoneLeadAtTheEnd", "x\xc2", "x\xc2" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableLines, KeepsTheLineBreaksBetweenEscapedLines)
{
    EXPECT_EQ(printableLines("Channel \x1b[2J changed\nok\n"), "Channel \\x1b[2J changed\nok\n");
    EXPECT_EQ(printableLines("no break"), "no break");
    EXPECT_EQ(printableLines(""), "");
}

} // namespace
