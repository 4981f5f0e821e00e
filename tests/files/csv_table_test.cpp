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

} // namespace
