// SPDX-License-Identifier: MIT
#include "link/exchange_harness.h"
#include "link/identity_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

namespace
{

// PROGRAM opens a transfer, and END closes it, so a plain run sends PROGRAM first and END last.
// The one-byte request asks for the radio's identification and goes out second.
const Bytes kProgram { 'P', 'R', 'O', 'G', 'R', 'A', 'M' };
const Bytes kEnd { 'E', 'N', 'D' };
const Bytes kIdentRequest { 0x02 };

// A read request is 'R' (0x52), the address's high and low byte, and the length 0x10; for example,
// {0x52, 0x00, 0x10, 0x10} asks for address 0x10, as the first test checks.
Bytes readRequestAt(int address)
{
    return frame::readRequest(address);
}
// Builds the first four bytes of a write frame: 'W' (0x57), address high, address low, length 16.
// The full frame is 22 bytes, with 16 data bytes and two more after them.
Bytes writeHeaderAt(int address)
{
    return { 0x57, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address & 0xFF), 0x10 };
}

// Compares bytes 1 and 2 with the address's high and low byte and ignores byte 0, so it matches
// read and write frames alike; frames shorter than three bytes never match.
bool isRequestFor(const Bytes& request, int address)
{
    return request.size() >= 3 && request[1] == (address >> 8) && request[2] == (address & 0xFF);
}

// Passes every answer, except the first `times` answers to frames matching
// `when`, which are replaced by what `change` makes of them.
SimulatedRadio::AnswerFilter spoil(
    std::function<bool(const Bytes&)> when, std::function<Bytes(Bytes)> change, int times = 1)
{
    // The filter is copied into std::function objects, so the counter sits behind a shared_ptr.
    // All copies then draw on one budget of `times`, and the lambda's const call operator can
    // still decrement it.
    auto left = std::make_shared<int>(times);
    return [=](const Bytes& request, Bytes answer) {
        if (*left > 0 && when(request)) {
            --*left;
            return change(std::move(answer));
        }
        return answer;
    };
}

// Matches read requests (0x52) and write frames (0x57) for one block address, so one filter serves
// both directions.
auto blockAt(int address)
{
    return [address](const Bytes& request) {
        return (request[0] == 0x52 || request[0] == 0x57) && isRequestFor(request, address);
    };
}

// True when the frame begins with prefix; for example, startsWith(kEnd) matches the END frame.
auto startsWith(Bytes prefix)
{
    return [prefix](const Bytes& request) {
        return request.size() >= prefix.size()
            && std::equal(prefix.begin(), prefix.end(), request.begin());
    };
}

// An empty answer leaves the exchange waiting until its wait runs out, as a radio that stays quiet
// would.
Bytes silence(Bytes)
{
    return {};
}

} // namespace

// Drives the exchange by hand. Each reply fed back starts with the cable's echo of what was sent,
// followed by the radio's part: PROGRAM plus 0x4A 0x42 0x06, then the identification request plus
// the identification frame.
TEST(CloneExchangeFrames, WorkedReadAnswerIsTakenAndTheNextBlockRequested)
{
    RadioImage image;
    CloneExchange exchange(readSetup(), image);
    exchange.start();
    Bytes programAnswer = kProgram;
    programAnswer.insert(programAnswer.end(), { 0x4A, 0x42, 0x06 });
    exchange.bytesReceived(programAnswer);
    Bytes identAnswer = kIdentRequest;
    const Bytes ident = identificationFrame(SimulatedRadio::defaultIdentification());
    identAnswer.insert(identAnswer.end(), ident.begin(), ident.end());
    const ExchangeActions firstBlock = exchange.bytesReceived(identAnswer);
    // Once the identification is taken, the Send for the first block is the second-to-last action.
    // Its threshold of 26 is the length of the answer worked below.
    const auto* request = std::get_if<action::Send>(&firstBlock[firstBlock.size() - 2]);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->bytes, (Bytes { 0x52, 0x00, 0x10, 0x10 }));
    EXPECT_EQ(request->threshold, 26);

    // The answer is 4 echo bytes of the request, the 4-byte 'W' header, 16 data bytes, the sum and
    // a trailing 0x06, which makes 26 bytes. The sum is 0x00 + 0x10 + 0x10 plus sixteen zero
    // bytes, which is 0x20.
    Bytes answer { 0x52, 0x00, 0x10, 0x10, 0x57, 0x00, 0x10, 0x10 };
    answer.insert(answer.end(), 16, 0x00);
    answer.insert(answer.end(), { 0x20, 0x06 });
    ASSERT_EQ(answer.size(), 26u);
    const ExchangeActions next = exchange.bytesReceived(answer);
    const auto sent = std::find_if(next.begin(), next.end(),
        [](const ExchangeAction& a) { return std::holds_alternative<action::Send>(a); });
    ASSERT_NE(sent, next.end());
    // An accepted block leads to the request for the next one, 16 addresses on.
    EXPECT_EQ(std::get<action::Send>(*sent).bytes, (Bytes { 0x52, 0x00, 0x20, 0x10 }));
}

class CloneExchangeRead : public ::testing::TestWithParam<std::size_t>
{
};

// A chunkSize of 0 delivers each answer whole, while 1 and 5 cut it into pieces of that many
// bytes, so the exchange must gather an answer across several calls.
TEST_P(CloneExchangeRead, CopiesTheWholeRadioWhateverPiecesTheBytesComeIn)
{
    ExchangeRun run(readSetup());
    run.chunkSize = GetParam();
    fillPattern(run.radio.memory());
    // Address 3 lies below kFirstTransferred and is not transferred, so the image must read 0
    // there afterwards.
    run.image.set(3, 0x77); // cleared when the transfer starts

    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.sent.front(), kProgram);
    EXPECT_EQ(run.sent[1], kIdentRequest);
    EXPECT_EQ(run.sent[2], (Bytes { 0x52, 0x00, 0x10, 0x10 }));
    // Blocks run from 0x0010 to 0x2140 (8512) in steps of 16. That gives (8512 - 16) / 16 + 1 =
    // 532 requests, with PROGRAM and the identification request before them and END after.
    EXPECT_EQ(run.sent[run.sent.size() - 2], (Bytes { 0x52, 0x21, 0x40, 0x10 }));
    EXPECT_EQ(run.sent.back(), kEnd);
    EXPECT_EQ(run.sent.size(), 2u + 532u + 1u);
    EXPECT_EQ(run.waitsExpired, 0);

    RadioImage expected = run.radio.memory();
    for (int i = 0; i < RadioImage::kFirstTransferred; ++i)
        expected.set(i, 0);
    EXPECT_EQ(run.image, expected);

    // Progress starts at 0, never falls, and tops out at 99 without reaching 100.
    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.front(), 0);
    EXPECT_EQ(run.progress.back(), 99);
    EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));
    EXPECT_EQ(std::count(run.progress.begin(), run.progress.end(), 100), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Delivery, CloneExchangeRead, ::testing::Values(0u, 1u, 5u), [](const auto& info) {
        return info.param == 0 ? std::string("WholeAnswers")
                               : "PiecesOf" + std::to_string(info.param) + "Bytes";
    });

TEST(CloneExchangeWrite, SendsEveryBlockOfTheBuiltImageThenEnd)
{
    ExchangeRun run(writeSetup());
    ASSERT_TRUE(run.run());

    // The first block written is at address 16 and its frame is 22 bytes. The last block, in the
    // frame just before END, is at 8512, which again makes 532 blocks.
    EXPECT_EQ(std::vector(run.sent[2].begin(), run.sent[2].begin() + 4), writeHeaderAt(16));
    EXPECT_EQ(run.sent[2].size(), 22u);
    const Bytes& last = run.sent[run.sent.size() - 2];
    EXPECT_EQ(std::vector(last.begin(), last.begin() + 4), writeHeaderAt(8512));
    EXPECT_EQ(run.sent.back(), kEnd);
    EXPECT_EQ(run.radio.blocksWritten(), 532);
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        ASSERT_EQ(run.radio.memory().at(i), run.image.at(i)) << "address " << i;
    // The frame's data is the image as built, its sum over address, length and data.
    const Bytes expectedFirst = frame::dataBlock(16, run.image.bytes().subspan(16, 16));
    EXPECT_EQ(run.sent[2], expectedFirst);
}

// A failed build stops the write after the identification: no 'W' frame goes out, the radio counts
// no block, and the port ends closed.
TEST(CloneExchangeWrite, FailedBuildStopsBeforeAnyBlock)
{
    ExchangeSetup setup = writeSetup();
    setup.buildImage = [](const RadioIdentification&, RadioImage&) { return false; };
    ExchangeRun run(std::move(setup));
    EXPECT_FALSE(run.run());
    EXPECT_EQ(run.countSent({ 0x57 }), 0);
    EXPECT_EQ(run.radio.blocksWritten(), 0);
    EXPECT_FALSE(run.portOpen);
}

// buildImage runs after the identification and receives the radio's variant, 3 here, so the image
// can be built for it.
TEST(CloneExchangeWrite, BuildSeesTheVariantJustReceived)
{
    ExchangeSetup setup = writeSetup();
    int16_t variantSeen = -1;
    setup.buildImage = [&](const RadioIdentification& radio, RadioImage&) {
        variantSeen = radio.variant;
        return true;
    };
    ExchangeRun run(std::move(setup));
    run.radio.identification().variant = 3;
    ASSERT_TRUE(run.run());
    EXPECT_EQ(variantSeen, 3);
}

// Faults the radio or the cable can show, each answered by the exchange
// without the user unless the frame's three sends run out.
struct FaultCase {
    const char* name;
    TransferMode mode;
    std::function<void(SimulatedRadio&)> arrange;
    bool succeeds;
    int questions; // Cancel is the answer
    int sendsOf; // how often the frame below went out
    Bytes frameSent; // prefix
};

// Lets gtest print a case by its name instead of its bytes and callbacks.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloneExchangeFault : public ::testing::TestWithParam<FaultCase>
{
};

// No answers are queued, so each question is answered Cancel, as the questions field notes. The
// run's outcome, its number of questions and the sends of frameSent must all match the case.
TEST_P(CloneExchangeFault, IsRetriedOrReported)
{
    const FaultCase& fault = GetParam();
    ExchangeRun run(fault.mode == TransferMode::Read ? readSetup() : writeSetup());
    fillPattern(run.radio.memory());
    fault.arrange(run.radio);
    EXPECT_EQ(run.run(), fault.succeeds);
    EXPECT_EQ(run.questions, fault.questions);
    EXPECT_EQ(run.countSent(fault.frameSent), fault.sendsOf);
    // For a read that recovered, the byte at 0x100, inside the block most cases spoil, must have
    // arrived from the radio.
    if (fault.succeeds && fault.mode == TransferMode::Read) {
        EXPECT_EQ(run.image.at(0x100), run.radio.memory().at(0x100));
    }
}

// With three sends per frame, a PROGRAM, identification or block answer spoiled once or twice
// costs one resend each, and the run succeeds without a question. Three spoiled sends (or 99) use
// up the frame, and the Cancel answer fails the run. END is sent once even when unanswered or
// refused.
const FaultCase kFaults[] = {
    { "CableWithoutEcho", TransferMode::Read, [](SimulatedRadio& r) { r.setEcho(false); }, false, 1,
        3, kProgram },
    { "WrongProgramAcknowledgement", TransferMode::Read,
        [](SimulatedRadio& r) {
            r.setAnswerFilter(spoil(
                startsWith(kProgram),
                [](Bytes) {
                    // 0x07 stands where the 0x06 ends the acknowledgement 0x4A 0x42 0x06 of the
                    // first test.
                    return Bytes { 0x4A, 0x42, 0x07 };
                },
                99));
        },
        false, 1, 3, kProgram },
    { "SilentIdentification", TransferMode::Read,
        [](SimulatedRadio& r) { r.setAnswerFilter(spoil(startsWith(kIdentRequest), silence, 99)); },
        false, 1, 3, kIdentRequest },
    { "BadChecksumOnce", TransferMode::Read,
        [](SimulatedRadio& r) {
            r.setAnswerFilter(spoil(blockAt(0x100), [](Bytes a) {
                // Flips the lowest bit of the sum, the second-to-last byte of the answer, once.
                a[a.size() - 2] ^= 0x01;
                return a;
            }));
        },
        true, 0, 2, readRequestAt(0x100) },
    { "WrongAddressOnce", TransferMode::Read,
        [](SimulatedRadio& r) {
            r.setAnswerFilter(spoil(blockAt(0x100), [](Bytes a) {
                // Overwrites byte 2 of the answer with 0x20 once; the request at 0x100 then goes
                // out twice, and the read succeeds.
                a[2] = 0x20;
                return a;
            }));
        },
        true, 0, 2, readRequestAt(0x100) },
    { "MissingTrailingAckTwice", TransferMode::Read,
        [](SimulatedRadio& r) {
            r.setAnswerFilter(spoil(
                blockAt(0x100),
                [](Bytes a) {
                    // The trailing byte becomes 0x00 twice; the third send is answered, and the
                    // read succeeds without a question.
                    a.back() = 0x00;
                    return a;
                },
                2));
        },
        true, 0, 3, readRequestAt(0x100) },
    { "SurplusByteAfterTheAnswer", TransferMode::Read,
        [](SimulatedRadio& r) {
            r.setAnswerFilter(spoil(blockAt(0x100), [](Bytes a) {
                // One extra 0x06 after a complete answer also costs one resend of the request.
                a.push_back(0x06);
                return a;
            }));
        },
        true, 0, 2, readRequestAt(0x100) },
    { "BlockUnansweredThreeTimes", TransferMode::Read,
        [](SimulatedRadio& r) { r.setAnswerFilter(spoil(blockAt(0x100), silence, 3)); }, false, 1,
        3, readRequestAt(0x100) },
    { "WriteUnacknowledgedOnce", TransferMode::Write,
        [](SimulatedRadio& r) { r.setAnswerFilter(spoil(blockAt(0x100), silence)); }, true, 0, 2,
        writeHeaderAt(0x100) },
    { "EndNotAcknowledged", TransferMode::Read,
        [](SimulatedRadio& r) { r.setAnswerFilter(spoil(startsWith(kEnd), silence)); }, true, 0, 1,
        kEnd },
    { "RefusedEndInReadSendsNoData", TransferMode::Read,
        [](SimulatedRadio& r) {
            // 0x0A refuses END in a read. The run still succeeds, and no frame starting with 0x57
            // is sent.
            r.setAnswerFilter(spoil(startsWith(kEnd), [](Bytes) { return Bytes { 0x0A }; }));
        },
        true, 0, 0, { 0x57 } },
};

INSTANTIATE_TEST_SUITE_P(Cases, CloneExchangeFault, ::testing::ValuesIn(kFaults),
    [](const auto& info) { return std::string(info.param.name); });

// A well-formed block (length, sum and trailer right) for an address other
// than the one requested, as a radio repeating its previous answer or
// running ahead might send it.
struct StrayBlockCase {
    const char* name;
    int requested;
    int answeredAs;
};

void PrintTo(const StrayBlockCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloneExchangeStrayBlock : public ::testing::TestWithParam<StrayBlockCase>
{
};

// The first answer to the request for c.requested is replaced by a well-formed block for
// c.answeredAs. The exchange must drop it, let its wait run out once and ask again, without a
// question, and end with the full image.
TEST_P(CloneExchangeStrayBlock, IsNeverCopiedAndTheBlockIsRequestedAgain)
{
    const StrayBlockCase& c = GetParam();
    ExchangeRun run(readSetup());
    fillPattern(run.radio.memory());
    const RadioImage memory = run.radio.memory();
    const Bytes stray = frame::dataBlock(c.answeredAs,
        memory.bytes().subspan(static_cast<std::size_t>(c.answeredAs), frame::kBlockLength));

    // When the block is asked for again, the image holds exactly the blocks
    // before it and nothing else.
    int asked = 0;
    std::optional<RadioImage> whenAskedAgain;
    // The filter captures the case, the counter, the snapshot and run by reference; all of them
    // outlive run.run().
    run.radio.setAnswerFilter([&](const Bytes& request, Bytes answer) {
        if (!blockAt(c.requested)(request))
            return answer;
        // The first time the block is asked for, the stray block goes out instead of the radio's
        // answer.
        if (++asked == 1)
            return stray;
        // The snapshot is taken at the first repeated request, before the real answer is copied.
        if (!whenAskedAgain)
            whenAskedAgain = run.image;
        return answer;
    });

    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.countSent(readRequestAt(c.requested)), 2);
    EXPECT_EQ(run.waitsExpired, 1);
    EXPECT_EQ(run.questions, 0);
    ASSERT_TRUE(whenAskedAgain.has_value()) << "the block was not requested again";
    RadioImage before;
    // Builds the image as it must stand then: the blocks from kFirstTransferred up to the
    // requested address, and zero everywhere else.
    for (int i = RadioImage::kFirstTransferred; i < c.requested; ++i)
        before.set(i, memory.at(i));
    EXPECT_EQ(*whenAskedAgain, before);

    RadioImage expected = memory;
    for (int i = 0; i < RadioImage::kFirstTransferred; ++i)
        expected.set(i, 0);
    EXPECT_EQ(run.image, expected);
}

// SameLowByteOtherHighByte answers 0x100 with 0x1100, which shares the low byte 0x00, so both
// address bytes must be compared. The last two cases swap the first and last blocks.
INSTANTIATE_TEST_SUITE_P(Cases, CloneExchangeStrayBlock,
    ::testing::Values(StrayBlockCase { "RepeatOfThePreviousBlock", 0x100, 0x0F0 },
        StrayBlockCase { "FollowingBlock", 0x100, 0x110 },
        StrayBlockCase { "SameLowByteOtherHighByte", 0x100, 0x1100 },
        StrayBlockCase { "FirstBlockAnsweredWithTheLast", 0x0010, 0x2140 },
        StrayBlockCase { "LastBlockAnsweredWithTheFirst", 0x2140, 0x0010 }),
    [](const auto& info) { return std::string(info.param.name); });

// The wait running out on the last block: the block goes out again (after
// three sends the user's Retry resumes at it), and END follows only once the
// last block has been answered.
struct LastBlockCase {
    const char* name;
    TransferMode mode;
    int unanswered; // sends of the last block the radio leaves unanswered
    int questions; // Retry is the answer
};

void PrintTo(const LastBlockCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloneExchangeLastBlock : public ::testing::TestWithParam<LastBlockCase>
{
};

// The radio leaves the last block (kEndAddress) unanswered c.unanswered times, and the one queued
// answer is Retry. The final frames sent must follow the tail built below.
TEST_P(CloneExchangeLastBlock, IsSentAgainBeforeTheEndCommand)
{
    const LastBlockCase& c = GetParam();
    const bool reading = c.mode == TransferMode::Read;
    ExchangeRun run(reading ? readSetup() : writeSetup());
    fillPattern(run.radio.memory());
    run.radio.setAnswerFilter(spoil(blockAt(CloneExchange::kEndAddress), silence, c.unanswered));
    run.answers = { true };

    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.questions, c.questions);

    const auto blockFrame
        = [&](int address) { return reading ? readRequestAt(address) : writeHeaderAt(address); };
    const Bytes last = blockFrame(CloneExchange::kEndAddress);
    // For ReadUnansweredTwice, the tail is: the previous block, the last block twice unanswered
    // and once answered, then END. In the three-times cases, the recovery of END, PROGRAM and the
    // identification request comes between the third unanswered send and the answered one.
    std::vector<Bytes> tail { blockFrame(CloneExchange::kEndAddress - frame::kBlockLength) };
    // At most kSendsPerFrame unanswered sends come before the question.
    for (int send = 0; send < std::min(c.unanswered, CloneExchange::kSendsPerFrame); ++send)
        tail.push_back(last);
    if (c.questions > 0)
        tail.insert(tail.end(), { kEnd, kProgram, kIdentRequest, last }); // the recovery
    else
        tail.push_back(last); // the answered send
    tail.push_back(kEnd);

    ASSERT_GE(run.sent.size(), tail.size());
    // Frames are compared by prefix, because write frames carry data after their four-byte header.
    const std::size_t first = run.sent.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const Bytes& frameSent = run.sent[first + i];
        EXPECT_TRUE(frameSent.size() >= tail[i].size()
            && std::equal(tail[i].begin(), tail[i].end(), frameSent.begin()))
            << "frame " << i << " of the last " << tail.size();
    }

    // Reading copies the radio into the image, and writing copies the image into the radio. The
    // bytes from kEndAddress on, the last block, must have made it across.
    const RadioImage& from = reading ? run.radio.memory() : run.image;
    const RadioImage& to = reading ? run.image : run.radio.memory();
    for (int i = CloneExchange::kEndAddress; i < RadioImage::kSize; ++i)
        ASSERT_EQ(to.at(i), from.at(i)) << "address " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, CloneExchangeLastBlock,
    ::testing::Values(LastBlockCase { "ReadUnansweredOnce", TransferMode::Read, 1, 0 },
        LastBlockCase { "ReadUnansweredTwice", TransferMode::Read, 2, 0 },
        LastBlockCase { "ReadUnansweredThreeTimesThenRetry", TransferMode::Read, 3, 1 },
        LastBlockCase { "WriteUnacknowledgedOnce", TransferMode::Write, 1, 0 },
        LastBlockCase { "WriteUnacknowledgedThreeTimesThenRetry", TransferMode::Write, 3, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Block 0x200 goes unanswered three times and the user answers Retry. The recovery sends END,
// PROGRAM and the identification request, then resumes at 0x200, so that block is requested 3 + 1
// = 4 times, while 0x1F0 and 0x210 go out once each.
TEST(CloneExchangeRetry, ResumesAtTheFailedBlockAfterRecovery)
{
    ExchangeRun run(readSetup());
    fillPattern(run.radio.memory());
    run.radio.setAnswerFilter(spoil(blockAt(0x200), silence, 3));
    run.answers = { true };

    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.questions, 1);
    // Recovery: END, then PROGRAM and identification again.
    EXPECT_EQ(run.countSent(kProgram), 2);
    EXPECT_EQ(run.countSent(kEnd), 2);
    EXPECT_EQ(run.countSent(readRequestAt(0x1F0)), 1); // blocks before it are not read twice
    EXPECT_EQ(run.countSent(readRequestAt(0x200)), 4);
    EXPECT_EQ(run.countSent(readRequestAt(0x210)), 1);
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        ASSERT_EQ(run.image.at(i), run.radio.memory().at(i)) << "address " << i;
}

TEST(CloneExchangeRetry, EntryTimeOutClosesThePortAndRetryReopensIt)
{
    ExchangeRun run(readSetup());
    // PROGRAM goes unanswered three times; after Retry, it is sent a fourth time and portOpens
    // ends at 1.
    run.radio.setAnswerFilter(spoil(startsWith(kProgram), silence, 3));
    run.answers = { true };
    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.portOpens, 1);
    EXPECT_EQ(run.countSent(kProgram), 4);
}

TEST(CloneExchangeRetry, UnansweredRecoveryAsksAgain)
{
    ExchangeRun run(readSetup());
    // Silences only the first END, the one the recovery sends after Retry. The counter is shared
    // so that the lambda's copies agree. The unanswered recovery leads to a second question, which
    // is answered Retry again.
    auto endsLeft = std::make_shared<int>(1);
    run.radio.setAnswerFilter(
        [inner = spoil(blockAt(0x100), silence, 3), endsLeft](const Bytes& request, Bytes answer) {
            if (startsWith(kEnd)(request) && (*endsLeft)-- > 0)
                return Bytes {};
            return inner(request, std::move(answer));
        });
    run.answers = { true, true };
    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.questions, 2);
}

TEST(CloneExchangeRetry, CancelEndsTheTransferAndClosesThePort)
{
    ExchangeRun run(writeSetup());
    // Cancel after block 0x400 fails three times ends the write with the port closed. 0x3FF, the
    // last byte of block 0x3F0, was written, while 0x410 stays 0 in radio memory this test never
    // filled.
    run.radio.setAnswerFilter(spoil(blockAt(0x400), silence, 3));
    run.answers = { false };
    EXPECT_FALSE(run.run());
    EXPECT_FALSE(run.portOpen);
    EXPECT_EQ(run.countSent(writeHeaderAt(0x410)), 0);
    // The radio keeps the blocks written before the failure, and nothing after.
    EXPECT_EQ(run.radio.memory().at(0x3FF), run.image.at(0x3FF));
    EXPECT_EQ(run.radio.memory().at(0x410), 0);
}

TEST(CloneExchangeRefusal, RefusedBlockIsSentAgainAtOnceWithoutUsingItsRetries)
{
    ExchangeRun run(writeSetup());
    // The refusal 0x0A answers five sends of block 0x300. Each refusal brings an immediate resend
    // without a wait running out, so 5 + 1 = 6 frames go out.
    run.radio.setAnswerFilter(spoil(
        blockAt(0x300), [](Bytes) { return Bytes { 0x0A }; }, 5));
    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.waitsExpired, 0);
    EXPECT_EQ(run.countSent(writeHeaderAt(0x300)), 6);
}

TEST(CloneExchangeRefusal, EndlessRefusalsAreBoundedAndEndInTheQuestion)
{
    ExchangeRun run(writeSetup());
    run.radio.setAnswerFilter(spoil(
        blockAt(0x300), [](Bytes) { return Bytes { 0x0A }; }, 1'000'000));
    EXPECT_FALSE(run.run());
    EXPECT_EQ(run.questions, 1);
    // Each of the kSendsPerFrame sends allows kRefusalsPerSend immediate resends. That bounds the
    // frame at (kRefusalsPerSend + 1) * kSendsPerFrame sends before the question, whose Cancel
    // fails the run.
    const int perSend = CloneExchange::kRefusalsPerSend + 1;
    EXPECT_EQ(run.countSent(writeHeaderAt(0x300)), perSend * CloneExchange::kSendsPerFrame);
}

// Without echo, PROGRAM is never confirmed, and after three expired waits the question is pending.
// line.clear() keeps bytes from piling up between waits. A late but correct PROGRAM answer must
// then yield no action and leave the state at ProgramSent.
TEST(CloneExchangeEvents, BytesWhileTheUserIsAskedAreIgnored)
{
    ExchangeRun run(readSetup());
    run.radio.setEcho(false);
    run.apply(run.exchange.start());
    for (int i = 0; i < 3; ++i) {
        run.line.clear();
        run.apply(run.exchange.waitExpired());
    }
    ASSERT_TRUE(run.askPending);
    Bytes late = kProgram;
    late.insert(late.end(), { 0x4A, 0x42, 0x06 });
    EXPECT_TRUE(run.exchange.bytesReceived(late).empty());
    EXPECT_EQ(run.exchange.state(), ExchangeState::ProgramSent);
}

// A port failure right after start ends with result false and the port closed, and a later expired
// wait yields no action.
TEST(CloneExchangeEvents, PortFailureEndsTheTransferAtOnce)
{
    ExchangeRun run(readSetup());
    run.apply(run.exchange.start());
    run.line.clear();
    run.apply(run.exchange.portFailed());
    ASSERT_TRUE(run.result.has_value());
    EXPECT_FALSE(*run.result);
    EXPECT_FALSE(run.portOpen);
    EXPECT_TRUE(run.exchange.waitExpired().empty());
}

// Identity rules: any document may read a radio of the program's own model;
// a write also needs the same model and region.
struct IdentityCase {
    const char* name;
    TransferMode mode;
    const char* documentId;
    int16_t documentRegion;
    RadioIdentification radio;
    std::vector<int> textIds;
};

void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloneExchangeIdentity : public ::testing::TestWithParam<IdentityCase>
{
};

// A refused identity shows the expected texts, sends no read (0x52) or write (0x57) frame, and
// keeps the radio's identification readable.
TEST_P(CloneExchangeIdentity, AcceptsOrRefusesBeforeAnyBlock)
{
    const IdentityCase& c = GetParam();
    ExchangeSetup setup = c.mode == TransferMode::Read ? readSetup(c.documentId)
                                                       : writeSetup(c.documentId, c.documentRegion);
    ExchangeRun run(std::move(setup));
    run.radio.identification() = c.radio;
    const bool ok = run.run();
    std::vector<int> ids;
    for (const TransferMessage& message : run.shown)
        ids.push_back(message.textId);
    EXPECT_EQ(ids, c.textIds);
    EXPECT_EQ(ok, c.textIds.empty());
    if (!ok) {
        EXPECT_EQ(run.countSent({ 0x57 }) + run.countSent({ 0x52 }), 0);
        ASSERT_TRUE(run.exchange.radioIdentification().has_value());
        EXPECT_EQ(run.exchange.radioIdentification()->radioId, c.radio.radioId);
    }
}

// In this table, 10007 comes with a model difference, 10008 with a version difference and 10009
// with a region difference. A write with both a version and a region difference shows both texts,
// version first. Reads pass despite a region difference, and the variant never leads to a text
// here.
const IdentityCase kIdentityCases[] = {
    { "ReadOwnModelIntoOtherDocument", TransferMode::Read, "K-999", 0, { "K-517", 0, "V100", 0 },
        {} },
    { "ReadOtherModel", TransferMode::Read, "K-517", 0, { "K-999", 0, "V100", 0 }, { 10007 } },
    { "ReadOtherModelIntoItsDocument", TransferMode::Read, "K-999", 0, { "K-999", 0, "V100", 0 },
        {} },
    { "ReadWrongVersion", TransferMode::Read, "K-517", 0, { "K-517", 0, "V101", 0 }, { 10008 } },
    { "ReadIgnoresRegion", TransferMode::Read, "K-517", 0, { "K-517", 2, "V100", 0 }, {} },
    { "WriteOwnModelToOtherDocument", TransferMode::Write, "K-999", 0, { "K-517", 0, "V100", 0 },
        { 10007 } },
    { "WriteWrongRegion", TransferMode::Write, "K-517", 1, { "K-517", 0, "V100", 0 }, { 10009 } },
    { "WriteWrongVersionAndRegion", TransferMode::Write, "K-517", 1, { "K-517", 0, "V200", 0 },
        { 10008, 10009 } },
    { "WriteMatching", TransferMode::Write, "K-517", 2, { "K-517", 2, "V100", 1 }, {} },
};

INSTANTIATE_TEST_SUITE_P(Cases, CloneExchangeIdentity, ::testing::ValuesIn(kIdentityCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloneExchangeIdentityText, NamesBothModelsAndVersions)
{
    // Calls checkRadioIdentity directly. Its extra lines name the PC side first and then the radio
    // side, and a region difference on a write carries the Warning icon.
    const auto model
        = checkRadioIdentity(TransferMode::Read, "K-517", 0, { "K-999", 0, "V100", 0 });
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(model[0].extraLines, (std::vector<std::string> { "PC is ZR-40", "Radio is K-999" }));
    const auto version
        = checkRadioIdentity(TransferMode::Read, "K-517", 0, { "K-517", 0, "V1", 0 });
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].extraLines, (std::vector<std::string> { "PC is V100", "Radio is V1" }));
    const auto region
        = checkRadioIdentity(TransferMode::Write, "K-517", 0, { "K-517", 1, "V100", 0 });
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].icon, MessageIcon::Warning);
}

TEST(CloneFrames, IdentificationFieldsFollowTheirByteRules)
{
    // The model ends at 00 or FF; the version skips them.
    const Bytes ident { 0x49, 'K', '-', '5', '1', '7', 0xFF, 'X', 0x03, 'V', 0x00, '1', 0xFF, 0x00,
        0x02, 0x06 };
    // In this frame, byte 0 is 0x49 and bytes 1 to 7 hold the model, cut at 0xFF so 'X' is
    // dropped. Byte 8 is the region (3), bytes 9 to 13 give the version with 00 and FF skipped
    // ("V1"), byte 14 is the variant (2), and byte 15 is the trailing 0x06.
    const RadioIdentification parsed = parseIdentification(ident);
    EXPECT_EQ(parsed.radioId, "K-517");
    EXPECT_EQ(parsed.regionCode, 3);
    EXPECT_EQ(parsed.firmwareVersion, "V1");
    EXPECT_EQ(parsed.variant, 2);
    const Bytes padded { 0x49, 'A', 'B', ' ', ' ', 0x00, 'Z', 'Z', 0, 'V', '1', '0', '0', 0, 0,
        0x06 };
    // The spaces and the 00 after "AB" end the model, so the ZZ after them is not part of it.
    EXPECT_EQ(parseIdentification(padded).radioId, "AB");
}

namespace
{

// Recovery: after Retry was answered; Question: while Retry or Cancel is
// asked; Refusal and Silence: while a block frame is on its way that the
// radio refuses or leaves unanswered.
enum class CancelPoint { Identification, MiddleOfBlocks, Recovery, Question, Refusal, Silence };

struct CancelCase {
    const char* name;
    TransferMode mode;
    CancelPoint point;
};

void PrintTo(const CancelCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloneExchangeCancel : public ::testing::TestWithParam<CancelCase>
{
};

// Counts read requests in a read, or data blocks in a write, by their first byte.
int dataFramesSent(const ExchangeRun& run, TransferMode mode)
{
    return run.countSent(
        { mode == TransferMode::Read ? frame::kReadRequestMark : frame::kDataBlockMark });
}

} // namespace

TEST_P(CloneExchangeCancel, EndsTheTransferWithThePortClosed)
{
    const CancelCase& c = GetParam();
    ExchangeRun run(c.mode == TransferMode::Read ? readSetup() : writeSetup());
    fillPattern(run.radio.memory());
    // The cancel comes after the 200th block frame, or at block 0x500 for the cases that need a
    // stuck frame.
    constexpr int kMiddleBlock = 200;
    constexpr int kStuckBlock = 0x500;
    // For Question, Retry is queued but the cancel comes while the question is pending, so the
    // answer is never used; for Recovery, Retry starts the recovery that the cancel then
    // interrupts.
    if (c.point == CancelPoint::Recovery || c.point == CancelPoint::Question) {
        // A block that is never answered leads to the question; Retry
        // starts the recovery.
        run.radio.setAnswerFilter(spoil(blockAt(kStuckBlock), silence, 1'000'000));
        run.answers = { true };
    } else if (c.point == CancelPoint::Refusal) {
        run.radio.setAnswerFilter(spoil(
            blockAt(kStuckBlock), [](Bytes) { return Bytes { frame::kNak }; }, 1'000'000));
    } else if (c.point == CancelPoint::Silence) {
        run.radio.setAnswerFilter(spoil(blockAt(kStuckBlock), silence, 1'000'000));
    }
    // The run tests this predicate as the transfer goes on and cancels once it holds, recording in
    // sentBeforeCancel how many frames had gone out.
    run.cancelWhen = [&](const ExchangeRun& r) {
        switch (c.point) {
        case CancelPoint::Identification:
            return r.exchange.state() == ExchangeState::IdentSent;
        case CancelPoint::MiddleOfBlocks:
            return dataFramesSent(r, c.mode) == kMiddleBlock;
        case CancelPoint::Recovery:
            return r.exchange.state() == ExchangeState::Recovery;
        case CancelPoint::Question:
            return r.askPending;
        case CancelPoint::Refusal:
        case CancelPoint::Silence:
            // The Refusal and Silence cases are writes; the cancel comes once the first frame for
            // the stuck block has gone out and its answer is still awaited.
            return r.countSent(writeHeaderAt(kStuckBlock)) == 1;
        }
        return false;
    };
    EXPECT_FALSE(run.run());
    ASSERT_TRUE(run.sentBeforeCancel.has_value());
    EXPECT_TRUE(run.exchange.cancelled());
    EXPECT_TRUE(run.exchange.finished());
    EXPECT_FALSE(run.portOpen);
    // Nothing goes out after the cancel: a write ends once the radio has
    // answered the frame on its way, and never sends it a further one.
    EXPECT_EQ(run.sent.size(), *run.sentBeforeCancel);
    // Only a block frame being written is waited for; anything else ends at
    // once, a pending question included.
    const bool frameOnItsWay = c.mode == TransferMode::Write
        && (c.point == CancelPoint::MiddleOfBlocks || c.point == CancelPoint::Refusal
            || c.point == CancelPoint::Silence);
    EXPECT_EQ(run.endedAtCancel, !frameOnItsWay);
    if (c.point == CancelPoint::Question) {
        EXPECT_EQ(run.questions, 0) << "the question is never answered";
    }
    // Cancelling a write in the middle leaves no wait expired. The 200th block, on its way at the
    // cancel, reached the radio: its first byte, at kFirstTransferred + 199 * 16, matches the
    // image.
    if (c.mode == TransferMode::Write && c.point == CancelPoint::MiddleOfBlocks) {
        EXPECT_EQ(run.waitsExpired, 0);
        EXPECT_EQ(run.radio.memory().at(RadioImage::kFirstTransferred + (kMiddleBlock - 1) * 16),
            run.image.at(RadioImage::kFirstTransferred + (kMiddleBlock - 1) * 16));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, CloneExchangeCancel,
    ::testing::Values(
        CancelCase { "ReadDuringIdentification", TransferMode::Read, CancelPoint::Identification },
        CancelCase {
            "ReadInTheMiddleOfTheBlocks", TransferMode::Read, CancelPoint::MiddleOfBlocks },
        CancelCase { "ReadDuringRecovery", TransferMode::Read, CancelPoint::Recovery },
        CancelCase {
            "WriteDuringIdentification", TransferMode::Write, CancelPoint::Identification },
        CancelCase {
            "WriteInTheMiddleOfTheBlocks", TransferMode::Write, CancelPoint::MiddleOfBlocks },
        CancelCase { "WriteDuringRecovery", TransferMode::Write, CancelPoint::Recovery },
        CancelCase { "ReadWhileAsked", TransferMode::Read, CancelPoint::Question },
        CancelCase { "WriteWhileAsked", TransferMode::Write, CancelPoint::Question },
        CancelCase { "WriteWhileTheFrameIsRefused", TransferMode::Write, CancelPoint::Refusal },
        CancelCase { "WriteWhileTheFrameIsUnanswered", TransferMode::Write, CancelPoint::Silence }),
    [](const auto& info) { return std::string(info.param.name); });

// Feeds the line's bytes back to the exchange until END is sent. A port failure after that still
// counts as a completed transfer, with result true.
TEST(CloneExchangePortFailure, AfterTheEndCommandTheTransferIsComplete)
{
    ExchangeRun run(readSetup());
    fillPattern(run.radio.memory());
    run.apply(run.exchange.start());
    // std::exchange empties the line before its bytes go in, so each pass feeds only what the
    // previous actions put there. The loop also stops once nothing is on the line.
    while (!run.result && run.exchange.state() != ExchangeState::EndSent && !run.line.empty()) {
        Bytes bytes = std::exchange(run.line, {});
        run.apply(run.exchange.bytesReceived(bytes));
    }
    ASSERT_EQ(run.exchange.state(), ExchangeState::EndSent);
    run.apply(run.exchange.portFailed());
    EXPECT_EQ(run.result, std::optional<bool>(true));
}
