// SPDX-License-Identifier: MIT
#include "data_file_fixture.h"
#include "support/rich_document.h"

#include "files/data_file_reader.h"

#include <QByteArray>

namespace
{

std::string hexAt(const std::vector<uint8_t>& bytes, std::size_t offset, std::size_t length)
{
    const QByteArray slice(
        reinterpret_cast<const char*>(bytes.data() + offset), static_cast<qsizetype>(length));
    return slice.toHex(' ').toStdString();
}

Document documentWithChannels(int count)
{
    Document document;
    document.channels.clear();
    for (int number = 1; number <= count; ++number)
        document.channels.appendDefault(number, 145.0);
    return document;
}

class DataFileLayout : public DataFileTest
{
};

TEST_F(DataFileLayout, FileIsHeaderPlusSixtyFourBytesPerRecord)
{
    for (const auto& [records, size] :
        { std::pair { 1, 4762 }, std::pair { 232, 19546 }, std::pair { 0, 4698 } }) {
        Document document = documentWithChannels(records);
        document.docPath = path(QString("n%1.dat").arg(records));
        ASSERT_TRUE(saveDocFile(document).ok) << records;
        EXPECT_EQ(readBytes(document.docPath).size(), static_cast<std::size_t>(size))
            << records << " records";
    }
}

TEST_F(DataFileLayout, HeaderAndRecordBytesSitAtTheirOffsets)
{
    Document document;
    document.channels.clear();
    OptionData& option = document.head.Option;
    option.Apo = 3;
    option.CwIdOn = -2;
    option.CwId = "AB1";
    option.DtmfMode = 1;
    option.PasswordOn = 7;
    option.Password = "12";
    option.DtmfMem[8] = "9*";
    option.SqlLevel = 15;
    option.P4Channel = 219;
    option.reserved[16] = 0x1234;
    document.head.banks.set(3, 2, 7);
    document.head.banks.set(220, 10, 220);

    FreData record;
    record.ChNo = 5;
    record.Used = 1;
    record.Scan = 1;
    record.FreRx = 145.5;
    record.Shift = 0.6;
    record.Power = 2;
    record.EnCTCSS = 13;
    record.DeCTCSS = 50;
    record.EnCDCSS = 1;
    record.DeCDCSS = 104;
    record.OffsetSwitch = 1;
    record.DUP = 0;
    record.WN = 1;
    record.Step = 9;
    record.SQLType = 6;
    record.Name = "AB";
    record.reserved[13] = 0xEE;
    document.channels.append(record);
    document.radio.RegionCode = 2;
    document.docPath = path("layout.dat");
    ASSERT_TRUE(saveDocFile(document).ok);

    const auto bytes = readBytes(document.docPath);
    ASSERT_EQ(bytes.size(), 4762u);
    EXPECT_EQ(hexAt(bytes, 0, 10), "4b 2d 35 31 37 20 20 20 02 00"); // identification, region
    EXPECT_EQ(hexAt(bytes, 10, 2), "03 00"); // Apo
    EXPECT_EQ(hexAt(bytes, 26, 2), "fe ff"); // CwIdOn
    EXPECT_EQ(hexAt(bytes, 28, 6), "41 42 31 20 20 20"); // CwId
    EXPECT_EQ(hexAt(bytes, 34, 2), "01 00"); // DtmfMode
    EXPECT_EQ(hexAt(bytes, 84, 2), "07 00"); // PasswordOn
    EXPECT_EQ(hexAt(bytes, 86, 4), "31 32 20 20"); // Password
    EXPECT_EQ(hexAt(bytes, 218, 3), "39 2a 20"); // DtmfMem(8)
    EXPECT_EQ(hexAt(bytes, 234, 2), "0f 00"); // SqlLevel
    EXPECT_EQ(hexAt(bytes, 260, 2), "db 00"); // P4Channel
    EXPECT_EQ(hexAt(bytes, 294, 2), "34 12"); // last reserved option field
    EXPECT_EQ(hexAt(bytes, 296, 2), "01 00"); // FreCount
    EXPECT_EQ(hexAt(bytes, 298 + 2 * (220 + 2), 2), "07 00"); // bank 2, slot 3
    EXPECT_EQ(hexAt(bytes, 4696, 2), "dc 00"); // bank 10, slot 220
    EXPECT_EQ(hexAt(bytes, 4698, 64),
        "05 00 01 00 01 00 00 00 00 00 00 30 62 40 33 33 33 33 33 33 e3 3f "
        "02 00 0d 00 32 00 01 00 68 00 01 00 00 00 01 00 09 00 06 00 "
        "41 42 20 20 20 20 20 20 00 00 00 00 00 00 00 00 00 00 00 00 00 ee");
}

TEST_F(DataFileLayout, VfoAChannelsTradeNumbersInTheFileOnly)
{
    Document document = documentWithChannels(0);
    for (const int number : { 221, 222, 223, 220 })
        document.channels.appendDefault(number, 145.0);
    const auto bytes = fileOf(document);
    const auto storedNumber
        = [&](int index) { return bytes.at(recordAt(index)) | bytes.at(recordAt(index) + 1) << 8; };
    EXPECT_EQ(storedNumber(0), 222);
    EXPECT_EQ(storedNumber(1), 221);
    EXPECT_EQ(storedNumber(2), 223);
    EXPECT_EQ(storedNumber(3), 220);

    const ParsedDataFile parsed = parseDataFile(bytes, "K-517");
    ASSERT_TRUE(parsed.result.ok) << parsed.result.detail;
    EXPECT_EQ(parsed.doc.channels, document.channels);
}

TEST_F(DataFileLayout, IdentificationPaddedWithNulsIsAccepted)
{
    auto bytes = fileOf(makeRichDocument());
    for (std::size_t i = 5; i < 8; ++i)
        bytes.at(i) = 0;
    writeBytes(path("nul.dat"), bytes);
    Document document;
    EXPECT_TRUE(openDocFile(document, path("nul.dat"), "K-517").ok);
    EXPECT_EQ(document.channels, makeRichDocument().channels);
}

TEST_F(DataFileLayout, ReservedBytesAndUnusualTextsSurviveOpenAndSave)
{
    Document source = makeRichDocument();
    source.head.Option.reserved = { 1, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32767 };
    source.channels.at(0).reserved = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255 };
    source.channels.at(1).Name = std::string("caf\xE9\0x\xFF ", 8); // Latin-1 and a NUL
    source.head.Option.DtmfMem[3] = std::string(16, '\xA7');
    const auto original = fileOf(source);
    writeBytes(path("in.dat"), original);

    Document document;
    ASSERT_TRUE(openDocFile(document, path("in.dat"), "K-517").ok);
    EXPECT_EQ(document.channels.at(1).Name, source.channels.at(1).Name);
    document.docPath = path("out.dat");
    ASSERT_TRUE(saveDocFile(document).ok);
    EXPECT_EQ(readBytes(path("out.dat")), original);
}

TEST_F(DataFileLayout, RichDocumentRoundTrips)
{
    Document source = makeRichDocument();
    source.radio.RegionCode = 0;
    source.docPath = path("rich.dat");
    ASSERT_TRUE(saveDocFile(source).ok);
    EXPECT_FALSE(source.docUntitled);
    EXPECT_FALSE(isDocModified(source));

    Document document;
    document.resetToBuiltInDefaults();
    ASSERT_TRUE(openDocFile(document, source.docPath, "K-517").ok);
    EXPECT_EQ(document.head, source.head);
    EXPECT_EQ(document.channels, source.channels);
    EXPECT_EQ(document.docPath, source.docPath);
    EXPECT_FALSE(document.docUntitled);
    EXPECT_FALSE(isDocModified(document));
    EXPECT_EQ(document.radio.RadioId, "K-517");
    EXPECT_EQ(document.radio.ModelName, "ZR-40");
}

// Every channel number once, in no particular order, each record telling
// its number in its frequency and name.
Document fullDocument()
{
    Document document = makeRichDocument();
    for (int number = channel::kLast; number >= channel::kFirst; --number) {
        if (document.channels.find(number))
            continue;
        document.channels.appendDefault(number, 144.0 + number * 0.0125);
        document.channels.at(document.channels.count() - 1).Name
            = QString("CH%1").arg(number).leftJustified(8).toStdString();
    }
    return document;
}

TEST_F(DataFileLayout, FullDocumentOpensSavesAndReopensUnchanged)
{
    const Document source = fullDocument();
    ASSERT_EQ(source.channels.count(), datafile::kMaxRecords);
    const auto whole = fileOf(source);
    ASSERT_EQ(whole.size(), datafile::kMaxFileSize);

    for (const bool olderForm : { false, true }) {
        SCOPED_TRACE(olderForm ? "older two-file form" : "data file");
        const std::string in = path(olderForm ? "old.dat" : "full.dat");
        if (olderForm) {
            writeBytes(in, { whole.begin(), whole.begin() + datafile::kHeaderSize });
            writeBytes(path("old.fre"), { whole.begin() + datafile::kHeaderSize, whole.end() });
        } else {
            writeBytes(in, whole);
        }

        Document document;
        const FileResult opened = openDocFile(document, in, "K-517");
        ASSERT_TRUE(opened.ok) << opened.detail;
        EXPECT_EQ(document.channels, source.channels);
        EXPECT_EQ(document.head.Option, source.head.Option);
        EXPECT_EQ(document.head.banks, source.head.banks);
        EXPECT_FALSE(isDocModified(document));

        document.docPath = path("saved.dat");
        const FileResult saved = saveDocFile(document);
        ASSERT_TRUE(saved.ok) << saved.detail;
        EXPECT_EQ(readBytes(document.docPath), whole);

        Document reopened;
        const FileResult again = openDocFile(reopened, document.docPath, "K-517");
        ASSERT_TRUE(again.ok) << again.detail;
        EXPECT_EQ(reopened.channels, source.channels);
        EXPECT_FALSE(isDocModified(reopened));
    }
}

TEST_F(DataFileLayout, EmptyPlaceholderRecordsAreSkipped)
{
    Document source = documentWithChannels(3);
    auto bytes = fileOf(source);
    putI16(bytes, recordAt(1), 0);
    putF64(bytes, recordAt(1) + 6, std::nan("")); // a placeholder's contents do not matter
    const ParsedDataFile parsed = parseDataFile(bytes, "K-517");
    ASSERT_TRUE(parsed.result.ok) << parsed.result.detail;
    ASSERT_EQ(parsed.doc.channels.count(), 2);
    EXPECT_EQ(parsed.doc.channels.at(0).ChNo, 1);
    EXPECT_EQ(parsed.doc.channels.at(1).ChNo, 3);
}

} // namespace
