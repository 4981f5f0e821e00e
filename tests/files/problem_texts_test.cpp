// SPDX-License-Identifier: MIT
#include "files/language_texts.h"
#include "files/problem_texts.h"
#include "support/problem_cases.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The texts are loaded once, on first use, and shared by every test. The result of load() is
// ignored, so a missing file shows up as failed checks on the texts.
const LanguageTexts& shippedTexts()
{
    static const LanguageTexts texts = [] {
        LanguageTexts loaded;
        loaded.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
        return loaded;
    }();
    return texts;
}

// Each case starts from a clean document, and its shows() change has to cause exactly one problem.
// On any other count the failure is recorded, and the first problem or an empty Problem is
// returned so that the test can go on.
Problem problemOf(const ProblemCase& c)
{
    Document doc = cleanProblemDocument();
    c.shows(doc);
    const std::vector<Problem> problems = checkDocument(doc);
    EXPECT_EQ(problems.size(), 1u) << c.name;
    return problems.empty() ? Problem {} : problems.front();
}

// Every message and fix of the shipped language file fills exactly the
// places the rule gives it.
TEST(ProblemTexts, EveryRuleIsWordedWithEveryPlaceholderFilled)
{
    for (const ProblemCase& c : problemCases()) {
        const ProblemText text = problemText(problemOf(c), shippedTexts());
        for (const std::string& part : { text.label, text.column, text.message, text.fix }) {
            // A '%' or a "(text " left in any part means a placeholder was not filled or a text
            // was not found.
            EXPECT_EQ(part.find('%'), std::string::npos) << c.name << ": " << part;
            EXPECT_EQ(part.find("(text "), std::string::npos) << c.name << ": " << part;
        }
        // The problem is built a second time from a fresh document, so checkDocument() must give
        // the same result for the same document.
        const Problem problem = problemOf(c);
        // Each argument has to appear word for word, for example "88.5" in the repeater-tone
        // message.
        for (const std::string& argument : problem.arguments)
            EXPECT_NE(text.message.find(argument), std::string::npos) << c.name << ": " << argument;
        if (problem.fix) {
            for (const std::string& argument : problem.fix->arguments)
                EXPECT_NE(text.fix.find(argument), std::string::npos) << c.name << ": " << argument;
        }
        EXPECT_FALSE(text.label.empty()) << c.name;
        EXPECT_FALSE(text.column.empty()) << c.name;
        // A fix text is present exactly when the case is fixable.
        EXPECT_EQ(text.fix.empty(), !c.fixable) << c.name;
    }
}

// name has to equal a ProblemCase name, and an empty fix means that no fix is offered.
struct WordingCase {
    const char* name; // of a ProblemCase
    const char* line;
    const char* fix;
};

class ProblemWording : public ::testing::TestWithParam<WordingCase>
{
};

TEST_P(ProblemWording, NamesThePlaceAsTheWindowShowsIt)
{
    const auto& cases = problemCases();
    const auto c = std::find_if(cases.begin(), cases.end(), [&](const ProblemCase& candidate) {
        return candidate.name == std::string(GetParam().name);
    });
    // A name that matches no ProblemCase stops the test here.
    ASSERT_NE(c, cases.end());
    const Problem problem = problemOf(*c);
    // A line joins the severity, the place, the column and the message with ": ". The place is a
    // channel number such as "5", "Set Mode", "P2 key" or "Bank 3", as the window shows it.
    EXPECT_EQ(problemLine(problem, shippedTexts()), GetParam().line);
    EXPECT_EQ(problemText(problem, shippedTexts()).fix, GetParam().fix);
}

INSTANTIATE_TEST_SUITE_P(Places, ProblemWording,
    ::testing::Values(
        WordingCase { "TToneWithoutEncodeTone",
            "error: 5: CTCSS Encode: Squelch type T-Tone sends a CTCSS tone, but CTCSS Encode is "
            "Off: nothing is sent, and a repeater that needs the tone stays shut.",
            "Use 88.5 here as well" },
        WordingCase { "RepeaterToneWithSquelchOff",
            "warning: 5: Squelch: The CTCSS tone 88.5 Hz is chosen, but the squelch type is Off, "
            "so the radio does not send it and a repeater that needs the tone will not open.",
            "Set the squelch type to T-Tone" },
        WordingCase { "PKeyOnEmptyChannel",
            "warning: P2 key: Channel: P2 is set to recall channel 100, but channel 100 is empty, "
            "so the key has nothing to recall.",
            "" },
        WordingCase { "BankSlotOnEmptyChannel",
            "warning: Bank 3: Banks: Bank 3 lists channel 7, which is empty.",
            "Remove channel 7 from bank 3" },
        WordingCase { "PasswordOfTwoDigits",
            "error: Set Mode: Password: The power-on password is switched on but is not four "
            "digits, so the radio would ask at power-on for a password that cannot be typed.",
            "Switch the password off" },
        WordingCase { "VfoScanOnMissingPair",
            "warning: Set Mode: VFO Scan: VFO Scan is set to PMS -1, but the scan limits L1 and "
            "U1 are not both there, so the radio has no range to scan (Set Mode shows Band "
            "instead).",
            "Set VFO Scan to Band" },
        WordingCase { "OptionValueOutOfList",
            "error: Set Mode: Beep: The value -1 stored here is not one of the choices (the file "
            "was probably made by another program). The program shows the first choice, but the "
            "radio would get -1.",
            "Set the first choice" },
        WordingCase { "PlusWithZeroOffset",
            "warning: 30: Offset (MHz): The direction is Plus but the offset is 0.000 MHz, so the "
            "radio transmits on the receive frequency.",
            "Set the offset to 7.600 MHz" }),
    [](const auto& info) { return std::string(info.param.name); });

// The language file is the user's to edit: whatever it holds, a problem
// stays one harmless line on a terminal.
TEST(ProblemTexts, ALineEscapesControlCharactersFromTheLanguageFile)
{
    LanguageTexts texts;
    // Text 1106 is the column name used by the first case, and 11000 is its message. These
    // replacements carry an escape character and a vertical tab.
    texts.loadFromText("[OTHER]\n1106=CTCSS\x1b[2JEncode\n11000=Line one\x0bline two\n");
    const Problem problem = problemOf(problemCases().front());
    // Each control character becomes "\x" followed by two lowercase hex digits, while printable
    // characters such as "[2J" stay as they are.
    EXPECT_EQ(problemLine(problem, texts), "error: 5: CTCSS\\x1b[2JEncode: Line one\\x0bline two");
}

TEST(ProblemTexts, JsonNamesEachPlaceForScripts)
{
    Document doc = cleanProblemDocument();
    // The three cases each change a different part of the same document: a channel, a P-key and a
    // bank slot.
    for (const char* name :
        { "BankSlotOnEmptyChannel", "PKeyOnEmptyChannel", "OffsetOnWithSimplex" })
        for (const ProblemCase& c : problemCases())
            if (c.name == std::string(name))
                c.shows(doc);
    // The problems are counted by severity, and this document gives one note and two warnings.
    const QJsonObject json = problemsJson(checkDocument(doc), shippedTexts());
    EXPECT_EQ(json.value("errors").toInt(), 0);
    EXPECT_EQ(json.value("warnings").toInt(), 2);
    EXPECT_EQ(json.value("notes").toInt(), 1);
    const QJsonArray problems = json.value("problems").toArray();
    ASSERT_EQ(problems.size(), 3);
    // The problems come in the order checkDocument() returns them: the channel note first, then
    // the key, then the bank.
    const QJsonObject note = problems.at(0).toObject();
    EXPECT_EQ(note.value("rule").toString(), "offset-on-simplex");
    EXPECT_EQ(note.value("subject").toString(), "channel");
    EXPECT_EQ(note.value("channel").toInt(), 5);
    EXPECT_EQ(note.value("field").toString(), "OffsetSwitch");
    EXPECT_EQ(note.value("fix").toString(), "Switch the offset Off");
    const QJsonObject key = problems.at(1).toObject();
    EXPECT_EQ(key.value("subject").toString(), "key");
    EXPECT_EQ(key.value("key").toInt(), 2);
    EXPECT_EQ(key.value("field").toString(), "P2Channel");
    // A problem without a fix gives JSON null and not an empty string.
    EXPECT_TRUE(key.value("fix").isNull());
    const QJsonObject bank = problems.at(2).toObject();
    EXPECT_EQ(bank.value("subject").toString(), "bank");
    EXPECT_EQ(bank.value("bank").toInt(), 3);
    // Slot 2 of bank 3 holds channel 7, which is empty.
    EXPECT_EQ(bank.value("slot").toInt(), 2);
    EXPECT_EQ(bank.value("channel").toInt(), 7);
    EXPECT_EQ(bank.value("label").toString(), "Bank 3");
}

} // namespace
