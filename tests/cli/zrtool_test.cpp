// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "cli/tool_command.h"
#include "codec/radio_image.h"
#include "model/messages.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <sstream>

namespace
{

TEST_F(ZrTool, MakeDefaultsReproducesTheCommittedFactoryFile)
{
    // make-defaults writes the built-in defaults, whose bytes must equal the committed
    // Init/ZR-40_0.dat.
    const ToolRun made = run({ "make-defaults", path("defaults.dat") });
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // ctest names the source tree; a direct run falls back to the copy the
    // build places beside the program.
    const QString sourceTree = qEnvironmentVariable("ZR_TEST_DATA");
    const QString initFolder
        = (sourceTree.isEmpty() ? QCoreApplication::applicationDirPath() : sourceTree) + "/Init";
    const auto committed = readBytes((initFolder + "/ZR-40_0.dat").toStdString());
    // An empty read is taken as the committed file being absent.
    ASSERT_FALSE(committed.empty()) << "Init/ZR-40_0.dat is missing";
    EXPECT_EQ(readBytes(path("defaults.dat")), committed)
        << "the built-in defaults changed: run zrtool make-defaults Init/ZR-40_0.dat and commit "
           "the file";

    // Loading it gives back exactly the built-in new document.
    Document builtIn;
    builtIn.resetToBuiltInDefaults();
    Document loaded;
    // The committed file is copied into the test folder's Init/, and newDocument is given that
    // folder. The check therefore loads the committed bytes, not the copy beside the program.
    writeBytes(path("Init/ZR-40_0.dat"), committed);
    newDocument(loaded, dir.path().toStdString());
    // Channels, options and banks must all match the document built in code.
    EXPECT_EQ(loaded.channels, builtIn.channels);
    EXPECT_EQ(loaded.head.Option, builtIn.head.Option);
    EXPECT_EQ(loaded.head.banks, builtIn.head.banks);
}

TEST_F(ZrTool, DumpShowsTheDocumentWithRecordFieldNames)
{
    const ToolRun dumped = run({ "dump", savedRichFile() });
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    // A failed parse fills error and leaves an empty object, so the check below reports the raw
    // output.
    QJsonParseError error {};
    const QJsonObject json
        = QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << dumped.out;

    // Keys are the record's own field names; FreCount 20 is the number of channel records.
    EXPECT_EQ(json["RadioId"].toString(), "K-517");
    EXPECT_EQ(json["RegionCode"].toInt(), 0);
    EXPECT_EQ(json["FreCount"].toInt(), 20);
    // The array follows the document's storage order, whose first entry is channel 12, not channel
    // 1.
    const QJsonObject first = json["Channels"].toArray().at(0).toObject();
    EXPECT_EQ(first["ChNo"].toInt(), 12);
    EXPECT_EQ(first["FreRx"].toDouble(), 145.0125);
    EXPECT_EQ(first["Shift"].toDouble(), 0.6);
    EXPECT_EQ(first["DUP"].toInt(), 1);
    EXPECT_EQ(first["Name"].toString(), "RPT-12");
    EXPECT_EQ(json["Channels"].toArray().at(6).toObject()["ChNo"].toInt(), 221)
        << "numbers as the program holds them";
    const QJsonObject option = json["Option"].toObject();
    EXPECT_EQ(option["Apo"].toInt(), 24);
    EXPECT_EQ(option["P4Menu"].toInt(), 213);
    EXPECT_EQ(option["CwId"].toString(), "AB1CD");
    EXPECT_EQ(option["DtmfMem"].toArray().at(8).toString(), "0123456789ABCD*#");
    // BankTable index 0 is bank 1, in slot order as saved (12, 1, 220). Index 9 is bank 10, and an
    // empty bank gives an empty array.
    EXPECT_EQ(json["BankTable"].toArray().at(0).toArray(), (QJsonArray { 12, 1, 220 }));
    EXPECT_EQ(json["BankTable"].toArray().at(9).toArray(), (QJsonArray { 200 }));
    EXPECT_TRUE(json["BankTable"].toArray().at(1).toArray().isEmpty());
}

TEST_F(ZrTool, ImagesGoBothWaysAsTheRadioTransferDoes)
{
    // A read takes the P records of keys outside frequency mode from the
    // factory defaults instead of the image, so all keys use that mode here.
    const std::string dataFile = savedRichFile([](Document& document) {
        OptionData& option = document.head.Option;
        option.P1Mode = option.P2Mode = option.P3Mode = option.P4Mode
            = static_cast<int16_t>(PKeyMode::Frequency);
    });
    // --variant sets RadioVariant, and the reference image below is built with the same variant so
    // the bytes can be compared.
    for (const int variant : { 0, 3 }) {
        const std::string image = path(QString("rich%1.bin").arg(variant));
        const std::string variantText = std::to_string(variant);
        const ToolRun exported = run({ "export-image", dataFile, image, "--variant", variantText });
        ASSERT_EQ(exported.exitCode, 0) << exported.err;

        Document document;
        ASSERT_TRUE(openDocFile(document, dataFile, "K-517").ok);
        document.radio.RadioVariant = static_cast<int16_t>(variant);
        RadioImage expected;
        CollectingMessageSink messages;
        ASSERT_TRUE(buildImage(document, expected, messages));
        const auto bytes = readBytes(image);
        // A full image is 8528 bytes; BadCallsFailWithAClearMessage feeds 8527 to check the
        // refusal.
        ASSERT_EQ(bytes.size(), 8528u);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.bytes().begin())) << variant;

        // Decoding and encoding again must give the very same image.
        const std::string imported = path(QString("imported%1.dat").arg(variant));
        // Round trip: image to data file and back must reproduce the exported image exactly.
        ASSERT_EQ(run({ "import-image", "--variant", variantText, image, imported }).exitCode, 0);
        const std::string again = path(QString("again%1.bin").arg(variant));
        ASSERT_EQ(run({ "export-image", imported, again, "--variant", variantText }).exitCode, 0);
        const auto second = readBytes(again);
        ASSERT_EQ(second.size(), bytes.size());
        // mismatch finds the first differing byte, so the failure names its offset.
        const auto mismatch = std::mismatch(second.begin(), second.end(), bytes.begin());
        EXPECT_TRUE(mismatch.first == second.end())
            << "variant " << variant << ": image byte " << (mismatch.first - second.begin())
            << " differs";
    }
}

struct BadCall {
    const char* name;
    ToolArguments args;
    int exitCode;
    std::string errContains;
};

TEST_F(ZrTool, BadCallsFailWithAClearMessage)
{
    const std::string good = savedRichFile();
    // One byte short of an image, to hit the size check.
    writeBytes(path("short.bin"), std::vector<uint8_t>(8527, 0));
    // 100 bytes of 0xFF, too short for a data file.
    writeBytes(path("junk.dat"), std::vector<uint8_t>(100, 0xFF));
    // Wrong usage exits 2; failures to read or write a file exit 1.
    const std::vector<BadCall> calls {
        { "NoCommand", {}, 2, "usage: zrtool" },
        { "UnknownCommand", { "frobnicate" }, 2, "unknown command \"frobnicate\"" },
        { "MissingFile", { "dump" }, 2, "expects 1 file name, got 0" },
        { "ExtraFile", { "dump", good, good }, 2, "expects 1 file name, got 2" },
        { "UnknownOption", { "dump", "--pretty", good }, 2, "unknown option \"--pretty\"" },
        { "VariantOnDump", { "dump", good, "--variant", "3" }, 2, "unknown option \"--variant\"" },
        { "VariantWithoutValue", { "export-image", good, path("o.bin"), "--variant" }, 2,
            "needs a number" },
        { "VariantNotANumber", { "export-image", good, path("o.bin"), "--variant", "x" }, 2,
            "0 to 255" },
        { "VariantTooLarge", { "export-image", good, path("o.bin"), "--variant", "256" }, 2,
            "0 to 255" },
        { "DumpMissingFile", { "dump", path("absent.dat") }, 1, "does not exist" },
        { "DumpDamagedFile", { "dump", path("junk.dat") }, 1, "too short" },
        { "ExportIntoMissingFolder", { "export-image", good, path("no/o.bin") }, 1,
            "cannot be written" },
        { "ImportShortImage", { "import-image", path("short.bin"), path("o.dat") }, 1,
            "8527 bytes instead of 8528" },
        { "ImportFromFolder", { "import-image", dir.path().toStdString(), path("o.dat") }, 1,
            "is a folder" },
        { "DefaultsIntoMissingFolder", { "make-defaults", path("no/d.dat") }, 1,
            "cannot be written" },
    };
    for (const BadCall& call : calls) {
        const ToolRun result = run(call.args);
        EXPECT_EQ(result.exitCode, call.exitCode) << call.name;
        EXPECT_NE(result.err.find(call.errContains), std::string::npos)
            << call.name << ": " << result.err;
        // A failed call prints nothing on stdout.
        EXPECT_TRUE(result.out.empty()) << call.name;
    }
    // Neither output named by the failing calls may exist afterwards.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("o.bin")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("o.dat")));
}

TEST_F(ZrTool, EveryCommandExplainsItself)
{
    const ToolRun overview = run({ "--help" });
    EXPECT_EQ(overview.exitCode, 0);
    // Each command in toolCommands must appear in --help. It must also answer its own --help with
    // exit 0 and a usage line built from its usage text.
    for (const ToolCommand& command : toolCommands()) {
        const std::string name(command.name);
        EXPECT_NE(overview.out.find(name), std::string::npos) << name;
        const ToolRun help = run({ name, "--help" });
        EXPECT_EQ(help.exitCode, 0) << name;
        EXPECT_NE(help.out.find("usage: zrtool " + name + " " + std::string(command.usage)),
            std::string::npos)
            << help.out;
    }
}

} // namespace
