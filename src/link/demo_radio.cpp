// SPDX-License-Identifier: MIT
#include "link/demo_radio.h"

#include "codec/radio_image.h"
#include "model/channel_edit.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/messages.h"
#include "model/number_text.h"

#include <QTimer>

namespace
{

struct DemoChannel {
    int number;
    double mhz;
    double shift;
    Dup dup;
    const char* name;
    bool scan;
};

// A mix of simplex calling channels, repeaters with their shifts and the
// broadcast band, as a newly bought radio might be set up.
constexpr DemoChannel kDemoChannels[] = {
    { 1, 145.500, 0.0, Dup::Simplex, "2M CALL", true },
    { 2, 433.500, 0.0, Dup::Simplex, "70CM CAL", true },
    { 3, 145.600, 0.6, Dup::Minus, "RPT NRTH", true },
    { 4, 145.725, 0.6, Dup::Minus, "RPT CITY", true },
    { 5, 439.250, 7.6, Dup::Minus, "RPT HILL", true },
    { 6, 430.825, 7.6, Dup::Plus, "RPT VLY", false },
    { 7, 144.800, 0.0, Dup::Simplex, "APRS", false },
    { 8, 146.520, 0.0, Dup::Simplex, "SIMPLEX", true },
    { 9, 446.000, 0.0, Dup::Simplex, "UHF SPX", true },
    { 10, 98.500, 0.0, Dup::Simplex, "FM NEWS", false },
    { 11, 101.300, 0.0, Dup::Simplex, "FM MUSIC", false },
    { 201, 144.000, 0.0, Dup::Simplex, "", false },
    { 202, 146.000, 0.0, Dup::Simplex, "", false },
};

constexpr int kOffsetSwitchOff = 1; // "Off" in the offset column's list

} // namespace

Document DemoRadio::demoDocument()
{
    // Made as a user would make it in the grid, so every record is one the
    // program's own commit rules produce (offset switch and direction agree).
    Document document;
    document.resetToBuiltInDefaults();
    for (const DemoChannel& demo : kDemoChannels) {
        const std::string mhz = frequencyText(demo.mhz);
        if (document.channels.find(demo.number))
            commitReceiveText(document, demo.number, mhz);
        else
            createChannel(document, demo.number, mhz);
        if (demo.dup == Dup::Simplex) {
            setChannelField(document, demo.number, kOffsetSwitchOff, ChannelField::OffsetSwitch);
        } else {
            setChannelField(document, demo.number, static_cast<int>(demo.dup), ChannelField::DUP);
            setChannelField(document, demo.number, offsetText(demo.shift), ChannelField::Shift);
        }
        setChannelField(document, demo.number, demo.name, ChannelField::Name);
        setChannelField(document, demo.number, demo.scan ? 1 : 0, ChannelField::Scan);
    }
    BankTable& banks = document.head.banks;
    for (int repeater : { 3, 4, 5, 6 })
        banks.add(repeater, 1);
    for (int calling : { 1, 2, 8, 9 })
        banks.add(calling, 2);
    return document;
}

DemoRadio::DemoRadio()
{
    Document document = demoDocument();
    CollectingMessageSink ignored;
    buildImage(document, radio_.memory(), ignored);
}

DemoTransport::DemoTransport(SimulatedRadio& radio, QObject* parent)
    : Transport(parent)
    , radio_(radio)
{
}

OpenResult DemoTransport::open()
{
    open_ = true;
    return {};
}

void DemoTransport::close()
{
    open_ = false;
    ++generation_;
}

void DemoTransport::send(const QByteArray& bytes, int /*threshold*/)
{
    if (!open_)
        return;
    const quint64 generation = ++generation_;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const Bytes line = radio_.receive(std::span(data, static_cast<std::size_t>(bytes.size())));
    if (line.empty())
        return;
    const QByteArray answer(
        reinterpret_cast<const char*>(line.data()), static_cast<qsizetype>(line.size()));
    QTimer::singleShot(0, this, [this, answer, generation] {
        if (open_ && generation == generation_)
            emit bytesArrived(answer);
    });
}
