// SPDX-License-Identifier: MIT
#include "link/clone_frames.h"

#include "model/fixed_text.h"

namespace frame
{

namespace
{

Bytes textBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

uint8_t high(int address)
{
    return static_cast<uint8_t>((address >> 8) & 0xFF);
}
uint8_t low(int address)
{
    return static_cast<uint8_t>(address & 0xFF);
}

} // namespace

Bytes programCommand()
{
    return textBytes(kProgramCommand);
}
Bytes identRequest()
{
    return { kIdentRequest };
}
Bytes endCommand()
{
    return textBytes(kEndCommand);
}

Bytes readRequest(int address)
{
    return { kReadRequestMark, high(address), low(address), static_cast<uint8_t>(kBlockLength) };
}

uint8_t blockSum(std::span<const uint8_t> addressLengthAndData)
{
    unsigned sum = 0;
    for (uint8_t byte : addressLengthAndData)
        sum += byte;
    return static_cast<uint8_t>(sum & 0xFF);
}

Bytes dataBlock(int address, std::span<const uint8_t> data)
{
    Bytes block { kDataBlockMark, high(address), low(address), static_cast<uint8_t>(data.size()) };
    block.insert(block.end(), data.begin(), data.end());
    block.push_back(blockSum(std::span(block).subspan(kAddressHigh)));
    block.push_back(kAck);
    return block;
}

} // namespace frame

RadioIdentification parseIdentification(std::span<const uint8_t> identFrame)
{
    RadioIdentification identification;
    if (identFrame.size() < static_cast<std::size_t>(frame::kIdentLength))
        return identification;
    std::string id;
    for (int i = 0; i < frame::kIdentIdLength; ++i) {
        const uint8_t byte = identFrame[static_cast<std::size_t>(frame::kIdentIdFirst + i)];
        if (byte == 0x00 || byte == 0xFF)
            break;
        id.push_back(static_cast<char>(byte));
    }
    identification.radioId = cleanText(id);
    identification.regionCode = identFrame[frame::kIdentRegion];
    for (int i = 0; i < frame::kIdentVersionLength; ++i) {
        const uint8_t byte = identFrame[static_cast<std::size_t>(frame::kIdentVersionFirst + i)];
        if (byte != 0x00 && byte != 0xFF)
            identification.firmwareVersion.push_back(static_cast<char>(byte));
    }
    identification.variant = identFrame[frame::kIdentVariant];
    return identification;
}

Bytes identificationFrame(const RadioIdentification& identification)
{
    Bytes bytes(frame::kIdentLength, 0);
    bytes[0] = frame::kIdentMark;
    for (std::size_t i = 0; i < identification.radioId.size() && i < frame::kIdentIdLength; ++i)
        bytes[frame::kIdentIdFirst + i] = static_cast<uint8_t>(identification.radioId[i]);
    bytes[frame::kIdentRegion] = static_cast<uint8_t>(identification.regionCode);
    for (std::size_t i = 0;
         i < identification.firmwareVersion.size() && i < frame::kIdentVersionLength; ++i)
        bytes[frame::kIdentVersionFirst + i]
            = static_cast<uint8_t>(identification.firmwareVersion[i]);
    bytes[frame::kIdentVariant] = static_cast<uint8_t>(identification.variant);
    bytes[frame::kIdentLength - 1] = frame::kAck;
    return bytes;
}
