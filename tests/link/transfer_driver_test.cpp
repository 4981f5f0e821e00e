// SPDX-License-Identifier: MIT
#include "link/demo_radio.h"
#include "link/exchange_harness.h"
#include "link/pty_radio.h"
#include "link/serial_transport.h"
#include "link/transfer_driver.h"
#include "model/document.h"
#include "model/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

class ScriptedDelegate final : public TransferDelegate
{
public:
    bool askRetry(const std::optional<StallCause>& cause) override
    {
        ++questions;
        causes.push_back(cause ? cause->textId : 0);
        const bool retry = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return retry;
    }
    void showMessage(const TransferMessage& message) override { shown.push_back(message.textId); }
    void showProgress(int percent) override { progress.push_back(percent); }

    std::deque<bool> answers;
    std::vector<int> shown;
    std::vector<int> progress;
    std::vector<int> causes; // the text id of each question's cause, 0 for none
    int questions = 0;
};

struct Outcome {
    bool success = false;
    bool finished = false;
    QString portFailure;
};

// Opens the transport and runs one transfer on the event loop.
Outcome runTransfer(Transport& transport, ExchangeSetup setup, RadioImage& image,
    ScriptedDelegate& delegate, const std::function<void()>& whileRunning = {})
{
    Outcome outcome;
    if (!transport.open().ok)
        return outcome;
    CloneExchange exchange(std::move(setup), image);
    TransferDriver driver(transport, exchange, delegate);
    QEventLoop loop;
    QObject::connect(&driver, &TransferDriver::finished, &loop, [&](bool success) {
        outcome = { success, true, driver.portFailure() };
        loop.quit();
    });
    QTimer::singleShot(0, &driver, &TransferDriver::start);
    if (whileRunning)
        QTimer::singleShot(0, whileRunning);
    // A generous guard so that a hanging transfer fails the test instead of the suite.
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(transport.isOpen());
    return outcome;
}

bool sameTransferredBytes(const RadioImage& a, const RadioImage& b)
{
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace

TEST(SerialTransfer, ReadThenWriteBackRoundTripsEveryByte)
{
    PtyRadio source;
    ASSERT_TRUE(source.ready());
    fillPattern(source.radio().memory());
    SerialTransport port(source.slavePath());
    RadioImage image;
    ScriptedDelegate delegate;
    const Outcome read = runTransfer(port, readSetup(), image, delegate);
    ASSERT_TRUE(read.success);
    EXPECT_TRUE(sameTransferredBytes(image, source.radio().memory()));
    EXPECT_EQ(delegate.progress.back(), 99);

    PtyRadio target;
    ASSERT_TRUE(target.ready());
    SerialTransport targetPort(target.slavePath());
    ExchangeSetup write { TransferMode::Write, "K-517", 0,
        [&](const RadioIdentification&, RadioImage& built) {
            built = image;
            return true;
        } };
    RadioImage sent;
    const Outcome written = runTransfer(targetPort, std::move(write), sent, delegate);
    ASSERT_TRUE(written.success);
    EXPECT_TRUE(sameTransferredBytes(target.radio().memory(), source.radio().memory()));
}

TEST(SerialTransfer, DroppedAnswersAreRecoveredAfterRetry)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    fillPattern(radio.radio().memory());
    auto dropsLeft = std::make_shared<int>(3);
    radio.radio().setAnswerFilter([dropsLeft](const Bytes& request, Bytes answer) {
        if (request[0] == 0x52 && request[1] == 0x01 && request[2] == 0x00 && *dropsLeft > 0) {
            --*dropsLeft;
            return Bytes {};
        }
        return answer;
    });
    SerialTransport port(radio.slavePath());
    RadioImage image;
    ScriptedDelegate delegate;
    delegate.answers = { true };
    const Outcome read = runTransfer(port, readSetup(), image, delegate);
    ASSERT_TRUE(read.success);
    EXPECT_EQ(delegate.questions, 1);
    EXPECT_TRUE(sameTransferredBytes(image, radio.radio().memory()));
}

TEST(SerialTransfer, UnpluggedCableEndsTheTransferAsAFailure)
{
    PtyRadio radio;
    ASSERT_TRUE(radio.ready());
    SerialTransport port(radio.slavePath());
    bool pulled = false;
    radio.radio().setAnswerFilter([&](const Bytes& request, Bytes answer) {
        if (request[0] == 0x52 && request[1] == 0x02 && !pulled) {
            pulled = true;
            QTimer::singleShot(0, [&] { radio.hangUp(); });
        }
        return answer;
    });
    RadioImage image;
    ScriptedDelegate delegate;
    delegate.answers = { false };
    const Outcome read = runTransfer(port, readSetup(), image, delegate);
    EXPECT_TRUE(read.finished);
    EXPECT_FALSE(read.success);
    EXPECT_EQ(delegate.questions, 0); // ended by the port's failure, not by waiting
    EXPECT_FALSE(port.isOpen());
    // The failure's own reason, not an error left over from an earlier call.
    EXPECT_TRUE(read.portFailure.contains(radio.slavePath())) << read.portFailure.toStdString();
    EXPECT_FALSE(read.portFailure.contains("ioctl")) << read.portFailure.toStdString();
}

// Every block was answered and the end command sent: the transfer is
// complete even if the cable goes before the radio answers the end.
TEST(SerialTransfer, CableLostAfterTheEndCommandStillCompletes)
{
    for (const bool writing : { false, true }) {
        PtyRadio radio;
        ASSERT_TRUE(radio.ready());
        fillPattern(radio.radio().memory());
        radio.radio().setAnswerFilter([&](const Bytes& request, Bytes answer) {
            if (request.size() >= 3 && request[0] == 'E' && request[1] == 'N'
                && request[2] == 'D') {
                QTimer::singleShot(0, [&] { radio.hangUp(); });
                return Bytes {};
            }
            return answer;
        });
        SerialTransport port(radio.slavePath());
        RadioImage image;
        ScriptedDelegate delegate;
        const Outcome outcome
            = runTransfer(port, writing ? writeSetup() : readSetup(), image, delegate);
        EXPECT_TRUE(outcome.success) << (writing ? "write" : "read");
        if (!writing) {
            EXPECT_TRUE(sameTransferredBytes(image, radio.radio().memory()));
        }
    }
}

namespace
{

// A line on which nothing ever answers; it notes when each frame went out.
class SilentTransport final : public Transport
{
public:
    OpenResult open() override
    {
        open_ = true;
        return {};
    }
    void close() override
    {
        open_ = false;
        if (closed)
            closed();
    }
    bool isOpen() const override { return open_; }
    void send(const QByteArray&, int) override { sentAt.push_back(clock.nsecsElapsed()); }

    QElapsedTimer clock;
    std::vector<qint64> sentAt;
    std::function<void()> closed;

private:
    bool open_ = false;
};

} // namespace

TEST(TransferWait, EveryFrameGetsItsFullWait)
{
    SilentTransport line;
    line.clock.start();
    RadioImage image;
    ScriptedDelegate delegate;
    delegate.answers = { true, true, true, true };
    runTransfer(line, readSetup(), image, delegate);
    ASSERT_EQ(line.sentAt.size(), 7u); // three program commands, then an end per Retry
    for (std::size_t i = 1; i < line.sentAt.size(); ++i) {
        const qint64 gap = line.sentAt[i] - line.sentAt[i - 1];
        EXPECT_GE(gap, qint64 { TransferDriver::kWaitMilliseconds } * 1'000'000) << "frame " << i;
    }
}

// The wait runs out for the last time with the user's Cancel already on its
// way: the transfer ends on the Cancel, and the question it had asked for
// is never shown.
TEST(TransferQuestion, IsNotAskedOnceTheTransferHasEnded)
{
    SilentTransport line;
    RadioImage image;
    ScriptedDelegate delegate;
    ASSERT_TRUE(line.open().ok);
    CloneExchange exchange(readSetup(), image);
    TransferDriver driver(line, exchange, delegate);
    line.closed = [&driver] { QTimer::singleShot(0, &driver, &TransferDriver::cancel); };
    QEventLoop loop;
    QObject::connect(&driver, &TransferDriver::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &driver, &TransferDriver::start);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    // Whatever the transfer had queued gets its turn.
    QCoreApplication::processEvents();
    EXPECT_TRUE(exchange.cancelled());
    EXPECT_EQ(delegate.questions, 0);
}

TEST(SerialTransfer, MissingDeviceCannotBeOpened)
{
    SerialTransport port(QStringLiteral("/dev/zr-no-such-port"));
    const OpenResult opened = port.open();
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.detail.empty());
    EXPECT_FALSE(port.isOpen());
}

TEST(DemoTransfer, KeepsWhatIsWrittenForTheNextRead)
{
    DemoRadio demo;
    DemoTransport transport(demo.radio());
    EXPECT_EQ(demo.radio().identification().radioId, "K-517");

    RadioImage first;
    ScriptedDelegate delegate;
    ASSERT_TRUE(runTransfer(transport, readSetup(), first, delegate).success);
    EXPECT_TRUE(sameTransferredBytes(first, demo.radio().memory()));

    RadioImage written;
    ASSERT_TRUE(runTransfer(transport, writeSetup(), written, delegate).success);
    RadioImage again;
    ASSERT_TRUE(runTransfer(transport, readSetup(), again, delegate).success);
    EXPECT_TRUE(sameTransferredBytes(again, written));
    EXPECT_FALSE(sameTransferredBytes(again, first));
}

TEST(DemoTransfer, StartsWithTheDemoDocumentInItsMemory)
{
    Document demoDocument = DemoRadio::demoDocument();
    RadioImage built;
    CollectingMessageSink messages;
    ASSERT_TRUE(buildImage(demoDocument, built, messages)) << messages.messages.front();

    DemoRadio demo;
    EXPECT_EQ(demo.radio().memory(), built);
    Document decoded;
    decodeImage(decoded, demo.radio().memory());
    EXPECT_EQ(decoded.head.banks, demoDocument.head.banks);
    const auto call = decoded.channels.find(1);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(decoded.channels.at(*call).Name, "2M CALL ");
}

TEST(DemoTransfer, ItsChannelsFollowTheOffsetRules)
{
    const Document demo = DemoRadio::demoDocument();
    int repeaters = 0;
    for (const FreData& record : demo.channels.inUse()) {
        if (record.ChNo > channel::kLastPms || record.FreRx < 136.0)
            continue;
        const bool simplex = record.DUP == static_cast<int16_t>(Dup::Simplex);
        // A shift direction turns the offset on; a simplex channel has it off.
        EXPECT_EQ(record.OffsetSwitch, simplex ? 1 : 0) << record.ChNo;
        repeaters += simplex ? 0 : 1;
        if (!simplex) {
            EXPECT_GT(record.Shift, 0.0) << record.ChNo;
        }
    }
    EXPECT_EQ(repeaters, 4);
}
