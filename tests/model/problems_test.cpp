// SPDX-License-Identifier: MIT
#include "model/list_values.h"
#include "model/problems.h"
#include "support/case_name.h"
#include "support/problem_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace
{

// Every case starts from cleanProblemDocument, which checks clean on its own, so each problem
// found comes from change alone.
std::vector<Problem> problemsAfter(const std::function<void(Document&)>& change)
{
    Document doc = cleanProblemDocument();
    change(doc);
    return checkDocument(doc);
}

// One line per problem, "rule at channel/field", attached to failing expectations so the whole
// list is visible.
std::string describe(const std::vector<Problem>& problems)
{
    std::string text;
    for (const Problem& problem : problems)
        text += std::string(problem.rule) + " at " + std::to_string(problem.place.channel) + "/"
            + std::string(problemFieldName(problem.place)) + "\n";
    return text;
}

// Finds the rule's row in problemRules by id; an id with no row is reported as a failure naming
// it.
const ProblemRule& ruleOf(std::string_view id)
{
    const auto rules = problemRules();
    const auto rule = std::find_if(
        rules.begin(), rules.end(), [&](const ProblemRule& row) { return row.id == id; });
    EXPECT_NE(rule, rules.end()) << id;
    return *rule;
}

class ProblemRuleCase : public ::testing::TestWithParam<ProblemCase>
{
};

// The case's shows edit must give exactly one problem. Its severity and textId must match the
// rule's row, its place and arguments must match the case, and it must carry a fix exactly when
// the case is marked fixable.
TEST_P(ProblemRuleCase, ADocumentThatShowsItGivesExactlyThisProblem)
{
    const ProblemCase& c = GetParam();
    const std::vector<Problem> problems = problemsAfter(c.shows);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    const Problem& problem = problems.front();
    EXPECT_EQ(problem.rule, c.rule);
    EXPECT_EQ(problem.severity, ruleOf(c.rule).severity);
    EXPECT_EQ(problem.textId, ruleOf(c.rule).textId);
    EXPECT_EQ(problem.place, c.place) << describe(problems);
    EXPECT_EQ(problem.arguments, c.arguments);
    EXPECT_EQ(problem.fix.has_value(), c.fixable);
}

TEST_P(ProblemRuleCase, ANearMissGivesNothing)
{
    // nearMiss is an edit close to shows that must still leave the document with no problems.
    const std::vector<Problem> problems = problemsAfter(GetParam().nearMiss);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProblemRuleCase, ::testing::ValuesIn(problemCases()),
    [](const auto& info) { return caseName(info.param.name); });

// Keeps only the cases marked fixable, whose single problem carries a fix to apply.
std::vector<ProblemCase> fixableCases()
{
    std::vector<ProblemCase> cases;
    std::copy_if(problemCases().begin(), problemCases().end(), std::back_inserter(cases),
        [](const ProblemCase& c) { return c.fixable; });
    return cases;
}

class ProblemFixCase : public ::testing::TestWithParam<ProblemCase>
{
};

TEST_P(ProblemFixCase, TheFixMendsItThroughTheEditRules)
{
    const ProblemCase& c = GetParam();
    Document doc = cleanProblemDocument();
    c.shows(doc);
    const std::vector<Problem> before = checkDocument(doc);
    ASSERT_EQ(before.size(), 1u);
    // The fix can be dereferenced because only fixable cases reach this test. An empty result from
    // applyProblemFix means the fix was accepted, and the document must then check clean.
    EXPECT_TRUE(applyProblemFix(doc, *before.front().fix).empty());
    const std::vector<Problem> after = checkDocument(doc);
    EXPECT_TRUE(after.empty()) << describe(after);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProblemFixCase, ::testing::ValuesIn(fixableCases()),
    [](const auto& info) { return caseName(info.param.name); });

// Rule ids and text ids must each be unique, each text id must lie from 11000 up to but not
// including 11200, and each rule needs at least one case in problemCases that shows it.
TEST(Problems, EveryRuleHasItsCaseAndItsOwnIdAndText)
{
    std::set<std::string_view> ids;
    std::set<int> textIds;
    for (const ProblemRule& rule : problemRules()) {
        EXPECT_TRUE(ids.insert(rule.id).second) << rule.id;
        EXPECT_TRUE(textIds.insert(rule.textId).second) << rule.id;
        EXPECT_GE(rule.textId, 11000);
        EXPECT_LT(rule.textId, 11200);
        const auto& cases = problemCases();
        EXPECT_TRUE(std::any_of(
            cases.begin(), cases.end(), [&](const ProblemCase& c) { return c.rule == rule.id; }))
            << "no case shows " << rule.id;
    }
}

// A new document from resetToBuiltInDefaults gives exactly one problem, offset-on-simplex, on
// channel 1's OffsetSwitch.
TEST(Problems, TheCleanDocumentHasNoneAndANewDocumentOnlyANote)
{
    EXPECT_TRUE(checkDocument(cleanProblemDocument()).empty());
    Document fresh;
    fresh.resetToBuiltInDefaults();
    const std::vector<Problem> problems = checkDocument(fresh);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems.front().rule, "offset-on-simplex");
    EXPECT_EQ(problems.front().place, channelPlace(1, ChannelField::OffsetSwitch));
}

TEST(Problems, AreListedInChannelOrderWhateverTheTableOrder)
{
    // Channel 30 is copied, deleted and appended again, so it sits last in table order. After each
    // of 5, 30 and 222 is set to TTone, checkDocument must still list them in channel number
    // order.
    Document doc = cleanProblemDocument();
    // The copy is taken before deleteChannel, which removes the record.
    const FreData thirty = editRecord(doc, 30);
    deleteChannel(doc, 30);
    doc.channels.append(thirty); // now after every other record
    for (const int channel : { 30, 5, 222 })
        editRecord(doc, channel).SQLType = squelch(SquelchType::TTone);
    std::vector<int> channels;
    for (const Problem& problem : checkDocument(doc))
        channels.push_back(problem.place.channel);
    EXPECT_EQ(channels, (std::vector<int> { 5, 30, 222 }));
}

TEST(Problems, EachMissingToneOfAPairIsItsOwnProblem)
{
    // Tsql on channel 5 flags both CTCSS fields and Dcs on channel 30 flags both CDCSS fields,
    // giving four problems in field order. None has a fix, since neither side holds a tone to
    // copy.
    const std::vector<Problem> problems = problemsAfter([](Document& d) {
        editRecord(d, 5).SQLType = squelch(SquelchType::Tsql);
        editRecord(d, 30).SQLType = squelch(SquelchType::Dcs);
    });
    ASSERT_EQ(problems.size(), 4u) << describe(problems);
    EXPECT_EQ(problems[0].place, channelPlace(5, ChannelField::EnCTCSS));
    EXPECT_EQ(problems[1].place, channelPlace(5, ChannelField::DeCTCSS));
    EXPECT_EQ(problems[2].place, channelPlace(30, ChannelField::EnCDCSS));
    EXPECT_EQ(problems[3].place, channelPlace(30, ChannelField::DeCDCSS));
    for (const Problem& problem : problems)
        EXPECT_FALSE(problem.fix) << "neither side has a tone to copy";
}

// A channel made in the grid starts with 100.0 Hz and 023 chosen and the
// squelch Off; made a repeater channel, it is one problem, not two.
TEST(Problems, ARepeaterMadeInTheGridIsReportedOnceForItsTone)
{
    Document doc = cleanProblemDocument();
    // An empty result from createChannel means channel 40 was made from the frequency text.
    ASSERT_TRUE(createChannel(doc, 40, "145.725").empty());
    EXPECT_TRUE(checkDocument(doc).empty()) << describe(checkDocument(doc));
    // Setting DUP to minus through setChannelField, as the grid would, gives only tone-not-sent,
    // naming the chosen 100.0 tone.
    setChannelField(doc, 40, kMinus, ChannelField::DUP);
    const std::vector<Problem> problems = checkDocument(doc);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems.front().rule, "tone-not-sent");
    EXPECT_EQ(problems.front().arguments, std::vector<std::string> { "100.0" });
}

TEST(Problems, SwitchingOnDcsIsOfferedOnlyWhenBothCodesAreThere)
{
    // Channel 30 gets DUP plus with the offset switched off and only its encode code set.
    const std::vector<Problem> problems = problemsAfter([](Document& d) {
        FreData& r = editRecord(d, 30);
        r.DUP = kPlus;
        r.OffsetSwitch = 0;
        r.EnCDCSS = kCode026;
    });
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems.front().rule, "dcs-code-not-sent");
    EXPECT_FALSE(problems.front().fix) << "squelch type DCS would then lack its decode code";
}

// The number of choices of every list, as the channel table and the
// set-mode options define them: the last choice is taken, one more is not.
struct ListBoundary {
    // set writes a value into one list field, lastChoice is the highest value accepted, and
    // firstInvalid is the value that must be refused.
    const char* name;
    std::function<void(Document&, int)> set;
    int lastChoice;
    int firstInvalid;

    friend void PrintTo(const ListBoundary& c, std::ostream* out) { *out << c.name; }
};

class ListValueBoundary : public ::testing::TestWithParam<ListBoundary>
{
};

// 0 and lastChoice must leave unlistedValues empty. firstInvalid and -1 must each give exactly one
// entry, carrying the value written.
TEST_P(ListValueBoundary, TheLastChoiceIsTakenTheNextIsNot)
{
    const ListBoundary& c = GetParam();
    for (const int value : { 0, c.lastChoice }) {
        Document doc = cleanProblemDocument();
        c.set(doc, value);
        EXPECT_TRUE(unlistedValues(doc).empty()) << value;
    }
    for (const int value : { c.firstInvalid, -1 }) {
        Document doc = cleanProblemDocument();
        c.set(doc, value);
        const auto found = unlistedValues(doc);
        ASSERT_EQ(found.size(), 1u) << value;
        EXPECT_EQ(found.front().value, value);
    }
}

// A member pointer lets one helper write any int16_t field of channel 30; the value is narrowed to
// int16_t on the way.
void setField(int16_t FreData::*field, Document& doc, int value)
{
    editRecord(doc, 30).*field = static_cast<int16_t>(value);
}

// OptionField is applied with .* to the document's OptionData, so it names one int16_t option
// member.
void setOption(OptionField field, Document& doc, int value)
{
    doc.head.Option.*field = static_cast<int16_t>(value);
}

using namespace std::placeholders;

// std::bind fixes the member pointer and leaves the document and value as _1 and _2, matching the
// set signature of ListBoundary.
INSTANTIATE_TEST_SUITE_P(Channels, ListValueBoundary,
    ::testing::Values(ListBoundary { "Power", std::bind(setField, &FreData::Power, _1, _2), 2, 3 },
        ListBoundary { "Scan", std::bind(setField, &FreData::Scan, _1, _2), 1, 2 },
        ListBoundary { "EnCTCSS", std::bind(setField, &FreData::EnCTCSS, _1, _2), 50, 51 },
        ListBoundary { "DeCDCSS", std::bind(setField, &FreData::DeCDCSS, _1, _2), 104, 105 },
        ListBoundary { "OffsetSwitch", std::bind(setField, &FreData::OffsetSwitch, _1, _2), 1, 2 },
        ListBoundary { "DUP", std::bind(setField, &FreData::DUP, _1, _2), 2, 3 },
        ListBoundary { "WN", std::bind(setField, &FreData::WN, _1, _2), 1, 2 },
        ListBoundary { "Step", std::bind(setField, &FreData::Step, _1, _2), 9, 10 },
        ListBoundary { "SQLType", std::bind(setField, &FreData::SQLType, _1, _2), 6, 7 }),
    [](const auto& info) { return caseName(info.param.name); });

// P2MenuCode holds key codes, not a run from 0. Its first refused value, 40, lies below its last
// accepted one, 216, and the key-code test also finds no name for 40. VoxCheck writes the Vox
// member.
INSTANTIATE_TEST_SUITE_P(Options, ListValueBoundary,
    ::testing::Values(
        ListBoundary { "Apo", std::bind(setOption, &OptionData::Apo, _1, _2), 24, 25 },
        ListBoundary { "RfSql", std::bind(setOption, &OptionData::RfSql, _1, _2), 8, 9 },
        ListBoundary { "Tot", std::bind(setOption, &OptionData::Tot, _1, _2), 30, 31 },
        ListBoundary { "SqlLevel", std::bind(setOption, &OptionData::SqlLevel, _1, _2), 15, 16 },
        ListBoundary { "VoxCheck", std::bind(setOption, &OptionData::Vox, _1, _2), 1, 2 },
        ListBoundary { "PagerRx2", std::bind(setOption, &OptionData::PagerRx2, _1, _2), 49, 50 },
        ListBoundary { "ScanRange", std::bind(setOption, &OptionData::ScanRange, _1, _2), 14, 15 },
        ListBoundary { "P3Mode", std::bind(setOption, &OptionData::P3Mode, _1, _2), 2, 3 },
        ListBoundary {
            "P1Channel", std::bind(setOption, &OptionData::P1Channel, _1, _2), 219, 220 },
        ListBoundary { "P2MenuCode", std::bind(setOption, &OptionData::P2Menu, _1, _2), 216, 40 },
        ListBoundary { "DtmfDelay", std::bind(setOption, &OptionData::DtmfDelay, _1, _2), 4, 5 },
        ListBoundary { "PasswordOn", std::bind(setOption, &OptionData::PasswordOn, _1, _2), 1, 2 }),
    [](const auto& info) { return caseName(info.param.name); });

} // namespace
