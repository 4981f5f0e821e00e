// SPDX-License-Identifier: MIT
#include "cli/radio_commands.h"

#include "cli/console_delegate.h"
#include "cli/interrupt_watch.h"
#include "cli/option_parser.h"
#include "cli/problem_report.h"
#include "files/changes_text.h"
#include "files/channel_value_text.h"
#include "files/data_folder.h"
#include "files/doc_file.h"
#include "files/file_name.h"
#include "files/kept_read.h"
#include "files/language_texts.h"
#include "files/setup_file.h"
#include "files/transfer_settings.h"
#include "files/whole_file.h"
#include "link/demo_radio.h"
#include "link/transfer_driver.h"
#include "link/transfer_outcome.h"
#include "link/transport_factory.h"
#include "link/write_verify.h"
#include "model/document.h"
#include "model/messages.h"
#include "model/printable_text.h"
#include "model/text_ids.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <iostream>
#include <memory>
#include <optional>

namespace
{

// Printed on stdout for --help and on stderr after a wrong command line.
constexpr const char* kReadUsage
    = "usage: zrtool read --port PORT --out FILE.dat [--image RAW.bin]\n"
      "Reads the radio's memory into a new data file; --image also keeps the\n"
      "raw memory image. Every read is also kept as a backup. PORT is a device\n"
      "path (/dev/ttyUSB0), a port name (ttyUSB0) or \"demo\" for the built-in\n"
      "demo radio.\n";
constexpr const char* kWriteUsage
    = "usage: zrtool write --port PORT FILE.dat [--verify] [--force]\n"
      "Writes the data file into the radio; --verify then reads the radio back\n"
      "and compares (exit 1 on a mismatch). A file with errors (see zrtool check)\n"
      "is not written unless --force is given. PORT is a device path, a port\n"
      "name or \"demo\" for the built-in demo radio.\n";

// The tool's own wording of the link's messages: no windows, no menus.
constexpr const char* kPortNotOpened = "zrtool: the serial port could not be opened.";
constexpr const char* kReadFailed = "zrtool: reading from the radio failed; nothing was saved.";
constexpr const char* kWriteFailed = "zrtool: writing to the radio failed.";
constexpr const char* kCancelled = "zrtool: stopped by a signal; the port is closed.";
// Added only when a cancelled write had already identified the radio.
constexpr const char* kWriteCancelled
    = "The radio now holds part of the old and part of the new memory; write it again.";

// One set of options serves both commands: read fills port, out and image, and write fills port,
// file, verify and force.
struct Options {
    std::string port;
    std::string out;
    std::string image;
    std::string file;
    bool verify = false;
    bool force = false;
    bool help = false;
};

// Parses "--name value" pairs and at most one plain argument; nullopt on a
// mistake, which has been reported.
std::optional<Options> parse(
    const std::vector<std::string>& args, bool takesFile, const char* usage)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string* target = nullptr;
        // --help ends parsing at once, so arguments after it are not looked at. A mistake before
        // it has already stopped parsing.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        } else if (arg == "--verify" && takesFile) {
            options.verify = true;
            continue;
        } else if (arg == "--force" && takesFile) {
            options.force = true;
            continue;
        } else if (arg == "--port") {
            target = &options.port;
        } else if (arg == "--out" && !takesFile) {
            target = &options.out;
        } else if (arg == "--image" && !takesFile) {
            target = &options.image;
        } else if (takesFile && !arg.starts_with("--") && options.file.empty()) {
            options.file = arg;
            continue;
        }
        // Reached for an unknown argument, or for a value option with nothing after it, as with a
        // trailing --port.
        if (target == nullptr || i + 1 >= args.size()) {
            std::cerr << "zrtool: unexpected argument " << quotedArgument(arg) << '\n' << usage;
            return std::nullopt;
        }
        *target = args[++i];
    }
    // Both commands need a port. Read also needs --out and write needs a file, while --image stays
    // optional. If one is missing, only the usage is printed.
    const bool complete
        = !options.port.empty() && (takesFile ? !options.file.empty() : !options.out.empty());
    if (!complete) {
        std::cerr << usage;
        return std::nullopt;
    }
    return options;
}

std::string programFolder()
{
    return findDataFolder(QCoreApplication::applicationDirPath().toStdString());
}

// Routes the exchange's errors and channel faults to stderr; the faults are worded from the
// language texts.
class ConsoleSink final : public MessageSink
{
public:
    explicit ConsoleSink(const LanguageTexts& texts)
        : texts_(texts)
    {
    }
    void showError(std::string_view text) override { std::cerr << text << '\n'; }
    void showChannelFault(const ChannelValueFault& fault) override
    {
        std::cerr << printableText(channelFaultText(fault, texts_)) << '\n';
    }

private:
    const LanguageTexts& texts_;
};

// Holds everything a radio command needs besides the document: the language texts, the setup file
// and the Qt application.
struct Tool {
    Tool()
        : setup(programFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString())
    {
        // A Qt application is made only when none exists yet. argc and argv are members so that
        // they outlive it, as QCoreApplication keeps referring to them.
        if (QCoreApplication::instance() == nullptr)
            application = std::make_unique<QCoreApplication>(argc, argv);
        texts.load(LanguageTexts::pathIn(programFolder()));
        setup.load();
    }
    int argc = 1;
    char name[7] = "zrtool";
    char* argv[2] = { name, nullptr };
    std::unique_ptr<QCoreApplication> application;
    LanguageTexts texts;
    SetupFile setup;
    std::shared_ptr<DemoRadio> demo;
};

struct Transfer {
    bool success = false;
    bool cancelled = false;
    std::optional<RadioIdentification> radio;
    std::string cause; // of a failure, when the exchange knows it
    bool memoryTouched = false; // a block of a write went out
};

// One line after the failure message that says what went wrong.
int blockNumber(int address)
{
    // Blocks count from 1: kStartAddress gives 1, and an address two block lengths past it gives
    // 3.
    return (address - CloneExchange::kStartAddress) / frame::kBlockLength + 1;
}

std::string failureCause(const CloneExchange& exchange, const LanguageTexts& texts)
{
    // A refused block is named before a bad checksum. With neither, the cause stays empty and no
    // extra line is printed.
    if (const std::optional<int> refused = exchange.refusedBlockAddress())
        return "the radio refused block " + std::to_string(blockNumber(*refused))
            + " every time (address " + std::to_string(*refused) + ").";
    if (const std::optional<int> garbled = exchange.badChecksumAddress())
        return filledText(texts.text(TextId::BadChecksum),
            { std::to_string(blockNumber(*garbled)), std::to_string(*garbled) });
    return {};
}

void reportFailure(const char* message, const Transfer& transfer, const LanguageTexts& texts)
{
    // A cancelled transfer has already printed kCancelled, so nothing more is said here.
    if (transfer.cancelled)
        return;
    std::cerr << message << '\n';
    if (!transfer.cause.empty())
        std::cerr << "zrtool: " << transfer.cause << '\n';
    if (transfer.memoryTouched)
        std::cerr << texts.text(TextId::PartlyWritten) << '\n';
}

// Opens the port and runs the exchange to its end. SIGINT and SIGTERM
// cancel it cleanly.
Transfer transfer(
    Tool& tool, const std::string& port, TransferMode mode, Document& document, RadioImage& image)
{
    Transfer result;
    const std::unique_ptr<Transport> transport = makeTransport(port, tool.demo);
    const OpenResult opened = transport->open();
    if (!opened.ok) {
        std::cerr << kPortNotOpened << '\n';
        if (!opened.detail.empty())
            std::cerr << printableText(opened.detail) << '\n';
        if (!opened.hint.empty())
            std::cerr << opened.hint << '\n';
        // A port that did not open leaves success false and no cause, so the caller prints its own
        // failure line after this one.
        return result;
    }
    ConsoleSink sink(tool.texts);
    CloneExchange exchange(exchangeSetupFor(mode, document, sink), image);
    ConsoleDelegate delegate(tool.texts,
        tool.texts.text(mode == TransferMode::Read ? TextId::ReadingTitle : TextId::WritingTitle));
    TransferDriver driver(*transport, exchange, delegate);
    // Made after the driver and so destroyed before it: the signal handlers stand only while this
    // transfer runs, and a signal cancels the driver.
    InterruptWatch interrupts;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &driver, &TransferDriver::cancel);
    QEventLoop loop;
    // The loop runs until the driver reports finished; the lambda keeps its result.
    QObject::connect(&driver, &TransferDriver::finished, &loop, [&](bool ok) {
        result.success = ok;
        loop.quit();
    });
    delegate.started();
    // Started from the event loop with a zero timer, so finished cannot be emitted before
    // loop.exec is waiting for it.
    QTimer::singleShot(0, &driver, &TransferDriver::start);
    loop.exec();
    // Called before any result lines, so a terminal's progress line is completed and closed first.
    delegate.ended(result.success);
    if (!driver.portFailure().isEmpty())
        std::cerr << driver.portFailure().toStdString() << '\n';
    result.cancelled = exchange.cancelled();
    if (result.cancelled) {
        std::cerr << kCancelled << '\n';
        if (mode == TransferMode::Write && exchange.radioIdentification())
            std::cerr << kWriteCancelled << '\n';
    }
    // The identification is taken only on success, and a failure cause only on failure.
    if (result.success)
        result.radio = exchange.radioIdentification();
    else
        result.cause = failureCause(exchange, tool.texts);
    // Recorded whatever the outcome, so a failed write can still say that a block went out.
    result.memoryTouched = exchange.radioMemoryTouched();
    return result;
}

// The read adopted into a copy of `base` and kept as a backup; a backup
// that cannot be written is reported and does not fail the read.
KeptRead keepAndTell(
    Tool& tool, const RadioIdentification& radio, const RadioImage& image, const Document& base)
{
    BackupStore store(BackupStore::standardFolder());
    // The number of backups kept comes from the transfer settings in the setup file. kept.document
    // is returned even if the backup failed.
    KeptRead kept = keepRead(
        store, radio, image, base, {}, TransferSettings::readFrom(tool.setup).backupCount);
    if (!kept.backup.ok)
        std::cerr << "zrtool: the backup of this read could not be written: " << kept.backup.error
                  << '\n';
    return kept;
}

// Said when the data file could not be written: the backup that keeps the
// read or, failing that, a copy in the temporary folder.
std::string whereTheReadIsKept(
    const RadioIdentification& radio, const RadioImage& image, const KeptRead& kept)
{
    // Each sentence starts with a space, because it is appended to the save error.
    if (kept.backup.ok)
        return " The read is kept as the backup " + kept.backup.entry.dataPath + ".";
    // The temporary folder is tried only when there is no backup.
    const BackupResult rescued = keepInTemporaryFolder(radio, image, kept.document);
    if (rescued.ok)
        return " The read is kept in the temporary folder as " + rescued.entry.dataPath + ".";
    return " It could not be kept in the temporary folder either: " + rescued.error;
}

int verify(Tool& tool, const Options& options, Document& document, const RadioImage& sent)
{
    std::cerr << "Reading the radio back to verify the write (put it back into clone mode if it "
                 "left it).\n";
    // The read-back goes into a copy, so document still holds what was sent for the comparison.
    Document readBase = document;
    RadioImage readBack;
    // A second full transfer on the same port and Tool, with its own console delegate and
    // interrupt watch.
    const Transfer read = transfer(tool, options.port, TransferMode::Read, readBase, readBack);
    if (!read.success || !read.radio) {
        std::cerr << "zrtool: the radio could not be read back; the write is not verified.\n";
        return kExitFailed;
    }
    // The read-back is kept as a backup like any read; a backup failure only prints a warning.
    keepAndTell(tool, *read.radio, readBack, document);
    const VerifyReport report
        = verifyWrite(sent, readBack, document, ChangeTexts::fromTexts(tool.texts));
    // Success needs matches from verifyWrite. Otherwise the changes and every differing block
    // address are printed, and the exit status is kExitFailed.
    if (report.matches) {
        std::cerr << tool.texts.text(TextId::WriteDone) << " (verified)\n";
        return kExitOk;
    }
    std::cerr << "zrtool: verify failed: the radio holds something other than what was sent.\n"
              << changesText(report.changes);
    for (const int block : report.differingBlocks)
        std::cerr << "block at address " << block << " differs\n";
    return kExitFailed;
}

} // namespace

int runReadCommand(const std::vector<std::string>& args)
{
    // Parsed with takesFile false: --out and --image are allowed, but --verify, --force and a
    // plain argument are not.
    const std::optional<Options> options = parse(args, false, kReadUsage);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kReadUsage;
        return kExitOk;
    }
    // Made only after parsing, so --help and usage errors need no Qt application or setup file.
    Tool tool;
    // Found out now rather than after a transfer that cannot be saved.
    for (const std::string& path : { options->out, options->image }) {
        if (path.empty())
            continue;
        // Both outputs are checked before the transfer, so a read is not lost for want of a
        // writable path.
        if (const FileResult writable = checkWritable(fileNameText(path)); !writable.ok) {
            std::cerr << "zrtool: " << printableText(writable.detail) << "; nothing was read.\n";
            return kExitFailed;
        }
    }
    Document document;
    // The read is taken into a new document made from the program folder.
    newDocument(document, programFolder());
    RadioImage image;
    const Transfer read = transfer(tool, options->port, TransferMode::Read, document, image);
    // A success without an identification also counts as a failed read.
    if (!read.success || !read.radio) {
        reportFailure(kReadFailed, read, tool.texts);
        return kExitFailed;
    }
    KeptRead kept = keepAndTell(tool, *read.radio, image, document);
    // Each output is tried whatever became of the other.
    bool imageSaved = true;
    // The image is written first. If that fails, the failure is noted, but the data file is still
    // saved.
    if (!options->image.empty()) {
        const FileResult saved = writeWholeFile(fileNameText(options->image), image.bytes());
        if (!saved.ok) {
            std::cerr << "zrtool: " << printableText(saved.detail) << '\n';
            imageSaved = false;
        }
    }
    kept.document.docPath = options->out;
    if (const FileResult saved = saveDocFile(kept.document); !saved.ok) {
        // After the save error comes where the read can still be found: the backup or a temporary
        // copy.
        std::cerr << "zrtool: " << printableText(saved.detail) << '.'
                  << whereTheReadIsKept(*read.radio, image, kept) << '\n';
        return kExitFailed;
    }
    // A failed image save fails the command even when the data file was saved.
    if (!imageSaved)
        return kExitFailed;
    std::cerr << tool.texts.text(TextId::ReadDone) << '\n';
    return kExitOk;
}

int runWriteCommand(const std::vector<std::string>& args)
{
    const std::optional<Options> options = parse(args, true, kWriteUsage);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kWriteUsage;
        return kExitOk;
    }
    Tool tool;
    Document document;
    newDocument(document, programFolder());
    // The file is opened into a new document, and the document's current RadioId is passed to
    // openDocFile.
    const FileResult opened = openDocFile(document, options->file, document.radio.RadioId);
    if (!opened.ok) {
        // Open failures are worded by the text id the result carries, with any detail after it.
        std::cerr << "zrtool: " << quotedPath(fileNameText(options->file)) << ": "
                  << tool.texts.text(opened.textId);
        if (!opened.detail.empty())
            std::cerr << ' ' << printableText(opened.detail);
        std::cerr << '\n';
        return kExitFailed;
    }
    // A file with errors stops here before the port is opened, unless --force is given.
    if (!writeAllowed(options->file, document, options->force, tool.texts, std::cerr))
        return kExitFailed;
    RadioImage image;
    // The image filled during the write is what verify compares against the read-back.
    const Transfer written = transfer(tool, options->port, TransferMode::Write, document, image);
    if (!written.success) {
        reportFailure(kWriteFailed, written, tool.texts);
        return kExitFailed;
    }
    // With --verify, the command's exit status is that of the read-back comparison.
    if (options->verify)
        return verify(tool, *options, document, image);
    std::cerr << tool.texts.text(TextId::WriteDone) << '\n';
    return kExitOk;
}
