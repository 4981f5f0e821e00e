// SPDX-License-Identifier: MIT
#include "ui/commands/file_commands.h"

#include "files/channel_value_text.h"
#include "files/doc_file.h"
#include "files/file_name.h"
#include "files/program_context.h"
#include "model/fixed_text.h"
#include "model/printable_text.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_folder.h"
#include "ui/common/prompt_box.h"

#include <QFileDialog>
#include <QFileInfo>

namespace
{

// The extension is written without its dot. fileFilter and withDataExtension add the dot, and the
// default save dialog uses the extension as its suffix.
constexpr char kDataFileExtension[] = "dat";

// This is the default for chooseOpenPath. The system dialog returns an empty string when
// cancelled, and open treats that as the end of the command.
QString openDataFileWithDialog(QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString saveDataFileWithDialog(QWidget* parent, const QString& folder, const QString& filter)
{
    // The dialog adds the extension to a bare name itself, so its question
    // about replacing a file is asked for the file that will be written.
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(kDataFileExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A name typed without an extension is saved as a data file.
QString withDataExtension(const QString& path)
{
    // A name with any suffix, such as "list.txt", is kept as typed; "list" becomes "list.dat".
    if (QFileInfo(path).suffix().isEmpty())
        return path + "." + kDataFileExtension;
    return path;
}

} // namespace

FileCommands::FileCommands(
    QWidget* window, ProgramContext& context, std::function<void()> showTitle)
    : chooseOpenPath(openDataFileWithDialog)
    , chooseSavePath(saveDataFileWithDialog)
    , window_(window)
    , context_(context)
    , showTitle_(std::move(showTitle))
{
}

// The result is the language's caption followed by " (*.dat)". Both file dialogs are given it as
// their filter.
QString FileCommands::fileFilter() const
{
    return langText(context_.texts, TextId::DataFileFilter) + " (*." + kDataFileExtension + ")";
}

bool FileCommands::settleUnsavedChanges()
{
    return settleUnsavedChanges(
        QString::fromStdString(context_.texts.msgText(TextId::UnsavedChangesQuestion)));
}

// The method returns true without asking when nothing is modified. Yes saves first and passes on
// save's result, so a cancelled save dialog or a failed write also stops the command.
bool FileCommands::settleUnsavedChanges(const QString& question)
{
    if (!isDocModified(context_.document))
        return true;
    switch (askUser(window_, context_.texts, question, QMessageBox::Warning,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        return true;
    // Cancel, and any other answer the box returns, stops the command.
    default:
        return false;
    }
}

void FileCommands::newFile(bool fromReset)
{
    if (!settleUnsavedChanges())
        return;
    // Unless it comes from the factory reset, New asks a second time, even after the
    // unsaved-changes question. Any answer but Ok leaves the command there.
    if (!fromReset
        && askUser(window_, context_.texts, langText(context_.texts, TextId::ConfirmNewDocument),
               QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
        return;
    // The result of newDocument is never checked for failure; only its notice, if any, is
    // reported.
    const FileResult loaded = newDocument(context_.document, context_.programFolder);
    // The listener runs only if one was set through setDocumentReplaced.
    if (replaced_)
        replaced_();
    showTitle_();
    reportNotice(loaded);
}

void FileCommands::open()
{
    if (!settleUnsavedChanges(langText(context_.texts, TextId::UnsavedBeforeOpen)))
        return;
    const QString path = chooseOpenPath(window_, startFolder(context_.setup), fileFilter());
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a path is chosen, even if the file then fails to open.
    rememberFolderOf(context_.setup, path);
    openChosen(path);
}

// This skips the file dialog, so the remembered folder is not changed.
bool FileCommands::openPath(const QString& path)
{
    if (!settleUnsavedChanges(langText(context_.texts, TextId::UnsavedBeforeOpen)))
        return false;
    return openChosen(path);
}

bool FileCommands::openChosen(const QString& path)
{
    const FileResult result = openDocFile(
        context_.document, fileNameBytes(path).toStdString(), std::string(kDefaultRadioId));
    // On failure neither the replaced listener, the title nor fileUsed runs.
    if (!result.ok) {
        reportFailure(result);
        return false;
    }
    if (replaced_)
        replaced_();
    showTitle_();
    reportNotice(result);
    // Values the grid cannot show come as a second message, after any notice.
    reportOutOfRangeValues();
    if (fileUsed)
        fileUsed(path);
    return true;
}

bool FileCommands::save()
{
    Document& document = context_.document;
    // An untitled document has no path to save to, so Save becomes Save As with its dialog.
    if (document.docUntitled)
        return saveAs();
    const QString name = QString::fromStdString(printableText(fileNameOfPath(document.docPath)));
    // The name is put in quotes and followed by the translated question. It passes through
    // printableText first.
    const QString question = "\"" + name + "\"" + langText(context_.texts, TextId::SaveQuestion);
    if (askUser(window_, context_.texts, question, QMessageBox::Question,
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return false;
    return saved(saveDocFile(document));
}

bool FileCommands::saveAs()
{
    const QString chosen = chooseSavePath(window_, startFolder(context_.setup), fileFilter());
    if (chosen.isEmpty())
        return false;
    rememberFolderOf(context_.setup, chosen);
    Document& document = context_.document;
    // The old path is kept so a failed write can restore it.
    const std::string previousPath = document.docPath;
    // The extension is also added here, because a chooser set through chooseSavePath need not add
    // one the way the default dialog does.
    document.docPath = fileNameBytes(withDataExtension(chosen)).toStdString();
    const FileResult result = saveDocFile(document);
    // The document still belongs where it was; a failed save changes nothing.
    if (!result.ok)
        document.docPath = previousPath;
    return saved(result);
}

bool FileCommands::saved(const FileResult& result)
{
    if (!result.ok) {
        reportFailure(result);
        return false;
    }
    showTitle_();
    // The stored path is reported, so the recent files get the name with its added extension
    // rather than the name as typed.
    if (fileUsed)
        fileUsed(fileNameText(context_.document.docPath));
    return true;
}

void FileCommands::reportNotice(const FileResult& result)
{
    // A noticeId of zero means the file had nothing to tell.
    if (result.noticeId == 0)
        return;
    QString text = langText(context_.texts, result.noticeId);
    if (!result.detail.empty())
        text += "\n" + QString::fromStdString(printableText(result.detail));
    tellUser(window_, context_.texts, text, QMessageBox::Information);
}

void FileCommands::reportOutOfRangeValues()
{
    const std::string notice = outOfRangeNotice(context_.document, context_.texts);
    if (!notice.empty())
        tellUser(window_, context_.texts, QString::fromStdString(printableLines(notice)),
            QMessageBox::Information);
}

// This uses textId where reportNotice uses noticeId. Both put any detail on a line of its own.
void FileCommands::reportFailure(const FileResult& result)
{
    QString text = langText(context_.texts, result.textId);
    if (!result.detail.empty())
        text += "\n" + QString::fromStdString(printableText(result.detail));
    tellUser(window_, context_.texts, text, QMessageBox::Warning);
}
