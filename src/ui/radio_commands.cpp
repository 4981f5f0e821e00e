// SPDX-License-Identifier: MIT
#include "ui/radio_commands.h"

#include "files/program_context.h"
#include "link/transfer_driver.h"
#include "link/transfer_outcome.h"
#include "link/transport_factory.h"
#include "model/messages.h"
#include "ui/caption_loader.h"
#include "ui/frm_com_set.h"
#include "ui/frm_progress.h"

#include <QApplication>
#include <QMessageBox>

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
        lines << QString::fromStdString(line);
    return lines.join(QStringLiteral("\r\n"));
}

int showBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    return box.exec();
}

void showMessage(QWidget* parent, const LanguageTexts& texts, const TransferMessage& message)
{
    showBox(parent, messageText(texts, message), boxIcon(message.icon), QMessageBox::Ok);
}

class ProgressDelegate final : public TransferDelegate
{
public:
    ProgressDelegate(FrmProgress& window, const LanguageTexts& texts)
        : window_(window)
        , texts_(texts)
    {
    }
    bool askRetry() override
    {
        const TransferMessage question { linktext::kNoAnswer, {}, MessageIcon::Warning };
        return showBox(&window_, messageText(texts_, question), QMessageBox::Warning,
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
    FrmProgress& window_;
    const LanguageTexts& texts_;
};

TransferMessage portMessage(const OpenResult& opened)
{
    TransferMessage message { linktext::kPortNotOpened, {}, MessageIcon::Critical };
    if (!opened.detail.empty())
        message.extraLines.push_back(opened.detail);
    if (!opened.hint.empty())
        message.extraLines.push_back(opened.hint);
    return message;
}

// Opens the port, asks the user to get the radio ready and runs the
// exchange behind the progress window. True when the transfer completed.
struct TransferResult {
    bool confirmed = false;
    bool success = false;
    std::optional<RadioIdentification> radio;
    QString portFailure;
};

TransferResult runTransfer(
    QWidget* parent, ProgramContext& context, TransferMode mode, RadioImage& image)
{
    TransferResult result;
    const std::unique_ptr<Transport> transport
        = makeTransport(context.document.comPortName, context.demoRadio);
    const OpenResult opened = transport->open();
    if (!opened.ok) {
        showMessage(parent, context.texts, portMessage(opened));
        return result;
    }
    const int promptId
        = mode == TransferMode::Read ? linktext::kReadPrompt : linktext::kWritePrompt;
    const QString prompt = langText(context.texts, promptId) + QStringLiteral("\r\n")
        + langText(context.texts, linktext::kPromptHint);
    if (showBox(parent, prompt, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok) {
        transport->close();
        return result;
    }
    result.confirmed = true;

    FrmProgress window(mode, context.texts, parent);
    // The encoders run while the radio's answer is being handled, with the
    // wait for the next answer still running; a message box there would let
    // that wait run out and the exchange start over beneath it. A failed
    // build ends the transfer, so its messages are shown once it has.
    CollectingMessageSink encoderMessages;
    CloneExchange exchange(exchangeSetupFor(mode, context.document, encoderMessages), image);
    ProgressDelegate delegate(window, context.texts);
    TransferDriver driver(*transport, exchange, delegate);
    QObject::connect(&window, &FrmProgress::opened, &driver, &TransferDriver::start);
    QObject::connect(&driver, &TransferDriver::finished, &window, [&](bool success) {
        result.success = success;
        window.finishTransfer();
    });
    window.exec();
    for (const std::string& text : encoderMessages.messages)
        showBox(parent, QString::fromStdString(text), QMessageBox::Critical, QMessageBox::Ok);
    result.radio = exchange.radioIdentification();
    result.portFailure = driver.portFailure();
    return result;
}

void showFailure(
    QWidget* parent, const ProgramContext& context, int textId, const TransferResult& result)
{
    TransferMessage message { textId, {}, MessageIcon::Critical };
    if (!result.portFailure.isEmpty())
        message.extraLines.push_back(result.portFailure.toStdString());
    showMessage(parent, context.texts, message);
}

} // namespace

bool readFromRadio(QWidget* parent, ProgramContext& context)
{
    RadioImage image;
    const TransferResult result = runTransfer(parent, context, TransferMode::Read, image);
    if (!result.confirmed)
        return false;
    if (!result.success || !result.radio) {
        showFailure(parent, context, linktext::kReadFailed, result);
        return false;
    }
    adoptReadImage(context.document, *result.radio, image);
    showMessage(parent, context.texts, { linktext::kReadDone, {}, MessageIcon::Information });
    return true;
}

void writeToRadio(QWidget* parent, ProgramContext& context)
{
    RadioImage image;
    const TransferResult result = runTransfer(parent, context, TransferMode::Write, image);
    if (!result.confirmed)
        return;
    if (result.success)
        showMessage(parent, context.texts, { linktext::kWriteDone, {}, MessageIcon::Information });
    else
        showFailure(parent, context, linktext::kWriteFailed, result);
}

void choosePort(QWidget* parent, ProgramContext& context)
{
    FrmComSet dialog(context, systemPorts, parent);
    dialog.exec();
}
