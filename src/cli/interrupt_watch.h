// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;

// While it lives, Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal closed,
// the session ended) do not end the process at once: they are delivered as
// `interrupted` on the event loop, so that a transfer can stop cleanly and
// the port be closed.
class InterruptWatch final : public QObject
{
    Q_OBJECT
public:
    InterruptWatch();
    ~InterruptWatch() override;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

signals:
    void interrupted();

private:
    void drain();

    int fds_[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction oldInt_ {
    };
    struct sigaction oldTerm_ {
    };
    struct sigaction oldHangUp_ {
    };
};
