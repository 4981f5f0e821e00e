// SPDX-License-Identifier: MIT
#include "data_file_fixture.h"
#include "support/rich_document.h"

#include "codec/radio_image.h"
#include "files/kept_read.h"
#include "link/transfer_outcome.h"
#include "model/channel_edit.h"
#include "model/messages.h"

#include <functional>
#include <ostream>

namespace
{

// Tests how the document's data file is opened, saved and used for new-document defaults, and when
// the document counts as having unsaved changes. The UnsavedChanges suite starts each case from a
// rich document whose saved state matches its contents, applies one edit and checks isDocModified
// against the case's expectation. DocFileCommands tests write bytes built by fileOf into the
// fixture folder, open or save them, and compare a DocumentSnapshot taken beforehand to show that
// a refused open or failed save leaves the document as it was. ReadRegion and the adoptReadImage
// test check that identity taken from a read radio or an opened file becomes saved state and
// travels into exchange setup and saved bytes. DefaultsFile tests check how a file under Init/
// replaces or partly replaces the built-in defaults in newDocument.
Document savedRichDocument()
{
    Document document = makeRichDocument();
    // Recording the current contents as the saved state is what lets each case assert that the
    // document starts unmodified before its edit.
    takeSavedDoc(document);
    return document;
}

// One edit applied to a saved document; counts is whether isDocModified must then report a change,
// and name labels the case in test output.
struct ChangeCase {
    const char* name;
    std::function<void(Document&)> change;
    bool counts;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of
// dumping the bytes of the std::function.
void PrintTo(const ChangeCase& change, std::ostream* out)
{
    *out << change.name;
}

class UnsavedChanges : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(UnsavedChanges, AreDetectedAsTheUserExpects)
{
    Document document = savedRichDocument();
    ASSERT_FALSE(isDocModified(document));
    // The edit runs after the unmodified assertion, so any reported change comes from this edit
    // alone.
    GetParam().change(document);
    EXPECT_EQ(isDocModified(document), GetParam().counts);
}

// Returns the record holding the given channel number by reference so a case can edit it in place;
// the result of find is dereferenced unchecked, so the number must exist in the document.
FreData& channel(Document& document, int number)
{
    return document.channels.at(*document.channels.find(number));
}

// Edits that change what the radio would hold count, even a 1e-9 MHz nudge, so frequencies are
// compared exactly; bytes after a NUL in a name or password, reserved bytes, record order and the
// document identification text do not.
INSTANTIATE_TEST_SUITE_P(DocFile, UnsavedChanges,
    ::testing::Values(
        ChangeCase { "RegionChanged", [](Document& d) { d.radio.RegionCode = 1; }, true },
        ChangeCase { "ChannelAdded", [](Document& d) { d.channels.appendNew(5, 440.0); }, true },
        ChangeCase { "ChannelRemoved", [](Document& d) { d.channels.removeAt(3); }, true },
        ChangeCase { "FrequencyNudged", [](Document& d) { channel(d, 12).FreRx += 1e-9; }, true },
        ChangeCase { "OffsetChanged", [](Document& d) { channel(d, 1).Shift = 7.65; }, true },
        ChangeCase { "ListFieldChanged", [](Document& d) { channel(d, 232).SQLType = 3; }, true },
        ChangeCase { "ScanFlagChanged", [](Document& d) { channel(d, 12).Scan ^= 1; }, true },
        ChangeCase { "NameChanged", [](Document& d) { channel(d, 1).Name = "CQ-2    "; }, true },
        ChangeCase { "NamePaddingOnly",
            [](Document& d) { channel(d, 1).Name = std::string("CQ-1\0zzz", 8); }, false },
        ChangeCase { "RecordsReordered",
            [](Document& d) {
                // Swapping positions leaves every record with its own channel number, so only the
                // order changes and the case expects no modification.
                std::swap(d.channels.at(0), d.channels.at(5));
                std::swap(d.channels.at(2), d.channels.at(9));
            },
            false },
        ChangeCase {
            "ReservedRecordBytes", [](Document& d) { channel(d, 1).reserved[0] = 9; }, false },
        ChangeCase { "OptionChanged", [](Document& d) { d.head.Option.PagerRx2 = 4; }, true },
        ChangeCase { "CwIdChanged", [](Document& d) { d.head.Option.CwId = "AB1CE "; }, true },
        ChangeCase {
            "DtmfMemoryChanged", [](Document& d) { d.head.Option.DtmfMem[4] = "1"; }, true },
        ChangeCase { "PasswordPaddingOnly",
            [](Document& d) { d.head.Option.Password = std::string("12\0\0", 4); }, false },
        ChangeCase {
            "ReservedOptionField", [](Document& d) { d.head.Option.reserved[3] = 1; }, false },
        ChangeCase { "IdentificationOnly", [](Document& d) { d.head.DocId = "X-1     "; }, false },
        ChangeCase { "BankMemberAdded", [](Document& d) { d.head.banks.add(13, 1); }, true },
        ChangeCase {
            "ChannelAddedToAnotherBank", [](Document& d) { d.head.banks.add(12, 2); }, true },
        ChangeCase { "BankMemberRemoved",
            [](Document& d) { d.head.banks.setMembership(12, 1, false); }, true },
        ChangeCase { "BankMemberRemovedEverywhere",
            [](Document& d) { d.head.banks.removeEverywhere(12); }, true },
        ChangeCase { "BankMemberMoved",
            [](Document& d) {
                // Empties slot 1 of bank 1 and then places channel 12 in slot 200 of the same
                // bank; the case expects no modification, so the check must see this as the same
                // membership.
                d.head.banks.set(1, 1, 0);
                d.head.banks.set(200, 1, 12);
            },
            false }),
    [](const auto& info) { return std::string(info.param.name); });

class DocFileCommands : public DataFileTest
{
};

// Overwrites the first eight bytes of a valid file with another radio's identifier, space padded
// as the field is, then opens it while a different identifier is expected.
TEST_F(DocFileCommands, FileOfAnotherRadioIsRefusedAndChangesNothing)
{
    auto bytes = fileOf(makeRichDocument());
    for (std::size_t i = 0; i < 8; ++i)
        bytes.at(i) = static_cast<uint8_t>("K-518   "[i]);
    writeBytes(path("other.dat"), bytes);

    Document document = savedRichDocument();
    // Made after the save so the document is modified; the refused open must keep this edit, which
    // the snapshot captures.
    channel(document, 12).FreRx = 146.0; // an unsaved change that must survive
    const DocumentSnapshot before(document);
    // The third argument is the radio identifier the open expects; the mismatch must yield text
    // 10007 and a detail naming the file's identifier.
    const FileResult result = openDocFile(document, path("other.dat"), "K-517");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.textId, 10007);
    EXPECT_NE(result.detail.find("K-518"), std::string::npos) << result.detail;
    EXPECT_TRUE(DocumentSnapshot(document) == before);
}

// Splits one complete file at kHeaderSize into a header-only .dat and a .fre holding the records,
// which the open must join back into the same channels and options.
TEST_F(DocFileCommands, OlderFormReadsItsRecordsFromTheCompanionFile)
{
    const Document source = makeRichDocument();
    const auto whole = fileOf(source);
    writeBytes(path("old.dat"), { whole.begin(), whole.begin() + datafile::kHeaderSize });
    writeBytes(path("old.fre"), { whole.begin() + datafile::kHeaderSize, whole.end() });

    Document document;
    ASSERT_TRUE(openDocFile(document, path("old.dat"), "K-517").ok);
    EXPECT_EQ(document.channels, source.channels);
    EXPECT_EQ(document.head.Option, source.head.Option);
    EXPECT_EQ(document.docPath, path("old.dat"));
    // A document just opened from a file counts as saved, and its path becomes the .dat path, not
    // the companion's.
    EXPECT_FALSE(isDocModified(document));

    // Without its companion a header that announces records is a data file
    // cut short, not an empty document; one that announces none opens.
    QFile::remove(QString::fromStdString(path("old.fre")));
    // Starts from a saved document so the refused open can be checked against an unchanged
    // snapshot, not just an empty one.
    Document lonely = savedRichDocument();
    const DocumentSnapshot unchanged(lonely);
    const FileResult cut = openDocFile(lonely, path("old.dat"), "K-517");
    EXPECT_FALSE(cut.ok);
    EXPECT_NE(cut.detail.find("header announces"), std::string::npos) << cut.detail;
    EXPECT_TRUE(DocumentSnapshot(lonely) == unchanged);
    // Clearing the channels makes fileOf produce exactly a header whose count announces no
    // records, so the same missing companion is acceptable here.
    Document noChannels = source;
    noChannels.channels.clear();
    const auto header = fileOf(noChannels);
    ASSERT_EQ(header.size(), datafile::kHeaderSize);
    writeBytes(path("none.dat"), header);
    Document empty;
    // Opens without any companion file; banks still come from the header although no records are
    // read.
    ASSERT_TRUE(openDocFile(empty, path("none.dat"), "K-517").ok);
    EXPECT_EQ(empty.channels.count(), 0);
    EXPECT_EQ(empty.head.banks, source.head.banks);

    // A companion that ends before the announced records is damaged.
    writeBytes(path("old.fre"), { whole.begin() + datafile::kHeaderSize, whole.end() - 1 });
    Document refusing = savedRichDocument();
    const DocumentSnapshot before(refusing);
    const FileResult result = openDocFile(refusing, path("old.dat"), "K-517");
    EXPECT_FALSE(result.ok);
    // The same text id as other damaged files; the document, including its saved state, stays as
    // it was.
    EXPECT_EQ(result.textId, 10013);
    EXPECT_TRUE(DocumentSnapshot(refusing) == before);
}

TEST_F(DocFileCommands, FailedSaveKeepsThePreviousFileAndTheUnsavedState)
{
    Document document = makeRichDocument();
    document.docPath = path("keep.dat");
    // The first successful save creates the file whose bytes every later failed save must leave
    // untouched.
    ASSERT_TRUE(saveDocFile(document).ok);
    const auto previous = readBytes(document.docPath);

    channel(document, 12).FreRx = 147.0;
    // Saving into a folder that does not exist must fail with text 10013 while the edit remains
    // unsaved.
    document.docPath = path("missing-folder/keep.dat");
    const FileResult missingFolder = saveDocFile(document);
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_EQ(missingFolder.textId, 10013);
    EXPECT_TRUE(isDocModified(document));

    // A value no file can hold is refused before the old file is touched.
    document.docPath = path("keep.dat");
    // A NaN frequency cannot be written, so the save is refused before writing, with a detail
    // naming channel 12.
    channel(document, 12).FreRx = std::nan("");
    const FileResult unwritable = saveDocFile(document);
    EXPECT_FALSE(unwritable.ok);
    EXPECT_NE(unwritable.detail.find("channel 12"), std::string::npos) << unwritable.detail;
    EXPECT_TRUE(isDocModified(document));

    // A folder standing where the file should go is left alone.
    QDir().mkpath(dir.filePath("taken.dat"));
    channel(document, 12).FreRx = 147.0;
    document.docPath = path("taken.dat");
    EXPECT_FALSE(saveDocFile(document).ok);
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.dat")).isDir());

    EXPECT_EQ(readBytes(path("keep.dat")), previous);
    // The Files filter leaves out the folder named taken.dat, so a single entry means the failed
    // saves created no other file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "keep.dat" })
        << "no temporary left behind";
}

TEST_F(DocFileCommands, RadioReadWithEmptySpecialSlotsCanBeSavedAndReopened)
{
    // A table without VFO and home records leaves their slots zero in the
    // radio; a read takes those slots back as records at 0 MHz.
    Document written;
    // Only one ordinary channel is kept, so the VFO and home records are absent from the table
    // used to build the image.
    written.channels.clear();
    written.channels.appendDefault(1, 440.0);
    RadioImage image;
    CollectingMessageSink messages;
    ASSERT_TRUE(buildImage(written, image, messages));

    Document read;
    decodeImage(read, image);
    // The decoded document holds a VFO B record at 0 MHz; the save must accept that value although
    // the file tests refuse negative frequencies.
    ASSERT_EQ(receiveFrequencyOf(read, channel::kVfoBFm), 0.0);
    // Marks the decoded contents as saved so the saved file can be reopened and compared against
    // exactly those records.
    takeSavedDoc(read);
    read.docPath = path("read.dat");
    const FileResult saved = saveDocFile(read);
    ASSERT_TRUE(saved.ok) << saved.detail;

    Document reopened;
    const FileResult opened = openDocFile(reopened, read.docPath, "K-517");
    ASSERT_TRUE(opened.ok) << opened.detail;
    EXPECT_EQ(reopened.channels, read.channels);
}

// The memory of a radio holding the rich document.
RadioImage richRadioMemory()
{
    Document document = makeRichDocument();
    RadioImage image;
    CollectingMessageSink messages;
    // EXPECT_TRUE in a helper still reports a failure against whichever test is running.
    EXPECT_TRUE(buildImage(document, image, messages));
    return image;
}

TEST_F(DocFileCommands, OpenAfterReadingAnotherModelTakesTheIdentityOfTheFile)
{
    Document own = makeRichDocument();
    // Region 0 is written into the file so the open can be seen replacing the region 3 taken from
    // the read.
    own.head.DocRegion = 0;
    const auto ownFile = fileOf(own);
    writeBytes(path("own.dat"), ownFile);

    Document document;
    // Reading a different model first sets the radio identity from the values passed, as the
    // assertions below show.
    adoptReadImage(document, { "ZR-20R", 3, "V100", 1 }, richRadioMemory());
    ASSERT_EQ(document.radio.RadioId, "ZR-20R");
    ASSERT_EQ(document.radio.ModelName, "ZR-20");
    ASSERT_EQ(document.radio.RegionCode, 3);
    ASSERT_EQ(document.radio.BandText, "");

    const FileResult opened = openDocFile(document, path("own.dat"), "K-517");
    ASSERT_TRUE(opened.ok) << opened.detail;
    // Opening takes the identity from the expected identifier passed to openDocFile and the region
    // stored in the file, not from the earlier read.
    EXPECT_EQ(document.radio.RadioId, "K-517");
    EXPECT_EQ(document.radio.ModelName, "ZR-40");
    EXPECT_EQ(document.radio.RegionCode, 0);
    EXPECT_EQ(document.radio.BandText, kRegion0BandText);
    // Band settings go back to those of a default-constructed document.
    EXPECT_EQ(document.radio.band, Document {}.radio.band);
    EXPECT_FALSE(isDocModified(document));

    // A write goes to a radio of the file's model and region, and a save
    // writes the file back as it was.
    CollectingMessageSink messages;
    // A write to a radio uses the document's identity, so after the open it targets the file's
    // model and region.
    const ExchangeSetup write = exchangeSetupFor(TransferMode::Write, document, messages);
    EXPECT_EQ(write.documentRadioId, "K-517");
    EXPECT_EQ(write.documentRegion, 0);
    document.docPath = path("again.dat");
    ASSERT_TRUE(saveDocFile(document).ok);
    // Saving under a new path reproduces the opened file byte for byte.
    EXPECT_EQ(readBytes(document.docPath), ownFile);
}

// A radio of another region read into the document: its region becomes the
// document's and part of the saved state, so nothing counts as unsaved and
// the region travels with the file.
struct ReadRegionCase {
    const char* name;
    // Region set on the document before the read.
    int16_t documentRegion;
    // Region reported by the read radio, which must end up in both current and saved state.
    int16_t radioRegion;
};

void PrintTo(const ReadRegionCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadRegion : public DataFileTest, public ::testing::WithParamInterface<ReadRegionCase>
{
};

TEST_P(ReadRegion, BecomesTheSavedRegionOfTheDocument)
{
    const ReadRegionCase& c = GetParam();
    Document document = makeRichDocument();
    // Applies the starting region and then records it as saved, so the later read is what changes
    // it.
    document.applyRegion(c.documentRegion);
    takeSavedDoc(document);

    adoptReadImage(document, { "K-517", c.radioRegion, "V100", 0 }, richRadioMemory());
    EXPECT_EQ(document.radio.RegionCode, c.radioRegion);
    EXPECT_EQ(document.radio.BandText, bandTextForRegion(c.radioRegion));
    EXPECT_EQ(document.head.DocRegion, c.radioRegion);
    // The saved copy takes the read region too, which is why the document does not count as
    // modified afterwards.
    EXPECT_EQ(document.saved.head.DocRegion, c.radioRegion);
    EXPECT_FALSE(isDocModified(document));

    CollectingMessageSink messages;
    EXPECT_EQ(
        exchangeSetupFor(TransferMode::Write, document, messages).documentRegion, c.radioRegion);

    document.docPath = path("read.dat");
    ASSERT_TRUE(saveDocFile(document).ok);
    const auto bytes = readBytes(document.docPath);
    ASSERT_GE(bytes.size(), datafile::kHeaderSize);
    // The region is a 16-bit little-endian value at kDocRegionOffset; for region 2 the bytes 02 00
    // give 2 | 0 << 8 = 2.
    EXPECT_EQ(bytes[datafile::kDocRegionOffset] | bytes[datafile::kDocRegionOffset + 1] << 8,
        c.radioRegion);

    Document reopened;
    ASSERT_TRUE(openDocFile(reopened, document.docPath, "K-517").ok);
    EXPECT_EQ(reopened.radio.RegionCode, c.radioRegion);
    EXPECT_FALSE(isDocModified(reopened));
}

// Covers both directions, into region 0 and out of it.
INSTANTIATE_TEST_SUITE_P(DocFile, ReadRegion,
    ::testing::Values(ReadRegionCase { "OtherRegionAfterRegion0", 0, 2 },
        ReadRegionCase { "Region0AfterOtherRegion", 2, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

class DefaultsFile : public DataFileTest
{
protected:
    // A program folder whose Init/ holds `document` under `name`.
    std::string programFolderWith(const QString& name, const Document& document)
    {
        // Places the defaults file under Init/ of the fixture folder and returns that folder as
        // the program folder newDocument searches.
        writeBytes(path("Init/" + name), fileOf(document));
        return dir.path().toStdString();
    }

    static Document customDefaults()
    {
        // Replaces the built-in channels with channel 7 at 145.5 MHz and one record per P key, so
        // both the channel table and the P-key store can be checked against recognisable values.
        Document defaults;
        defaults.channels.clear();
        defaults.channels.appendDefault(7, 145.5);
        // P key n gets channel kFirstPKey + n at 430 + n MHz, so key 0 is at 430.0 MHz and key 2
        // at 432.0 MHz.
        for (int key = 0; key < kPKeyCount; ++key)
            defaults.channels.appendDefault(channel::kFirstPKey + key, 430.0 + key);
        defaults.head.Option.Apo = 5;
        defaults.head.banks.add(7, 3);
        return defaults;
    }
};

TEST_F(DefaultsFile, FileOfTheModelAndRegionReplacesTheBuiltInDefaults)
{
    // The file name is the model name and region joined by an underscore, here for region 0.
    const std::string folder = programFolderWith("ZR-40_0.dat", customDefaults());
    Document document = makeRichDocument();
    // Marks the document as titled with another path so the test can see newDocument reset both.
    document.docUntitled = false;
    document.docPath = "/somewhere/else.dat";
    newDocument(document, folder);

    EXPECT_EQ(document.channels, customDefaults().channels);
    EXPECT_EQ(document.head.Option.Apo, 5);
    EXPECT_TRUE(document.head.banks.contains(7, 3));
    EXPECT_TRUE(document.docUntitled);
    EXPECT_EQ(document.docPath, "new.dat");
    EXPECT_FALSE(isDocModified(document));
    // The P-key records of the defaults file also fill pKeyStore, one entry per key in key order.
    for (int key = 0; key < kPKeyCount; ++key) {
        EXPECT_EQ(
            document.pKeyStore.at(static_cast<std::size_t>(key)).ChNo, channel::kFirstPKey + key);
        EXPECT_EQ(document.pKeyStore.at(static_cast<std::size_t>(key)).FreRx, 430.0 + key);
    }
}

TEST_F(DefaultsFile, OtherRegionTakesOnlyTheFallbackHeader)
{
    const std::string folder = programFolderWith("ZR-40_0.dat", customDefaults());
    Document document;
    // No defaults file exists for region 3, so the region 0 file serves only as a fallback.
    document.radio.RegionCode = 3;
    newDocument(document, folder);

    Document builtIn;
    builtIn.resetToBuiltInDefaults();
    // Channels stay the built-in ones while options and banks come from the fallback's header.
    EXPECT_EQ(document.channels, builtIn.channels);
    EXPECT_EQ(document.head.Option.Apo, 5);
    EXPECT_TRUE(document.head.banks.contains(7, 3));
    EXPECT_EQ(document.radio.RegionCode, 3);
    EXPECT_EQ(document.head.DocRegion, 3);
    EXPECT_FALSE(isDocModified(document));
    // A zero channel number in the first P-key entry shows the fallback's records, P keys
    // included, were not loaded.
    EXPECT_EQ(document.pKeyStore.at(0).ChNo, 0) << "the fallback's records are not read";
}

TEST_F(DefaultsFile, MissingOrDamagedFilesKeepTheBuiltInDefaults)
{
    Document builtIn;
    builtIn.resetToBuiltInDefaults();

    Document withoutInit = makeRichDocument();
    // The fixture folder has no Init/ yet, so the built-in defaults apply: default options, empty
    // banks and built-in channels.
    newDocument(withoutInit, dir.path().toStdString());
    EXPECT_EQ(withoutInit.channels, builtIn.channels);
    EXPECT_EQ(withoutInit.head.Option, OptionData {});
    EXPECT_EQ(withoutInit.head.banks, BankTable {});
    EXPECT_FALSE(isDocModified(withoutInit));

    auto damaged = fileOf(customDefaults());
    // Announces 200 records in a file holding far fewer, which makes the defaults file damaged.
    putI16(damaged, datafile::kFreCountOffset, 200);
    writeBytes(path("Init/ZR-40_0.dat"), damaged);
    Document withDamagedFile = makeRichDocument();
    // Loading the damaged defaults fails and leaves the document's channels as they were.
    const FileResult result = loadDefaultFile(withDamagedFile, dir.path().toStdString());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(withDamagedFile.channels, makeRichDocument().channels);
    EXPECT_FALSE(isDocModified(withDamagedFile));
}

TEST_F(DefaultsFile, ForeignBankSlotsAreEmptiedNotTheWholeFileIgnored)
{
    auto bytes = fileOf(customDefaults());
    // Writes 4000 into slot 9 of bank 6, a value no channel number can take.
    putI16(bytes, datafile::bankSlotOffset(9, 6), 4000);
    writeBytes(path("Init/ZR-40_0.dat"), bytes);
    Document document;
    const FileResult result = newDocument(document, dir.path().toStdString());
    ASSERT_TRUE(result.ok) << result.detail;
    // The open still succeeds, reporting notice 10017, and every other part of the file loads; the
    // banks equal the original ones, so the foreign slot ends up empty.
    EXPECT_EQ(result.noticeId, 10017);
    EXPECT_EQ(document.head.Option.Apo, 5);
    EXPECT_EQ(document.channels, customDefaults().channels);
    EXPECT_EQ(document.head.banks, customDefaults().head.banks);
    EXPECT_FALSE(isDocModified(document));
}

} // namespace
