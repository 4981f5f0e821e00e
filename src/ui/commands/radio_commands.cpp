// SPDX-License-Identifier: MIT
#include "ui/commands/radio_commands.h"

#include "codec/radio_image.h"
#include "files/kept_read.h"
#include "files/program_context.h"
#include "files/transfer_settings.h"
#include "files/write_baseline.h"
#include "link/write_verify.h"
#include "model/problems.h"
#include "model/text_ids.h"
#include "ui/commands/transfer_run.h"
#include "ui/common/caption_loader.h"
#include "ui/dialogs/changes_dialog.h"
#include "ui/dialogs/port_dialog.h"

namespace
{

void showFailure(
    QWidget* parent, const ProgramContext& context, int textId, const TransferResult& result)
{
    TransferMessage message { textId, {}, MessageIcon::Critical };
    if (!result.portFailure.isEmpty())
        message.extraLines.push_back(result.portFailure.toStdString());
    // A write that stopped after its first block: part of the radio's
    // memory may be new, the rest as it was.
    if (result.radioMemoryTouched)
        message.extraLines.push_back(context.texts.text(TextId::PartlyWritten));
    showMessage(parent, context.texts, message);
}

std::string openFileOf(const Document& document)
{
    return document.docUntitled ? std::string() : document.docPath;
}

// The read adopted into a copy of `base` and kept as a backup; a backup
// that cannot be written is said once and does not fail the read.
Document keepAndTell(QWidget* parent, ProgramContext& context, const RadioIdentification& radio,
    const RadioImage& image, const Document& base)
{
    BackupStore store(BackupStore::standardFolder());
    KeptRead kept = keepRead(store, radio, image, base, openFileOf(context.document),
        TransferSettings::readFrom(context.setup).backupCount);
    if (!kept.backup.ok)
        showMessage(parent, context.texts,
            { TextId::BackupFailed, { kept.backup.error }, MessageIcon::Warning });
    else
        forgetWritten(store.folder(), radio.radioId, radio.regionCode);
    return std::move(kept.document);
}

// Reads the radio back after a write and compares it with what was sent.
void verifyWrite(
    QWidget* parent, ProgramContext& context, Document& written, const RadioImage& sent)
{
    Document readBase = written;
    RadioImage readBack;
    const TransferResult read = runTransfer(
        parent, context, TransferMode::Read, readBase, readBack, TextId::VerifyPrompt);
    if (read.declined || read.cancelled) {
        showMessage(
            parent, context.texts, { TextId::VerifyCancelled, {}, MessageIcon::Information });
        return;
    }
    if (!read.success || !read.radio) {
        showFailure(parent, context, TextId::VerifyUnread, read);
        return;
    }
    keepAndTell(parent, context, *read.radio, readBack, written);
    const VerifyReport report
        = ::verifyWrite(sent, readBack, written, ChangeTexts::fromTexts(context.texts));
    if (report.matches) {
        showMessage(parent, context.texts, { TextId::WriteVerified, {}, MessageIcon::Information });
        return;
    }
    ChangesDialog::showReport(parent, context.texts,
        langText(context.texts, TextId::VerifyMismatch), report.changes, report.differingBlocks);
}

} // namespace

bool readFromRadio(QWidget* parent, ProgramContext& context)
{
    RadioImage image;
    Document base = context.document;
    const TransferResult result
        = runTransfer(parent, context, TransferMode::Read, base, image, TextId::ReadPrompt);
    if (!result.confirmed)
        return false;
    if (result.cancelled) {
        showMessage(parent, context.texts, { TextId::ReadCancelled, {}, MessageIcon::Information });
        return false;
    }
    if (!result.success || !result.radio) {
        showFailure(parent, context, TextId::ReadFailed, result);
        return false;
    }
    context.document = keepAndTell(parent, context, *result.radio, image, context.document);
    showMessage(parent, context.texts, { TextId::ReadDone, {}, MessageIcon::Information });
    return true;
}

void writeToRadio(QWidget* parent, ProgramContext& context)
{
    writeDocumentToRadio(parent, context, context.document);
}

void writeDocumentToRadio(QWidget* parent, ProgramContext& context, Document& document)
{
    TransferSettings settings = TransferSettings::readFrom(context.setup);
    bool verify = settings.verifyAfterWrite;
    // Errors are shown whether or not the changes are: the write starts only
    // once each is put right or the user accepts them.
    const std::vector<Problem> problems = checkDocument(document);
    if (settings.showChangesBeforeWrite || hasErrors(problems)) {
        const ChangesDialog::WriteChoice choice = ChangesDialog::askBeforeWrite(
            parent, context, document, verify, problems, settings.showChangesBeforeWrite);
        if (!choice.write)
            return;
        verify = choice.verify;
        // Opened for the errors alone, the box shows the setting as it is
        // and changes it only when the user does.
        if (choice.showNextTime != settings.showChangesBeforeWrite) {
            settings.showChangesBeforeWrite = choice.showNextTime;
            settings.writeTo(context.setup);
        }
    }
    RadioImage image;
    const TransferResult result
        = runTransfer(parent, context, TransferMode::Write, document, image, TextId::WritePrompt);
    if (!result.confirmed)
        return;
    if (result.cancelled) {
        // Before the identification nothing of the radio's memory has changed.
        if (result.radio)
            showMessage(
                parent, context.texts, { TextId::WriteCancelled, {}, MessageIcon::Warning });
        return;
    }
    if (!result.success) {
        showFailure(parent, context, TextId::WriteFailed, result);
        return;
    }
    // What the next write is compared with. Not knowing it is no failure
    // of the write: the changes are then shown against the last read.
    if (result.radio)
        noteWritten(BackupStore::standardFolder(), *result.radio, image, document);
    if (verify)
        verifyWrite(parent, context, document, image);
    else
        showMessage(parent, context.texts, { TextId::WriteDone, {}, MessageIcon::Information });
}

void choosePort(QWidget* parent, ProgramContext& context)
{
    PortDialog dialog(context, systemPorts, parent);
    dialog.exec();
}
