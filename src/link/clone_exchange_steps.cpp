// SPDX-License-Identifier: MIT
// The steps the exchange takes on its way: the frames it sends, the block it
// stands at, its retry counters, the progress it reports and its end. The
// events that drive them are in clone_exchange.cpp.
#include "link/clone_exchange.h"

#include <algorithm>

namespace
{

// ((address - start) * 100) div this runs from 0 to 99 over the block phase.
constexpr int kProgressSpan = 8497;

} // namespace

void CloneExchange::sendFrame(ExchangeActions& out, Bytes bytes, int answerLength)
{
    echoLength_ = bytes.size();
    const int threshold = static_cast<int>(bytes.size()) + answerLength;
    received_.expect(static_cast<std::size_t>(threshold));
    out.push_back(action::Send { std::move(bytes), threshold });
    out.push_back(action::ArmWait {});
}

void CloneExchange::sendProgramCommand(ExchangeActions& out)
{
    lastPercent_ = 0;
    state_ = ExchangeState::ProgramSent;
    sendFrame(out, frame::programCommand(), frame::kProgramAckLength);
}

void CloneExchange::sendIdentRequest(ExchangeActions& out)
{
    state_ = ExchangeState::IdentSent;
    sendFrame(out, frame::identRequest(), frame::kIdentLength);
}

void CloneExchange::sendEndCommand(ExchangeActions& out)
{
    sendFrame(out, frame::endCommand(), frame::kOneByteAnswerLength);
}

void CloneExchange::nextBlock(ExchangeActions& out)
{
    address_ += frame::kBlockLength;
    if (address_ > kEndAddress) {
        state_ = ExchangeState::EndSent;
        sendEndCommand(out);
        return;
    }
    updateProgress(out);
    refusals_ = 0;
    refusedAddress_.reset();
    sendBlockFrame(out);
}

void CloneExchange::repeatBlock(ExchangeActions& out)
{
    if (address_ > kEndAddress) {
        state_ = ExchangeState::EndSent;
        sendEndCommand(out);
        return;
    }
    refusals_ = 0;
    sendBlockFrame(out);
}

void CloneExchange::sendBlockFrame(ExchangeActions& out)
{
    // What is known of the answer is that of the frame sent last.
    badChecksumAddress_.reset();
    if (setup_.mode == TransferMode::Read) {
        sendFrame(out, frame::readRequest(address_), frame::kDataBlockLength);
    } else {
        const auto data = image_.bytes().subspan(
            static_cast<std::size_t>(address_), static_cast<std::size_t>(frame::kBlockLength));
        sendFrame(out, frame::dataBlock(address_, data), frame::kOneByteAnswerLength);
        memoryTouched_ = true;
    }
}

void CloneExchange::startRecovery(ExchangeActions& out)
{
    state_ = ExchangeState::Recovery;
    sendEndCommand(out);
}

void CloneExchange::updateProgress(ExchangeActions& out)
{
    const int percent = ((address_ - kStartAddress) * 100) / kProgressSpan;
    if (percent != lastPercent_) {
        lastPercent_ = percent;
        out.push_back(action::Progress { percent });
    }
}

void CloneExchange::resetRetryCounters()
{
    programRetries_ = kSendsPerFrame;
    identRetries_ = kSendsPerFrame;
    blockRetries_.fill(kSendsPerFrame);
}

int& CloneExchange::blockRetries()
{
    const int index
        = std::clamp((address_ - kStartAddress) / frame::kBlockLength, 0, kBlockCount - 1);
    return blockRetries_[static_cast<std::size_t>(index)];
}

void CloneExchange::askUser(ExchangeActions& out)
{
    awaitingUser_ = true;
    received_.discard();
    out.push_back(action::AskRetry {});
}

void CloneExchange::finish(ExchangeActions& out, bool success)
{
    out.push_back(action::StopWait {});
    out.push_back(action::ClosePort {});
    out.push_back(action::Finish { success });
    state_ = ExchangeState::Idle;
    finished_ = true;
    succeeded_ = success;
    awaitingUser_ = false;
}
