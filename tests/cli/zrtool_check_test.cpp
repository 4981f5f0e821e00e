// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "support/problem_cases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// Adds helpers that save a problem-free document, optionally after one or more named problem cases
// have been shown in it.
class ZrToolCheck : public ZrTool
{
protected:
    // The change runs before docPath is set, so a change cannot redirect the file. An empty
    // function skips the change and saves the clean document.
    std::string saved(const char* name, const std::function<void(Document&)>& change = {})
    {
        Document document = cleanProblemDocument();
        if (change)
            change(document);
        document.docPath = path(name);
        EXPECT_TRUE(saveDocFile(document).ok);
        return document.docPath;
    }

    // Applies every problem case whose name matches. A misspelt name matches none and leaves the
    // document clean, so the test then fails on its expected output instead of here.
    static void show(Document& document, std::string_view caseName)
    {
        for (const ProblemCase& c : problemCases())
            if (c.name == caseName)
                c.shows(document);
    }
};

TEST_F(ZrToolCheck, ACleanFileExitsZeroAndSaysNothing)
{
    // A clean document is the baseline: exit 0 with nothing on either stream.
    const ToolRun clean = run({ "check", saved("clean.dat") });
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out, "");
    EXPECT_EQ(clean.err, "");
}

TEST_F(ZrToolCheck, ListsErrorsThenWarningsThenNotesOnePerLine)
{
    // The cases are shown in the order note, warning, error. The output must list them as error,
    // warning, note, so the order comes from severity, not from the order in which the problems
    // were made.
    const std::string file = saved("mixed.dat", [](Document& d) {
        show(d, "OffsetOnWithSimplex"); // a note on channel 5
        show(d, "PmsLowerLimitAlone"); // a warning on L2
        show(d, "RevToneWithoutDecodeTone"); // an error on channel 30
    });
    const ToolRun checked = run({ "check", file });
    // One error is enough for exit status 1; the next test shows that notes alone keep it at 0.
    EXPECT_EQ(checked.exitCode, 1) << checked.err;
    EXPECT_EQ(checked.out,
        "error: 30: CTCSS Decode: Squelch type REV TN works on a received CTCSS tone, but CTCSS "
        "Decode is Off, so there is no tone for it to react to.\n"
        "warning: L2: Receive (MHz): The PMS scan limit L2 has no partner U2, so this pair cannot "
        "be used for a programmed scan.\n"
        "note: 5: Offset: The offset is On but the direction is Simplex, so the radio transmits on "
        "the receive frequency and the offset is not used.\n");
}

TEST_F(ZrToolCheck, NotesAloneExitZero)
{
    const ToolRun checked
        = run({ "check", saved("notes.dat", [](Document& d) { show(d, "OffsetOnWithSimplex"); }) });
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    // rfind from position 0 is a starts-with test: the output must open with the note for channel
    // 5.
    EXPECT_EQ(checked.out.rfind("note: 5: Offset: ", 0), 0u) << checked.out;
}

// A file made by another program, holding a power level the list does not have.
TEST_F(ZrToolCheck, NamesAValueOutOfItsListByChannelAndColumn)
{
    Document document = cleanProblemDocument();
    std::vector<uint8_t> bytes = fileOf(document);
    // find(30) gives channel 30's position, and recordAt turns it into the record's place in the
    // bytes. putI16 then writes 7 at the list-fields offset, so the file holds a power value the
    // list lacks.
    const auto position = *document.channels.find(30);
    putI16(bytes, recordAt(position) + datafile::rec::kListFieldsOffset, 7);
    writeBytes(path("elsewhere.dat"), bytes);

    const ToolRun checked = run({ "check", path("elsewhere.dat") });
    EXPECT_EQ(checked.exitCode, 1) << checked.err;
    EXPECT_EQ(checked.out,
        "error: 30: Power: The value 7 stored here is not one of the choices (the file was "
        "probably made by another program). The program shows the first choice, but the radio "
        "would get 7.\n");
}

TEST_F(ZrToolCheck, JsonCountsAndPlacesEveryProblem)
{
    const std::string file = saved("json.dat", [](Document& d) {
        show(d, "PasswordOfTwoDigits");
        show(d, "IdenticalMemoryChannels");
    });
    // --json puts the counts and the problem list on stdout. The exit status still follows
    // severity: 1 here, because of the password error.
    const ToolRun checked = run({ "check", "--json", file });
    EXPECT_EQ(checked.exitCode, 1) << checked.err;
    QJsonParseError error {};
    const QJsonObject json
        = QJsonDocument::fromJson(QByteArray::fromStdString(checked.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << checked.out;
    // The counts come to one error and one note, so the identical-channels case is counted as a
    // note.
    EXPECT_EQ(json.value("errors").toInt(), 1);
    EXPECT_EQ(json.value("warnings").toInt(), 0);
    EXPECT_EQ(json.value("notes").toInt(), 1);
    const QJsonArray problems = json.value("problems").toArray();
    ASSERT_EQ(problems.size(), 2);
    const QJsonObject password = problems.at(0).toObject();
    // In this output the password error comes first and the identical-channel problem second.
    EXPECT_EQ(password.value("rule").toString(), "password-not-four-digits");
    EXPECT_EQ(password.value("severity").toString(), "error");
    EXPECT_EQ(password.value("subject").toString(), "option");
    EXPECT_EQ(password.value("field").toString(), "PasswordOn");
    const QJsonObject twin = problems.at(1).toObject();
    // The twin is reported on channel 31, and its message names channel 5 as its match.
    EXPECT_EQ(twin.value("channel").toInt(), 31);
    EXPECT_EQ(twin.value("message").toString(),
        "Same frequency, offset, direction and tones as channel 5.");
}

TEST_F(ZrToolCheck, TroubleExitsTwo)
{
    const std::string file = saved("clean.dat");
    // A three-byte file gives the not-a-data-file case; the message only has to name the file.
    writeBytes(path("short.dat"), { 1, 2, 3 });
    // Each bad call must exit 2, name its cause on stderr and print nothing on stdout. Exit 2
    // marks trouble running the check, apart from 1 for problems found.
    const BadCallCase calls[] = {
        { "missing file", { "check", path("none.dat") }, 2, "none.dat" },
        { "not a data file", { "check", path("short.dat") }, 2, "short.dat" },
        { "no file", { "check" }, 2, "expects 1 file name" },
        { "two files", { "check", file, file }, 2, "expects 1 file name" },
        { "unknown option", { "check", file, "--quiet" }, 2, "unknown option" },
    };
    for (const BadCallCase& call : calls) {
        const ToolRun failed = run(call.args);
        EXPECT_EQ(failed.exitCode, call.exitCode) << call.name;
        EXPECT_NE(failed.err.find(call.errContains), std::string::npos)
            << call.name << ": " << failed.err;
        EXPECT_EQ(failed.out, "") << call.name;
    }
}

} // namespace
