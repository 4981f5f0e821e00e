// SPDX-License-Identifier: MIT
#include "link/transfer_driver.h"
#include "model/text_ids.h"

#include <span>

namespace
{

template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, used by the fuzz build).
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

TransferDriver::TransferDriver(
    Transport& transport, CloneExchange& exchange, TransferDelegate& delegate, QObject* parent)
    : QObject(parent)
    , transport_(transport)
    , exchange_(exchange)
    , delegate_(delegate)
{
    wait_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; every frame gets its full wait.
    wait_.setTimerType(Qt::PreciseTimer);
    wait_.setInterval(kWaitMilliseconds);
    connect(&wait_, &QTimer::timeout, this, [this] { carryOut(exchange_.waitExpired()); });
    connect(&transport_, &Transport::bytesArrived, this, &TransferDriver::onBytes);
    connect(&transport_, &Transport::failed, this, &TransferDriver::onPortFailed);
}

void TransferDriver::start()
{
    carryOut(exchange_.start());
}

void TransferDriver::cancel()
{
    carryOut(exchange_.cancel());
}

void TransferDriver::onBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    carryOut(exchange_.bytesReceived(std::span(data, static_cast<std::size_t>(bytes.size()))));
}

void TransferDriver::onPortFailed(const QString& reason)
{
    if (exchange_.finished())
        return;
    portFailure_ = reason;
    carryOut(exchange_.portFailed());
}

void TransferDriver::carryOut(const ExchangeActions& actions)
{
    for (const ExchangeAction& action : actions)
        carryOut(action);
}

void TransferDriver::carryOut(const ExchangeAction& step)
{
    std::visit(
        Overloaded {
            [this](const action::Send& send) {
                transport_.send(QByteArray(reinterpret_cast<const char*>(send.bytes.data()),
                                    static_cast<qsizetype>(send.bytes.size())),
                    send.threshold);
            },
            [this](const action::ArmWait&) { wait_.start(); },
            [this](const action::StopWait&) { wait_.stop(); },
            [this](const action::ClosePort&) { transport_.close(); },
            [this](const action::OpenPort&) { reopenPort(); },
            [this](const action::AskRetry&) {
                // Asked from the event loop rather than from inside the
                // port's or the timer's signal.
                QTimer::singleShot(0, this, &TransferDriver::askUser);
            },
            [this](const action::Show& show) { delegate_.showMessage(show.message); },
            [this](const action::Progress& progress) { delegate_.showProgress(progress.percent); },
            [this](const action::Finish& finish) { emit finished(finish.success); },
        },
        step);
}

void TransferDriver::askUser()
{
    if (exchange_.finished())
        return;
    std::optional<StallCause> cause;
    if (const std::optional<int> address = exchange_.badChecksumAddress()) {
        const int block = (*address - CloneExchange::kStartAddress) / frame::kBlockLength + 1;
        cause = StallCause { TextId::BadChecksum,
            { std::to_string(block), std::to_string(*address) } };
    }
    const bool retry = delegate_.askRetry(cause);
    carryOut(exchange_.userAnswered(retry));
}

void TransferDriver::reopenPort()
{
    const OpenResult opened = transport_.open();
    if (opened.ok)
        return;
    std::vector<std::string> lines { opened.detail };
    if (!opened.hint.empty())
        lines.push_back(opened.hint);
    delegate_.showMessage({ TextId::PortNotOpened, lines, MessageIcon::Critical });
    portFailure_ = QString::fromStdString(opened.detail);
    // The failure is handled after the actions of the Retry answer.
    QTimer::singleShot(0, this, [this] {
        if (!exchange_.finished())
            carryOut(exchange_.portFailed());
    });
}
