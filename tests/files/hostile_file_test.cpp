// SPDX-License-Identifier: MIT
#include "data_file_fixture.h"
#include "support/rich_document.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{

using datafile::kFreCountOffset;
using datafile::kHeaderSize;

// Tests that opening a damaged or malformed data file is refused with text 10013 and a detail, and
// leaves the open document exactly as it was, unsaved edits included. Each HostileCase takes a
// good file of the rich document from fileOf, applies one Damage closure that either truncates the
// bytes or writes a 16-bit or double value at a header or record offset, and opens the result over
// a saved and then edited document. ForeignBankSlot cases write impossible channel numbers into
// bank slots and expect the open to succeed with those slots emptied and a single notice. Further
// tests cover a clean open, folders, missing files and an empty path, and name bytes above 0x7F.
constexpr std::size_t kFreRx = datafile::rec::kFreRxOffset;
constexpr std::size_t kShift = datafile::rec::kShiftOffset;

// Damages a good file of the rich document (20 records) in one way.
using Damage = std::function<void(std::vector<uint8_t>&)>;

struct HostileCase {
    const char* name;
    Damage damage;
};

void PrintTo(const HostileCase& hostile, std::ostream* out)
{
    *out << hostile.name;
}

Damage truncateTo(std::size_t size)
{
    // Resizing to a smaller size drops the tail; every case here shrinks the file.
    return [size](std::vector<uint8_t>& bytes) { bytes.resize(size); };
}
Damage count(int value)
{
    // Rewrites the record count in the header, leaving the records themselves alone.
    return [value](std::vector<uint8_t>& bytes) { putI16(bytes, kFreCountOffset, value); };
}
Damage bankSlot(int slot, int bank, int value)
{
    return [=](std::vector<uint8_t>& bytes) {
        putI16(bytes, datafile::bankSlotOffset(slot, bank), value);
    };
}
Damage recordNumber(int index, int value)
{
    // Writes at the very start of the record, where the record's channel number is stored.
    return [=](std::vector<uint8_t>& bytes) { putI16(bytes, recordAt(index), value); };
}
Damage recordDouble(int index, std::size_t field, double value)
{
    // Writes a double at the given field offset inside the chosen record.
    return [=](std::vector<uint8_t>& bytes) { putF64(bytes, recordAt(index) + field, value); };
}

constexpr double kInf = std::numeric_limits<double>::infinity();

class HostileFile : public DataFileTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileFile, IsRefusedAndChangesNothing)
{
    auto bytes = fileOf(makeRichDocument());
    GetParam().damage(bytes);
    writeBytes(path("hostile.dat"), bytes);

    Document document = makeRichDocument();
    document.docPath = path("current.dat");
    // Saving first gives the document a path and saved state, so the snapshot also covers what a
    // refused open might reset.
    ASSERT_TRUE(saveDocFile(document).ok);
    document.channels.at(0).Name = "EDITED  "; // unsaved work the refusal must keep
    const DocumentSnapshot before(document);

    const FileResult result = openDocFile(document, path("hostile.dat"), "K-517");
    EXPECT_FALSE(result.ok);
    // Every kind of damage gives the same text id; the detail carries the specific reason.
    EXPECT_EQ(result.textId, 10013);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_TRUE(DocumentSnapshot(document) == before) << result.detail;
}

// The rich file holds 20 records: counts of 21 or -1 and truncation 63 bytes into the last record
// are refused, as are 233 as a count or channel number, a number used twice, and non-finite,
// negative or 1000 MHz frequencies and negative offsets.
INSTANTIATE_TEST_SUITE_P(DocFile, HostileFile,
    ::testing::Values(HostileCase { "EmptyFile", truncateTo(0) },
        HostileCase { "TruncatedHeader", truncateTo(300) },
        HostileCase { "HeaderMissingOneByte", truncateTo(kHeaderSize - 1) },
        // No companion .fre beside it: not the older two-file form.
        HostileCase { "CutToTheHeader", truncateTo(kHeaderSize) },
        HostileCase { "TruncatedRecords", truncateTo(recordAt(19) + 63) },
        HostileCase { "CountAboveRecordsPresent", count(21) },
        HostileCase { "NegativeCount", count(-1) },
        HostileCase { "CountAboveTableSize", count(233) },
        HostileCase { "HugeCount", count(32767) },
        HostileCase { "MostNegativeCount", count(-32768) },
        HostileCase { "ChannelNumberNegative", recordNumber(3, -1) },
        HostileCase { "ChannelNumberAbove232", recordNumber(3, 233) },
        HostileCase { "ChannelNumberHuge", recordNumber(19, 32767) },
        HostileCase { "ChannelNumberRepeated", recordNumber(1, 12) },
        HostileCase { "VfoANumberRepeated", recordNumber(6, 221) },
        HostileCase { "FrequencyNaN", recordDouble(2, kFreRx, std::nan("")) },
        HostileCase { "FrequencyInfinite", recordDouble(2, kFreRx, kInf) },
        HostileCase { "FrequencyMinusInfinite", recordDouble(2, kFreRx, -kInf) },
        HostileCase { "FrequencyNegative", recordDouble(2, kFreRx, -145.0) },
        HostileCase { "Frequency1000MHz", recordDouble(2, kFreRx, 1000.0) },
        HostileCase { "FrequencyHuge", recordDouble(2, kFreRx, 1e300) },
        HostileCase { "OffsetNaN", recordDouble(4, kShift, std::nan("")) },
        HostileCase { "OffsetInfinite", recordDouble(4, kShift, kInf) },
        HostileCase { "OffsetNegative", recordDouble(4, kShift, -0.6) }),
    [](const auto& info) { return std::string(info.param.name); });

struct ForeignSlotCase {
    const char* name;
    int slot;
    int bank;
    int value;
};

void PrintTo(const ForeignSlotCase& c, std::ostream* out)
{
    *out << c.name;
}

class ForeignBankSlot : public DataFileTest, public ::testing::WithParamInterface<ForeignSlotCase>
{
};

// The encoder writes such a slot as free; opening takes it so and loses nothing else.
TEST_P(ForeignBankSlot, OpensAsAFreeSlotWithANotice)
{
    const ForeignSlotCase& c = GetParam();
    const Document rich = makeRichDocument();
    auto bytes = fileOf(rich);
    // Applies the case's foreign slot value before the second one, so the file carries two foreign
    // slots.
    bankSlot(c.slot, c.bank, c.value)(bytes);
    // A second foreign slot in another bank; the open must still give one notice whose detail
    // counts both slots.
    bankSlot(5, 2, 300)(bytes); // a second one: still one notice
    writeBytes(path("foreign.dat"), bytes);

    Document document;
    const FileResult result = openDocFile(document, path("foreign.dat"), "K-517");
    ASSERT_TRUE(result.ok) << result.detail;
    EXPECT_EQ(result.noticeId, 10017);
    EXPECT_NE(result.detail.find("2 bank slots"), std::string::npos) << result.detail;
    // Only the case's slot is cleared in the expectation, so slot 5 of bank 2 must already be free
    // in the rich document for the banks to match.
    BankTable expected = rich.head.banks;
    expected.set(c.slot, c.bank, 0);
    EXPECT_EQ(document.head.banks, expected);
    EXPECT_EQ(document.channels, rich.channels);
    EXPECT_EQ(document.head.Option, rich.head.Option);
    EXPECT_FALSE(isDocModified(document));
}

INSTANTIATE_TEST_SUITE_P(DocFile, ForeignBankSlot,
    ::testing::Values(ForeignSlotCase { "Negative", 1, 1, -5 },
        ForeignSlotCase { "Above220", 220, 10, 221 }, ForeignSlotCase { "Huge", 17, 4, 32767 },
        ForeignSlotCase { "InPlaceOfAMember", 2, 1, 999 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileTest, CleanFileOpensWithoutNotice)
{
    writeBytes(path("clean.dat"), fileOf(makeRichDocument()));
    Document document;
    const FileResult result = openDocFile(document, path("clean.dat"), "K-517");
    ASSERT_TRUE(result.ok);
    // A file without foreign slots opens with notice id 0.
    EXPECT_EQ(result.noticeId, 0);
}

TEST_F(DataFileTest, FolderOrMissingFileIsRefusedAndChangesNothing)
{
    QDir().mkpath(dir.filePath("folder.dat"));
    // An existing folder, an absent file and an empty path must each be refused with the same text
    // id and leave the document unchanged.
    for (const std::string& target : { path("folder.dat"), path("absent.dat"), std::string() }) {
        Document document = makeRichDocument();
        takeSavedDoc(document);
        const DocumentSnapshot before(document);
        const FileResult result = openDocFile(document, target, "K-517");
        EXPECT_FALSE(result.ok) << target;
        EXPECT_EQ(result.textId, 10013);
        EXPECT_TRUE(DocumentSnapshot(document) == before) << target;
    }
}

TEST_F(DataFileTest, NameBytesBeyondAsciiLoadAsTheyStand)
{
    auto bytes = fileOf(makeRichDocument());
    const std::size_t name = recordAt(0) + datafile::rec::kNameOffset;
    // Fills all eight name bytes with 0xF8 through 0xFF.
    for (std::size_t i = 0; i < 8; ++i)
        bytes.at(name + i) = static_cast<uint8_t>(0xF8 + i);
    writeBytes(path("latin1.dat"), bytes);
    Document document;
    ASSERT_TRUE(openDocFile(document, path("latin1.dat"), "K-517").ok);
    // The bytes reach the name unchanged, with no conversion between character sets.
    EXPECT_EQ(document.channels.at(0).Name, "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF");
}

} // namespace
