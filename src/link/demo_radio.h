// SPDX-License-Identifier: MIT
#pragma once

#include "link/simulated_radio.h"
#include "link/transport.h"

class Document;

// The radio built into the program, for trying it out without a cable. It
// starts with a small plausible memory and keeps what is written to it for
// the rest of the run.
class DemoRadio
{
public:
    // The port name under which the port list offers it.
    static constexpr std::string_view kPortName = "demo";
    static constexpr std::string_view kDescription = "Demo radio (built in)";

    DemoRadio();

    SimulatedRadio& radio() { return radio_; }

    // What the demo radio holds when the program starts: local repeaters,
    // the calling frequencies, a few names and two banks.
    static Document demoDocument();

private:
    SimulatedRadio radio_;
};

// The demo radio on the transport interface. Answers arrive from the event
// loop, never inside send(), as they would from a port.
class DemoTransport final : public Transport
{
    Q_OBJECT
public:
    explicit DemoTransport(SimulatedRadio& radio, QObject* parent = nullptr);

    OpenResult open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    void send(const QByteArray& bytes, int threshold) override;

private:
    SimulatedRadio& radio_;
    bool open_ = false;
    // Answers still on their way belong to the frame they answer; a newer
    // send (which clears the input) makes them stale.
    quint64 generation_ = 0;
};
