// SPDX-License-Identifier: MIT
#include "ui/commands/channel_exchange_commands.h"

#include "files/file_name.h"
#include "files/program_context.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "model/channel_label.h"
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

// The default open-path chooser; a cancelled dialog gives an empty path, which importCsv takes as
// "do nothing".
QString openWithDialog(
    QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

// Builds the save dialog as an object so the filter's extension is added when the user types a
// name without one.
QString saveWithDialog(
    QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The extension of the filter, as in "CSV channel lists (*.csv)".
    const QString suffix = filter.section("*.", 1).section(')', 0, 0);
    // From "CSV channel lists (*.csv)" the part after "*." is "csv)", and the part before ')' is
    // "csv".
    dialog.setDefaultSuffix(suffix);
    // Cancelling, or accepting with no file, returns an empty path that callers treat as cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString filter(const LanguageTexts& texts, int textId, const char* extension)
{
    // Builds the "Text (*.ext)" form that saveWithDialog parses the suffix back out of.
    return langText(texts, textId) + " (*." + extension + ")";
}

// "3, 12, 40".
QString channelList(const std::vector<int>& numbers)
{
    QStringList labels;
    for (const int number : numbers)
        labels << QString::fromStdString(channelLabel(number));
    return labels.join(QStringLiteral(", "));
}

} // namespace

// The path choosers default to the file dialogs above; the placement and report viewers capture
// this to reach context_.texts, and currentChannel and asOneStep keep the header's defaults until
// the window sets them.
ChannelExchangeCommands::ChannelExchangeCommands(QWidget* window, ProgramContext& context)
    : chooseOpenPath(openWithDialog)
    , chooseSavePath(saveWithDialog)
    , window_(window)
    , context_(context)
{
    // A cancelled placement dialog gives nullopt, which ends the import before the document is
    // touched.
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

// Steps run in this order: choose a file, remember its folder, read it, check its size, ask where
// to place it, parse it, ask about lost data, store it as one step and report.
void ChannelExchangeCommands::importCsv()
{
    const QString path
        = chooseOpenPath(window_, langText(context_.texts, TextId::ImportChannelListDialog),
            startFolder(context_.setup), filter(context_.texts, TextId::CsvFileFilter, "csv"));
    if (path.isEmpty())
        return;
    rememberFolderOf(context_.setup, path);
    // Reading one byte past the limit tells a file that is too large from one exactly at the limit
    // without reading all of it.
    const FileBytes file = readFileStart(path, kLargestChannelList + 1);
    if (!file.result.ok) {
        reportFailure(QString::fromStdString(file.result.detail));
        return;
    }
    // Said before anything is asked: no placement makes it a channel list.
    if (static_cast<std::size_t>(file.bytes.size()) > kLargestChannelList) {
        refuseAsChannelList(path, channelListTooLarge());
        return;
    }
    const std::string_view text(
        file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
    // Without a currentChannel callback the suggestion is channel::kFirst, and a current channel
    // outside kFirst..kLastNormal is also replaced by kFirst.
    const int current = currentChannel ? currentChannel() : channel::kFirst;
    const auto options = choosePlacement(window_,
        current >= channel::kFirst && current <= channel::kLastNormal ? current : channel::kFirst,
        channelCsvCountsFromZero(text));
    if (!options)
        return;
    CsvImport imported = readChannelCsv(text, context_.document, *options);
    // A file that fails to parse is refused before any question about the document's data is
    // asked.
    if (!imported.ok) {
        refuseAsChannelList(path, imported.error);
        return;
    }
    const CsvImportEffect effect = importEffect(context_.document, imported, options->others);
    // The warning is asked only when the import loses data; any answer but Ok leaves the document
    // unchanged.
    if (effect.losesData()
        && askUser(window_, context_.texts, effectQuestion(effect), QMessageBox::Warning,
               QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
        return;
    applyImport(imported, options->others);
    // The import's own report comes first; the list of emptied channels is added after it as one
    // more line.
    QString report = QString::fromStdString(printableLines(imported.report.text()));
    if (!effect.emptied.empty())
        report += langText(context_.texts, TextId::ImportEmptiedReport)
                      .arg(channelList(effect.emptied))
            + '\n';
    showReport(window_, langText(context_.texts, TextId::ChannelListImport), report);
}

void ChannelExchangeCommands::refuseAsChannelList(const QString& path, const std::string& why)
{
    // The message is the not-a-channel-list line, then the quoted path, a colon and the reason
    // passed through printableText.
    tellUser(window_, context_.texts,
        langText(context_.texts, TextId::NotAChannelList) + "\n"
            + QString::fromStdString(quotedPath(path) + ": " + printableText(why)),
        QMessageBox::Warning);
}

bool ChannelExchangeCommands::refuseDataFileAsOutput(const QString& path)
{
    const Document& document = context_.document;
    // An untitled document has no data file, so any path passes; otherwise the path is compared
    // with isSameFile against the document's path.
    if (document.docUntitled || !isSameFile(path, fileNameText(document.docPath)))
        return false;
    tellUser(window_, context_.texts, langText(context_.texts, TextId::OwnDataFile),
        QMessageBox::Warning);
    return true;
}

QString ChannelExchangeCommands::effectQuestion(const CsvImportEffect& effect) const
{
    // The question is the intro, four indented counts (replaced, filled, emptied, left as they
    // were) and the closing question, one per line.
    QStringList lines { langText(context_.texts, TextId::ImportEffectIntro) };
    const std::pair<int, int> counts[] = { { TextId::ImportReplacedCount, effect.replaced },
        { TextId::ImportFilledCount, effect.added },
        { TextId::ImportEmptiedCount, static_cast<int>(effect.emptied.size()) },
        { TextId::ImportLeftCount, effect.leftAsTheyWere } };
    for (const auto& [textId, count] : counts)
        lines << QStringLiteral("    ") + langText(context_.texts, textId).arg(count);
    lines << langText(context_.texts, TextId::ImportQuestion);
    return lines.join('\n');
}

void ChannelExchangeCommands::applyImport(CsvImport& imported, CsvOtherChannels others)
{
    // Going through asOneStep lets the window record the store as one undo step; the default only
    // runs it.
    asOneStep([&] { storeImport(context_.document, imported, others); });
}

void ChannelExchangeCommands::exportCsv()
{
    const QString path
        = chooseSavePath(window_, langText(context_.texts, TextId::ExportChannelListDialog),
            startFolder(context_.setup), filter(context_.texts, TextId::CsvFileFilter, "csv"));
    if (path.isEmpty())
        return;
    rememberFolderOf(context_.setup, path);
    // The path is remembered before the refusal, so the next dialog still starts in that folder.
    if (refuseDataFileAsOutput(path))
        return;
    const CsvExport exported = writeChannelCsv(context_.document, false);
    // The CSV text's bytes are written as they are, through a byte span over the string.
    const FileResult written = writeWholeFile(path,
        std::span(reinterpret_cast<const uint8_t*>(exported.text.data()), exported.text.size()));
    if (!written.ok) {
        reportFailure(QString::fromStdString(written.detail));
        return;
    }
    showReport(window_, langText(context_.texts, TextId::ChannelListExport),
        QString::fromStdString(printableLines(exported.reportText())));
}

// Lists the channels from kFirst to kLast that the document's current view shows, in number order,
// for the PDF and the printout.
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
    if (refuseDataFileAsOutput(path))
        return;
    const Document& document = context_.document;
    // The title holds the document's file name, the radio's model name and today's date in ISO
    // year-month-day form.
    const ChannelListTitle title { QString::fromStdString(
                                       printableText(fileNameOfPath(document.docPath))),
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
    const ChannelListTitle title { QString::fromStdString(
                                       printableText(fileNameOfPath(document.docPath))),
        QString::fromLatin1(cleanText(document.radio.ModelName)),
        QDate::currentDate().toString(Qt::ISODate) };
    // A result of 0 from printChannelList counts as failure and is reported without a detail line.
    if (printChannelList(printer, document, context_.texts, viewChannels(), title) == 0)
        reportFailure(QString());
}

void ChannelExchangeCommands::reportFailure(const QString& detail)
{
    // The general failure text, followed on a new line by the detail only when there is one.
    QString text = langText(context_.texts, TextId::FileFailure);
    if (!detail.isEmpty())
        text += "\n" + QString::fromStdString(printableText(detail.toStdString()));
    tellUser(window_, context_.texts, text, QMessageBox::Warning);
}
