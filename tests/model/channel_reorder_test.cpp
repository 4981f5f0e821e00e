// SPDX-License-Identifier: MIT
#include "model/channel_order.h"
#include "model/channel_reorder.h"
#include "model/channel_sort.h"
#include "model/document_content.h"
#include "model/fixed_text.h"
#include "support/case_name.h"
#include "support/edit_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace
{

constexpr int kPmsLimit = 203;
constexpr int kPmsBank = 4;
// The bank a row without a channel may still stand in, as a file of another
// program can leave it.
constexpr int kStaleBank = 10;

int bankOf(const std::string& name)
{
    return std::toupper(static_cast<unsigned char>(name.front())) - 'A' + 1;
}

// Rows from 1 on, blank separated: "." is an empty row, "*" an empty row
// that still stands in bank 10, "A" a channel named
// A, "A:146.5" one with that receive frequency (145 + row / 100 otherwise),
// "_:146" one without a name. Every channel stands in the bank of its
// letter (A in 1, B in 2, ...); B is also what P key 1 recalls, and the
// hidden channel setting of P key 2, which is in menu mode. PMS limit
// 203 stands in bank 4 and is the selected scan pair's.
Document layoutDocument(const std::string& layout)
{
    Document doc = makeEditDocument({ { kPmsLimit, 144.0 } });
    doc.head.Option.P1Mode = static_cast<int16_t>(PKeyMode::Channel);
    doc.head.Option.P2Mode = static_cast<int16_t>(PKeyMode::Menu);
    doc.head.banks.add(kPmsLimit, kPmsBank);
    doc.head.Option.ScanRange = 6;
    std::istringstream tokens(layout);
    std::string token;
    for (int row = 1; tokens >> token; ++row) {
        if (token == "*")
            doc.head.banks.add(row, kStaleBank);
        if (token == "." || token == "*")
            continue;
        const std::size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        const double mhz
            = colon == std::string::npos ? 145.0 + row / 100.0 : std::stod(token.substr(colon + 1));
        doc.channels.appendDefault(row, mhz);
        doc.channels.at(doc.channels.count() - 1).Name
            = padded(name == "_" ? "" : name, channel::kNameLength);
        if (name != "_")
            doc.head.banks.add(row, bankOf(name));
        if (name == "B") {
            doc.head.Option.P1Channel = static_cast<int16_t>(row - 1);
            doc.head.Option.P2Channel = static_cast<int16_t>(row - 1);
        }
    }
    return doc;
}

std::string nameAt(const Document& doc, int row)
{
    const auto position = doc.channels.find(row);
    if (!position)
        return ".";
    const std::string name = cleanText(doc.channels.at(*position).Name);
    return name.empty() ? "_" : name;
}

// The names of rows 1 to `rows`, as layoutDocument takes them (without frequencies).
std::string layoutOf(const Document& doc, int rows)
{
    std::string text;
    for (int row = 1; row <= rows; ++row)
        text += (row > 1 ? " " : "") + nameAt(doc, row);
    return text;
}

// Every named channel is in the bank of its letter and in no other, P key 1
// recalls B, and the PMS limit with its bank and scan range is untouched.
void expectBanksFollowed(const Document& doc)
{
    for (int row = channel::kFirst; row <= channel::kLastNormal; ++row) {
        const std::string name = nameAt(doc, row);
        const std::string expected = name == "." || name == "_" ? "" : std::to_string(bankOf(name));
        EXPECT_EQ(doc.head.banks.bankListText(row), expected) << "row " << row;
        if (name == "B") {
            EXPECT_EQ(doc.head.Option.P1Channel, row - 1);
        }
    }
    EXPECT_EQ(recordOf(doc, kPmsLimit).FreRx, 144.0);
    EXPECT_EQ(doc.head.banks.bankListText(kPmsLimit), std::to_string(kPmsBank));
    EXPECT_EQ(doc.head.Option.ScanRange, 6);
}

using Command = std::function<void(Document&)>;

struct ReorderCase {
    const char* name;
    const char* before;
    Command command;
    const char* after;
    friend void PrintTo(const ReorderCase& c, std::ostream* out) { *out << c.name; }
};

class Reorder : public ::testing::TestWithParam<ReorderCase>
{
};

TEST_P(Reorder, RearrangesRowsAndBanksFollow)
{
    const ReorderCase& c = GetParam();
    Document doc = layoutDocument(c.before);
    const int records = doc.channels.count();
    const int16_t menuKeyChannel = doc.head.Option.P2Channel;
    c.command(doc);
    EXPECT_EQ(doc.head.Option.P2Channel, menuKeyChannel) << "a key in menu mode recalls nothing";
    const std::string after = c.after;
    const int rows = static_cast<int>(std::count(after.begin(), after.end(), ' ')) + 1;
    EXPECT_EQ(layoutOf(doc, rows), c.after);
    expectBanksFollowed(doc);
    // Nothing is pushed past the rows shown.
    for (int row = rows + 1; row <= channel::kLastNormal; ++row)
        EXPECT_FALSE(hasRecord(doc, row)) << "row " << row;
    if (std::string(c.name).find("delete") == std::string::npos) {
        EXPECT_EQ(doc.channels.count(), records);
    }
}

Command moveBy(std::vector<int> rows, int step)
{
    return [=](Document& doc) { moveChannelsBy(doc, rows, step); };
}
Command moveBefore(std::vector<int> rows, int beforeRow)
{
    return [=](Document& doc) { moveChannelsBefore(doc, rows, beforeRow); };
}
Command insertAt(int row)
{
    return [=](Document& doc) { insertEmptyChannel(doc, row); };
}
Command deleteShift(std::vector<int> rows)
{
    return [=](Document& doc) { deleteChannelsAndShift(doc, rows); };
}
Command sortBy(
    SortKey key, bool descending, bool closeGaps, std::vector<int> rows = allMemoryRows())
{
    return [=](Document& doc) { sortChannels(doc, rows, { key, descending, closeGaps }); };
}

const ReorderCase kReorderCases[] = {
    { "move up one", "A B C", moveBy({ 2 }, -1), "B A C" },
    { "move up a block", "A B C D", moveBy({ 3, 4 }, -1), "A C D B" },
    { "move up two blocks", "A B C D E", moveBy({ 2, 4 }, -1), "B A D C E" },
    { "move up from row 1 refused", "A B C", moveBy({ 1, 3 }, -1), "A B C" },
    { "move down a block over an empty row", "A B . C", moveBy({ 1, 2 }, 1), ". A B C" },
    { "move up ignores PMS rows", "A B", moveBy({ 2, 203 }, -1), "B A" },
    { "drop a block lower", "A B C D E", moveBefore({ 1, 2 }, 5), "C D A B E" },
    { "drop a block higher", "A B C D E", moveBefore({ 4, 5 }, 2), "A D E B C" },
    { "drop scattered rows", "A B C D E", moveBefore({ 1, 4 }, 3), "B A D C E" },
    { "drop onto itself", "A B C", moveBefore({ 2 }, 2), "A B C" },
    { "insert pushes down to the first empty row", "A B C . D", insertAt(2), "A . B C D" },
    { "insert on an empty row", "A . B", insertAt(2), "A . B" },
    { "insert starts the new row in no bank", "A B * C", insertAt(1), ". A B C" },
    { "delete and shift up", "A B C . D", deleteShift({ 2 }), "A C . D ." },
    { "delete and shift closes empty chosen rows", "A B . C D", deleteShift({ 2, 3, 5 }),
        "A C . . ." },
    { "delete and shift keeps the last channel", "A . B", deleteShift({ 1, 3 }), ". B ." },
    { "delete and shift carries no bank slot to the end", "A * B", deleteShift({ 2 }), "A B ." },
    { "sort by frequency keeping gaps", "C:146 . A:144 B:145",
        sortBy(SortKey::Frequency, false, false), "A . B C" },
    { "sort by frequency closing gaps", "C:146 . A:144 B:145",
        sortBy(SortKey::Frequency, false, true), "A B C ." },
    { "sort by frequency descending", "C:146 . A:144 B:145", sortBy(SortKey::Frequency, true, true),
        "C B A ." },
    { "equal frequencies keep their order", "B:145 A:145 C:144",
        sortBy(SortKey::Frequency, true, false), "B A C" },
    { "sort by name ignores case and puts no name last", "_:144 Dd bb A",
        sortBy(SortKey::Name, false, false), "A bb Dd _" },
    { "sort by name descending still puts no name last", "_:144 Dd bb A",
        sortBy(SortKey::Name, true, false), "Dd bb A _" },
    { "sort by label descending", "A . B C", sortBy(SortKey::Label, true, true), "C B A ." },
    { "sort by label closes gaps only", ". A . B", sortBy(SortKey::Label, false, true), "A B . ." },
    { "sort only the chosen rows", "D C . B A", sortBy(SortKey::Name, false, true, { 2, 3, 4 }),
        "D B C . A" },
};

INSTANTIATE_TEST_SUITE_P(Commands, Reorder, ::testing::ValuesIn(kReorderCases),
    [](const ::testing::TestParamInfo<ReorderCase>& info) { return caseName(info.param.name); });

TEST(ReorderLimits, InsertIntoAFullListIsRefusedAndLosesNothing)
{
    Document doc = layoutDocument("A B");
    for (int row = 3; row <= channel::kLastNormal; ++row)
        doc.channels.appendDefault(row, 145.0);
    const DocumentContent before = documentContent(doc);
    EXPECT_EQ(insertEmptyChannel(doc, 1), InsertOutcome::NoEmptyRow);
    EXPECT_TRUE(documentContent(doc) == before);
    EXPECT_EQ(moveChannelsBy(doc, { 200 }, 1), std::vector<int> {});
    EXPECT_TRUE(documentContent(doc) == before);
}

TEST(ReorderLimits, ABlockDroppedAfterTheLastRowFillsTheBottom)
{
    Document doc = layoutDocument("A B C");
    std::vector<int> block;
    for (int row = 1; row <= 50; ++row)
        block.push_back(row);
    const std::vector<int> moved = moveChannelsBefore(doc, block, channel::kLastNormal + 1);
    ASSERT_EQ(moved.size(), 50U);
    EXPECT_EQ(moved.front(), 151);
    EXPECT_EQ(moved.back(), 200);
    EXPECT_EQ(nameAt(doc, 151), "A");
    EXPECT_EQ(nameAt(doc, 153), "C");
    for (int row = 1; row <= 150; ++row)
        EXPECT_FALSE(hasRecord(doc, row)) << "row " << row;
    expectBanksFollowed(doc);
}

TEST(ReorderLimits, ADropJustAboveTheLastRowGivesNoRowPastIt)
{
    Document doc = layoutDocument("A B C");
    EXPECT_EQ(
        moveChannelsBefore(doc, { 1, 2 }, channel::kLastNormal), (std::vector<int> { 198, 199 }));
    EXPECT_EQ(nameAt(doc, 1), "C");
    EXPECT_EQ(nameAt(doc, 198), "A");
    EXPECT_EQ(nameAt(doc, 199), "B");
    EXPECT_EQ(nameAt(doc, 200), ".");
    expectBanksFollowed(doc);
}

// Short lists are sorted by insertion, which keeps equal keys in order by
// itself; a full list is where a sort that does not keep them would show.
// Each channel carries its first row in its offset (row / 1000 MHz).
TEST(ReorderLimits, EqualKeysKeepTheirOrderOnAFullList)
{
    Document doc = makeEditDocument({});
    for (int row = channel::kFirst; row <= channel::kLastNormal; ++row) {
        doc.channels.appendDefault(row, row % 2 == 0 ? 145.0 : 146.0);
        FreData& record = doc.channels.at(doc.channels.count() - 1);
        record.Name = padded(row % 3 == 0 ? "b" : "a", channel::kNameLength);
        record.Shift = row / 1000.0;
    }
    const std::vector<std::pair<SortKey, std::function<bool(int)>>> keys = {
        { SortKey::Frequency, [](int row) { return row % 2 == 0; } },
        { SortKey::Name, [](int row) { return row % 3 != 0; } },
    };
    for (const auto& [key, sortsFirst] : keys) {
        // The channels of the first key in the order of their rows, then the others'.
        std::vector<int> expected;
        for (const bool firstKey : { true, false }) {
            for (int row = channel::kFirst; row <= channel::kLastNormal; ++row) {
                if (sortsFirst(row) == firstKey)
                    expected.push_back(row);
            }
        }
        Document sorted = doc;
        sortChannels(sorted, allMemoryRows(), { key, false, false });
        std::vector<int> firstRows;
        for (int row = channel::kFirst; row <= channel::kLastNormal; ++row)
            firstRows.push_back(static_cast<int>(std::lround(recordOf(sorted, row).Shift * 1000)));
        EXPECT_EQ(firstRows, expected) << "sorted by " << static_cast<int>(key);
    }
}

TEST(ReorderLimits, MovedRowsAreGivenBackForTheSelection)
{
    Document doc = layoutDocument("A B C D E");
    EXPECT_EQ(moveChannelsBy(doc, { 2, 4 }, -1), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(moveChannelsBy(doc, { 1, 3 }, 1), (std::vector<int> { 2, 4 }));
    EXPECT_EQ(moveChannelsBefore(doc, { 4, 5 }, 2), (std::vector<int> { 2, 3 }));
}

TEST(SortKeyNames, NamesTheThreeKeysOnly)
{
    EXPECT_EQ(sortKeyNamed("frequency"), SortKey::Frequency);
    EXPECT_EQ(sortKeyNamed("name"), SortKey::Name);
    EXPECT_EQ(sortKeyNamed("label"), SortKey::Label);
    EXPECT_EQ(sortKeyNamed("Name"), std::nullopt);
    EXPECT_EQ(sortKeyNamed(""), std::nullopt);
}

} // namespace
