// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "support/failing_disk.h"

#include "files/ini_file.h"
#include "files/language_texts.h"
#include "files/whole_file.h"
#include "print/channel_list_print.h"

#include <functional>

namespace
{

// After every failed save, the target must still hold exactly these bytes.
const QByteArray kOlderFile = "the user's older file, which must survive\n";

// One way the programs write a file: it writes `target` and returns what it
// reported (empty for a success).
struct SaveCase {
    const char* name;
    // Gets the path to write and the folder that holds the prepared inputs, and returns the
    // report, which is empty for a success.
    std::function<std::string(const std::string& target, const std::string& inputs)> save;
    // The read command reports on the process's stderr, which the test
    // captures through a file: it cannot be seen while regular files refuse
    // every byte.
    bool reportsThroughStderr = false;
};

void PrintTo(const SaveCase& save, std::ostream* out)
{
    *out << save.name;
}

// Runs the tool in-process and collects its exit code and the two string streams.
ToolRun runTool(const ToolArguments& args)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolContext tool { out, err, QCoreApplication::applicationDirPath().toStdString() };
    const int exitCode = runTool(args, tool);
    return { exitCode, out.str(), err.str() };
}

// Turns an argument builder into a save function. A failure is reported as the error text followed
// by the exit code, for example "...(exit 1)".
std::function<std::string(const std::string&, const std::string&)> tool(
    std::function<ToolArguments(const std::string& target, const std::string& inputs)> args)
{
    return [args](const std::string& target, const std::string& inputs) {
        const ToolRun run = runTool(args(target, inputs));
        return run.exitCode == 0 ? std::string()
                                 : run.err + "(exit " + std::to_string(run.exitCode) + ")";
    };
}

std::string readCommand(const ToolArguments& args)
{
    // The read command reports on the process stderr, so that stream is captured instead of the
    // context's err.
    testing::internal::CaptureStderr();
    const ToolRun run = runTool(args);
    const std::string err = testing::internal::GetCapturedStderr();
    return run.exitCode == 0 ? std::string() : err + "(exit " + std::to_string(run.exitCode) + ")";
}

const SaveCase kSaves[] = {
    { "DataFile",
        [](const std::string& target, const std::string&) {
            Document document = makeRichDocument();
            // saveDocFile() writes to the document's own docPath.
            document.docPath = target;
            return saveDocFile(document).detail;
        } },
    { "SettingsFile",
        [](const std::string& target, const std::string&) {
            IniFile settings;
            settings.loadFromText("[language]\r\ncomPort=3\r\n");
            return settings.save(target).detail;
        } },
    { "ChannelListPdf",
        [](const std::string& target, const std::string&) {
            LanguageTexts texts;
            // The language file is loaded from beside the test binary, and the result of load() is
            // not checked.
            texts.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
            return writeChannelListPdf(QString::fromStdString(target), makeRichDocument(), texts,
                channelRange(1, 200), { "rich.dat", "ZR-40", "2026-01-01" }, false)
                .detail;
        } },
    { "ToolMakeDefaults", tool([](auto& target, auto&) {
         return ToolArguments { "make-defaults", target };
     }) },
    { "ToolExportImage", tool([](auto& target, auto& in) {
         return ToolArguments { "export-image", in + "/rich.dat", target };
     }) },
    { "ToolImportImage", tool([](auto& target, auto& in) {
         return ToolArguments { "import-image", in + "/rich.bin", target };
     }) },
    { "ToolExportCsv", tool([](auto& target, auto& in) {
         return ToolArguments { "export-csv", in + "/rich.dat", target };
     }) },
    { "ToolImportCsv", tool([](auto& target, auto& in) {
         return ToolArguments { "import-csv", in + "/rich.csv", target };
     }) },
    { "ToolPrint", tool([](auto& target, auto& in) {
         return ToolArguments { "print", in + "/rich.dat", target };
     }) },
    { "ToolReadOut",
        [](const std::string& target, const std::string& in) {
            // In the first read case the data file is the target and the image goes to the inputs
            // folder; in the next case the two swap.
            return readCommand(
                { "read", "--port", "demo", "--out", target, "--image", in + "/read.bin" });
        },
        true },
    { "ToolReadImage",
        [](const std::string& target, const std::string& in) {
            return readCommand(
                { "read", "--port", "demo", "--out", in + "/read.dat", "--image", target });
        },
        true },
};

// Each DiskFailure is paired with each SaveCase.
class FailingSave : public ZrTool,
                    public ::testing::WithParamInterface<std::tuple<DiskFailure, SaveCase>>
{
protected:
    // The inputs the tool commands read, made before anything fails.
    std::string prepareInputs()
    {
        const std::string rich = savedRichFile();
        // The inputs are made before the disk is armed, so that only the save under test meets the
        // failure.
        EXPECT_EQ(run({ "export-image", rich, path("rich.bin") }).exitCode, 0);
        EXPECT_EQ(run({ "export-csv", rich, path("rich.csv") }).exitCode, 0);
        return dir.path().toStdString();
    }
};

TEST_P(FailingSave, ReportsTheSystemsReasonAndKeepsTheOlderFile)
{
    const auto& [failure, save] = GetParam();
    FailingFolder disk(failure);
    // unavailable() is non-empty when this failure cannot be set up on this system, and then the
    // test is skipped.
    if (!disk.unavailable().empty())
        GTEST_SKIP() << disk.unavailable();
    const std::string inputs = prepareInputs();
    const std::string target = disk.pathText("target");
    // The older file and the listing of the folder are taken before the failure is armed.
    writeBytes(target, { kOlderFile.begin(), kOlderFile.end() });
    const QStringList before = disk.entries();

    // Only the save runs while armed; disarming first lets the read-back below work normally.
    disk.arm();
    const std::string reported = save.save(target, inputs);
    disk.disarm();

    EXPECT_FALSE(reported.empty()) << "a failed write was reported as a success";
    // With a file-size limit, the captured stderr file cannot take the report either, so for those
    // cases only a non-empty report is required.
    if (!save.reportsThroughStderr || failure == DiskFailure::FullDisk) {
        EXPECT_NE(reported.find(disk.reason()), std::string::npos) << reported;
    }
    const std::vector<uint8_t> after = readBytes(target);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data()),
                  static_cast<qsizetype>(after.size())),
        kOlderFile);
    // The same entries before and after mean that no partly written temporary file remains.
    EXPECT_EQ(disk.entries(), before) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FailingSave,
    ::testing::Combine(::testing::Values(DiskFailure::FullDisk, DiskFailure::FileSizeLimit),
        ::testing::ValuesIn(kSaves)),
    [](const auto& info) {
        // The test name is the failure's name, "_" and the save's name.
        return std::string(diskFailureName(std::get<0>(info.param))) + "_"
            + std::get<1>(info.param).name;
    });

} // namespace
