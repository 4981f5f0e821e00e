// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"
#include "files/channel_csv_fixture.h"
#include "support/pdf_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace
{

// True when every character is a newline or a byte from 0x20 to 0x7E. The cast to unsigned char
// keeps bytes above 0x7F from reading as negative. An empty string passes.
bool printableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '\n' || (byte >= 0x20 && byte < 0x7F);
    });
}

TEST_F(ZrTool, PrintsItsVersion)
{
    // Both spellings must print exactly "zrtool ", ZR_VERSION and a newline, with exit 0 and
    // nothing on stderr.
    for (const char* flag : { "--version", "-V" }) {
        const ToolRun version = run({ flag });
        EXPECT_EQ(version.exitCode, 0) << flag;
        EXPECT_EQ(version.out, std::string("zrtool ") + ZR_VERSION + "\n") << flag;
        EXPECT_TRUE(version.err.empty()) << flag;
    }
    // The help text must mention the version flag.
    EXPECT_NE(run({ "--help" }).out.find("zrtool --version"), std::string::npos);
}

TEST_F(ZrTool, DumpShowsValuesBesideTheIndexes)
{
    // Each dumped channel carries its raw fields and also a Shown object that gives the same
    // fields as text.
    const ToolRun dumped = run({ "dump", savedRichFile() });
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const QJsonObject json
        = QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).object();
    const QJsonArray channels = json["Channels"].toArray();
    // Channel 12 of the rich document: minus 0.6 MHz, tones 12 and 33, codes 12 and 36, low
    // power, 6.25 kHz, DCS, in bank 1.
    const QJsonObject twelve = channels.at(0).toObject();
    // Channel 12 is the first entry in the array, and its Banks array holds only bank 1.
    EXPECT_EQ(twelve["Label"].toString(), "12");
    EXPECT_EQ(twelve["Banks"].toArray(), (QJsonArray { 1 }));
    const QJsonObject shown = twelve["Shown"].toObject();
    const std::map<QString, QString> expected { { "FreRx", "145.01250" }, { "Shift", "0.600" },
        { "DUP", "Minus" }, { "EnCTCSS", "97.4" }, { "DeCTCSS", "177.3" }, { "EnCDCSS", "065" },
        { "DeCDCSS", "223" }, { "Power", "Low" }, { "Step", "6.25 KHz" }, { "SQLType", "DCS" },
        { "WN", "Wide" }, { "Scan", "Skip" }, { "Name", "RPT-12" }, { "Banks", "1" } };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(shown[key].toString(), text) << key.toStdString();
    // Channel 221 (a VFO) has a label and no banks.
    const QJsonObject vfo = channels.at(6).toObject();
    // Index 6 holds the VFO: a text label in place of a number, and an empty Banks array.
    EXPECT_EQ(vfo["Label"].toString(), "VFO-A-V");
    EXPECT_TRUE(vfo["Banks"].toArray().isEmpty());
    const QJsonObject one = channels.at(1).toObject();
    // Raw EnCTCSS 1 is shown as 67.0, so the raw field holds an index and Shown gives the value it
    // selects.
    EXPECT_EQ(one["EnCTCSS"].toInt(), 1);
    EXPECT_EQ(one["Shown"].toObject()["EnCTCSS"].toString(), "67.0");
    EXPECT_EQ(one["Shown"].toObject()["DeCDCSS"].toString(), "026");
}

TEST_F(ZrTool, ChannelListsGoOutAndComeBack)
{
    const std::string rich = savedRichFile();
    const std::string csv = path("list.csv");
    // Without --all, 5 channels of the rich file are exported; with --all, all 20 are.
    const ToolRun exported = run({ "export-csv", rich, csv });
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_NE(exported.out.find("Exported 5 channels."), std::string::npos) << exported.out;
    const ToolRun all = run({ "export-csv", rich, path("all.csv"), "--all" });
    EXPECT_NE(all.out.find("Exported 20 channels."), std::string::npos) << all.out;

    // Into the rich file itself: every channel is replaced by its own export.
    const ToolRun imported = run({ "import-csv", csv, path("back.dat"), "--into", rich });
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out.rfind("Imported ", 0), 0u) << imported.out;
    Document original;
    Document back;
    ASSERT_TRUE(openDocFile(original, rich, "K-517").ok);
    ASSERT_TRUE(openDocFile(back, path("back.dat"), "K-517").ok);
    EXPECT_EQ(back.channels.count(), original.channels.count());
    EXPECT_EQ(back.head.banks, original.head.banks);

    // From a first channel, into a new document.
    writeBytes(path("two.csv"), [] {
        // A two-row list built in memory, naming channels A and B.
        const std::string text
            = csvFile({ csvRow({ { "Name", "A" } }), csvRow({ { "Name", "B" } }) });
        return std::vector<uint8_t>(text.begin(), text.end());
    }());
    // --first 199 puts A at 199 and B at 200. B's name comes back padded with spaces to eight
    // characters.
    const ToolRun placed
        = run({ "import-csv", path("two.csv"), path("two.dat"), "--first", "199" });
    ASSERT_EQ(placed.exitCode, 0) << placed.err;
    Document two;
    ASSERT_TRUE(openDocFile(two, path("two.dat"), "K-517").ok);
    ASSERT_TRUE(two.channels.find(200));
    EXPECT_EQ(two.channels.at(*two.channels.find(200)).Name, "B       ");
    // Without --into the result is a new document, so channel 1 does not exist.
    EXPECT_FALSE(two.channels.find(1)) << "a new document holds only the list's channels";
}

TEST_F(ZrTool, AnAllChannelListComesBackByteForByteIntoANewDocument)
{
    // A reverse tone squelch carries one tone in the format.
    const std::string rich = savedRichFile([](Document& document) {
        // The encode tone is copied from the decode tone, so both hold the one tone the format
        // carries. This lets the second export match the first byte for byte.
        for (int i = 0; i < document.channels.count(); ++i) {
            FreData& record = document.channels.at(i);
            if (record.SQLType == 4)
                record.EnCTCSS = record.DeCTCSS;
        }
    });
    ASSERT_EQ(run({ "export-csv", rich, path("all.csv"), "--all" }).exitCode, 0);
    const ToolRun imported = run({ "import-csv", path("all.csv"), path("all.dat"), "--all" });
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // All 20 rows must import unchanged, with nothing skipped or left unplaced, and a second
    // export must equal the first byte for byte.
    EXPECT_EQ(imported.out.rfind("Imported 20 rows unchanged and 0 with changes; skipped 0; not "
                                 "placed 0.\n",
                  0),
        0u)
        << imported.out;
    ASSERT_EQ(run({ "export-csv", path("all.dat"), path("again.csv"), "--all" }).exitCode, 0);
    EXPECT_EQ(readBytes(path("again.csv")), readBytes(path("all.csv")));

    Document back;
    ASSERT_TRUE(openDocFile(back, path("all.dat"), "K-517").ok);
    // Of the 20 channels, 5 count as normal, the same number the export without --all produced.
    EXPECT_EQ(back.channels.countNormal(), 5);
}

TEST_F(ZrTool, RefusedFilesAreNamedNeverPrinted)
{
    const std::string good = savedRichFile();
    // The bytes follow (i*151+7) mod 256. Since 151 and 256 share no factor, each run of 256 bytes
    // holds every byte value once, control and non-ASCII bytes included.
    std::vector<uint8_t> noise(5000);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>((i * 151 + 7) % 256);
    writeBytes(path("noise.dat"), noise);
    writeBytes(path("noise.csv"), noise);
    // Exit 1 marks a file that was refused or could not be written, and exit 2 a call with wrong
    // options. a.csv is never created, yet those calls still expect the option error, so the
    // options are judged before the list file is read.
    const std::vector<BadCallCase> calls {
        { "DumpNoise", { "dump", path("noise.dat") }, 1,
            "noise.dat\": The file is not a data file" },
        { "ExportNoise", { "export-csv", path("noise.dat"), path("o.csv") }, 1,
            "noise.dat\": The file is not a data file" },
        { "PrintNoise", { "print", path("noise.dat"), path("o.pdf") }, 1,
            "noise.dat\": The file is not a data file" },
        { "ImportNoise", { "import-csv", path("noise.csv"), path("o.dat") }, 1,
            "noise.csv\": The file is not a channel list: it is not a text file" },
        { "ImportIntoNoise",
            { "import-csv", path("noise.csv"), path("o.dat"), "--into", path("noise.dat") }, 1,
            "noise.dat\": The file is not a data file" },
        { "FirstAndLocation",
            { "import-csv", path("a.csv"), path("o.dat"), "--first", "3", "--by-location" }, 2,
            "exclude each other" },
        { "FirstOutOfRange", { "import-csv", path("a.csv"), path("o.dat"), "--first", "201" }, 2,
            "from 1 to 200" },
        { "FirstWithoutValue", { "import-csv", path("a.csv"), path("o.dat"), "--first" }, 2,
            "--first needs a value" },
        { "FirstAndAll", { "import-csv", path("a.csv"), path("o.dat"), "--first", "3", "--all" }, 2,
            "excludes --first" },
        { "ExportMissingFile", { "export-csv", good }, 2, "expects 2 file names, got 1" },
        { "ExportUnknownOption", { "export-csv", good, path("o.csv"), "--pms" }, 2,
            "unknown option \"--pms\"" },
        { "ExportIntoMissingFolder", { "export-csv", good, path("no/o.csv") }, 1,
            "cannot be written" },
    };
    // The error must name the file yet stay printable ASCII, so no noise byte is echoed back, and
    // stdout must stay empty.
    for (const BadCallCase& call : calls) {
        const ToolRun result = run(call.args);
        EXPECT_EQ(result.exitCode, call.exitCode) << call.name;
        EXPECT_NE(result.err.find(call.errContains), std::string::npos)
            << call.name << ": " << result.err;
        EXPECT_TRUE(printableAscii(result.err)) << call.name;
        EXPECT_TRUE(result.out.empty()) << call.name;
    }
    // No failed call may leave an output file behind.
    for (const char* name : { "o.csv", "o.dat", "o.pdf" })
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name;
}

TEST_F(ZrTool, PrintsTheMemoryChannelsAsPdf)
{
    const std::string rich = savedRichFile();
    // Without --all, the single page holds the file name and the memory channels but not the VFO.
    // With --all the VFO appears, and --letter is accepted alongside it.
    const ToolRun printed = run({ "print", rich, path("list.pdf") });
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const QStringList pages = pdfPageTexts(dir.filePath("list.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("rich.dat"));
    EXPECT_TRUE(pages[0].contains("RPT-12"));
    EXPECT_FALSE(pages[0].contains("VFO-A-V")) << "only memory channels without --all";
    ASSERT_EQ(run({ "print", rich, path("all.pdf"), "--all", "--letter" }).exitCode, 0);
    EXPECT_TRUE(pdfPageTexts(dir.filePath("all.pdf")).join("").contains("VFO-A-V"));
}

} // namespace
