// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <streambuf>

// Standard output written like any other output of the tool: every write is
// checked, and the first failure (a full disk, a closed stream, a device
// that takes nothing) is kept, so the tool can say so and fail instead of
// reporting success with its output lost.
class CheckedOutput final : public std::streambuf
{
public:
    explicit CheckedOutput(int descriptor);
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is left and closes the descriptor, whose close can report
    // a failure too. The first error met (an errno value), 0 for none.
    int finish();

    // A standard stream that is closed at the start (a program started with
    // ">&-") is held by a descriptor that refuses writes, so that no file
    // the tool opens later takes its number and gets its output.
    static void holdClosedStandardStreams();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int descriptor_;
    int error_ = 0;
    std::array<char, 8192> buffer_ {};
};
