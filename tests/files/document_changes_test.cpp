// SPDX-License-Identifier: MIT
#include "files/changes_text.h"
#include "files/document_changes.h"
#include "files/language_texts.h"
#include "support/rich_document.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Tests compareDocuments, which lists what differs between two documents as channel, bank and
// option changes with values written as display text, along with its text and JSON renderings.
// Every comparison uses one shared ChangeTexts loaded from the language file next to the test
// program. The field cases edit one field of channel 12 in a copy of the rich document and expect
// exactly that field listed with the values shown before and after. Other tests cover added and
// removed channels, bank membership, options and DTMF memories, and texts padded with spaces or
// NULs that must compare as equal.
const ChangeTexts& texts()
{
    // A function-local static is initialised once, on first call, so every test shares the same
    // loaded texts.
    static const ChangeTexts loaded = [] {
        LanguageTexts language;
        language.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
        return ChangeTexts::fromTexts(language);
    }();
    return loaded;
}

// Returns the record with the given channel number for in-place edits; find's result is
// dereferenced unchecked, so the number must be present.
FreData& recordOf(Document& document, int number)
{
    return document.channels.at(*document.channels.find(number));
}

struct FieldCase {
    const char* name;
    std::function<void(FreData&)> change;
    // Field name the comparison must report for this edit.
    const char* key;
    const char* before; // as the grid shows it
    // Value after the edit, in the same display form as before.
    const char* after;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChangedChannelField : public ::testing::TestWithParam<FieldCase>
{
};

} // namespace

TEST(DocumentChanges, EqualDocumentsHaveNone)
{
    const Document a = makeRichDocument();
    const Document b = makeRichDocument();
    // Two independently built rich documents must compare equal, which needs makeRichDocument to
    // be deterministic.
    const DocumentChanges changes = compareDocuments(a, b, texts());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(changesText(changes), "");
    EXPECT_TRUE(changesJson(changes).value("equal").toBool());
}

// Channel 12 of the rich document, whose every field holds a value other
// than the one the case changes it to.
TEST_P(ChangedChannelField, IsListedAloneInTheGridsWords)
{
    const FieldCase& c = GetParam();
    const Document before = makeRichDocument();
    Document after = before;
    c.change(recordOf(after, 12));
    const DocumentChanges changes = compareDocuments(before, after, texts());
    // Exactly one changed channel and no bank or option entries: a single field edit must not be
    // reported anywhere else.
    ASSERT_EQ(changes.channels.size(), 1u);
    EXPECT_TRUE(changes.banks.empty());
    EXPECT_TRUE(changes.options.empty());
    const ChannelChange& channel = changes.channels.front();
    EXPECT_EQ(channel.channel, 12);
    EXPECT_EQ(channel.kind, ChannelChangeKind::Changed);
    ASSERT_EQ(channel.fields.size(), 1u);
    EXPECT_EQ(channel.fields[0].key, c.key);
    EXPECT_EQ(channel.fields[0].before, c.before);
    EXPECT_EQ(channel.fields[0].after, c.after);
}

// Values come out as display text: receive frequency with five decimals (145.025 becomes
// "145.02500"), offset with three, DCS codes as three digits ("023"), an index of 0 for tones and
// squelch as "Off", and names without trailing spaces.
INSTANTIATE_TEST_SUITE_P(Fields, ChangedChannelField,
    ::testing::Values(FieldCase { "Receive", [](FreData& r) { r.FreRx = 145.025; }, "FreRx",
                          "145.01250", "145.02500" },
        FieldCase { "Offset", [](FreData& r) { r.Shift = 1.6; }, "Shift", "0.600", "1.600" },
        FieldCase {
            "OffsetSwitch", [](FreData& r) { r.OffsetSwitch = 1; }, "OffsetSwitch", "On", "Off" },
        FieldCase { "Direction", [](FreData& r) { r.DUP = 0; }, "DUP", "Minus", "Plus" },
        FieldCase { "DecodeTone", [](FreData& r) { r.DeCTCSS = 0; }, "DeCTCSS", "177.3", "Off" },
        FieldCase { "EncodeTone", [](FreData& r) { r.EnCTCSS = 1; }, "EnCTCSS", "97.4", "67.0" },
        FieldCase { "DecodeDcs", [](FreData& r) { r.DeCDCSS = 1; }, "DeCDCSS", "223", "023" },
        FieldCase { "EncodeDcs", [](FreData& r) { r.EnCDCSS = 0; }, "EnCDCSS", "065", "Off" },
        FieldCase { "Name", [](FreData& r) { r.Name = "RPT-13  "; }, "Name", "RPT-12", "RPT-13" },
        FieldCase { "Power", [](FreData& r) { r.Power = 2; }, "Power", "Low", "High" },
        FieldCase { "Scan", [](FreData& r) { r.Scan = 1; }, "Scan", "Skip", "Scan" },
        FieldCase { "Bandwidth", [](FreData& r) { r.WN = 1; }, "WN", "Wide", "Narrow" },
        // The list of changes is the program's own text: "kHz", not the grid's "KHz".
        FieldCase { "Step", [](FreData& r) { r.Step = 0; }, "Step", "6.25 kHz", "Auto" },
        FieldCase { "SquelchType", [](FreData& r) { r.SQLType = 0; }, "SQLType", "DCS", "Off" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentChanges, AddedAndRemovedChannelsListTheirValues)
{
    const Document before = makeRichDocument();
    Document after = before;
    // Removes channel 200 and adds channel 50, so one removal and one addition are expected.
    after.channels.removeAt(*after.channels.find(200));
    after.channels.appendDefault(50, 146.52);
    const DocumentChanges changes = compareDocuments(before, after, texts());
    ASSERT_EQ(changes.channels.size(), 2u);
    // Channel 50 comes before channel 200, so entries are ordered by channel number and not
    // grouped by kind.
    EXPECT_EQ(changes.channels[0].channel, 50);
    EXPECT_EQ(changes.channels[0].kind, ChannelChangeKind::Added);
    // The first field of an added channel carries its new frequency, and that of a removed channel
    // its old one.
    EXPECT_EQ(changes.channels[0].fields.front().after, "146.52000");
    EXPECT_EQ(changes.channels[1].channel, 200);
    EXPECT_EQ(changes.channels[1].kind, ChannelChangeKind::Removed);
    EXPECT_EQ(changes.channels[1].fields.front().before, "479.99000");
    const std::string text = changesText(changes);
    EXPECT_NE(text.find("Channel 50 added\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Channel 200 removed\n"), std::string::npos) << text;
}

TEST(DocumentChanges, BankMembersOptionsAndDtmfMemories)
{
    const Document before = makeRichDocument();
    Document after = before;
    after.head.banks.add(12, 3);
    // Whether channel 1 is in bank 1 of the rich document decides whether a removal is made, and
    // with it how many bank changes to expect.
    const int removedBank = before.head.banks.contains(1, 1) ? 1 : 0;
    if (removedBank)
        after.head.banks.setMembership(1, 1, false);
    after.head.Option.Beep = 2;
    after.head.Option.DtmfMem[2] = "123*#           ";
    const DocumentChanges changes = compareDocuments(before, after, texts());
    EXPECT_TRUE(changes.channels.empty()) << "bank membership is not a field change";
    ASSERT_EQ(changes.banks.size(), removedBank ? 2u : 1u);
    // The addition of channel 12 to bank 3 is listed after the removal from bank 1.
    EXPECT_EQ(changes.banks.back().bank, 3);
    EXPECT_EQ(changes.banks.back().channel, 12);
    EXPECT_TRUE(changes.banks.back().added);
    if (removedBank) {
        EXPECT_FALSE(changes.banks.front().added);
    }
    ASSERT_EQ(changes.options.size(), 2u);
    EXPECT_EQ(changes.options[0].key, "Beep");
    EXPECT_EQ(changes.options[0].after, "Off");
    // DtmfMem[2] is reported as "DtmfMem3", so memory names count from 1; the value is shown
    // without its trailing spaces.
    EXPECT_EQ(changes.options[1].key, "DtmfMem3");
    EXPECT_EQ(changes.options[1].after, "123*#");

    const std::string text = changesText(changes);
    EXPECT_NE(text.find("Bank 3: channel 12 added\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Option Beep: \"" + changes.options[0].before + "\" -> \"Off\"\n"),
        std::string::npos)
        << text;
    const QJsonObject json = changesJson(changes);
    EXPECT_FALSE(json.value("equal").toBool());
    // In the JSON form each bank entry carries a "change" text, and option entries give the new
    // value under "new".
    EXPECT_EQ(json.value("banks").toArray().last().toObject().value("change").toString(), "added");
    const QJsonObject dtmf = json.value("options").toArray().at(1).toObject();
    EXPECT_EQ(dtmf.value("field").toString(), "DtmfMem3");
    EXPECT_EQ(dtmf.value("new").toString(), "123*#");
}

namespace
{

// One fixed-length text of the rich document held two ways that show alike.
struct PaddingCase {
    const char* name;
    // Returns a reference to the text under test so the same field can be set in both documents.
    std::function<std::string&(Document&)> text;
    std::string held; // as the document holds it
    std::string readBack; // as a read or an older file gives it
};

void PrintTo(const PaddingCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextPadding : public ::testing::TestWithParam<PaddingCase>
{
};

using namespace std::string_literals;

} // namespace

TEST_P(TextPadding, IsNoChange)
{
    const PaddingCase& c = GetParam();
    Document before = makeRichDocument();
    Document after = before;
    // Both documents start equal; only the chosen field then differs, and solely in its padding.
    c.text(before) = c.held;
    c.text(after) = c.readBack;
    const DocumentChanges changes = compareDocuments(before, after, texts());
    EXPECT_TRUE(changes.empty()) << changesText(changes);
}

// The s suffix keeps embedded NULs; a plain literal converted to std::string would stop at the
// first NUL, making these cases compare unpadded texts.
INSTANTIATE_TEST_SUITE_P(Texts, TextPadding,
    ::testing::Values(
        PaddingCase { "CwIdSpacePadded",
            [](Document& d) -> std::string& { return d.head.Option.CwId; }, "AB1CD", "AB1CD " },
        PaddingCase { "CwIdNulPadded",
            [](Document& d) -> std::string& { return d.head.Option.CwId; }, "AB1CD ", "AB1CD\0"s },
        PaddingCase { "PasswordNulPadded",
            [](Document& d) -> std::string& { return d.head.Option.Password; }, "12  ", "12\0\0"s },
        PaddingCase { "DtmfMemoryBlankAgainstNul",
            [](Document& d) -> std::string& { return d.head.Option.DtmfMem[0]; },
            "12*#            ", "12*#\0\0\0\0\0\0\0\0\0\0\0\0"s },
        PaddingCase { "ChannelNameNulPadded",
            [](Document& d) -> std::string& { return recordOf(d, 12).Name; }, "RPT-12  ",
            "RPT-12\0\0"s }),
    [](const auto& info) { return std::string(info.param.name); });
