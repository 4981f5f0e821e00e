// SPDX-License-Identifier: MIT
#include "cli/radio_commands.h"

#include "files/data_folder.h"
#include "files/doc_file.h"
#include "files/language_texts.h"
#include "link/demo_radio.h"
#include "link/transfer_driver.h"
#include "link/transfer_outcome.h"
#include "link/transport_factory.h"
#include "model/document.h"
#include "model/messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSaveFile>
#include <QTimer>

#include <iostream>
#include <memory>
#include <optional>

namespace
{

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// A tool cannot ask; it tries a stuck transfer again this many times.
constexpr int kAutomaticRetries = 3;

constexpr const char* kReadUsage
    = "usage: zrtool read --port PORT --out FILE.dat [--image RAW.bin]\n"
      "Reads the radio's memory into a new data file; --image also keeps the\n"
      "raw memory image. PORT is a device path (/dev/ttyUSB0), a port name\n"
      "(ttyUSB0) or \"demo\" for the built-in demo radio.\n";
constexpr const char* kWriteUsage
    = "usage: zrtool write --port PORT FILE.dat\n"
      "Writes the data file into the radio. PORT is a device path, a port\n"
      "name or \"demo\" for the built-in demo radio.\n";

struct Options {
    std::string port;
    std::string out;
    std::string image;
    std::string file;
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
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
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
        if (target == nullptr || i + 1 >= args.size()) {
            std::cerr << "zrtool: unexpected argument \"" << arg << "\"\n" << usage;
            return std::nullopt;
        }
        *target = args[++i];
    }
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

class ConsoleDelegate final : public TransferDelegate
{
public:
    ConsoleDelegate(const LanguageTexts& texts, std::string label)
        : texts_(texts)
        , label_(std::move(label))
    {
    }
    ~ConsoleDelegate() override
    {
        if (progressShown_)
            std::cerr << '\n';
    }
    bool askRetry() override
    {
        endProgressLine();
        std::cerr << texts_.text(2003) << '\n';
        if (retriesLeft_ == 0)
            return false;
        --retriesLeft_;
        std::cerr << "Trying again (" << kAutomaticRetries - retriesLeft_ << " of "
                  << kAutomaticRetries << ").\n";
        return true;
    }
    void showMessage(const TransferMessage& message) override
    {
        endProgressLine();
        std::cerr << texts_.text(message.textId) << '\n';
        for (const std::string& line : message.extraLines)
            std::cerr << line << '\n';
    }
    void showProgress(int percent) override
    {
        std::cerr << '\r' << label_ << ' ' << percent << '%' << std::flush;
        progressShown_ = true;
    }

private:
    void endProgressLine()
    {
        if (progressShown_)
            std::cerr << '\n';
        progressShown_ = false;
    }

    const LanguageTexts& texts_;
    std::string label_;
    int retriesLeft_ = kAutomaticRetries;
    bool progressShown_ = false;
};

class ConsoleSink final : public MessageSink
{
public:
    void showError(std::string_view text) override { std::cerr << text << '\n'; }
};

struct Tool {
    Tool()
    {
        if (QCoreApplication::instance() == nullptr)
            application = std::make_unique<QCoreApplication>(argc, argv);
        texts.load(LanguageTexts::pathIn(programFolder()));
    }
    int argc = 1;
    char name[7] = "zrtool";
    char* argv[2] = { name, nullptr };
    std::unique_ptr<QCoreApplication> application;
    LanguageTexts texts;
    std::shared_ptr<DemoRadio> demo;
};

void printText(const LanguageTexts& texts, int id, const std::string& detail = {})
{
    const std::string text = texts.text(id);
    std::cerr << (text.empty() ? "error " + std::to_string(id) : text) << '\n';
    if (!detail.empty())
        std::cerr << detail << '\n';
}

// Opens the port and runs the exchange to its end; the radio's
// identification when it completed.
std::optional<RadioIdentification> transfer(
    Tool& tool, const std::string& port, TransferMode mode, Document& document, RadioImage& image)
{
    const std::unique_ptr<Transport> transport = makeTransport(port, tool.demo);
    const OpenResult opened = transport->open();
    if (!opened.ok) {
        printText(tool.texts, linktext::kPortNotOpened, opened.detail);
        if (!opened.hint.empty())
            std::cerr << opened.hint << '\n';
        return std::nullopt;
    }
    ConsoleSink sink;
    CloneExchange exchange(exchangeSetupFor(mode, document, sink), image);
    ConsoleDelegate delegate(tool.texts,
        tool.texts.text(mode == TransferMode::Read ? linktext::kReadTitle : linktext::kWriteTitle));
    TransferDriver driver(*transport, exchange, delegate);
    QEventLoop loop;
    bool success = false;
    QObject::connect(&driver, &TransferDriver::finished, &loop, [&](bool ok) {
        success = ok;
        loop.quit();
    });
    QTimer::singleShot(0, &driver, &TransferDriver::start);
    loop.exec();
    if (!driver.portFailure().isEmpty())
        std::cerr << driver.portFailure().toStdString() << '\n';
    if (!success)
        return std::nullopt;
    return exchange.radioIdentification();
}

bool saveRawImage(const RadioImage& image, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    const auto bytes = image.bytes();
    return file.open(QIODevice::WriteOnly)
        && file.write(
               reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
        == static_cast<qint64>(bytes.size())
        && file.commit();
}

} // namespace

int runReadCommand(const std::vector<std::string>& args)
{
    const std::optional<Options> options = parse(args, false, kReadUsage);
    if (!options)
        return kExitUsage;
    if (options->help) {
        std::cout << kReadUsage;
        return kExitOk;
    }
    Tool tool;
    Document document;
    newDocument(document, programFolder());
    RadioImage image;
    const std::optional<RadioIdentification> radio
        = transfer(tool, options->port, TransferMode::Read, document, image);
    if (!radio) {
        printText(tool.texts, linktext::kReadFailed);
        return kExitFailed;
    }
    if (!options->image.empty() && !saveRawImage(image, options->image)) {
        std::cerr << "zrtool: cannot write " << options->image << '\n';
        return kExitFailed;
    }
    adoptReadImage(document, *radio, image);
    document.docPath = options->out;
    const FileResult saved = saveDocFile(document);
    if (!saved.ok) {
        printText(tool.texts, saved.textId, saved.detail);
        return kExitFailed;
    }
    printText(tool.texts, linktext::kReadDone);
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
    const FileResult opened = openDocFile(document, options->file, document.radio.RadioId);
    if (!opened.ok) {
        printText(tool.texts, opened.textId, opened.detail);
        return kExitFailed;
    }
    RadioImage image;
    if (!transfer(tool, options->port, TransferMode::Write, document, image)) {
        printText(tool.texts, linktext::kWriteFailed);
        return kExitFailed;
    }
    printText(tool.texts, linktext::kWriteDone);
    return kExitOk;
}
