// SPDX-License-Identifier: MIT
#include "ui/commands/transfer_run.h"

#include "files/channel_value_text.h"
#include "files/program_context.h"
#include "link/transfer_driver.h"
#include "link/transfer_outcome.h"
#include "link/transport_factory.h"
#include "model/messages.h"
#include "model/printable_text.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/prompt_box.h"
#include "ui/dialogs/progress_dialog.h"

#include <QApplication>

#include <memory>

namespace
{

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString messageText(const LanguageTexts& texts, const TransferMessage& message)
{
    QStringList lines { langText(texts, message.textId) };
    for (const std::string& line : message.extraLines)
        lines << QString::fromStdString(printableText(line));
    return lines.join(QStringLiteral("\r\n"));
}

class ProgressDelegate final : public TransferDelegate
{
public:
    ProgressDelegate(ProgressDialog& window, const LanguageTexts& texts)
        : window_(window)
        , texts_(texts)
    {
    }
    bool askRetry(const std::optional<StallCause>& cause) override
    {
        QString question = langText(texts_, TextId::RadioDoesNotAnswer);
        if (cause)
            question += QStringLiteral("\r\n")
                + QString::fromStdString(filledText(texts_.text(cause->textId), cause->arguments));
        return showBox(&window_, texts_, question, QMessageBox::Warning,
                   QMessageBox::Retry | QMessageBox::Cancel)
            == QMessageBox::Retry;
    }
    void showMessage(const TransferMessage& message) override
    {
        ::showMessage(&window_, texts_, message);
    }
    void showProgress(int percent) override
    {
        if (window_.isVisible())
            window_.setProgressValue(percent);
    }

private:
    ProgressDialog& window_;
    const LanguageTexts& texts_;
};

TransferMessage portMessage(const OpenResult& opened)
{
    TransferMessage message { TextId::PortNotOpened, {}, MessageIcon::Critical };
    if (!opened.detail.empty())
        message.extraLines.push_back(opened.detail);
    if (!opened.hint.empty())
        message.extraLines.push_back(opened.hint);
    return message;
}

} // namespace

int showBox(QWidget* parent, const LanguageTexts& texts, const QString& text,
    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    return askUser(parent, texts, text, icon, buttons);
}

void showMessage(QWidget* parent, const LanguageTexts& texts, const TransferMessage& message)
{
    showBox(parent, texts, messageText(texts, message), boxIcon(message.icon), QMessageBox::Ok);
}

TransferResult runTransfer(QWidget* parent, ProgramContext& context, TransferMode mode,
    Document& document, RadioImage& image, int promptId)
{
    TransferResult result;
    const std::unique_ptr<Transport> transport
        = makeTransport(context.document.comPortName, context.demoRadio);
    const OpenResult opened = transport->open();
    if (!opened.ok) {
        showMessage(parent, context.texts, portMessage(opened));
        return result;
    }
    const QString prompt = langText(context.texts, promptId) + QStringLiteral("\r\n")
        + langText(context.texts, TextId::ClonePromptHint);
    if (showBox(parent, context.texts, prompt, QMessageBox::Question,
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok) {
        transport->close();
        result.declined = true;
        return result;
    }
    result.confirmed = true;

    ProgressDialog window(mode, context.texts, parent);
    // The encoders run while the radio's answer is being handled, with the
    // wait for the next answer still running; a message box there would let
    // that wait run out and the exchange start over beneath it. A failed
    // build ends the transfer, so its messages are shown once it has.
    CollectingMessageSink encoderMessages;
    CloneExchange exchange(exchangeSetupFor(mode, document, encoderMessages), image);
    ProgressDelegate delegate(window, context.texts);
    TransferDriver driver(*transport, exchange, delegate);
    QObject::connect(&window, &ProgressDialog::opened, &driver, &TransferDriver::start);
    QObject::connect(&window, &ProgressDialog::cancelRequested, &driver, [&] {
        if (driver.isFinished())
            return;
        // A write stopped half way leaves the radio with a mixed memory:
        // the user confirms that first. The transfer goes on meanwhile.
        if (mode == TransferMode::Write
            && showBox(&window, context.texts, langText(context.texts, TextId::StopWriteQuestion),
                   QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
            return;
        driver.cancel();
    });
    QObject::connect(&driver, &TransferDriver::finished, &window, [&](bool success) {
        result.success = success;
        window.finishTransfer();
    });
    window.exec();
    for (const std::string& text : encoderMessages.messages)
        showBox(parent, context.texts, QString::fromStdString(text), QMessageBox::Critical,
            QMessageBox::Ok);
    for (const ChannelValueFault& fault : encoderMessages.channelFaults)
        showBox(parent, context.texts,
            QString::fromStdString(printableText(channelFaultText(fault, context.texts))),
            QMessageBox::Critical, QMessageBox::Ok);
    result.cancelled = exchange.cancelled();
    result.radioMemoryTouched = exchange.radioMemoryTouched();
    result.radio = exchange.radioIdentification();
    result.portFailure = driver.portFailure();
    return result;
}
