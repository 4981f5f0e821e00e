// SPDX-License-Identifier: MIT
#include "model/channel_label.h"
#include "model/channel_search.h"
#include "model/channel_table.h"
#include "model/fixed_text.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace
{

// Channels 3 (145.50000, "Home Rpt"), 7 (145.52500, "Café" in the radio's
// code page), 12 (438.92500, blank name), 205 (L3, 145.80000), 227 (H-V, 144.00000).
ChannelTable searchTable()
{
    // A fresh table is built for each case, so no case sees another's edits; names are padded to
    // the fixed name length, which makes the three blank names all spaces.
    ChannelTable table;
    const auto add = [&table](int number, double mhz, std::string_view name) {
        table.appendNew(number, mhz);
        // appendNew adds its record at the end, so count() - 1 is the index of the record just
        // made and the name lands on the right channel.
        table.at(table.count() - 1).Name = padded(name, channel::kNameLength);
    };
    add(3, 145.5, "Home Rpt");
    add(7, 145.525, "Caf\xE9");
    add(12, 438.925, "");
    add(205, 145.8, "");
    add(227, 144.0, "");
    return table;
}

// One query tried against one channel number; field is the field channelMatch must report as
// matching, or nullopt when nothing matches.
struct MatchCase {
    const char* query;
    int channel;
    std::optional<ChannelField> field;
};

// gtest calls this to show a failing case as its query and channel rather than as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << '"' << c.query << "\" on " << c.channel;
}

class ChannelMatchTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(ChannelMatchTest, MatchesNameOrFrequency)
{
    const MatchCase& c = GetParam();
    // channelMatch is given a channel number, not a table index, so channel 4, which has no
    // record, can be asked about.
    EXPECT_EQ(channelMatch(searchTable(), c.channel, c.query), c.field);
}

// Taken together, the cases show how channelMatch decides. A frequency matches only when its
// five-decimal text starts with the query, so "145.5" hits 145.52500 but "45.5" misses 145.50000.
// A query longer than that text fails. Spaces around the query are dropped. A name matches a piece
// of it in any letter case, and a UTF-8 query is compared with the code-page name. An empty or
// all-blank query matches nothing.
INSTANTIATE_TEST_SUITE_P(Queries, ChannelMatchTest,
    ::testing::Values(MatchCase { "145.5", 3, ChannelField::FreRx },
        MatchCase { "145.5", 7, ChannelField::FreRx }, // 145.52500 begins with it
        MatchCase { "145.50000", 3, ChannelField::FreRx },
        MatchCase { "145.500001", 3, std::nullopt }, MatchCase { "145", 205, ChannelField::FreRx },
        MatchCase { "45.5", 3, std::nullopt }, // a frequency matches from its start
        MatchCase { "  438.9 ", 12, ChannelField::FreRx },
        MatchCase { "rpt", 3, ChannelField::Name }, MatchCase { "HOME R", 3, ChannelField::Name },
        MatchCase { "caf\xC3\x89", 7, ChannelField::Name }, // "CAFÉ" typed as UTF-8
        MatchCase { "Rpt2", 3, std::nullopt }, MatchCase { "", 3, std::nullopt },
        MatchCase { "   ", 3, std::nullopt }, MatchCase { "145", 4, std::nullopt }), // no record
    [](const ::testing::TestParamInfo<MatchCase>& info) {
        // The case index leads each generated name, so no two names can coincide even where query
        // and channel repeat in other cases.
        return caseName("q" + std::to_string(info.index) + "_" + info.param.query + "_on_"
            + std::to_string(info.param.channel));
    });

// from is the channel number the search starts from, direction is the order it walks, and found is
// the channel and field of the first hit, or nullopt.
struct FindCase {
    const char* query;
    int from;
    SearchDirection direction;
    std::optional<ChannelMatch> found;
};

void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << '"' << c.query << "\" from " << c.from
        << (c.direction == SearchDirection::Forward ? " forward" : " backward");
}

class FindChannelTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindChannelTest, GoesRoundTheEnds)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(findChannel(searchTable(), c.query, c.from, c.direction), c.found);
}

// Traced against searchTable with "145": forward from 3 skips 3 itself and finds 7, and from 7 it
// passes 12 (438.9) and finds 205. From 205 it passes 227 (144.0), wraps and finds 3. Backward
// from 3 wraps round to 205. From 232, which has no record, forward wraps and finds 227 for "144".
// When the start channel is the only match, as 3 is for "rpt", the search comes all the way round
// to it in either direction.
INSTANTIATE_TEST_SUITE_P(Searches, FindChannelTest,
    ::testing::Values(
        FindCase { "145", 3, SearchDirection::Forward, ChannelMatch { 7, ChannelField::FreRx } },
        FindCase { "145", 7, SearchDirection::Forward, ChannelMatch { 205, ChannelField::FreRx } },
        FindCase { "145", 205, SearchDirection::Forward, ChannelMatch { 3, ChannelField::FreRx } },
        FindCase { "145", 3, SearchDirection::Backward, ChannelMatch { 205, ChannelField::FreRx } },
        FindCase {
            "144", 232, SearchDirection::Forward, ChannelMatch { 227, ChannelField::FreRx } },
        FindCase { "rpt", 3, SearchDirection::Forward, ChannelMatch { 3, ChannelField::Name } },
        FindCase { "rpt", 3, SearchDirection::Backward, ChannelMatch { 3, ChannelField::Name } },
        FindCase { "nowhere", 1, SearchDirection::Forward, std::nullopt }),
    [](const ::testing::TestParamInfo<FindCase>& info) {
        // The test name is built from the query, the start channel and the direction, the three
        // things that tell these cases apart.
        return caseName(std::string(info.param.query) + "_from_" + std::to_string(info.param.from)
            + (info.param.direction == SearchDirection::Forward ? "_forward" : "_backward"));
    });

// text is what a user might type; channel is the number it names, or nullopt when it names none.
struct TypedLabelCase {
    const char* text;
    std::optional<int> channel;
};

void PrintTo(const TypedLabelCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ChannelOfLabelTest : public ::testing::TestWithParam<TypedLabelCase>
{
};

TEST_P(ChannelOfLabelTest, ReadsOnlyRealLabels)
{
    // Unlike channelNumberOfLabel, which falls back to channel 1, channelOfLabel gives nullopt for
    // text that names no channel. Letter case is ignored ("u10", "vfo-a-v") and outer spaces are
    // dropped. Plain numbers stop at 200, so "0", "201" and "12a" are refused.
    EXPECT_EQ(channelOfLabel(GetParam().text), GetParam().channel);
}

// L and U labels alternate from 201, so Ln is 199 + 2n and Un is 200 + 2n: L3 is 205 and U10 is
// 220. P1 to P4 are 229 to 232, which puts P5 and L11 out of range.
INSTANTIATE_TEST_SUITE_P(Labels, ChannelOfLabelTest,
    ::testing::Values(TypedLabelCase { "12", 12 }, TypedLabelCase { " 200 ", 200 },
        TypedLabelCase { "1", 1 }, TypedLabelCase { "L3", 205 }, TypedLabelCase { "u10", 220 },
        TypedLabelCase { "H-FM", 226 }, TypedLabelCase { "vfo-a-v", 221 },
        TypedLabelCase { "P1", 229 }, TypedLabelCase { "P4", 232 },
        TypedLabelCase { "0", std::nullopt }, TypedLabelCase { "201", std::nullopt },
        TypedLabelCase { "P5", std::nullopt }, TypedLabelCase { "L11", std::nullopt },
        TypedLabelCase { "H-XX", std::nullopt }, TypedLabelCase { "", std::nullopt },
        TypedLabelCase { "12a", std::nullopt }),
    [](const ::testing::TestParamInfo<TypedLabelCase>& info) {
        // gtest refuses an empty test name, so the empty text, whose first char is the nul, is
        // named "empty".
        return info.param.text[0] ? caseName(info.param.text) : std::string("empty");
    });

} // namespace
