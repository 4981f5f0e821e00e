// SPDX-License-Identifier: MIT
#include "link/simulated_radio.h"

#include "model/doc_head.h"

#include <algorithm>

namespace
{

bool startsWithText(const Bytes& bytes, std::string_view text)
{
    const std::size_t count = std::min(bytes.size(), text.size());
    return std::equal(
        bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), text.begin());
}

int addressOf(const Bytes& frameBytes)
{
    return frameBytes[frame::kAddressHigh] * 256 + frameBytes[frame::kAddressLow];
}

} // namespace

RadioIdentification SimulatedRadio::defaultIdentification()
{
    return { std::string(kDefaultRadioId), 0, "V100", 0 };
}

SimulatedRadio::SimulatedRadio(RadioIdentification identification)
    : identification_(std::move(identification))
{
}

Bytes SimulatedRadio::receive(std::span<const uint8_t> fromProgram)
{
    Bytes line;
    if (echo_)
        line.assign(fromProgram.begin(), fromProgram.end());
    pending_.insert(pending_.end(), fromProgram.begin(), fromProgram.end());
    while (!pending_.empty() && takeFrame(line)) { }
    return line;
}

bool SimulatedRadio::takeFrame(Bytes& answers)
{
    std::size_t length = 0;
    switch (pending_.front()) {
    case frame::kIdentRequest:
        length = 1;
        break;
    case frame::kReadRequestMark:
        length = frame::kReadRequestLength;
        break;
    case frame::kDataBlockMark:
        if (pending_.size() <= static_cast<std::size_t>(frame::kLengthByte))
            return false;
        length = pending_[frame::kLengthByte] + static_cast<std::size_t>(frame::kDataBlockOverhead);
        break;
    default:
        for (std::string_view command : { frame::kProgramCommand, frame::kEndCommand }) {
            if (startsWithText(pending_, command))
                length = command.size();
        }
        if (length == 0) {
            pending_.erase(pending_.begin()); // line noise
            return true;
        }
        if (pending_.size() < length)
            return false;
    }
    if (pending_.size() < length)
        return false;
    const Bytes request(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
    ++framesReceived_;
    Bytes reply = answer(request);
    if (filter_)
        reply = filter_(request, std::move(reply));
    answers.insert(answers.end(), reply.begin(), reply.end());
    return true;
}

Bytes SimulatedRadio::answer(const Bytes& request)
{
    if (startsWithText(request, frame::kProgramCommand)
        && request.size() == frame::kProgramCommand.size()) {
        programMode_ = true;
        return Bytes(std::begin(frame::kProgramAck), std::end(frame::kProgramAck));
    }
    if (startsWithText(request, frame::kEndCommand)
        && request.size() == frame::kEndCommand.size()) {
        programMode_ = false;
        return { frame::kAck };
    }
    if (!programMode_)
        return {};
    switch (request.front()) {
    case frame::kIdentRequest:
        return identificationFrame(identification_);
    case frame::kReadRequestMark:
        return readAnswer(request);
    case frame::kDataBlockMark:
        return writeAnswer(request);
    default:
        return {};
    }
}

Bytes SimulatedRadio::readAnswer(const Bytes& request) const
{
    const int address = addressOf(request);
    const int length = request[frame::kLengthByte];
    if (address + length > RadioImage::kSize)
        return {};
    return frame::dataBlock(address,
        memory_.bytes().subspan(
            static_cast<std::size_t>(address), static_cast<std::size_t>(length)));
}

Bytes SimulatedRadio::writeAnswer(const Bytes& request)
{
    const int address = addressOf(request);
    const std::size_t length = request[frame::kLengthByte];
    const auto summed
        = std::span(request).subspan(frame::kAddressHigh, frame::kFirstDataByte - 1 + length);
    const bool intact
        = frame::blockSum(summed) == request[request.size() - 2] && request.back() == frame::kAck;
    if (!intact || address + static_cast<int>(length) > RadioImage::kSize)
        return { frame::kNak };
    const auto data = std::span(request).subspan(frame::kFirstDataByte, length);
    std::copy(data.begin(), data.end(), memory_.bytes().begin() + address);
    ++blocksWritten_;
    return { frame::kAck };
}
