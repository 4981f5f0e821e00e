// SPDX-License-Identifier: MIT
#include "ui/commands/channel_exchange_commands.h"

#include "files/program_context.h"
#include "files/whole_file.h"
#include "model/fixed_text.h"
#include "model/printable_text.h"
#include "model/text_ids.h"
#include "print/channel_list_print.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_folder.h"
#include "ui/common/prompt_box.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/grid/channel_grid.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace
{

// Far beyond any channel list; a bigger file is refused before it is read.
constexpr qint64 kLargestCsvFile = 16 * 1024 * 1024;

QString openWithDialog(
    QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString saveWithDialog(
    QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The extension of the filter, as in "CSV channel lists (*.csv)".
    const QString suffix = filter.section("*.", 1).section(')', 0, 0);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString filter(const LanguageTexts& texts, int textId, const char* extension)
{
    return langText(texts, textId) + " (*." + extension + ")";
}

} // namespace

ChannelExchangeCommands::ChannelExchangeCommands(QWidget* window, ProgramContext& context)
    : chooseOpenPath(openWithDialog)
    , chooseSavePath(saveWithDialog)
    , window_(window)
    , context_(context)
{
    choosePlacement = [this](QWidget* parent, int suggestedFirst,
                          bool countsFromZero) -> std::optional<CsvImportOptions> {
        CsvPlacementDialog dialog(context_.texts, suggestedFirst, countsFromZero, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.options();
    };
    showReport = [this](QWidget* parent, const QString& title, const QString& report) {
        ReportDialog(context_.texts, title, report, parent).exec();
    };
}

void ChannelExchangeCommands::importCsv()
{
    const QString path
        = chooseOpenPath(window_, langText(context_.texts, TextId::ImportChannelListDialog),
            startFolder(context_.setup), filter(context_.texts, TextId::CsvFileFilter, "csv"));
    if (path.isEmpty())
        return;
    rememberFolderOf(context_.setup, path);
    const FileBytes file = readFileStart(path, kLargestCsvFile + 1);
    if (!file.result.ok) {
        reportFailure(QString::fromStdString(file.result.detail));
        return;
    }
    const bool tooLarge = file.bytes.size() > kLargestCsvFile;
    const std::string_view text(
        file.bytes.constData(), static_cast<std::size_t>(tooLarge ? 0 : file.bytes.size()));
    const int current = context_.document.editing.currentChannel;
    const auto options = choosePlacement(window_,
        current >= channel::kFirst && current <= channel::kLastNormal ? current : 1,
        channelCsvCountsFromZero(text));
    if (!options)
        return;
    const CsvImport imported = tooLarge
        ? CsvImport { false, "The file is larger than 16 MB.", {}, {} }
        : readChannelCsv(text, context_.document, *options);
    if (!imported.ok) {
        tellUser(window_, context_.texts,
            langText(context_.texts, TextId::NotAChannelList) + "\n"
                + QString::fromStdString(quotedPath(path) + ": " + imported.error),
            QMessageBox::Warning);
        return;
    }
    if (const int replaced = channelsHoldingData(context_.document, imported); replaced > 0) {
        const QString question = QString::number(replaced) + " "
            + langText(context_.texts,
                replaced == 1 ? TextId::ReplaceOneChannelQuestion
                              : TextId::ReplaceChannelsQuestion);
        if (askUser(window_, context_.texts, question, QMessageBox::Warning,
                QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    applyImport(imported);
    showReport(window_, langText(context_.texts, TextId::ChannelListImport),
        QString::fromStdString(printableLines(imported.report.text())));
}

void ChannelExchangeCommands::applyImport(const CsvImport& imported)
{
    asOneStep([&] { storeImportedChannels(context_.document, imported); });
}

void ChannelExchangeCommands::exportCsv()
{
    const QString path
        = chooseSavePath(window_, langText(context_.texts, TextId::ExportChannelListDialog),
            startFolder(context_.setup), filter(context_.texts, TextId::CsvFileFilter, "csv"));
    if (path.isEmpty())
        return;
    rememberFolderOf(context_.setup, path);
    const CsvExport exported = writeChannelCsv(context_.document, false);
    const FileResult written = writeWholeFile(path,
        std::span(reinterpret_cast<const uint8_t*>(exported.text.data()), exported.text.size()));
    if (!written.ok) {
        reportFailure(QString::fromStdString(written.detail));
        return;
    }
    showReport(window_, langText(context_.texts, TextId::ChannelListExport),
        QString::fromStdString(printableLines(exported.reportText())));
}

std::vector<int> ChannelExchangeCommands::viewChannels() const
{
    const ChannelView view = context_.document.editing.channelView;
    std::vector<int> numbers;
    for (int number = channel::kFirst; number <= channel::kLast; ++number) {
        if (viewShowsChannel(view, number))
            numbers.push_back(number);
    }
    return numbers;
}

void ChannelExchangeCommands::exportPdf()
{
    const QString path = chooseSavePath(window_, langText(context_.texts, TextId::ExportPdfDialog),
        startFolder(context_.setup), filter(context_.texts, TextId::PdfFileFilter, "pdf"));
    if (path.isEmpty())
        return;
    rememberFolderOf(context_.setup, path);
    const Document& document = context_.document;
    const ChannelListTitle title { QString::fromStdString(fileNameOfPath(document.docPath)),
        QString::fromLatin1(cleanText(document.radio.ModelName)),
        QDate::currentDate().toString(Qt::ISODate) };
    // US Letter where the user's locale measures in inches.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    const FileResult written
        = writeChannelListPdf(path, document, context_.texts, viewChannels(), title, letter);
    if (!written.ok)
        reportFailure(QString::fromStdString(written.detail));
}

void ChannelExchangeCommands::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Document& document = context_.document;
    const ChannelListTitle title { QString::fromStdString(fileNameOfPath(document.docPath)),
        QString::fromLatin1(cleanText(document.radio.ModelName)),
        QDate::currentDate().toString(Qt::ISODate) };
    if (printChannelList(printer, document, context_.texts, viewChannels(), title) == 0)
        reportFailure(QString());
}

void ChannelExchangeCommands::reportFailure(const QString& detail)
{
    QString text = langText(context_.texts, TextId::FileFailure);
    if (!detail.isEmpty())
        text += "\n" + QString::fromStdString(printableText(detail.toStdString()));
    tellUser(window_, context_.texts, text, QMessageBox::Warning);
}
