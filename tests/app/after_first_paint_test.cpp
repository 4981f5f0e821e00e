// SPDX-License-Identifier: MIT
#include "app/after_first_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// Counts its paints, so a test can see whether the work came after one.
class PaintCounter final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

void processEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(AfterFirstPaint, TheWorkRunsOnceAfterThePaintHasFinished)
{
    PaintCounter window;
    std::vector<int> paintsSeen;
    runAfterFirstPaint(window, [&] { paintsSeen.push_back(window.paints); });
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(paintsSeen.empty()) << "ran before the window showed";
    processEventsFor(100);
    window.update();
    processEventsFor(100);
    ASSERT_EQ(paintsSeen.size(), 1U);
    EXPECT_GE(paintsSeen.front(), 1);
}

TEST(AfterFirstPaint, AWindowThatNeverPaintsStillGetsTheWork)
{
    PaintCounter window; // never shown
    int runs = 0;
    runAfterFirstPaint(window, [&] { ++runs; });
    processEventsFor(300);
    EXPECT_EQ(runs, 0) << "the fallback is meant for a paint that never comes, not a slow one";
    processEventsFor(1200);
    EXPECT_EQ(runs, 1);
}
