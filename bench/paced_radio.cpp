// SPDX-License-Identifier: MIT
// A simulated radio on a pseudo-terminal that sends its bytes no faster
// than a 9600 baud line would (10 bits a byte): the far end of the link
// benchmark. Prints the terminal's path on the first line of its output,
// then runs until SIGTERM or SIGINT and reports the bytes it sent.
#include "link/simulated_radio.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

struct TimedByte {
    uint8_t value;
    Clock::time_point due;
};

} // namespace

int main()
{
    termios raw {};
    cfmakeraw(&raw);
    int master = -1;
    int slave = -1; // held open so the terminal outlives the program's opens
    char name[256] = {};
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);

    SimulatedRadio radio;
    for (int i = RadioImage::kFirstTransferred; i < RadioImage::kSize; ++i)
        radio.memory().set(i, static_cast<uint8_t>((i * 13 + 5) & 0xFF));

    std::printf("%s\n", name);
    std::fflush(stdout);

    std::deque<TimedByte> line;
    Clock::time_point lineFree = Clock::now();
    long long sent = 0;
    // Time from the last byte of an answer to the next frame from the program.
    Clock::time_point lastByteOut {};
    Clock::duration turnaround {};
    long long rounds = 0;
    while (!stopRequested) {
        const Clock::time_point now = Clock::now();
        while (!line.empty() && line.front().due <= now) {
            if (::write(master, &line.front().value, 1) == 1) {
                line.pop_front();
                ++sent;
                lastByteOut = Clock::now();
            } else {
                break;
            }
        }
        timespec wait { 1, 0 };
        if (!line.empty()) {
            const auto left = std::max(Clock::duration::zero(), line.front().due - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait = { static_cast<time_t>(ns / 1'000'000'000),
                static_cast<long>(ns % 1'000'000'000) };
        }
        pollfd watch { master, POLLIN, 0 };
        if (::ppoll(&watch, 1, &wait, nullptr) <= 0 || !(watch.revents & POLLIN))
            continue;
        uint8_t buffer[512];
        const ssize_t count = ::read(master, buffer, sizeof buffer);
        if (count <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        if (line.empty() && lastByteOut != Clock::time_point {}) {
            turnaround += arrived - lastByteOut;
            ++rounds;
        }
        // Each byte leaves one byte time after the line is free again.
        lineFree = std::max(lineFree, arrived);
        for (uint8_t byte : radio.receive(std::span(buffer, static_cast<std::size_t>(count)))) {
            lineFree += kByteTime;
            line.push_back({ byte, lineFree });
        }
    }
    const double meanTurnaround = rounds == 0
        ? 0.0
        : std::chrono::duration<double, std::milli>(turnaround).count()
            / static_cast<double>(rounds);
    std::fprintf(stderr,
        "radio sent %lld bytes; the program answered in %.2f ms on average (%lld rounds)\n", sent,
        meanTurnaround, rounds);
    ::close(master);
    ::close(slave);
    return 0;
}
