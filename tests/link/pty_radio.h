// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_frames.h"
#include "link/simulated_radio.h"

#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <memory>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// A simulated radio at the far end of a pseudo-terminal: the program opens
// slavePath() as its serial port. Answers go out unpaced.
class PtyRadio
{
public:
    PtyRadio()
    {
        termios raw {};
        cfmakeraw(&raw);
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0)
            return;
        slavePath_ = QString::fromLocal8Bit(name);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readProgram(); });
    }
    ~PtyRadio() { hangUp(); }
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    bool ready() const { return master_ >= 0; }
    const QString& slavePath() const { return slavePath_; }
    SimulatedRadio& radio() { return radio_; }

    // The cable is pulled once the radio has taken `count` blocks of a write.
    void hangUpAfterBlocks(int count)
    {
        radio_.setAnswerFilter([this, count](const Bytes& request, Bytes answer) {
            if (request[0] == frame::kDataBlockMark && ++blocksTaken_ == count)
                QTimer::singleShot(0, [this] { hangUp(); });
            return answer;
        });
    }
    int blocksTaken() const { return blocksTaken_; }

    // Pulls the cable: both ends of the terminal go away.
    void hangUp()
    {
        notifier_.reset();
        for (int* fd : { &master_, &slave_ }) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

private:
    void readProgram()
    {
        uint8_t buffer[512];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0)
            return;
        const Bytes line = radio_.receive(std::span(buffer, static_cast<std::size_t>(count)));
        std::size_t written = 0;
        while (written < line.size() && master_ >= 0) {
            const ssize_t n = ::write(master_, line.data() + written, line.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
        }
    }

    SimulatedRadio radio_;
    int blocksTaken_ = 0;
    int master_ = -1;
    // Held open so that the terminal survives between the program's opens.
    int slave_ = -1;
    QString slavePath_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
