// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "model/fixed_text.h"

namespace
{

class ZrToolSort : public ZrTool
{
protected:
    // Opens with the radio id the rich document carries. A failed open is reported, and the
    // document is returned as it stands.
    Document opened(const std::string& file)
    {
        Document document;
        EXPECT_TRUE(openDocFile(document, file, "K-517").ok) << file;
        return document;
    }

    // channels.find maps a channel number to its storage position. "." marks a row with no
    // channel, so gaps compare as plain strings.
    static std::string nameOf(const Document& document, int channel)
    {
        const auto position = document.channels.find(channel);
        return position ? cleanText(document.channels.at(*position).Name) : ".";
    }

    // Slots holding 0 or a negative number are free, so only positive entries count, in slot
    // order.
    static std::vector<int16_t> bankMembers(const Document& document, int bank)
    {
        std::vector<int16_t> members;
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            if (document.head.banks.at(slot, bank) > 0)
                members.push_back(document.head.banks.at(slot, bank));
        }
        return members;
    }
};

// The rich document's memory channels: 1 CQ-1 at 440, 12 RPT-12 at 145.0125,
// 99 "fm low" at 65, 100 "a@b/c;:" at 108, 200 LAST at 479.99; bank 1 holds
// 12, 1 and the PMS limit 220, bank 10 holds 200.
TEST_F(ZrToolSort, SortsByFrequencyClosingGapsAndBanksFollow)
{
    // P key 3 recalls channel 12 (index 11).
    const std::string input = savedRichFile([](Document& document) {
        document.head.Option.P3Mode = static_cast<int16_t>(PKeyMode::Channel);
        document.head.Option.P3Channel = 11;
    });
    const auto inputBytes = readBytes(input);
    // --compact packs the sorted channels into rows from 1 upward, with no gaps.
    const ToolRun sorted
        = run({ "sort", input, path("sorted.dat"), "--by", "frequency", "--compact" });
    ASSERT_EQ(sorted.exitCode, 0) << sorted.err;
    EXPECT_EQ(readBytes(input), inputBytes) << "the input stays as it was";

    const Document before = opened(input);
    const Document after = opened(path("sorted.dat"));
    // Frequencies 65, 108, 145.0125, 440 and 479.99 fill rows 1 to 5. Row 6 stays empty because
    // only five memory channels exist.
    EXPECT_EQ(nameOf(after, 1), "fm low");
    EXPECT_EQ(nameOf(after, 2), "a@b/c;:");
    EXPECT_EQ(nameOf(after, 3), "RPT-12");
    EXPECT_EQ(nameOf(after, 4), "CQ-1");
    EXPECT_EQ(nameOf(after, 5), "LAST");
    EXPECT_EQ(nameOf(after, 6), ".");
    // Bank 1 held 12 and 1, now in rows 3 and 4. 220 is the PMS limit and keeps its number; bank
    // 10's 200 became row 5.
    EXPECT_EQ(bankMembers(after, 1), (std::vector<int16_t> { 3, 4, 220 }));
    EXPECT_EQ(bankMembers(after, 10), (std::vector<int16_t> { 5 }));
    // Scan limits, VFO, home and P channels are untouched.
    for (int number = channel::kFirstPms; number <= channel::kLast; ++number) {
        const auto was = before.channels.find(number);
        const auto is = after.channels.find(number);
        // A row present on one side only fails here, before at() is reached.
        ASSERT_EQ(was.has_value(), is.has_value()) << number;
        if (was) {
            EXPECT_EQ(before.channels.at(*was), after.channels.at(*is)) << number;
        }
    }
    // The key follows its channel to row 3; nothing else of the options changes.
    OptionData expected = before.head.Option;
    // Row 3 is index 2.
    expected.P3Channel = 2;
    EXPECT_EQ(after.head.Option, expected);
}

TEST_F(ZrToolSort, SortsByNameDescendingIntoTheRowsThatHeldChannels)
{
    const std::string input = savedRichFile();
    // Without --compact the five channels are placed only into the rows that already held one.
    ASSERT_EQ(
        run({ "sort", input, path("byname.dat"), "--by", "name", "--descending" }).exitCode, 0);
    const Document after = opened(path("byname.dat"));
    // a@b/c;: < cq-1 < fm low < last < rpt-12, descending, into rows 1, 12, 99, 100, 200.
    EXPECT_EQ(nameOf(after, 1), "RPT-12");
    EXPECT_EQ(nameOf(after, 12), "LAST");
    EXPECT_EQ(nameOf(after, 99), "fm low");
    EXPECT_EQ(nameOf(after, 100), "CQ-1");
    EXPECT_EQ(nameOf(after, 200), "a@b/c;:");
    // RPT-12 moved to row 1 and CQ-1 to row 100, so bank 1 follows them. LAST went to row 12,
    // which bank 10 now lists.
    EXPECT_EQ(bankMembers(after, 1), (std::vector<int16_t> { 1, 100, 220 }));
    EXPECT_EQ(bankMembers(after, 10), (std::vector<int16_t> { 12 }));
}

TEST_F(ZrToolSort, RefusesAWrongCallAndWritesNothing)
{
    const std::string good = savedRichFile();
    // Wrong usage exits 2; a missing input or an unwritable output exits 1.
    const std::vector<BadCallCase> calls {
        { "NoKey", { "sort", good, path("o.dat") }, 2,
            "--by frequency, name or label is required" },
        { "UnknownKey", { "sort", good, path("o.dat"), "--by", "power" }, 2, "not \"power\"" },
        { "KeyWithoutValue", { "sort", good, path("o.dat"), "--by" }, 2, "needs a value" },
        { "OneFile", { "sort", good, "--by", "name" }, 2, "file name" },
        { "MissingInput", { "sort", path("absent.dat"), path("o.dat"), "--by", "name" }, 1,
            "does not exist" },
        { "OutputInMissingFolder", { "sort", good, path("no/o.dat"), "--by", "name" }, 1,
            "cannot be written" },
    };
    for (const BadCallCase& call : calls) {
        const ToolRun result = run(call.args);
        EXPECT_EQ(result.exitCode, call.exitCode) << call.name;
        EXPECT_NE(result.err.find(call.errContains), std::string::npos)
            << call.name << ": " << result.err;
    }
    // No call may leave o.dat behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("o.dat")));
}

} // namespace
