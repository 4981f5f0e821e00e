// SPDX-License-Identifier: MIT
#include "model/document_change.h"

#include "model/document.h"
#include "model/document_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// name labels the case and change edits the document. channels lists, in ascending order, the
// channel numbers the diff must flag. options, banks and bandPlan are the other flags it must set.
struct ChangeCase {
    const char* name;
    std::function<void(Document&)> change;
    std::vector<int> channels; // the rows that must read again
    bool options;
    bool banks;
    bool bandPlan;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Returns a reference into the table; the number must have a record, because find's result is
// dereferenced unchecked.
FreData& record(Document& document, int number)
{
    return document.channels.at(*document.channels.find(number));
}

class DocumentChangeTest : public ::testing::TestWithParam<ChangeCase>
{
};

// The document is snapshotted with documentContent before and after the edit, and changeBetween
// compares the two. Every flag must equal the case's, and everything must stay false, since each
// edit is narrow.
TEST_P(DocumentChangeTest, NamesWhatAViewMustShowAgain)
{
    const ChangeCase& c = GetParam();
    Document document;
    document.resetToBuiltInDefaults();
    // Channels 7 and 8 are added and only 7 joins bank 3, so putting 8 in bank 3 later is a real
    // membership change.
    document.channels.appendDefault(7, 145.5);
    document.channels.appendDefault(8, 145.6);
    document.head.banks.add(7, 3);
    const DocumentContent before = documentContent(document);
    c.change(document);

    const DocumentChange change = changeBetween(before, documentContent(document));
    std::vector<int> channels;
    // The loop runs from 0 up to and including kCount, testing bit n as channel n, so the bitset
    // is read across kCount + 1 positions.
    for (int number = 0; number <= channel::kCount; ++number) {
        if (change.channels.test(static_cast<std::size_t>(number)))
            channels.push_back(number);
    }
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(change.options, c.options);
    EXPECT_EQ(change.banks, c.banks);
    EXPECT_EQ(change.bandPlan, c.bandPlan);
    EXPECT_FALSE(change.everything);
}

// Removing 7 flags only channel 7. Adding 8 to a bank flags channel 8 and banks. An option edit
// sets only options, and applyRegion sets only bandPlan.
INSTANTIATE_TEST_SUITE_P(DocumentChange, DocumentChangeTest,
    ::testing::Values(ChangeCase { "nothing", [](Document&) {}, {}, false, false, false },
        ChangeCase {
            "one_field", [](Document& d) { record(d, 8).Power = 1; }, { 8 }, false, false, false },
        ChangeCase { "removed_channel",
            [](Document& d) { d.channels.removeAt(*d.channels.find(7)); }, { 7 }, false, false,
            false },
        // The table's order is no part of what a row shows.
        ChangeCase { "reordered_table",
            [](Document& d) { std::swap(d.channels.at(0), d.channels.at(d.channels.count() - 1)); },
            {}, false, false, false },
        ChangeCase { "bank_membership", [](Document& d) { d.head.banks.add(8, 3); }, { 8 }, false,
            true, false },
        ChangeCase {
            "option", [](Document& d) { d.head.Option.ScanRange = 4; }, {}, true, false, false },
        ChangeCase { "region", [](Document& d) { d.applyRegion(1); }, {}, false, false, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentChange, AWholeDocumentTouchesEveryChannel)
{
    // wholeDocument must touch the first and the last channel numbers and count as non-empty,
    // while a default-constructed change is empty.
    const DocumentChange change = DocumentChange::wholeDocument();
    EXPECT_TRUE(change.touchesChannel(1));
    EXPECT_TRUE(change.touchesChannel(channel::kCount));
    EXPECT_FALSE(change.empty());
    EXPECT_TRUE(DocumentChange {}.empty());
}

} // namespace
