// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "files/channel_csv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <dirent.h>
#include <unistd.h>

namespace
{

// The tool as a program of its own, for what only a real process has: its
// standard output.
struct ProcessRun {
    // The -1 stays when the shell does not finish in time, because runShell then returns a
    // default-built ProcessRun with an empty stderr.
    int exitCode = -1;
    QByteArray err;
};

// Points at zrtool beside the test program. The test that spawns it skips itself when that file is
// absent.
QString toolPath()
{
    return QCoreApplication::applicationDirPath() + "/zrtool";
}

// Runs a shell command line in which "$ZRTOOL" and "$ZRPROG" name the programs.
ProcessRun runShell(const QString& commandLine)
{
    // bash -c lets each case use shell redirections such as >/dev/full and >&-, which an
    // in-process run through ToolContext cannot give.
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZRTOOL", toolPath());
    environment.insert("ZRPROG", QCoreApplication::applicationDirPath() + "/zrprog");
    // The offscreen platform lets the child Qt programs start without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    shell.setProcessEnvironment(environment);
    shell.start("bash", { "-c", commandLine });
    // Waits up to 60000 ms. On timeout the default ProcessRun comes back, so its exitCode of -1
    // fails any comparison against an expected code.
    if (!shell.waitForFinished(60000))
        return {};
    return { shell.exitCode(), shell.readAllStandardError() };
}

// The names in a folder as the system keeps them: bytes. (Qt lists and
// removes only names that are UTF-8.)
std::vector<std::string> namesIn(const QString& folder)
{
    std::vector<std::string> names;
    // opendir takes the folder in the file system's encoding, hence QFile::encodeName.
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    // If opendir failed, listing is null and the condition yields nullptr at once, so an
    // unreadable folder gives an empty list and readdir is never called on null.
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    if (listing)
        ::closedir(listing);
    // Sorted so tests can compare against a fixed vector whatever order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

class ZrToolOutputs : public ZrTool
{
protected:
    void TearDown() override
    {
        // Unlinks each entry by its raw bytes, including the name with byte 0xE9 that
        // AFileNamedInAnotherCodePageKeepsItsName creates.
        for (const std::string& name : namesIn(dir.path()))
            ::unlink((QFile::encodeName(dir.path()).toStdString() + "/" + name).c_str());
    }
};

} // namespace

// Each call names an output that resolves to its own input, directly or through a symlink, while
// writing a different kind of file. Every one must exit 1 and leave the named file byte for byte
// as it was.
TEST_F(ZrToolOutputs, AnOutputThatIsTheInputIsRefusedWhenTheKindOfFileChanges)
{
    const std::string data = savedRichFile();
    ASSERT_EQ(run({ "export-csv", data, path("list.csv") }).exitCode, 0);
    ASSERT_EQ(run({ "export-image", data, path("image.bin") }).exitCode, 0);
    // link.csv points at rich.dat, so a CSV export to it would overwrite the data file through the
    // link.
    ASSERT_TRUE(QFile::link(dir.filePath("rich.dat"), dir.filePath("link.csv")));
    struct Call {
        const char* name;
        ToolArguments args;
        std::string untouched;
    };
    const Call calls[] = {
        { "ExportCsv", { "export-csv", data, data }, data },
        { "ExportCsvThroughALink", { "export-csv", data, path("link.csv") }, data },
        { "ExportImage", { "export-image", data, data }, data },
        { "ImportImage", { "import-image", path("image.bin"), path("image.bin") },
            path("image.bin") },
        { "ImportCsv", { "import-csv", path("list.csv"), path("list.csv") }, path("list.csv") },
        { "Print", { "print", data, data }, data },
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        // untouched is the file the call would clobber; its bytes before and after the refused
        // call must match.
        const auto before = readBytes(call.untouched);
        const ToolRun result = run(call.args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("is the input file itself"), std::string::npos) << result.err;
        EXPECT_EQ(readBytes(call.untouched), before);
    }
    // The refused export through the link must not have replaced the link with a regular file
    // either.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.csv")).isSymLink());

    // A rewrite of the same kind stays allowed, the base of an import too.
    EXPECT_EQ(run({ "sort", data, data, "--by", "name" }).exitCode, 0);
    EXPECT_EQ(run({ "import-csv", path("list.csv"), data, "--into", data }).exitCode, 0);
}

TEST_F(ZrToolOutputs, AFileCutToItsHeaderIsRefusedNotOpenedEmpty)
{
    const auto whole = readBytes(savedRichFile());
    // Keeps only the first datafile::kHeaderSize bytes, so the header still announces the rich
    // document's 20 records while no record follows.
    writeBytes(path("cut.dat"), { whole.begin(), whole.begin() + datafile::kHeaderSize });
    const ToolRun dumped = run({ "dump", path("cut.dat") });
    EXPECT_EQ(dumped.exitCode, 1);
    EXPECT_NE(dumped.err.find("The file is damaged: it holds 0 whole channel records where its "
                              "header announces 20."),
        std::string::npos)
        << dumped.err;
    // A refused file prints nothing on stdout, rather than an empty document.
    EXPECT_TRUE(dumped.out.empty());
    const ToolRun sorted = run({ "sort", path("cut.dat"), path("sorted.dat"), "--by", "name" });
    EXPECT_EQ(sorted.exitCode, 1);
    // sort must not create its output from the damaged input.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("sorted.dat")));
}

TEST_F(ZrToolOutputs, LostStandardOutputIsAFailureWithTheSystemsReason)
{
    // The cases below need zrtool as a separate process for its real standard output.
    if (!QFileInfo::exists(toolPath()))
        GTEST_SKIP() << "zrtool is not built beside the tests";
    const std::string data = savedRichFile();
    const std::string list = path("list.csv");
    ASSERT_EQ(run({ "export-csv", data, list }).exitCode, 0);
    struct Call {
        const char* name;
        QString commandLine;
        int exitCode;
        const char* reason;
    };
    const QString d = QString::fromStdString(data);
    // /dev/full makes each write fail with ENOSPC, and >&- closes stdout so writes fail with
    // EBADF. The tool must exit nonzero and name the system's reason on stderr; the diff case
    // expects 2 rather than 1.
    const Call calls[] = {
        { "DumpToAFullDevice", "\"$ZRTOOL\" dump '" + d + "' >/dev/full", 1,
            "No space left on device" },
        { "DumpToAClosedOutput", "\"$ZRTOOL\" dump '" + d + "' >&-", 1, "Bad file descriptor" },
        { "ImportReport",
            "\"$ZRTOOL\" import-csv '" + QString::fromStdString(list) + "' '"
                + dir.filePath("in.dat") + "' >/dev/full",
            1, "No space left on device" },
        { "DiffSaysTrouble",
            "\"$ZRTOOL\" diff '" + d + "' '" + dir.filePath("in.dat") + "' >/dev/full", 2,
            "No space left on device" },
        { "Help", "\"$ZRTOOL\" --help >/dev/full", 1, "No space left on device" },
        { "Version", "\"$ZRTOOL\" --version >/dev/full", 1, "No space left on device" },
        { "ProgramVersion", "\"$ZRPROG\" --version >/dev/full", 1, "No space left on device" },
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        const ProcessRun result = runShell(call.commandLine);
        EXPECT_EQ(result.exitCode, call.exitCode) << result.err.constData();
        EXPECT_TRUE(result.err.contains(call.reason)) << result.err.constData();
    }
    // Control: the same dump into /dev/null succeeds, so the failures above come from the output
    // stream and not from the command.
    EXPECT_EQ(runShell("\"$ZRTOOL\" dump '" + d + "' >/dev/null").exitCode, 0);
}

TEST_F(ZrToolOutputs, WhatTheUserTypedIsEchoedEscaped)
{
    // An escape that clears the screen, and U+202E, which turns the text after it around.
    const std::string hostile = "x\x1b[2J\xe2\x80\xae"
                                "txt.exe";
    const ToolRun unknown = run({ hostile });
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown command \"x\\x1b[2J\\u202etxt.exe\""), std::string::npos)
        << unknown.err;
    // The same text given as the --by value of sort.
    const ToolRun sorted = run({ "sort", savedRichFile(), path("s.dat"), "--by", hostile });
    EXPECT_EQ(sorted.exitCode, 2);
    EXPECT_NE(sorted.err.find("not \"x\\x1b[2J\\u202etxt.exe\""), std::string::npos) << sorted.err;
    // An option name carrying ESC ] ... BEL. Only its exit code is checked here; the raw bytes are
    // checked below for all three runs.
    const ToolRun option = run({ "dump", savedRichFile(), "--\x1b]0;owned\x07" });
    EXPECT_EQ(option.exitCode, 2);
    // No message may carry a raw ESC byte or the raw UTF-8 bytes of U+202E.
    for (const ToolRun* result : { &unknown, &sorted, &option }) {
        EXPECT_EQ(result->err.find('\x1b'), std::string::npos) << result->err;
        EXPECT_EQ(result->err.find("\xe2\x80\xae"), std::string::npos) << result->err;
    }
}

TEST_F(ZrToolOutputs, AFileNamedInAnotherCodePageKeepsItsName)
{
    // "café.dat" in Latin-1: byte 0xE9, which is not UTF-8.
    const std::string name = path("caf") + "\xe9.dat";
    // make-defaults must create the file under that exact byte name, not a re-encoded one.
    const ToolRun made = run({ "make-defaults", name });
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // Compares raw bytes: é in UTF-8 is the two bytes 0xC3 0xA9, so a re-encoded name would not
    // match.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> { "caf\xe9.dat" });
    const ToolRun dumped = run({ "dump", name });
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
    ASSERT_EQ(run({ "export-csv", name, path("out") + "\xe9.csv" }).exitCode, 0);
    // The CSV export keeps the 0xE9 byte in its output name too.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "caf\xe9.dat", "out\xe9.csv" }));

    const ToolRun missing = run({ "dump", path("gone") + "\xe9.dat" });
    EXPECT_EQ(missing.exitCode, 1);
    // The error quotes the missing name with the non-UTF-8 byte escaped as \xe9.
    EXPECT_NE(missing.err.find("gone\\xe9.dat\" does not exist"), std::string::npos) << missing.err;
}

TEST_F(ZrToolOutputs, AChannelListOverAMegabyteIsRefusedBeforeItIsRead)
{
    const ToolRun exported = run({ "export-csv", savedRichFile(), path("list.csv") });
    ASSERT_EQ(exported.exitCode, 0);
    auto list = readBytes(path("list.csv"));
    EXPECT_LT(list.size(), 25u * 1024) << "the size the refusal quotes";
    // Valid rows all the way: only its size makes it no channel list.
    const auto header = std::find(list.begin(), list.end(), '\n') + 1;
    // row holds every data row after the first line, so each append repeats the whole set of
    // channel rows.
    const std::vector<uint8_t> row(header, list.end());
    // Appends until the size passes 1024 * 1024 bytes; at under 25 KB a round, the file ends less
    // than one round past a megabyte.
    while (list.size() <= 1024 * 1024)
        list.insert(list.end(), row.begin(), row.end());
    writeBytes(path("huge.csv"), list);
    const ToolRun imported = run({ "import-csv", path("huge.csv"), path("huge.dat") });
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_NE(imported.err.find("larger than 1 MB"), std::string::npos) << imported.err;
    // The refusal comes before any output file is made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("huge.dat")));
}

TEST_F(ZrToolOutputs, ValuesNoListHasAreNamedInTheUsersWords)
{
    const std::string odd = savedRichFile([](Document& document) {
        // Power 32767 is far past the 3 items of its list. DeCDCSS 105 is one past the last index,
        // 104, of a 105-item list.
        document.channels.at(0).Power = 32767; // channel 12
        document.channels.at(1).DeCDCSS = 105;
    });
    // dump still succeeds. Its warnings on stderr name the channel, the field in the user's words,
    // the value and the list size.
    const ToolRun dumped = run({ "dump", odd });
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_NE(dumped.err.find("Channel 12, Power: 32767 (the list has 3 items)"), std::string::npos)
        << dumped.err;
    EXPECT_NE(dumped.err.find("DCS Decode: 105 (the list has 105 items)"), std::string::npos)
        << dumped.err;

    // Building the radio image refuses these values with exit 1.
    const ToolRun image = run({ "export-image", odd, path("odd.bin") });
    EXPECT_EQ(image.exitCode, 1);
    EXPECT_NE(image.err.find("Channel 12 cannot be written to the radio: its Power holds 32767"),
        std::string::npos)
        << image.err;
    // The message must not expose the internal setter name.
    EXPECT_EQ(image.err.find("SetCommDataBy"), std::string::npos) << image.err;
}
