// SPDX-License-Identifier: MIT
#pragma once

#include "model/radio_identification.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The frames of the clone exchange as they travel on the wire, and the
// identification block the radio answers with.
using Bytes = std::vector<uint8_t>;

namespace frame
{

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kNak = 0x0A;
inline constexpr uint8_t kIdentRequest = 0x02;
inline constexpr uint8_t kIdentMark = 0x49; // "I"
inline constexpr uint8_t kReadRequestMark = 0x52; // "R"
inline constexpr uint8_t kDataBlockMark = 0x57; // "W"

inline constexpr std::string_view kProgramCommand = "PROGRAM";
inline constexpr std::string_view kEndCommand = "END";
inline constexpr uint8_t kProgramAck[] = { 0x4A, 0x42, kAck }; // "JB" 06
inline constexpr int kProgramAckLength = static_cast<int>(std::size(kProgramAck));
// An acknowledgement or a refusal is one byte.
inline constexpr int kOneByteAnswerLength = 1;

inline constexpr int kBlockLength = 16;
inline constexpr int kReadRequestLength = 4;
// 57 AH AL LEN, the data, SUM, 06.
inline constexpr int kDataBlockOverhead = 6;
inline constexpr int kDataBlockLength = kBlockLength + kDataBlockOverhead;

// Positions inside a data block (and, up to kBlockLength, a read request).
inline constexpr int kAddressHigh = 1;
inline constexpr int kAddressLow = 2;
inline constexpr int kLengthByte = 3;
inline constexpr int kFirstDataByte = 4;

// The identification frame.
inline constexpr int kIdentLength = 16;
inline constexpr int kIdentIdFirst = 1;
inline constexpr int kIdentIdLength = 7;
inline constexpr int kIdentRegion = 8;
inline constexpr int kIdentVersionFirst = 9;
inline constexpr int kIdentVersionLength = 4;
inline constexpr int kIdentVariant = 14;

Bytes programCommand();
Bytes identRequest();
Bytes endCommand();
Bytes readRequest(int address);
// The data block for `address` carrying `data` (one block length of bytes).
Bytes dataBlock(int address, std::span<const uint8_t> data);
// The sum modulo 256 of the bytes between the leading 57 and SUM.
uint8_t blockSum(std::span<const uint8_t> addressLengthAndData);

} // namespace frame

// Reads the fields of a 16-byte identification frame (the bytes after the echo).
RadioIdentification parseIdentification(std::span<const uint8_t> identFrame);
// The frame a radio with this identification sends.
Bytes identificationFrame(const RadioIdentification& identification);
