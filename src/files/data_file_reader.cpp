// SPDX-License-Identifier: MIT
#include "files/data_file_reader.h"

#include "files/data_file_format.h"
#include "model/fixed_text.h"
#include "model/text_ids.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace datafile;

namespace
{

constexpr double kHighestFrequencyMhz = 1000.0; // exclusive

std::string number(long long value)
{
    return std::to_string(value);
}

FileResult damaged(const std::string& why)
{
    return FileResult::failure(TextId::FileFailure, "The file is damaged: " + why);
}

std::string bankFault(const BankTable& banks)
{
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            const int value = banks.at(slot, bank);
            if (value < 0 || value > BankTable::kLastMemberChannel)
                return "bank " + number(bank) + ", slot " + number(slot) + " holds " + number(value)
                    + " where a channel 1-220 or 0 belongs.";
        }
    }
    return {};
}

// A slot holding anything but a channel 1-220 or 0 (a damaged or foreign
// file) is taken as free, as a write to the radio would take it; the file
// opens and the result says what was found.
FileResult emptyForeignSlots(BankTable& banks)
{
    int cleared = 0;
    std::string first;
    for (int bank = 1; bank <= BankTable::kBankCount; ++bank) {
        for (int slot = 1; slot <= BankTable::kSlotCount; ++slot) {
            const int value = banks.at(slot, bank);
            if (value >= 0 && value <= BankTable::kLastMemberChannel)
                continue;
            if (cleared++ == 0)
                first
                    = "bank " + number(bank) + ", slot " + number(slot) + " held " + number(value);
            banks.set(slot, bank, 0);
        }
    }
    FileResult result = FileResult::success();
    if (cleared > 0) {
        result.noticeId = TextId::BankSlotsCleared;
        result.detail = number(cleared) + (cleared == 1 ? " bank slot" : " bank slots")
            + " held no channel 1-220 (" + first + "); left empty.";
    }
    return result;
}

std::string recordFault(const FreData& record)
{
    const std::string which = "channel " + number(record.ChNo);
    if (record.ChNo < channel::kFirst || record.ChNo > channel::kLast)
        return "a record has channel number " + number(record.ChNo) + " (1-232 expected).";
    // 0 MHz is what a read gives for a zero slot (VFO and home slots are
    // always taken), so a document read from a radio must be able to hold it.
    if (!std::isfinite(record.FreRx) || record.FreRx < 0.0 || record.FreRx >= kHighestFrequencyMhz)
        return which + " has a receive frequency that is not a number from 0 to below 1000 MHz.";
    if (!std::isfinite(record.Shift) || record.Shift < 0.0)
        return which + " has an offset that is not a number of 0 MHz or more.";
    return {};
}

std::string duplicateFault(std::span<const FreData> records)
{
    std::array<bool, channel::kLast + 1> seen {};
    for (const FreData& record : records) {
        auto& mark = seen.at(static_cast<std::size_t>(record.ChNo));
        if (mark)
            return "channel " + number(record.ChNo) + " is stored more than once.";
        mark = true;
    }
    return {};
}

// Reads, checks and commits the header into `parsed`; returns the record count it announces.
std::optional<int> readCheckedHeader(std::span<const uint8_t> bytes,
    std::optional<std::string_view> expectedRadioId, ParsedDataFile& parsed)
{
    if (bytes.size() < kHeaderSize) {
        parsed.result = FileResult::failure(TextId::FileFailure,
            "The file is too short to be a data file ("
                + number(static_cast<long long>(bytes.size())) + " bytes; the header alone takes "
                + number(kHeaderSize) + " bytes).");
        return std::nullopt;
    }
    const FileHeader header = readHeader(bytes);
    if (expectedRadioId && cleanText(header.head.DocId) != cleanText(*expectedRadioId)) {
        // An identification that is not plain text means some other kind of
        // file: its bytes would mean nothing to the reader (or the terminal).
        const std::string id = cleanText(header.head.DocId);
        const bool readable = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        });
        parsed.result = FileResult::failure(TextId::OtherRadioModel,
            readable ? "The file belongs to radio \"" + id + "\", not \""
                    + cleanText(*expectedRadioId) + "\"."
                     : "The file is not a data file of this radio: it has no readable radio "
                       "identification.");
        return std::nullopt;
    }
    if (header.freCount < 0 || header.freCount > kMaxRecords) {
        parsed.result
            = damaged("its channel count " + number(header.freCount) + " is outside 0-232.");
        return std::nullopt;
    }
    parsed.doc.head = header.head;
    parsed.result = emptyForeignSlots(parsed.doc.head.banks);
    return header.freCount;
}

// Records with channel number 0 are empty placeholders some files hold: skipped.
void readCheckedRecords(std::span<const uint8_t> bytes, int count, ParsedDataFile& parsed)
{
    const std::size_t needed = kRecordSize * static_cast<std::size_t>(count);
    if (bytes.size() < needed) {
        parsed.result
            = damaged("it holds " + number(static_cast<long long>(bytes.size() / kRecordSize))
                + " whole channel records where its header announces " + number(count) + ".");
        return;
    }
    ChannelTable& channels = parsed.doc.channels;
    channels.clear();
    for (int i = 0; i < count; ++i) {
        FreData record
            = readRecord(bytes.subspan(kRecordSize * static_cast<std::size_t>(i), kRecordSize));
        if (record.ChNo == 0)
            continue;
        record.ChNo = swapVfoANumber(record.ChNo);
        if (const std::string fault = recordFault(record); !fault.empty()) {
            parsed.result = damaged(fault);
            return;
        }
        channels.append(record);
    }
    if (const std::string fault = duplicateFault(channels.inUse()); !fault.empty())
        parsed.result = damaged(fault);
}

} // namespace

ParsedDataFile parseDataFile(
    std::span<const uint8_t> bytes, std::optional<std::string_view> expectedRadioId)
{
    ParsedDataFile parsed;
    if (const auto count = readCheckedHeader(bytes, expectedRadioId, parsed))
        readCheckedRecords(bytes.subspan(kHeaderSize), *count, parsed);
    return parsed;
}

ParsedDataFile parseOlderDataFile(std::span<const uint8_t> header,
    std::optional<std::span<const uint8_t>> companion,
    std::optional<std::string_view> expectedRadioId)
{
    ParsedDataFile parsed;
    const auto count = readCheckedHeader(header, expectedRadioId, parsed);
    if (!count)
        return parsed;
    if (companion)
        readCheckedRecords(*companion, *count, parsed);
    else
        parsed.doc.channels.clear();
    return parsed;
}

ParsedDataFile parseHeaderOnly(std::span<const uint8_t> bytes)
{
    ParsedDataFile parsed;
    if (bytes.size() < kHeaderSize) {
        parsed.result
            = FileResult::failure(TextId::FileFailure, "The file is too short to hold a header.");
        return parsed;
    }
    parsed.doc.head = readHeader(bytes).head;
    parsed.result = emptyForeignSlots(parsed.doc.head.banks);
    parsed.doc.channels.clear();
    return parsed;
}

std::string unwritableReason(const DocHead& head, std::span<const FreData> records)
{
    if (records.size() > static_cast<std::size_t>(kMaxRecords))
        return "The document holds more than 232 channels.";
    if (std::string fault = bankFault(head.banks); !fault.empty())
        return "In the document, " + fault;
    for (const FreData& record : records) {
        if (std::string fault = recordFault(record); !fault.empty())
            return "In the document, " + fault;
    }
    if (std::string fault = duplicateFault(records); !fault.empty())
        return "In the document, " + fault;
    return {};
}
