// SPDX-License-Identifier: MIT
#pragma once

#include "codec/radio_image.h"
#include "link/clone_frames.h"

#include <functional>
#include <span>

// The radio's side of the clone exchange, behind a cable that echoes every
// byte: the demo radio, the test radios and the benchmark radio all answer
// through this one class, and only the way the bytes travel differs.
class SimulatedRadio
{
public:
    static RadioIdentification defaultIdentification();

    explicit SimulatedRadio(RadioIdentification identification = defaultIdentification());

    // Takes bytes from the program; returns what comes back on the line:
    // the echo first, then any answers that the bytes completed.
    Bytes receive(std::span<const uint8_t> fromProgram);

    RadioImage& memory() { return memory_; }
    const RadioImage& memory() const { return memory_; }
    RadioIdentification& identification() { return identification_; }

    // Lets a test change or drop (empty result) each answer. It sees the
    // complete frame the radio received and the answer it would give.
    using AnswerFilter = std::function<Bytes(const Bytes& request, Bytes answer)>;
    void setAnswerFilter(AnswerFilter filter) { filter_ = std::move(filter); }
    void setEcho(bool echo) { echo_ = echo; }
    // How many frames the radio has taken in (echoed or not).
    int framesReceived() const { return framesReceived_; }
    int blocksWritten() const { return blocksWritten_; }

private:
    // Takes one frame from the front of pending_; false when more bytes are needed.
    bool takeFrame(Bytes& answers);
    Bytes answer(const Bytes& request);
    Bytes readAnswer(const Bytes& request) const;
    Bytes writeAnswer(const Bytes& request);

    RadioIdentification identification_;
    RadioImage memory_;
    Bytes pending_;
    AnswerFilter filter_;
    bool echo_ = true;
    bool programMode_ = false;
    int framesReceived_ = 0;
    int blocksWritten_ = 0;
};
