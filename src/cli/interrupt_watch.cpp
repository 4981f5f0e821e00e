// SPDX-License-Identifier: MIT
#include "cli/interrupt_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Only one watch is active at a time; the handler may touch nothing else.
volatile sig_atomic_t gWriteFd = -1;

void onSignal(int)
{
    // Only write is called here. errno is saved and restored so the code the signal interrupted
    // sees it unchanged.
    const int saved = errno;
    const int fd = gWriteFd;
    if (fd >= 0) {
        const char byte = 1;
        // The result is ignored. With a non-blocking socket a full buffer makes the write fail,
        // but then bytes are already waiting and drain will still run.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

InterruptWatch::InterruptWatch()
{
    // If the socket pair cannot be made, no handler is installed and the signals keep their former
    // behaviour. The destructor then returns at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0)
        return;
    for (const int fd : fds_)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    gWriteFd = fds_[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &InterruptWatch::drain);
    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &oldInt_);
    ::sigaction(SIGTERM, &action, &oldTerm_);
    ::sigaction(SIGHUP, &action, &oldHangUp_);
}

InterruptWatch::~InterruptWatch()
{
    if (fds_[0] < 0)
        return;
    ::sigaction(SIGINT, &oldInt_, nullptr);
    ::sigaction(SIGTERM, &oldTerm_, nullptr);
    ::sigaction(SIGHUP, &oldHangUp_, nullptr);
    gWriteFd = -1;
    notifier_.reset();
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void InterruptWatch::drain()
{
    char buffer[16];
    // Reads until the socket is empty, so several signals that arrive close together give a single
    // interrupted.
    while (::read(fds_[0], buffer, sizeof buffer) > 0) { }
    emit interrupted();
}
