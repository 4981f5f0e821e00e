// SPDX-License-Identifier: MIT
#include "main_window_fixture.h"
#include "support/modal_answer.h"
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

class ChannelExchangeTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        openWindow();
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
        commands().choosePlacement = [this](QWidget*, int, bool countsFromZero) {
            countsFromZero_ = countsFromZero;
            return placement_;
        };
        commands().showReport = [this](QWidget*, const QString& title, const QString& report) {
            reportTitle_ = title;
            report_ = report;
        };
    }

    ChannelExchangeCommands& commands() { return window().exchangeCommands(); }
    void trigger(const char* item) { window().findChild<QAction*>(item)->trigger(); }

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
    std::optional<CsvImportOptions> placement_ = CsvImportOptions {};
    std::optional<bool> countsFromZero_;
    QString reportTitle_;
    QString report_;
};

const QByteArray kTwoChannels = "Location,Name,Frequency,Duplex,Offset\n"
                                "1,ONE,145.500000,-,0.600000\n"
                                "7,SEVEN,433.500000,,0.000000\n";

TEST_F(ChannelExchangeTest, ImportAsksBeforeReplacingChannelsThatHoldData)
{
    writeList(kTwoChannels);
    const ChannelTable before = document().channels;
    {
        MessageBoxAnswerer boxes;
        boxes.answer(QMessageBox::Cancel);
        trigger("mnuFileImportCsv");
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_TRUE(boxes.seen()[0].text.startsWith("1 channel that already holds data"))
            << boxes.seen()[0].text.toStdString();
        EXPECT_EQ(boxes.seen()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    EXPECT_EQ(document().channels, before);
    EXPECT_TRUE(report_.isEmpty());
    EXPECT_EQ(filter_, "CSV channel lists (*.csv)");

    MessageBoxAnswerer boxes;
    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(cell(1, ChannelField::Name), "ONE");
    EXPECT_EQ(cell(7, ChannelField::FreRx), "433.50000");
    EXPECT_EQ(cell(1, ChannelField::DUP), "Minus");
    EXPECT_TRUE(isDocModified(document()));
    EXPECT_EQ(reportTitle_, "Channel list import");
    EXPECT_TRUE(report_.startsWith("Imported 2 rows unchanged")) << report_.toStdString();
}

TEST_F(ChannelExchangeTest, ImportOfEmptyChannelsAsksNothingAndCancelledPlacementChangesNothing)
{
    writeList(kTwoChannels);
    placement_ = std::nullopt;
    const ChannelTable before = document().channels;
    trigger("mnuFileImportCsv");
    EXPECT_EQ(document().channels, before);

    placement_ = CsvImportOptions { CsvPlacement::FromFirst, 20 };
    MessageBoxAnswerer boxes;
    trigger("mnuFileImportCsv");
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_EQ(cell(20, ChannelField::Name), "ONE");
    EXPECT_EQ(cell(21, ChannelField::Name), "SEVEN");
}

TEST_F(ChannelExchangeTest, TheNumberingOfTheFileIsKnownBeforeTheImport)
{
    writeList(kTwoChannels);
    placement_ = std::nullopt;
    trigger("mnuFileImportCsv");
    EXPECT_EQ(countsFromZero_, false);

    writeList("Location,Name,Frequency\n0,ZERO,145.500000\n1,ONE,145.600000\n");
    placement_ = CsvImportOptions {};
    MessageBoxAnswerer boxes;
    boxes.answer(QMessageBox::Ok);
    trigger("mnuFileImportCsv");
    EXPECT_EQ(countsFromZero_, true);
    EXPECT_EQ(cell(1, ChannelField::Name), "ZERO");
    EXPECT_EQ(cell(2, ChannelField::Name), "ONE");
    EXPECT_TRUE(report_.contains("count from 0")) << report_.toStdString();
}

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

TEST_F(ChannelExchangeTest, AFileThatIsNotAListIsRefusedAndChangesNothing)
{
    writeList(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const ChannelTable before = document().channels;
    MessageBoxAnswerer boxes;
    trigger("mnuFileImportCsv");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes.seen()[0].text.contains("list.csv\": The file is not a channel list"))
        << boxes.seen()[0].text.toStdString();
    EXPECT_EQ(document().channels, before);
    EXPECT_TRUE(report_.isEmpty());
}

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
        ModalAnswer answer([&seen](QWidget* modal) {
            if (qobject_cast<QFileDialog*>(modal))
                seen = modal->windowTitle();
            modal->close();
        });
        (real.*command)();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(seen, title);
    }
}
