// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_exchange.h"
#include "link/transport.h"

#include <QObject>
#include <QTimer>

// What a running transfer needs from the window or the tool around it.
class TransferDelegate
{
public:
    virtual ~TransferDelegate() = default;
    // Text 2003 with Retry and Cancel, and under it what is known of the
    // cause (a wrong checksum); true for Retry.
    virtual bool askRetry(const std::optional<StallCause>& cause) = 0;
    virtual void showMessage(const TransferMessage& message) = 0;
    virtual void showProgress(int percent) = 0;
};

// Runs one clone exchange over a transport: hands it the bytes that arrive,
// keeps its 300 ms wait and carries out what it asks for.
class TransferDriver final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWaitMilliseconds = 300;

    TransferDriver(Transport& transport, CloneExchange& exchange, TransferDelegate& delegate,
        QObject* parent = nullptr);
    TransferDriver(const TransferDriver&) = delete;
    TransferDriver& operator=(const TransferDriver&) = delete;

    // Sends the program command; the transport is already open.
    void start();
    // The user asked to stop; see CloneExchange::cancel().
    void cancel();
    bool isFinished() const { return exchange_.finished(); }
    // What the port said when it failed during the transfer, if it did.
    const QString& portFailure() const { return portFailure_; }

signals:
    void finished(bool success);

private:
    void carryOut(const ExchangeActions& actions);
    void carryOut(const ExchangeAction& action);
    void onBytes(const QByteArray& bytes);
    void onPortFailed(const QString& reason);
    void reopenPort();
    void askUser();

    Transport& transport_;
    CloneExchange& exchange_;
    TransferDelegate& delegate_;
    QTimer wait_;
    QString portFailure_;
};
