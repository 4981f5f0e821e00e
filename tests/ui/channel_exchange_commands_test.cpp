// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "model/fixed_text.h"
#include "support/next_window.h"
#include "support/pdf_text.h"

#include "ui/commands/channel_exchange_commands.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/report_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Fixture for the CSV and PDF exchange commands. It opens the main window and points the commands'
// open, save, placement and report hooks at lambdas. The lambdas record what they are given in the
// members below and return path_ and placement_, so each test sets those answers before it
// triggers a menu item.
class ChannelExchangeTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first. openWindow comes before the hooks are set because commands()
        // reaches the commands object through window().
        MainWindowTest::SetUp();
        // writeList and the export tests put their files in folder_. If the temporary directory
        // could not be made, ASSERT stops SetUp before anything else runs.
        ASSERT_TRUE(folder_.isValid());
        openWindow();
        // The open and save hooks behave alike. Each keeps the filter it was offered in filter_
        // and returns path_, so one path_ serves both imports and exports.
        commands().chooseOpenPath
            = [this](QWidget*, const QString&, const QString&, const QString& filter) {
                  filter_ = filter;
                  return path_;
              };
        commands().chooseSavePath
            = [this](QWidget*, const QString&, const QString&, const QString& filter) {
                  filter_ = filter;
                  return path_;
              };
        // Returning std::nullopt acts as a cancelled placement dialog. The arguments are kept so
        // tests can check the suggested first channel and the numbering the file was found to use.
        commands().choosePlacement = [this](QWidget*, int suggestedFirst, bool countsFromZero) {
            suggestedFirst_ = suggestedFirst;
            countsFromZero_ = countsFromZero;
            return placement_;
        };
        // Nothing else writes report_, so an empty report_ after a command shows that no report
        // was shown.
        commands().showReport = [this](QWidget*, const QString& title, const QString& report) {
            reportTitle_ = title;
            report_ = report;
        };
    }

    ChannelExchangeCommands& commands() { return window().exchangeCommands(); }
    // The action is looked up by object name. The name must match a menu item, or findChild
    // returns null and the call dereferences it.
    void trigger(const char* item) { window().findChild<QAction*>(item)->trigger(); }

    // Writes the list to list.csv in folder_ and points path_ at it. A second call overwrites the
    // first file. The QFile closes at the end of the scope, so the file is complete before the
    // next trigger reads it.
    void writeList(const QByteArray& text)
    {
        path_ = folder_.filePath("list.csv");
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder_;
    QString path_;
    QString filter_;
    // Engaged with default options, so an import goes ahead with the default placement unless a
    // test resets or clears this.
    std::optional<CsvImportOptions> placement_ = CsvImportOptions {};
    // Stays unset until the placement hook runs. The megabyte test uses this to prove the file was
    // refused before the placement was asked.
    std::optional<bool> countsFromZero_;
    int suggestedFirst_ = 0;
    QString reportTitle_;
    QString report_;
};

// Two rows at Locations 1 and 7 and no Location 0, so the file counts from 1. Row 1 has Duplex "-"
// with a 0.6 offset. Row 7 has no duplex.
const QByteArray kTwoChannels = "Location,Name,Frequency,Duplex,Offset\n"
                                "1,ONE,145.500000,-,0.600000\n"
                                "7,SEVEN,433.500000,,0.000000\n";

// The first pass answers Cancel: the channel table, report and filter are checked with nothing
// changed. The second pass answers OK and checks the imported cells and the report.
TEST_F(ChannelExchangeTest, ImportAsksBeforeReplacingChannelsThatHoldData)
{
    writeList(kTwoChannels);
    const ChannelTable before = document().channels;
    {
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::Cancel);
        trigger("mnuFileImportCsv");
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_TRUE(
            boxes.seen()[0].text.startsWith("The import changes the channels that hold data:"))
            << boxes.seen()[0].text.toStdString();
        // The question counts the channels that already hold data and would be overwritten. Here
        // that is one channel.
        EXPECT_TRUE(boxes.seen()[0].text.contains("replaced by the list: 1\n"))
            << boxes.seen()[0].text.toStdString();
        EXPECT_EQ(boxes.seen()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    EXPECT_EQ(document().channels, before);
    EXPECT_TRUE(report_.isEmpty());
    EXPECT_EQ(filter_, "CSV channel lists (*.csv)");

    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(cell(1, ChannelField::Name), "ONE");
    // The file's six decimals show as five in the grid: 433.500000 becomes "433.50000". Duplex "-"
    // shows as "Minus".
    EXPECT_EQ(cell(7, ChannelField::FreRx), "433.50000");
    EXPECT_EQ(cell(1, ChannelField::DUP), "Minus");
    EXPECT_TRUE(isDocModified(document()));
    EXPECT_EQ(reportTitle_, "Channel list import");
    EXPECT_TRUE(report_.startsWith("Imported 2 rows unchanged")) << report_.toStdString();
}

// A cancelled placement changes nothing. Then FromFirst with 20 ignores the Locations and fills
// channels in file order: Location 1 goes to 20 and Location 7 to 21. Those channels are empty, so
// no question is asked.
TEST_F(ChannelExchangeTest, ImportOfEmptyChannelsAsksNothingAndCancelledPlacementChangesNothing)
{
    writeList(kTwoChannels);
    placement_ = std::nullopt;
    const ChannelTable before = document().channels;
    trigger("mnuFileImportCsv");
    EXPECT_EQ(document().channels, before);

    placement_ = CsvImportOptions { CsvPlacement::FromFirst, 20 };
    ScriptedPrompts boxes(window());
    trigger("mnuFileImportCsv");
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(cell(20, ChannelField::Name), "ONE");
    EXPECT_EQ(cell(21, ChannelField::Name), "SEVEN");
}

// The placement hook already receives the file's numbering. kTwoChannels gives false, and a list
// holding Location 0 gives true. With the default placement Location N then goes to channel N+1,
// so ZERO lands in 1 and ONE in 2.
TEST_F(ChannelExchangeTest, TheNumberingOfTheFileIsKnownBeforeTheImport)
{
    writeList(kTwoChannels);
    placement_ = std::nullopt;
    trigger("mnuFileImportCsv");
    EXPECT_EQ(countsFromZero_, false);

    writeList("Location,Name,Frequency\n0,ZERO,145.500000\n1,ONE,145.600000\n");
    placement_ = CsvImportOptions {};
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(countsFromZero_, true);
    EXPECT_EQ(cell(1, ChannelField::Name), "ZERO");
    EXPECT_EQ(cell(2, ChannelField::Name), "ONE");
    EXPECT_TRUE(report_.contains("count from 0")) << report_.toStdString();
}

// Runs once per numbering. It checks the numbering label and then the all-channels box: checking
// it sets allChannels, and choosing FromFirst disables the box and clears the option.
TEST_F(ChannelExchangeTest, PlacementDialogShowsTheNumberingAndOffersTheSpecialChannels)
{
    for (const bool fromZero : { false, true }) {
        CsvPlacementDialog dialog(context().texts, 1, fromZero);
        dialog.show();
        EXPECT_EQ(dialog.findChild<QLabel*>("lblNumbering")->text(),
            fromZero ? "This file counts its Locations from 0: Location N goes to channel N+1."
                     : "This file counts its Locations from 1: Location N goes to channel N.");
        auto* all = dialog.findChild<QCheckBox*>("chkAllChannels");
        EXPECT_FALSE(dialog.options().allChannels);
        QTest::mouseClick(all, Qt::LeftButton);
        EXPECT_TRUE(dialog.options().allChannels);
        // In file order only memory channels are filled.
        dialog.findChild<QRadioButton*>("optFromFirst")->setChecked(true);
        EXPECT_FALSE(all->isEnabled());
        EXPECT_FALSE(dialog.options().allChannels);
        EXPECT_EQ(dialog.options().placement, CsvPlacement::FromFirst);
    }
}

// A list of nine rows counting from 0 (channels 1-9) over channels 1-11
// that all hold data and sit in banks; the rows for channels 3 (airband)
// and 5 (off the channel grid) are skipped.
class ImportOverChannelsTest : public ChannelExchangeTest
{
protected:
    // Empties every normal channel. It then adds channels 1 to 11 at 430.025, 430.050 and so on,
    // each named OLD and placed in bank 2. The list has Locations 0 to 8 named NEW1 to NEW9.
    // Locations 2 and 4 carry 118.1 and 145.501, the rows for channels 3 and 5.
    void SetUp() override
    {
        ChannelExchangeTest::SetUp();
        for (int number = channel::kFirst; number <= channel::kLastNormal; ++number) {
            // find gives an optional position. Only channels that exist are removed by position.
            if (const auto position = document().channels.find(number))
                document().channels.removeAt(*position);
        }
        for (int number = 1; number <= 11; ++number) {
            // Padded to the full name length. The grid drops trailing blanks, so the cell reads
            // "OLD".
            addChannel(number, 430.0 + number * 0.025).Name = padded("OLD", channel::kNameLength);
            document().head.banks.add(number, 2);
        }
        // Refreshes the grid so later cell reads see the new channels and banks.
        showChangedDocument();
        QByteArray list = "Location,Name,Frequency\n";
        for (int location = 0; location < 9; ++location) {
            const char* frequency = location == 2 ? "118.100000"
                : location == 4                   ? "145.501000"
                                                  : "145.500000";
            list += QByteArray::number(location) + ",NEW" + QByteArray::number(location + 1) + ","
                + frequency + "\n";
        }
        writeList(list);
    }

    // Runs the import, answering its question with OK; the question's text.
    QString importAnswering(CsvOtherChannels others)
    {
        // Resets the options on each call so only the others choice differs between tests. If no
        // box appeared it returns an empty string, so the caller fails on the comparison instead
        // of indexing an empty list.
        placement_ = CsvImportOptions {};
        placement_->others = others;
        ScriptedPrompts boxes(window());
        boxes.answer(QMessageBox::Ok);
        trigger("mnuFileImportCsv");
        EXPECT_EQ(boxes.seen().size(), 1u);
        return boxes.seen().empty() ? QString() : boxes.seen()[0].text;
    }
};

// Kept: 9 rows minus the 2 skipped rows give 7 replaced. Channels 3, 5, 10 and 11 are left, giving
// 4. Every channel keeps bank 2, including the replaced ones.
TEST_F(ImportOverChannelsTest, IntoTheListsNumbersLeavesEveryOtherChannelAndBank)
{
    const QString question = importAnswering(CsvOtherChannels::Kept);
    EXPECT_EQ(question,
        "The import changes the channels that hold data:\n"
        "    replaced by the list: 7\n"
        "    filled (they were empty): 0\n"
        "    emptied (not in the list): 0\n"
        "    left as they were: 4\n"
        "Import the list?");
    for (const int number : { 1, 2, 4, 6, 9 })
        EXPECT_EQ(cell(number, ChannelField::Name), "NEW" + QString::number(number)) << number;
    for (const int number : { 3, 5, 10, 11 })
        EXPECT_EQ(cell(number, ChannelField::Name), "OLD") << number;
    for (int number = 1; number <= 11; ++number)
        EXPECT_EQ(cell(number, ChannelField::Banks), "2") << number;
    // The report names the channels the skipped rows left as they were.
    EXPECT_TRUE(report_.contains("line 4 (Location 2) \"NEW3\", channel 3 left as it was: "))
        << report_.toStdString();
    EXPECT_TRUE(report_.contains("line 6 (Location 4) \"NEW5\", channel 5 left as it was: "))
        << report_.toStdString();
    EXPECT_FALSE(report_.contains("Emptied")) << report_.toStdString();
}

// Emptied: the same 7 are replaced. The 4 others are emptied: 3 and 5 through their skipped rows,
// 10 and 11 because they are not in the list. The banks of all 11 channels are cleared. A single
// Ctrl+Z then restores both channels and banks.
TEST_F(ImportOverChannelsTest, AsTheWholeListEmptiesTheRestAndClearsTheBanks)
{
    const QString question = importAnswering(CsvOtherChannels::Emptied);
    EXPECT_TRUE(question.contains("    replaced by the list: 7\n")) << question.toStdString();
    EXPECT_TRUE(question.contains("    emptied (not in the list): 4\n")) << question.toStdString();
    EXPECT_TRUE(question.contains("    left as they were: 0\n")) << question.toStdString();
    for (const int number : { 1, 2, 4, 6, 9 })
        EXPECT_EQ(cell(number, ChannelField::Name), "NEW" + QString::number(number)) << number;
    for (const int number : { 3, 5, 10, 11 })
        EXPECT_FALSE(document().channels.find(number).has_value()) << number;
    for (int number = 1; number <= 11; ++number)
        EXPECT_EQ(cell(number, ChannelField::Banks), "") << number;
    EXPECT_FALSE(report_.contains("left as it was")) << report_.toStdString();
    EXPECT_TRUE(report_.endsWith("Emptied (not in the list): 3, 5, 10, 11\n"))
        << report_.toStdString();

    // One undo step brings every channel and bank back.
    QApplication::setActiveWindow(&window());
    // The window must be active and the grid must have focus for the Ctrl+Z key event to reach the
    // undo shortcut.
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int number = 1; number <= 11; ++number) {
        EXPECT_EQ(cell(number, ChannelField::Name), "OLD") << number;
        EXPECT_EQ(cell(number, ChannelField::Banks), "2") << number;
    }
}

// Even with Emptied chosen, answering Cancel leaves the channels and banks equal to the copies
// taken before.
TEST_F(ImportOverChannelsTest, CancelChangesNothing)
{
    const ChannelTable channels = document().channels;
    const BankTable banks = document().head.banks;
    placement_ = CsvImportOptions {};
    placement_->others = CsvOtherChannels::Emptied;
    ScriptedPrompts boxes(window());
    boxes.answer(QMessageBox::Cancel);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(document().channels, channels);
    EXPECT_EQ(document().head.banks, banks);
}

// Editing 198 makes it the document's current channel. Clicking a cell in row 199 then moves the
// grid's current row, and the placement hook must be offered 199, not 198.
TEST_F(ChannelExchangeTest, FromChannelOffersTheCurrentRowNotTheLastEditedChannel)
{
    writeList(kTwoChannels);
    placement_ = std::nullopt;
    addChannel(198, 145.5);
    showChangedDocument();
    enterOnCell(198, gridColumnOf(ChannelField::Name));
    typeAndEnter("EDITED");
    ASSERT_EQ(document().editing.currentChannel, 198);
    clickCell(199, 3);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(suggestedFirst_, 199);
}

TEST_F(ChannelExchangeTest, PlacementDialogAsksAboutTheOtherChannels)
{
    CsvPlacementDialog dialog(context().texts, 1);
    dialog.show();
    EXPECT_EQ(dialog.options().others, CsvOtherChannels::Kept);
    auto* wholeList = dialog.findChild<QRadioButton*>("optWholeList");
    // Each radio button is clicked 4 pixels from its left edge at half its height, and the others
    // option must follow each click.
    QTest::mouseClick(wholeList, Qt::LeftButton, {}, QPoint(4, wholeList->height() / 2));
    EXPECT_EQ(dialog.options().others, CsvOtherChannels::Emptied);
    auto* intoNumbers = dialog.findChild<QRadioButton*>("optIntoNumbers");
    QTest::mouseClick(intoNumbers, Qt::LeftButton, {}, QPoint(4, intoNumbers->height() / 2));
    EXPECT_EQ(dialog.options().others, CsvOtherChannels::Kept);
}

// The file holds binary bytes, not CSV text. The single warning names the file, and the document
// and report stay untouched.
TEST_F(ChannelExchangeTest, AFileThatIsNotAListIsRefusedAndChangesNothing)
{
    writeList(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const ChannelTable before = document().channels;
    ScriptedPrompts boxes(window());
    trigger("mnuFileImportCsv");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes.seen()[0].text.contains("list.csv\": The file is not a channel list"))
        << boxes.seen()[0].text.toStdString();
    EXPECT_EQ(document().channels, before);
    EXPECT_TRUE(report_.isEmpty());
}

TEST_F(ChannelExchangeTest, AListOverAMegabyteIsRefusedBeforeAnythingIsAsked)
{
    // Appends copies of the Location 7 row until the text passes 1024*1024 bytes, just over the
    // limit.
    QByteArray text = kTwoChannels;
    while (text.size() <= 1024 * 1024)
        text += "7,SEVEN,433.500000,,0.000000\n";
    writeList(text);
    const ChannelTable before = document().channels;
    ScriptedPrompts boxes(window());
    trigger("mnuFileImportCsv");
    // The size check comes before the placement hook, so countsFromZero_ is never set.
    EXPECT_FALSE(countsFromZero_.has_value()) << "the placement was asked first";
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.seen()[0].text.contains("larger than 1 MB"))
        << boxes.seen()[0].text.toStdString();
    EXPECT_EQ(document().channels, before);
}

// Saves the document to club.dat and keeps its bytes. Both exports are then pointed at that same
// path. Each must show the language text 10706 and leave the file byte for byte as before.
TEST_F(ChannelExchangeTest, TheDataFileTheDocumentCameFromIsNoPlaceForAListOrAPdf)
{
    addChannel(5, 145.5);
    document().docPath = folder_.filePath("club.dat").toStdString();
    ASSERT_TRUE(saveDocFile(document()).ok);
    const QByteArray before = [&] {
        QFile file(folder_.filePath("club.dat"));
        // If the open fails, before is empty and the later comparison fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    path_ = folder_.filePath("club.dat");
    for (const char* item : { "mnuFileExportCsv", "mnuFileExportPdf" }) {
        SCOPED_TRACE(item);
        ScriptedPrompts boxes(window());
        trigger(item);
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.seen()[0].text, QString::fromStdString(context().texts.text(10706)));
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

// The report counts two channels: the one already in the document and channel 5. Index 0 is the
// header, and index 2 is the second data line, channel 5's, with an empty name.
TEST_F(ChannelExchangeTest, ExportWritesTheListAndReportsWhatItHolds)
{
    addChannel(5, 145.5);
    path_ = folder_.filePath("out.csv");
    trigger("mnuFileExportCsv");
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.at(0).trimmed().toStdString(), kChannelCsvHeader);
    EXPECT_TRUE(lines.at(2).startsWith("5,,145.500000,")) << lines.at(2).toStdString();
    EXPECT_TRUE(report_.startsWith("Exported 2 channels.")) << report_.toStdString();
}

// The PDF follows the view on screen. In the PMS view channel 203 appears with its label and
// frequency, and channel 1 at 440 is left out.
TEST_F(ChannelExchangeTest, PdfShowsTheCurrentView)
{
    addChannel(203, 146.0);
    window().showChannelView(ChannelView::Pms, true); // PMS
    path_ = folder_.filePath("pms.pdf");
    trigger("mnuFileExportPdf");
    const QStringList pages = pdfPageTexts(path_);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("L2"));
    EXPECT_TRUE(pages[0].contains("146.00000"));
    EXPECT_FALSE(pages[0].contains("440.00000")) << "channel 1 is not in the PMS view";
}

// The text box is read-only. The clipboard is cleared first, so the check passes only if Copy put
// the whole report there.
TEST(ReportDialogTest, CopiesTheWholeReport)
{
    LanguageTexts texts;
    texts.load(LanguageTexts::pathIn(QCoreApplication::applicationDirPath().toStdString()));
    ReportDialog dialog(texts, "Title", "line one\nline two\n");
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("ReportText")->isReadOnly());
    QApplication::clipboard()->clear();
    dialog.findChild<QPushButton*>("cmdCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "line one\nline two\n");
}

} // namespace

// Builds a second commands object whose hooks were never replaced, so each command opens a real
// QFileDialog. The NextWindow callback reads that dialog's title and closes it, and acted() shows
// the callback ran.
TEST_F(ChannelExchangeTest, FileDialogsAreTitledByWhatTheyDo)
{
    // The program's own file dialogs, not the test's stand-ins.
    ChannelExchangeCommands real(&window(), context());
    using Command = void (ChannelExchangeCommands::*)();
    const std::pair<Command, const char*> cases[] = {
        { &ChannelExchangeCommands::importCsv, "Import Channel List" },
        { &ChannelExchangeCommands::exportCsv, "Export Channel List" },
        { &ChannelExchangeCommands::exportPdf, "Export PDF" },
    };
    for (const auto& [command, title] : cases) {
        QString seen;
        NextWindow answer([&seen](QWidget* modal) {
            if (qobject_cast<QFileDialog*>(modal))
                seen = modal->windowTitle();
            modal->close();
        });
        (real.*command)();
        EXPECT_TRUE(answer.acted());
        EXPECT_EQ(seen, title);
    }
}
