// SPDX-License-Identifier: MIT
#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace
{

constexpr int kWithoutPaintMs = 1000;

class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QObject& window, std::function<void()> work)
        : QObject(&window)
        , work_(std::move(work))
    {
        window.installEventFilter(this);
        QTimer::singleShot(kWithoutPaintMs, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint runs after this filter; the work once it is done.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run()
    {
        if (!work_)
            return;
        const std::function<void()> work = std::exchange(work_, nullptr);
        work();
    }

    std::function<void()> work_;
};

} // namespace

void runAfterFirstPaint(QObject& window, std::function<void()> work)
{
    new FirstPaintWatch(window, std::move(work));
}

void watchFirstPaint(QObject& window)
{
    if (qEnvironmentVariableIsEmpty("ZR_FIRST_PAINT_PROBE"))
        return;
    runAfterFirstPaint(window, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        timespec cpu {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::fprintf(stderr, "first-paint-ns %lld cpu-ns %lld\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
            static_cast<long long>(cpu.tv_sec) * 1000000000 + cpu.tv_nsec);
        std::fflush(stderr);
        QCoreApplication::exit(0);
    });
}
