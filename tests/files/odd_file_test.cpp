// SPDX-License-Identifier: MIT
#include "cli/zrtool_fixture.h"

#include "files/backup_store.h"
#include "files/ini_file.h"
#include "files/language_texts.h"
#include "files/whole_file.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The span points at the characters of text without copying them, so it is valid only while that
// storage lives; here every caller passes a string literal.
std::span<const uint8_t> bytesOf(std::string_view text)
{
    return { reinterpret_cast<const uint8_t*>(text.data()), text.size() };
}

// stat() follows symbolic links, and a path that cannot be stat'ed counts as no FIFO.
bool isFifo(const std::string& path)
{
    struct stat status {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool isCharDevice(const std::string& path)
{
    struct stat status {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

// Everything that reads a file the user or someone else put there: each one
// must refuse a pipe at once (opening one for reading waits for a writer).
struct ReaderCase {
    const char* name;
    // Returns an empty string if the read unexpectedly succeeded, and the later find() then fails.
    std::function<std::string(const std::string& path)> read; // the reason of the refusal
};

void PrintTo(const ReaderCase& reader, std::ostream* out)
{
    *out << reader.name;
}

// Runs the command-line tool in-process, with string streams taking its normal and error output
// and the test binary's folder as the context's folder.
ToolRun tool(const ToolArguments& args)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolContext context { out, err, QCoreApplication::applicationDirPath().toStdString() };
    const int exitCode = runTool(args, context);
    return { exitCode, out.str(), err.str() };
}

std::string toolRefusal(const ToolArguments& args)
{
    const ToolRun run = tool(args);
    // A successful run counts as no refusal and gives an empty string.
    return run.exitCode == 0 ? std::string() : run.err;
}

// Each entry reads the given path in its own way and returns the refusal text that the reader
// reported.
const ReaderCase kReaders[] = {
    { "FileStart",
        [](auto& path) { return readFileStart(QString::fromStdString(path), 10).result.detail; } },
    { "DataFile",
        [](auto& path) {
            Document document;
            return openDocFile(document, path, "K-517").detail;
        } },
    { "SettingsFile", [](auto& path) { return IniFile().read(path).detail; } },
    { "ToolDump",
        [](auto& path) {
            return toolRefusal({ "dump", path });
        } },
    { "ToolImportImage",
        [](auto& path) {
            // The output lies in a folder that does not exist, yet the expected text names the
            // input, so the input has to be checked first.
            return toolRefusal({ "import-image", path, "/nonexistent/out.dat" });
        } },
    { "ToolImportCsv",
        [](auto& path) {
            return toolRefusal({ "import-csv", path, "/nonexistent/out.dat" });
        } },
};

// DataFileTest provides path() inside a temporary folder, and the parameter picks the reader.
class PipeInput : public DataFileTest, public ::testing::WithParamInterface<ReaderCase>
{
};

// If a reader opened the FIFO for reading in blocking mode, this test would hang, because nothing
// ever writes to it.
TEST_P(PipeInput, IsRefusedWithoutWaitingForAWriter)
{
    const std::string fifo = path("input");
    // mkfifo() returns 0 on success, and 0600 gives the owner read and write access only.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string refusal = GetParam().read(fifo);
    // Every reader has to use the same wording, so one check covers them all.
    EXPECT_NE(refusal.find("not a regular file"), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, PipeInput, ::testing::ValuesIn(kReaders),
    [](const auto& info) { return std::string(info.param.name); });

class OddFile : public ZrTool
{
};

TEST_F(OddFile, OversizedTextFilesAreNotReadWhole)
{
    // Sparse: 2 GB long, no space taken.
    const std::string huge = path("huge.ini");
    {
        QFile file(QString::fromStdString(huge));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[language]\ncomPort=3\n");
        // qint64(2) << 30 is 2147483648 bytes; resize() leaves a hole after the 21 written bytes.
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    const FileResult settings = IniFile().read(huge);
    EXPECT_FALSE(settings.ok);
    // The refusal has to come from the size alone, before the content is read.
    EXPECT_NE(settings.detail.find("larger than"), std::string::npos) << settings.detail;
    // The language loader refuses the same file and returns false.
    EXPECT_FALSE(LanguageTexts().load(huge));

    // A description in the backups folder is somebody else's file too.
    const std::string backups = path("backups");
    BackupStore store(backups);
    // The three backup files share one stem, and the .bin file is 8528 zero bytes.
    writeBytes(backups + "/20260101-000000-000-001_K-517.dat", fileOf(makeRichDocument()));
    writeBytes(backups + "/20260101-000000-000-001_K-517.bin", std::vector<uint8_t>(8528));
    // The huge file is moved rather than copied, so no real 2 GB are written.
    ASSERT_TRUE(QFile::rename(QString::fromStdString(huge),
        QString::fromStdString(backups + "/20260101-000000-000-001_K-517.ini")));
    // With its description too large to read, the backup is left out of the list entirely.
    EXPECT_TRUE(store.list().empty());
}

TEST_F(OddFile, PipeOutputIsWrittenIntoAndStaysAPipe)
{
    const std::string fifo = path("output");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // With no reader on the other end, the write has to fail with a message instead of blocking.
    const FileResult nobodyReads = writeWholeFile(QString::fromStdString(fifo), bytesOf("x"));
    EXPECT_FALSE(nobodyReads.ok);
    EXPECT_NE(nobodyReads.detail.find("no program is reading"), std::string::npos)
        << nobodyReads.detail;

    // Under POSIX, a non-blocking open for reading succeeds at once even without a writer, and
    // keeping it open lets the export's write proceed.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const ToolRun exported = run({ "export-csv", savedRichFile(), fifo });
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    // The exported list is expected to fit in one 64 KiB read, because the export has finished and
    // its bytes wait in the pipe.
    std::string received(64 * 1024, '\0');
    const ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_GT(got, 0);
    received.resize(static_cast<std::size_t>(got));
    EXPECT_TRUE(received.starts_with("Location,")) << received.substr(0, 80);
    // A write through a temporary file and a rename would replace the FIFO with a regular file.
    EXPECT_TRUE(isFifo(fifo)) << "the pipe was replaced by a file";
}

// A reader that only starts after a while, as a viewer that is still
// starting up: the writer fills the pipe's room (64 KiB unless set) and the
// rest of the bytes must wait for the reader.
TEST_F(OddFile, APrintLargerThanAPipeHoldsReachesASlowReader)
{
    const std::string fifo = path("output.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The smallest room a pipe can have, so the print (tens of KiB) holds
    // several times what fits.
    const int room = ::fcntl(reader, F_SETPIPE_SZ, 4096);
    ASSERT_GT(room, 0) << std::strerror(errno);
    const std::string document = savedRichFile();

    // This flag is set only after the print command returns, so the reader can tell "no writer
    // yet" apart from "writer finished".
    std::atomic<bool> printed = false;
    std::string received;
    std::thread slowReader([&] {
        // The 200 ms delay lets the writer fill the pipe's room and block before anything is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (;;) {
            // No writer (yet, or any more) reads as the end of the file:
            // it is the end only once the print is over.
            const bool over = printed;
            char chunk[4096];
            // On this non-blocking descriptor, read() returns data, or 0 while no writer has the
            // FIFO open, or -1 with EAGAIN while a writer is open but the pipe is empty.
            const ssize_t got = ::read(reader, chunk, sizeof chunk);
            if (got > 0)
                received.append(chunk, static_cast<std::size_t>(got));
            else if (got == 0 && over)
                break;
            else if (got < 0 && errno != EAGAIN && errno != EINTR)
                break;
            else {
                // Waiting up to 10 ms for data keeps the loop from spinning on empty reads.
                pollfd readable { reader, POLLIN, 0 };
                ::poll(&readable, 1, 10);
            }
        }
    });
    // The print blocks inside its writes until the slow reader drains the pipe.
    const ToolRun run = ZrTool::run({ "print", document, fifo });
    printed = true;
    slowReader.join();
    ::close(reader);

    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With room = 4096, the print must exceed 16384 bytes, so it had to wait for the reader
    // several times.
    EXPECT_GT(received.size(), 4 * static_cast<std::size_t>(room));
    EXPECT_TRUE(received.starts_with("%PDF-")) << received.substr(0, 20);
    // The end marker is searched from the back to show that the whole document arrived, not just
    // the first chunk.
    EXPECT_NE(received.rfind("%%EOF"), std::string::npos);
}

TEST_F(OddFile, CharacterDevicesAreWrittenIntoNeverReplaced)
{
    // Private copies of /dev/null and /dev/full, so a fault cannot harm the real ones.
    const std::string null = path("null");
    const std::string full = path("full");
    // Creating device nodes needs privilege, so without it the test is skipped rather than failed.
    if (::mknod(null.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0
        || ::mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making device nodes needs root: " << std::strerror(errno);

    EXPECT_TRUE(writeWholeFile(QString::fromStdString(null), bytesOf("discarded")).ok);
    // Writes to this device fail with ENOSPC, and its system text has to appear in the detail.
    const FileResult onFull = writeWholeFile(QString::fromStdString(full), bytesOf("no room"));
    EXPECT_FALSE(onFull.ok);
    EXPECT_NE(onFull.detail.find("No space left on device"), std::string::npos) << onFull.detail;
    // The print command writes its whole output into the device as well, and must succeed.
    const ToolRun printed = run({ "print", savedRichFile(), null });
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    // Both nodes are still character devices afterwards, so neither was replaced by a regular
    // file.
    EXPECT_TRUE(isCharDevice(null));
    EXPECT_TRUE(isCharDevice(full));
}

TEST_F(OddFile, OtherTargetsThatAreNoFilesAreRefused)
{
    const std::string socketPath = path("socket");
    // bind() creates the socket file at socketPath, which gives a path that is neither a file nor
    // a folder.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // address was zero-initialised and the path is shorter than sun_path, so the copied path stays
    // NUL-terminated.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    for (const std::string& target : { socketPath, dir.path().toStdString() }) {
        const FileResult written = writeWholeFile(QString::fromStdString(target), bytesOf("x"));
        EXPECT_FALSE(written.ok) << target;
        // The detail has to say what kind of thing the target is.
        EXPECT_NE(written.detail.find("it is "), std::string::npos) << written.detail;
        // checkWritable() has to refuse the same targets before any write is attempted.
        EXPECT_FALSE(checkWritable(QString::fromStdString(target)).ok) << target;
    }
    struct stat status {
    };
    // The failed write left the socket in place.
    EXPECT_EQ(::stat(socketPath.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    ::close(listener);
}

TEST_F(OddFile, DashIsStandardOutputAndTheReportGoesToStderr)
{
    const std::string rich = savedRichFile();
    // The "-" output goes to the process's real standard output and not to the context's out
    // stream, so it is captured at that level.
    testing::internal::CaptureStdout();
    const ToolRun exported = run({ "export-csv", rich, "-" });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(out.starts_with("Location,")) << out.substr(0, 80);
    // The "Exported" report must not end up among the CSV lines.
    EXPECT_EQ(out.find("Exported"), std::string::npos) << "the report went into the list";
    EXPECT_NE(exported.err.find("Exported"), std::string::npos) << exported.err;
    EXPECT_TRUE(exported.out.empty());
    // "-" is taken as standard output, and no file named "-" is created in the working folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
}

} // namespace
