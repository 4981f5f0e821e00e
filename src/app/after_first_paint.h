// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QObject;

// Runs `work` once, right after the first paint of `window` is done, so that
// start-up work the first picture does not need waits until it shows. Should
// no paint come (a window never exposed), it runs after a second anyway.
void runAfterFirstPaint(QObject& window, std::function<void()> work);

// For timing start-up from outside: when the environment variable
// ZR_FIRST_PAINT_PROBE is set, the end of the first paint of `window` prints
// "first-paint-ns N cpu-ns C" on standard error (N the system clock in
// nanoseconds since the epoch, C the processor time the process has used)
// and ends the program with code 0, before any work queued by
// runAfterFirstPaint. Does nothing when the variable is not set.
void watchFirstPaint(QObject& window);
