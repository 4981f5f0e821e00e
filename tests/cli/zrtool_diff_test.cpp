// SPDX-License-Identifier: MIT
#include "files/data_file_fixture.h"
#include "support/rich_document.h"

#include "cli/tool_command.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

// Runs the tool in-process, with string streams in place of stdout and stderr, so a test reads the
// exit status and both outputs directly.
class ZrToolDiff : public DataFileTest
{
protected:
    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };

    static Run run(const ToolArguments& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        // The tool context gets the two streams and the application's directory as a standard
        // string.
        ToolContext tool { out, err, QCoreApplication::applicationDirPath().toStdString() };
        const int exitCode = runTool(args, tool);
        return { exitCode, out.str(), err.str() };
    }

    // Takes the document by value, so setting docPath leaves the caller's copy untouched.
    std::string saved(const char* name, Document document)
    {
        document.docPath = path(name);
        EXPECT_TRUE(saveDocFile(document).ok);
        return document.docPath;
    }
};

TEST_F(ZrToolDiff, ExitStatusSaysWhetherTheFilesDiffer)
{
    const std::string a = saved("a.dat", makeRichDocument());
    const std::string same = saved("same.dat", makeRichDocument());
    Document changed = makeRichDocument();
    // Two changes are made: channel 12 is renamed and is also added to bank 4. The text output
    // must report both.
    changed.channels.at(*changed.channels.find(12)).Name = "NEW NAME";
    changed.head.banks.add(12, 4);
    const std::string b = saved("b.dat", changed);

    // Two saves of the same document compare equal: exit 0 and nothing printed.
    const Run equal = run({ "diff", a, same });
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_EQ(equal.out, "");

    const Run differ = run({ "diff", a, b });
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_NE(differ.out.find("Channel 12 changed\n"), std::string::npos) << differ.out;
    EXPECT_NE(differ.out.find("\"RPT-12\" -> \"NEW NAME\""), std::string::npos) << differ.out;
    EXPECT_NE(differ.out.find("Bank 4: channel 12 added"), std::string::npos) << differ.out;

    // In JSON, the first changed channel is 12, and its first changed field carries the new name
    // under "new".
    const Run json = run({ "diff", "--json", a, b });
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject parsed
        = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_FALSE(parsed.value("equal").toBool());
    const QJsonObject channel = parsed.value("channels").toArray().at(0).toObject();
    EXPECT_EQ(channel.value("channel").toInt(), 12);
    EXPECT_EQ(
        channel.value("fields").toArray().at(0).toObject().value("new").toString(), "NEW NAME");

    // Each wrong call exits 2: only one file, an unknown option, or a second file that does not
    // exist. The argument count is printed to tell them apart on failure.
    for (const ToolArguments& wrong :
        { ToolArguments { "diff", a }, ToolArguments { "diff", a, b, "--bogus" },
            ToolArguments { "diff", a, path("none.dat") } })
        EXPECT_EQ(run(wrong).exitCode, 2) << wrong.size();
}

TEST_F(ZrToolDiff, ANameFromAHostileFileCannotForgeALine)
{
    const std::string a = saved("a.dat", makeRichDocument());
    // The hostile name holds a quote, a newline and text that would read as a bank line if printed
    // raw.
    Document hostile = makeRichDocument();
    // A quote, a line break and what a forged line would say.
    hostile.channels.at(*hostile.channels.find(12)).Name = "\"\nBank 1";
    const std::string b = saved("b.dat", hostile);
    const Run differ = run({ "diff", a, b });
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    // The quote comes out as \" and the newline as \x0a inside the quoted name, so the whole
    // change stays on one line.
    EXPECT_NE(differ.out.find("\"RPT-12\" -> \"\\\"\\x0aBank 1\"\n"), std::string::npos)
        << differ.out;
    // No newline followed by "Bank 1" appears, so the newline never reached the output raw.
    EXPECT_EQ(differ.out.find("\nBank 1"), std::string::npos) << differ.out;
}
