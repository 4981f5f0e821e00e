// SPDX-License-Identifier: MIT
#include "files/csv_table.h"

#include <gtest/gtest.h>

namespace
{

TEST(CsvTable, ReadsQuotedFieldsAndBothLineEnds)
{
    const CsvParse parsed
        = parseCsv("\xEF\xBB\xBF"
                   "a, b ,c\r\n\"x,1\",\"say \"\"hi\"\"\",\"two\nlines\"\n\n3,,\r\n");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const CsvTable& table = parsed.table;
    EXPECT_EQ(table.header, (std::vector<std::string> { "a", " b ", "c" }));
    EXPECT_EQ(table.column("b"), 1);
    EXPECT_EQ(table.column("d"), -1);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(
        table.rows[0].fields, (std::vector<std::string> { "x,1", "say \"hi\"", "two\nlines" }));
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[1].line, 5); // after the quoted line break and the blank line
    EXPECT_EQ(CsvTable::field(table.rows[1], 0), "3");
    EXPECT_EQ(CsvTable::field(table.rows[1], 7), ""); // past the row's end
}

TEST(CsvTable, LinesQuoteOnlyWhatNeedsIt)
{
    const std::vector<std::string> fields { "plain", "a,b", "say \"hi\"", "", "two\r\nlines" };
    const std::string line = csvLine(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",,\"two\r\nlines\"\r\n");
    const CsvParse parsed = parseCsv(line + line);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.table.header, fields);
    EXPECT_EQ(parsed.table.rows.at(0).fields, fields);
}

TEST(CsvTable, ReadsEveryLineEndAndSkipsComments)
{
    // CR only (old spreadsheets), LF and CRLF mixed in one file, comments
    // before the header and between rows; a "#" inside a row is text.
    const CsvParse parsed = parseCsv("# made by hand\r"
                                     "a,b\r"
                                     "1,#x\n"
                                     "# between\r\n"
                                     "\"two\rlines\",2\r\n"
                                     "3,3\r"
                                     "#last");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.table.header, (std::vector<std::string> { "a", "b" }));
    ASSERT_EQ(parsed.table.rows.size(), 3u);
    EXPECT_EQ(parsed.table.rows[0].fields, (std::vector<std::string> { "1", "#x" }));
    EXPECT_EQ(parsed.table.rows[1].fields, (std::vector<std::string> { "two\rlines", "2" }));
    EXPECT_EQ(parsed.table.rows[1].line, 5);
    EXPECT_EQ(parsed.table.rows[2].line, 7);
}

TEST(CsvTable, FindsTheSeparatorInTheHeader)
{
    const struct {
        const char* text;
        char separator;
        std::vector<std::string> row;
    } cases[] = {
        { "a,b;c\n1,2;3\n", ',', { "1", "2;3" } },
        { "a;b;c\n1,5;\"x;y\";3\n", ';', { "1,5", "x;y", "3" } },
        { "a\tb\tc\n1\t2,5\t3\n", '\t', { "1", "2,5", "3" } },
        // A tab inside a comma-separated field is text, not a binary byte.
        { "a,b\n1,x\ty\n", ',', { "1", "x\ty" } },
        { "Frequency\n146.52\n", ',', { "146.52" } },
    };
    for (const auto& test : cases) {
        const CsvParse parsed = parseCsv(test.text);
        ASSERT_TRUE(parsed.ok) << test.text << ": " << parsed.error;
        EXPECT_EQ(parsed.table.separator, test.separator) << test.text;
        EXPECT_EQ(parsed.table.rows.at(0).fields, test.row) << test.text;
    }
    const CsvParse piped = parseCsv("Location|Name|Frequency\n1|A|146.52\n");
    EXPECT_FALSE(piped.ok);
    EXPECT_EQ(piped.error,
        "its columns are separated by \"|\"; a channel list separates them by \",\", \";\" or a "
        "tab.");
}

} // namespace
