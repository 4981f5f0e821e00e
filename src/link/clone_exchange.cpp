// SPDX-License-Identifier: MIT
// The events that drive the exchange: answers, waits, the user and the
// port. The steps they lead to are in clone_exchange_steps.cpp.
#include "link/clone_exchange.h"

#include "link/identity_check.h"

#include <algorithm>

CloneExchange::CloneExchange(ExchangeSetup setup, RadioImage& image)
    : setup_(std::move(setup))
    , image_(image)
{
    resetRetryCounters();
}

ExchangeActions CloneExchange::start()
{
    ExchangeActions out;
    if (state_ != ExchangeState::Idle || finished_)
        return out;
    image_.clear();
    sendProgramCommand(out);
    return out;
}

ExchangeActions CloneExchange::bytesReceived(std::span<const uint8_t> bytes)
{
    // While the user is being asked nothing is expected; a late answer must
    // not move the exchange behind the question's back.
    if (finished_ || awaitingUser_ || state_ == ExchangeState::Idle)
        return {};
    if (!received_.add(bytes))
        return {};
    const std::vector<uint8_t> answer = received_.take();
    return handleAnswer(answer);
}

ExchangeActions CloneExchange::handleAnswer(std::span<const uint8_t> answer)
{
    ExchangeActions out;
    const std::size_t n = answer.size();
    const std::size_t e = echoLength_;
    if (n == e + frame::kOneByteAnswerLength && answer[e] == frame::kAck) {
        advance(out);
    } else if (n == e + frame::kOneByteAnswerLength && answer[e] == frame::kNak) {
        // A refusal only means something for a block being written; anywhere
        // else re-sending a write frame would put data into the radio.
        if (setup_.mode != TransferMode::Write || state_ != ExchangeState::Blocks)
            return out;
        out.push_back(action::StopWait {});
        if (endIfCancelled(out))
            return out;
        if (++refusals_ > kRefusalsPerSend) {
            refusedAddress_ = address_;
            ExchangeActions timedOut = waitExpired();
            out.insert(out.end(), timedOut.begin(), timedOut.end());
        } else {
            sendBlockFrame(out);
        }
    } else if (n == e + frame::kProgramAckLength
        && std::equal(answer.begin() + static_cast<std::ptrdiff_t>(e), answer.end(),
            std::begin(frame::kProgramAck))) {
        advance(out);
    } else if (n == e + frame::kIdentLength && answer[e] == frame::kIdentMark
        && answer[n - 1] == frame::kAck) {
        acceptIdentification(out, answer.subspan(e));
    } else if (acceptDataBlock(answer)) {
        advance(out);
    }
    // Anything else is left to the wait, which sends the frame again.
    return out;
}

bool CloneExchange::acceptDataBlock(std::span<const uint8_t> answer)
{
    if (setup_.mode != TransferMode::Read || state_ != ExchangeState::Blocks)
        return false;
    const std::size_t e = echoLength_;
    const std::size_t n = answer.size();
    if (n < e + frame::kDataBlockLength || answer[e] != frame::kDataBlockMark)
        return false;
    const auto block = answer.subspan(e);
    const int address = block[frame::kAddressHigh] * 256 + block[frame::kAddressLow];
    const int length = block[frame::kLengthByte];
    if (address != address_ || length != frame::kBlockLength
        || block.size() != static_cast<std::size_t>(length + frame::kDataBlockOverhead)
        || block.back() != frame::kAck)
        return false;
    const auto summed = block.subspan(frame::kAddressHigh, frame::kFirstDataByte - 1 + length);
    if (frame::blockSum(summed) != block[block.size() - 2]) {
        badChecksumAddress_ = address_;
        return false;
    }
    const auto data = block.subspan(frame::kFirstDataByte, static_cast<std::size_t>(length));
    std::copy(data.begin(), data.end(), image_.bytes().begin() + address_);
    return true;
}

void CloneExchange::acceptIdentification(ExchangeActions& out, std::span<const uint8_t> identFrame)
{
    radio_ = parseIdentification(identFrame);
    if (setup_.mode == TransferMode::Write) {
        // The encoders depend on the variant just received, so the image is
        // built now. A failed build has shown its own message; nothing of a
        // half-built image may reach the radio.
        image_.clear();
        if (!setup_.buildImage || !setup_.buildImage(*radio_, image_)) {
            finish(out, false);
            return;
        }
    }
    const std::vector<TransferMessage> refusals
        = checkRadioIdentity(setup_.mode, setup_.documentRadioId, setup_.documentRegion, *radio_);
    if (!refusals.empty()) {
        out.push_back(action::StopWait {});
        for (const TransferMessage& message : refusals)
            out.push_back(action::Show { message });
        finish(out, false);
        return;
    }
    advance(out);
}

void CloneExchange::advance(ExchangeActions& out)
{
    out.push_back(action::StopWait {});
    if (endIfCancelled(out))
        return;
    switch (state_) {
    case ExchangeState::ProgramSent:
        out.push_back(action::Progress { 0 });
        sendIdentRequest(out);
        break;
    case ExchangeState::IdentSent:
        state_ = ExchangeState::Blocks;
        nextBlock(out);
        break;
    case ExchangeState::Blocks:
        nextBlock(out);
        break;
    case ExchangeState::Recovery:
        sendProgramCommand(out);
        break;
    case ExchangeState::EndSent:
        finish(out, true);
        break;
    case ExchangeState::Idle:
        break;
    }
}

ExchangeActions CloneExchange::waitExpired()
{
    ExchangeActions out;
    if (finished_ || awaitingUser_)
        return out;
    if (endIfCancelled(out))
        return out;
    switch (state_) {
    case ExchangeState::ProgramSent:
        if (--programRetries_ > 0) {
            sendProgramCommand(out);
        } else {
            // The port is let go while the user checks the cable.
            out.push_back(action::ClosePort {});
            askUser(out);
        }
        break;
    case ExchangeState::IdentSent:
        if (--identRetries_ > 0) {
            sendIdentRequest(out);
        } else {
            out.push_back(action::ClosePort {});
            askUser(out);
        }
        break;
    case ExchangeState::Blocks:
        if (--blockRetries() > 0)
            repeatBlock(out);
        else
            askUser(out);
        break;
    case ExchangeState::Recovery:
        askUser(out);
        break;
    case ExchangeState::EndSent:
        // A radio that stays silent after the last block has everything.
        finish(out, true);
        break;
    case ExchangeState::Idle:
        break;
    }
    return out;
}

ExchangeActions CloneExchange::userAnswered(bool retry)
{
    ExchangeActions out;
    if (!awaitingUser_ || finished_)
        return out;
    awaitingUser_ = false;
    if (!retry) {
        finish(out, false);
        return out;
    }
    switch (state_) {
    case ExchangeState::ProgramSent:
    case ExchangeState::IdentSent:
        out.push_back(action::OpenPort {});
        resetRetryCounters();
        startRecovery(out);
        break;
    case ExchangeState::Blocks:
        // The next block step lands on the failed block again; the blocks
        // before it are not transferred twice.
        resetRetryCounters();
        address_ -= frame::kBlockLength;
        startRecovery(out);
        break;
    case ExchangeState::Recovery:
        startRecovery(out);
        break;
    case ExchangeState::EndSent:
    case ExchangeState::Idle:
        break;
    }
    return out;
}

ExchangeActions CloneExchange::portFailed()
{
    ExchangeActions out;
    if (finished_)
        return out;
    awaitingUser_ = false;
    // Every block has been answered: the radio has the whole memory, or the
    // program has all of it, whatever happens to the line now.
    finish(out, state_ == ExchangeState::EndSent && !cancelRequested_);
    return out;
}

ExchangeActions CloneExchange::cancel()
{
    ExchangeActions out;
    if (finished_ || state_ == ExchangeState::Idle)
        return out;
    cancelRequested_ = true;
    const bool frameOfDataOnItsWay
        = setup_.mode == TransferMode::Write && state_ == ExchangeState::Blocks && !awaitingUser_;
    if (!frameOfDataOnItsWay)
        endIfCancelled(out);
    return out;
}

bool CloneExchange::endIfCancelled(ExchangeActions& out)
{
    if (!cancelRequested_)
        return false;
    cancelled_ = true;
    finish(out, false);
    return true;
}
