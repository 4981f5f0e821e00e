// SPDX-License-Identifier: MIT
#pragma once

#include "model/doc_head.h"
#include "model/fre_data.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Byte layout of a data file: a fixed header (the document record and the
// record count) followed by 64-byte channel records, little-endian, no gaps.
// Texts take one byte per character (Windows-1252, model/code_page.h), blank padded.
namespace datafile
{

inline constexpr std::size_t kDocIdOffset = 0;
inline constexpr std::size_t kDocIdLength = 8;
inline constexpr std::size_t kDocRegionOffset = 8;
inline constexpr std::size_t kOptionOffset = 10;
inline constexpr std::size_t kOptionLength = 286;
inline constexpr std::size_t kFreCountOffset = 296;
inline constexpr std::size_t kBankTableOffset = 298;
inline constexpr std::size_t kBankTableLength = 4400; // 10 banks x 220 slots, bank-major
inline constexpr std::size_t kHeaderSize = 4698;

inline constexpr std::size_t kRecordSize = 64;
inline constexpr int kMaxRecords = 232;
inline constexpr std::size_t kMaxFileSize = kHeaderSize + kRecordSize * kMaxRecords;

// Inside the option record, relative to kOptionOffset.
namespace opt
{
inline constexpr std::size_t kGeneralFieldsOffset = 0; // Apo .. CwIdOn, 9 x i16
inline constexpr std::size_t kCwIdOffset = 18;
inline constexpr std::size_t kDtmfFieldsOffset = 24; // DtmfMode .. PasswordOn, 26 x i16
inline constexpr std::size_t kPasswordOffset = 76;
inline constexpr std::size_t kDtmfMemOffset = 80; // 9 x 16 bytes
inline constexpr std::size_t kKeyFieldsOffset = 224; // SqlLevel .. P4Channel, 14 x i16
inline constexpr std::size_t kReservedOffset = 252; // 17 x i16
} // namespace opt

// Inside a channel record.
namespace rec
{
inline constexpr std::size_t kChNoOffset = 0;
inline constexpr std::size_t kUsedOffset = 2;
inline constexpr std::size_t kScanOffset = 4;
inline constexpr std::size_t kFreRxOffset = 6;
inline constexpr std::size_t kShiftOffset = 14;
inline constexpr std::size_t kListFieldsOffset = 22; // Power .. SQLType, 10 x i16
inline constexpr std::size_t kNameOffset = 42;
inline constexpr std::size_t kReservedOffset = 50;
inline constexpr std::size_t kReservedLength = 14;
} // namespace rec

inline constexpr std::size_t bankSlotOffset(int slot, int bank)
{
    return kBankTableOffset
        + 2 * (static_cast<std::size_t>(bank - 1) * 220 + static_cast<std::size_t>(slot - 1));
}

} // namespace datafile

// A 16-bit field of a record: its name (as the JSON dump shows it), its
// member and its offset inside the record's bytes.
template <typename Record> struct NumberField {
    std::string_view name;
    int16_t Record::*member;
    std::size_t offset;
};

// Every 16-bit option field, in file order (the reserved ones excepted).
std::span<const NumberField<OptionData>> optionNumberFields();
// ChNo, Used, Scan, then Power .. SQLType, in file order.
std::span<const NumberField<FreData>> recordNumberFields();

// The data file keeps channels 221 and 222 under each other's number; the
// exchange is its own inverse, so reading and writing both apply it.
int16_t swapVfoANumber(int16_t channelNumber);
void swapVfoANumbers(std::span<FreData> records);

struct FileHeader {
    DocHead head;
    int16_t freCount = 0;
};

void writeHeader(const DocHead& head, int16_t freCount, std::span<uint8_t> out);
// Reads the header from the first kHeaderSize bytes; throws std::out_of_range when shorter.
FileHeader readHeader(std::span<const uint8_t> bytes);

// Records are written and read as stored: the caller applies swapVfoANumbers.
void writeRecord(const FreData& record, std::span<uint8_t> out);
FreData readRecord(std::span<const uint8_t> bytes);

// A whole file: the header and the records in table order, channels 221 and
// 222 exchanged on the way.
std::vector<uint8_t> encodeDataFile(const DocHead& head, std::span<const FreData> records);
