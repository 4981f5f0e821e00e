// SPDX-License-Identifier: MIT
#include "cli/radio_commands.h"

#include "files/doc_file.h"
#include "link/clone_frames.h"
#include "link/demo_radio.h"
#include "link/pty_radio.h"
#include "model/document.h"

#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// What the tool says once the specified message is out: the cause, in a
// line of its own, and nothing from outside that could steer the terminal.
class ToolMessages : public ::testing::Test
{
protected:
    // Builds a path inside the fixture's temporary directory, so every file a test writes is
    // removed along with the fixture.
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }

    // Saves the demo document as w.dat and returns its path. A failed save is recorded as a test
    // failure, but the path is still returned.
    std::string savedDemoFile()
    {
        Document document = DemoRadio::demoDocument();
        document.docPath = path("w.dat");
        EXPECT_TRUE(saveDocFile(document).ok);
        return document.docPath;
    }

    // A write of the demo document that fails; what the tool said.
    std::string failedWrite(PtyRadio& radio)
    {
        const std::string file = savedDemoFile();
        // Capture starts only after the save, so the returned text holds just what the write
        // command printed to stderr.
        testing::internal::CaptureStderr();
        // Every caller expects exit status 1. EXPECT does not stop the helper, so the captured
        // text is returned either way and the caller can still print it.
        EXPECT_EQ(runWriteCommand({ "--port", radio.slavePath().toStdString(), file }), 1);
        return testing::internal::GetCapturedStderr();
    }

    // Lives as long as the test; every file named through path() sits inside it.
    QTemporaryDir dir_;
};

TEST_F(ToolMessages, ARadioThatRefusesABlockEveryTimeIsNamedAsTheCause)
{
    PtyRadio radio;
    // Stops the test if the pseudo-terminal pair could not be set up, since every later step talks
    // through its slave side.
    ASSERT_TRUE(radio.ready());
    // Every request whose first byte marks a data block is answered with a lone NAK instead of the
    // radio's own answer. All other requests pass unchanged, so identification succeeds and only
    // the block transfer is refused, each time it is tried.
    radio.radio().setAnswerFilter([](const Bytes& request, Bytes answer) {
        return request[0] == frame::kDataBlockMark ? Bytes { frame::kNak } : answer;
    });
    const std::string err = failedWrite(radio);
    // The cause must follow the failure line, so the second search starts at the failure line's
    // position. The message gives block 1 with address 16.
    const std::size_t failed = err.find("zrtool: writing to the radio failed.\n");
    ASSERT_NE(failed, std::string::npos) << err;
    EXPECT_NE(err.find("zrtool: the radio refused block 1 every time (address 16).\n", failed),
        std::string::npos)
        << err;
}

TEST_F(ToolMessages, APortHeldByAnotherProgramIsNamedAsTheCause)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // A second handle opened on the slave side holds the port, as another program would, before
    // the tool tries to open it.
    QSerialPort holder(radio.slavePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", path("r.dat") }), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::size_t failed = err.find("zrtool: the serial port could not be opened.\n");
    ASSERT_NE(failed, std::string::npos) << err;
    EXPECT_NE(err.find("The port is in use by another program.\n", failed), std::string::npos)
        << err;
    // No frame reached the simulated radio, so the tool gave up at the open without sending
    // anything.
    EXPECT_EQ(radio.radio().framesReceived(), 0);
}

TEST_F(ToolMessages, TheRadiosIdentityReachesTheTerminalEscaped)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // A firmware version that would clear the user's screen.
    radio.radio().setAnswerFilter([](const Bytes& request, Bytes answer) {
        // Only identification answers long enough to hold the identity are changed. The four bytes
        // ESC [ 2 J overwrite the version, whose start is counted back from the answer's end using
        // kIdentLength and kIdentVersionFirst.
        if (request[0] == frame::kIdentRequest && answer.size() >= frame::kIdentLength) {
            const Bytes clear { 0x1b, '[', '2', 'J' };
            std::copy(clear.begin(), clear.end(),
                answer.end() - frame::kIdentLength + frame::kIdentVersionFirst);
        }
        return answer;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", path("r.dat") }), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The escape must appear as the four printable characters \x1b. No raw 0x1b byte may appear
    // anywhere in stderr.
    EXPECT_NE(err.find("Radio is \\x1b[2J"), std::string::npos) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
}

TEST_F(ToolMessages, AWriteCutOffAfterItsFirstBlocksSaysTheRadioHoldsAMixedMemory)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // The link drops after 200 blocks. The final check confirms the radio took exactly 200, so
    // part of the memory really was written before the failure.
    radio.hangUpAfterBlocks(200);
    const std::string err = failedWrite(radio);
    const std::size_t failed = err.find("zrtool: writing to the radio failed.\n");
    ASSERT_NE(failed, std::string::npos) << err;
    EXPECT_NE(err.find("The radio may now hold part of its old and part of the new memory: "
                       "write the document to it again.\n",
                  failed),
        std::string::npos)
        << err;
    EXPECT_EQ(radio.blocksTaken(), 200);
}

TEST_F(ToolMessages, AWriteRefusedBeforeItsFirstBlockDoesNotSpeakOfAMixedMemory)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // The identification goes unanswered: nothing of the memory was sent.
    radio.radio().setAnswerFilter([](const Bytes& request, Bytes answer) {
        // An empty answer to the identification request leaves the radio silent, so the write
        // fails before any memory block is sent.
        return request[0] == frame::kIdentRequest ? Bytes {} : answer;
    });
    const std::string err = failedWrite(radio);
    EXPECT_NE(err.find("zrtool: writing to the radio failed.\n"), std::string::npos) << err;
    // Searching for a fragment of the mixed-memory warning shows that no part of it was printed.
    EXPECT_EQ(err.find("part of its old"), std::string::npos) << err;
}

TEST_F(ToolMessages, BlocksWithAWrongChecksumAreNamedAsSuch)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    // Every answer to the request for block 3 arrives with its sum spoiled.
    radio.radio().setAnswerFilter([](const Bytes& request, Bytes answer) {
        // 0x30 is 48, the address the message gives for block 3. XOR with 0xFF changes the byte
        // before the last whatever its value, without changing the answer's length. The size guard
        // keeps that index inside short answers.
        if (request[0] == frame::kReadRequestMark && request[2] == 0x30 && answer.size() >= 2)
            answer[answer.size() - 2] ^= 0xFF;
        return answer;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        runReadCommand({ "--port", radio.slavePath().toStdString(), "--out", path("r.dat") }), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // Each question keeps its words and says what came back; so does the end.
    EXPECT_NE(err.find("The radio does not answer. Check the cable and that the radio is in "
                       "clone mode.\nThe radio answered block 3 (address 48) with a wrong "
                       "checksum.\n"),
        std::string::npos)
        << err;
    // After the retries, the tool's final line repeats the last cause behind the zrtool prefix.
    EXPECT_NE(err.find("zrtool: The radio answered block 3 (address 48) with a wrong checksum.\n"),
        std::string::npos)
        << err;
}

} // namespace
