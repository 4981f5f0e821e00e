// SPDX-License-Identifier: MIT
#include "files/data_file_format.h"

#include "files/byte_fields.h"
#include "model/channel_table.h"

#include <array>

using namespace datafile;

namespace
{

using OptionNumberField = NumberField<OptionData>;
using RecordField = NumberField<FreData>;

constexpr std::size_t at(std::size_t blockOffset, std::size_t index)
{
    return blockOffset + 2 * index;
}

constexpr std::array<OptionNumberField, 49> kOptionNumberFields { {
    { "Apo", &OptionData::Apo, at(opt::kGeneralFieldsOffset, 0) },
    { "LtrkMode", &OptionData::LtrkMode, at(opt::kGeneralFieldsOffset, 1) },
    { "LtrkInterval", &OptionData::LtrkInterval, at(opt::kGeneralFieldsOffset, 2) },
    { "BattSave", &OptionData::BattSave, at(opt::kGeneralFieldsOffset, 3) },
    { "BusyLockOut", &OptionData::BusyLockOut, at(opt::kGeneralFieldsOffset, 4) },
    { "Beep", &OptionData::Beep, at(opt::kGeneralFieldsOffset, 5) },
    { "Bell", &OptionData::Bell, at(opt::kGeneralFieldsOffset, 6) },
    { "Compander", &OptionData::Compander, at(opt::kGeneralFieldsOffset, 7) },
    { "CwIdOn", &OptionData::CwIdOn, at(opt::kGeneralFieldsOffset, 8) },
    { "DtmfMode", &OptionData::DtmfMode, at(opt::kDtmfFieldsOffset, 0) },
    { "DtmfDelay", &OptionData::DtmfDelay, at(opt::kDtmfFieldsOffset, 1) },
    { "DtmfSpeed", &OptionData::DtmfSpeed, at(opt::kDtmfFieldsOffset, 2) },
    { "EdgeBeep", &OptionData::EdgeBeep, at(opt::kDtmfFieldsOffset, 3) },
    { "KeyLock", &OptionData::KeyLock, at(opt::kDtmfFieldsOffset, 4) },
    { "Lamp", &OptionData::Lamp, at(opt::kDtmfFieldsOffset, 5) },
    { "TxLed", &OptionData::TxLed, at(opt::kDtmfFieldsOffset, 6) },
    { "BusyLed", &OptionData::BusyLed, at(opt::kDtmfFieldsOffset, 7) },
    { "MonTcall", &OptionData::MonTcall, at(opt::kDtmfFieldsOffset, 8) },
    { "PriRvt", &OptionData::PriRvt, at(opt::kDtmfFieldsOffset, 9) },
    { "Resume", &OptionData::Resume, at(opt::kDtmfFieldsOffset, 10) },
    { "RfSql", &OptionData::RfSql, at(opt::kDtmfFieldsOffset, 11) },
    { "ScnLamp", &OptionData::ScnLamp, at(opt::kDtmfFieldsOffset, 12) },
    { "Scramble", &OptionData::Scramble, at(opt::kDtmfFieldsOffset, 13) },
    { "TxSave", &OptionData::TxSave, at(opt::kDtmfFieldsOffset, 14) },
    { "VfoSpl", &OptionData::VfoSpl, at(opt::kDtmfFieldsOffset, 15) },
    { "Vox", &OptionData::Vox, at(opt::kDtmfFieldsOffset, 16) },
    { "WfmRcv", &OptionData::WfmRcv, at(opt::kDtmfFieldsOffset, 17) },
    { "WxAlert", &OptionData::WxAlert, at(opt::kDtmfFieldsOffset, 18) },
    { "Tot", &OptionData::Tot, at(opt::kDtmfFieldsOffset, 19) },
    { "PagerTx1", &OptionData::PagerTx1, at(opt::kDtmfFieldsOffset, 20) },
    { "PagerTx2", &OptionData::PagerTx2, at(opt::kDtmfFieldsOffset, 21) },
    { "PagerRx1", &OptionData::PagerRx1, at(opt::kDtmfFieldsOffset, 22) },
    { "PagerRx2", &OptionData::PagerRx2, at(opt::kDtmfFieldsOffset, 23) },
    { "PagerAck", &OptionData::PagerAck, at(opt::kDtmfFieldsOffset, 24) },
    { "PasswordOn", &OptionData::PasswordOn, at(opt::kDtmfFieldsOffset, 25) },
    { "SqlLevel", &OptionData::SqlLevel, at(opt::kKeyFieldsOffset, 0) },
    { "ScanRange", &OptionData::ScanRange, at(opt::kKeyFieldsOffset, 1) },
    { "P1Mode", &OptionData::P1Mode, at(opt::kKeyFieldsOffset, 2) },
    { "P1Menu", &OptionData::P1Menu, at(opt::kKeyFieldsOffset, 3) },
    { "P2Mode", &OptionData::P2Mode, at(opt::kKeyFieldsOffset, 4) },
    { "P2Menu", &OptionData::P2Menu, at(opt::kKeyFieldsOffset, 5) },
    { "P3Mode", &OptionData::P3Mode, at(opt::kKeyFieldsOffset, 6) },
    { "P3Menu", &OptionData::P3Menu, at(opt::kKeyFieldsOffset, 7) },
    { "P4Mode", &OptionData::P4Mode, at(opt::kKeyFieldsOffset, 8) },
    { "P4Menu", &OptionData::P4Menu, at(opt::kKeyFieldsOffset, 9) },
    { "P1Channel", &OptionData::P1Channel, at(opt::kKeyFieldsOffset, 10) },
    { "P2Channel", &OptionData::P2Channel, at(opt::kKeyFieldsOffset, 11) },
    { "P3Channel", &OptionData::P3Channel, at(opt::kKeyFieldsOffset, 12) },
    { "P4Channel", &OptionData::P4Channel, at(opt::kKeyFieldsOffset, 13) },
} };
static_assert(at(opt::kKeyFieldsOffset, 14) == opt::kReservedOffset);
static_assert(at(opt::kReservedOffset, option::kReservedFieldCount) == kOptionLength);

constexpr std::array<RecordField, 13> kRecordNumberFields { {
    { "ChNo", &FreData::ChNo, rec::kChNoOffset },
    { "Used", &FreData::Used, rec::kUsedOffset },
    { "Scan", &FreData::Scan, rec::kScanOffset },
    { "Power", &FreData::Power, at(rec::kListFieldsOffset, 0) },
    { "EnCTCSS", &FreData::EnCTCSS, at(rec::kListFieldsOffset, 1) },
    { "DeCTCSS", &FreData::DeCTCSS, at(rec::kListFieldsOffset, 2) },
    { "EnCDCSS", &FreData::EnCDCSS, at(rec::kListFieldsOffset, 3) },
    { "DeCDCSS", &FreData::DeCDCSS, at(rec::kListFieldsOffset, 4) },
    { "OffsetSwitch", &FreData::OffsetSwitch, at(rec::kListFieldsOffset, 5) },
    { "DUP", &FreData::DUP, at(rec::kListFieldsOffset, 6) },
    { "WN", &FreData::WN, at(rec::kListFieldsOffset, 7) },
    { "Step", &FreData::Step, at(rec::kListFieldsOffset, 8) },
    { "SQLType", &FreData::SQLType, at(rec::kListFieldsOffset, 9) },
} };
static_assert(at(rec::kListFieldsOffset, 10) == rec::kNameOffset);
static_assert(rec::kNameOffset + channel::kNameLength == rec::kReservedOffset);
static_assert(rec::kReservedOffset + rec::kReservedLength == kRecordSize);
static_assert(datafile::bankSlotOffset(220, 10) + 2 == kHeaderSize);

void writeOption(const OptionData& option, ByteWriter& out)
{
    const auto field = [](std::size_t offset) { return kOptionOffset + offset; };
    for (const auto& number : kOptionNumberFields)
        out.i16(field(number.offset), option.*number.member);
    out.text(field(opt::kCwIdOffset), option::kCwIdLength, option.CwId);
    out.text(field(opt::kPasswordOffset), option::kPasswordLength, option.Password);
    for (std::size_t m = 0; m < option.DtmfMem.size(); ++m)
        out.text(field(opt::kDtmfMemOffset + m * option::kDtmfMemoryLength),
            option::kDtmfMemoryLength, option.DtmfMem[m]);
    for (std::size_t r = 0; r < option.reserved.size(); ++r)
        out.i16(field(at(opt::kReservedOffset, r)), option.reserved[r]);
}

OptionData readOption(const ByteReader& in)
{
    const auto field = [](std::size_t offset) { return kOptionOffset + offset; };
    OptionData option;
    for (const auto& number : kOptionNumberFields)
        option.*number.member = in.i16(field(number.offset));
    option.CwId = in.text(field(opt::kCwIdOffset), option::kCwIdLength);
    option.Password = in.text(field(opt::kPasswordOffset), option::kPasswordLength);
    for (std::size_t m = 0; m < option.DtmfMem.size(); ++m)
        option.DtmfMem[m] = in.text(
            field(opt::kDtmfMemOffset + m * option::kDtmfMemoryLength), option::kDtmfMemoryLength);
    for (std::size_t r = 0; r < option.reserved.size(); ++r)
        option.reserved[r] = in.i16(field(at(opt::kReservedOffset, r)));
    return option;
}

} // namespace

std::span<const NumberField<OptionData>> optionNumberFields()
{
    return kOptionNumberFields;
}

std::span<const NumberField<FreData>> recordNumberFields()
{
    return kRecordNumberFields;
}

int16_t swapVfoANumber(int16_t channelNumber)
{
    if (channelNumber == channel::kVfoAVhf)
        return channel::kVfoAUhf;
    if (channelNumber == channel::kVfoAUhf)
        return channel::kVfoAVhf;
    return channelNumber;
}

void swapVfoANumbers(std::span<FreData> records)
{
    for (FreData& record : records)
        record.ChNo = swapVfoANumber(record.ChNo);
}

void writeHeader(const DocHead& head, int16_t freCount, std::span<uint8_t> out)
{
    ByteWriter writer(out);
    writer.text(kDocIdOffset, kDocIdLength, head.DocId);
    writer.i16(kDocRegionOffset, head.DocRegion);
    writeOption(head.Option, writer);
    writer.i16(kFreCountOffset, freCount);
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot)
            writer.i16(bankSlotOffset(slot, bank), head.banks.at(slot, bank));
    }
}

FileHeader readHeader(std::span<const uint8_t> bytes)
{
    const ByteReader reader(bytes);
    FileHeader header;
    header.head.DocId = reader.text(kDocIdOffset, kDocIdLength);
    header.head.DocRegion = reader.i16(kDocRegionOffset);
    header.head.Option = readOption(reader);
    header.freCount = reader.i16(kFreCountOffset);
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot)
            header.head.banks.set(slot, bank, reader.i16(bankSlotOffset(slot, bank)));
    }
    return header;
}

void writeRecord(const FreData& record, std::span<uint8_t> out)
{
    ByteWriter writer(out);
    for (const auto& number : kRecordNumberFields)
        writer.i16(number.offset, record.*number.member);
    writer.f64(rec::kFreRxOffset, record.FreRx);
    writer.f64(rec::kShiftOffset, record.Shift);
    writer.text(rec::kNameOffset, channel::kNameLength, record.Name);
    for (std::size_t i = 0; i < rec::kReservedLength; ++i)
        writer.unsignedLe(rec::kReservedOffset + i, 1, record.reserved[i]);
}

FreData readRecord(std::span<const uint8_t> bytes)
{
    const ByteReader reader(bytes);
    FreData record;
    for (const auto& number : kRecordNumberFields)
        record.*number.member = reader.i16(number.offset);
    record.FreRx = reader.f64(rec::kFreRxOffset);
    record.Shift = reader.f64(rec::kShiftOffset);
    record.Name = reader.text(rec::kNameOffset, channel::kNameLength);
    for (std::size_t i = 0; i < rec::kReservedLength; ++i)
        record.reserved[i] = static_cast<uint8_t>(reader.unsignedLe(rec::kReservedOffset + i, 1));
    return record;
}

std::vector<uint8_t> encodeDataFile(const DocHead& head, std::span<const FreData> records)
{
    std::vector<uint8_t> bytes(kHeaderSize + kRecordSize * records.size());
    writeHeader(head, static_cast<int16_t>(records.size()), bytes);
    std::size_t offset = kHeaderSize;
    for (FreData record : records) {
        record.ChNo = swapVfoANumber(record.ChNo);
        writeRecord(record, std::span<uint8_t>(bytes).subspan(offset, kRecordSize));
        offset += kRecordSize;
    }
    return bytes;
}
