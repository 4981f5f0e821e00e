// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"
#include "link/clone_frames.h"
#include "link/receive_buffer.h"
#include "link/transfer_types.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// What the exchange asks of whoever runs it (the driver), in order.
namespace action
{
// Clear the port's buffers, then write the bytes. `threshold` is how many
// bytes (echo and answer) the exchange waits for.
struct Send {
    Bytes bytes;
    int threshold = 0;
};
struct ArmWait {
}; // (re)start the 300 ms wait
struct StopWait {
};
struct ClosePort {
};
struct OpenPort {
}; // reopen after the user chose Retry; a failure comes back as portFailed()
struct AskRetry {
}; // text 2003 with Retry and Cancel; answer through userAnswered()
struct Show {
    TransferMessage message;
};
struct Progress {
    int percent = 0;
};
struct Finish {
    bool success = false;
};
} // namespace action

using ExchangeAction
    = std::variant<action::Send, action::ArmWait, action::StopWait, action::ClosePort,
        action::OpenPort, action::AskRetry, action::Show, action::Progress, action::Finish>;
using ExchangeActions = std::vector<ExchangeAction>;

enum class ExchangeState {
    Idle = 0,
    ProgramSent = 1,
    IdentSent = 2,
    Blocks = 4,
    Recovery = 45,
    EndSent = 69,
};

// Fills the image to send from the document, for the radio that has just
// identified itself. False stops the write before any block is sent.
using ImageBuilder = std::function<bool(const RadioIdentification&, RadioImage&)>;

struct ExchangeSetup {
    TransferMode mode = TransferMode::Read;
    std::string documentRadioId;
    int16_t documentRegion = 0;
    ImageBuilder buildImage; // write only
};

// The clone exchange as a state machine: no port, no timer, no window. Each
// event returns the actions to carry out. Bytes are gathered until the
// answer to the last frame can be complete, then matched by their shape.
class CloneExchange
{
public:
    static constexpr int kStartAddress = RadioImage::kFirstTransferred;
    static constexpr int kEndAddress = RadioImage::kSize - frame::kBlockLength; // 8512
    static constexpr int kBlockCount = (kEndAddress - kStartAddress) / frame::kBlockLength + 1;
    static constexpr int kSendsPerFrame = 3;
    // A radio that keeps refusing a block is not sent it for ever: after this
    // many refusals in a row the block is treated as unanswered.
    static constexpr int kRefusalsPerSend = 10;

    CloneExchange(ExchangeSetup setup, RadioImage& image);

    // The progress window has opened: the program command goes out.
    ExchangeActions start();
    ExchangeActions bytesReceived(std::span<const uint8_t> bytes);
    ExchangeActions waitExpired();
    ExchangeActions userAnswered(bool retry);
    // The port reported an error or went away: the transfer fails at once,
    // unless the end command was already sent (then it is complete).
    ExchangeActions portFailed();
    // The user cancelled. A read ends at once; a write that is sending
    // blocks ends when the radio has answered the frame on its way (or its
    // wait ran out), so the radio never gets part of a frame.
    ExchangeActions cancel();

    ExchangeState state() const { return state_; }
    TransferMode mode() const { return setup_.mode; }
    bool finished() const { return finished_; }
    bool succeeded() const { return succeeded_; }
    bool cancelled() const { return cancelled_; }
    // The address of the block the radio refused every time it was sent,
    // when that is why the exchange stalled; empty once a block went through.
    std::optional<int> refusedBlockAddress() const { return refusedAddress_; }
    // The address of the block whose last answer was whole but had a wrong
    // checksum: a line that garbles bytes, not a radio that is silent.
    std::optional<int> badChecksumAddress() const { return badChecksumAddress_; }
    // Whether a block of a write has gone out: from then on a write that
    // does not complete leaves the radio with part old, part new memory.
    bool radioMemoryTouched() const { return memoryTouched_; }
    // The last identification the radio sent, if any.
    const std::optional<RadioIdentification>& radioIdentification() const { return radio_; }

private:
    ExchangeActions handleAnswer(std::span<const uint8_t> bytes);
    void advance(ExchangeActions& out);
    void sendFrame(ExchangeActions& out, Bytes bytes, int answerLength);
    void sendProgramCommand(ExchangeActions& out);
    void sendIdentRequest(ExchangeActions& out);
    void sendEndCommand(ExchangeActions& out);
    void nextBlock(ExchangeActions& out);
    void repeatBlock(ExchangeActions& out);
    void sendBlockFrame(ExchangeActions& out);
    void startRecovery(ExchangeActions& out);
    void updateProgress(ExchangeActions& out);
    void resetRetryCounters();
    void askUser(ExchangeActions& out);
    void finish(ExchangeActions& out, bool success);
    void acceptIdentification(ExchangeActions& out, std::span<const uint8_t> identFrame);
    bool acceptDataBlock(std::span<const uint8_t> answer);
    int& blockRetries();
    bool endIfCancelled(ExchangeActions& out);

    ExchangeSetup setup_;
    RadioImage& image_;
    ExchangeState state_ = ExchangeState::Idle;
    int address_ = kStartAddress - frame::kBlockLength;
    std::size_t echoLength_ = 0;
    ReceiveBuffer received_;
    int programRetries_ = kSendsPerFrame;
    int identRetries_ = kSendsPerFrame;
    std::array<int, kBlockCount> blockRetries_ {};
    int refusals_ = 0;
    std::optional<int> refusedAddress_;
    std::optional<int> badChecksumAddress_;
    bool memoryTouched_ = false;
    int lastPercent_ = 0;
    bool awaitingUser_ = false;
    bool finished_ = false;
    bool succeeded_ = false;
    bool cancelRequested_ = false;
    bool cancelled_ = false;
    std::optional<RadioIdentification> radio_;
};
