// SPDX-License-Identifier: MIT
#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/fixed_text.h"
#include "shots.h"
#include "ui/grid/channel_grid.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QDir>

namespace
{

// One channel of the showcase. recordOf turns it into a FreData record.
struct ShotChannel {
    int number;
    double mhz;
    double offset;
    Dup dup;
    int toneIndex; // 0 none, else the CTCSS item sent and decoded
    const char* name;
    int power; // 0 low, 1 middle, 2 high
};

// Local repeaters with their offsets and access tones, the simplex calling
// frequencies, a weather-free broadcast station and the PMS band edges.
constexpr ShotChannel kChannels[] = {
    { 1, 145.500, 0.0, Dup::Simplex, 0, "2M CALL", 2 },
    { 2, 446.000, 0.0, Dup::Simplex, 0, "70CM CAL", 2 },
    { 3, 145.700, 0.6, Dup::Minus, 9, "GB3NB", 2 },
    { 4, 145.6625, 0.6, Dup::Minus, 13, "GB3CF", 1 },
    { 5, 433.150, 1.6, Dup::Plus, 13, "GB7EN", 1 },
    { 6, 439.550, 7.6, Dup::Minus, 21, "MB6RPT", 2 },
    { 7, 147.120, 0.6, Dup::Plus, 13, "W1AW RP", 2 },
    { 8, 144.800, 0.0, Dup::Simplex, 0, "APRS", 0 },
    { 9, 156.800, 0.0, Dup::Simplex, 0, "MARINE16", 0 },
    { 10, 98.500, 0.0, Dup::Simplex, 0, "RADIO 2", 0 },
    { 11, 462.5625, 0.0, Dup::Simplex, 15, "FRS 1", 0 },
    { 201, 144.000, 0.0, Dup::Simplex, 0, "2M LOW", 2 },
    { 202, 148.000, 0.0, Dup::Simplex, 0, "2M HIGH", 2 },
};

// Several fields are derived from the few given ones. Simplex sets OffsetSwitch 1, any tone sets
// SQLType 3, a frequency above 400 MHz sets Step 2, and only channel 11 sets WN 1. For example,
// channel 5 at 433.150 with Plus and tone 13 gets OffsetSwitch 0, SQLType 3 and Step 2.
FreData recordOf(const ShotChannel& channel)
{
    FreData record;
    record.ChNo = static_cast<int16_t>(channel.number);
    record.Used = 1;
    record.Scan = 1;
    record.FreRx = channel.mhz;
    record.Shift = channel.offset;
    record.DUP = static_cast<int16_t>(channel.dup);
    record.OffsetSwitch = static_cast<int16_t>(channel.dup == Dup::Simplex ? 1 : 0);
    record.EnCTCSS = static_cast<int16_t>(channel.toneIndex);
    // The same tone index is used for sending and for decoding.
    record.DeCTCSS = static_cast<int16_t>(channel.toneIndex);
    record.EnCDCSS = 1;
    record.DeCDCSS = 1;
    record.SQLType = static_cast<int16_t>(channel.toneIndex > 0 ? 3 : 0);
    record.Power = static_cast<int16_t>(channel.power);
    record.Step = static_cast<int16_t>(channel.mhz > 400 ? 2 : 7);
    record.WN = static_cast<int16_t>(channel.number == 11 ? 1 : 0);
    // The name is padded to the fixed channel name length.
    record.Name = padded(channel.name, channel::kNameLength);
    return record;
}

void fillShowcaseDocument(Document& document)
{
    // A copy is taken before clearing, so the records beyond the PMS range can be put back
    // afterwards.
    ChannelTable kept = document.channels;
    document.channels.clear();
    for (const ShotChannel& channel : kChannels)
        document.channels.append(recordOf(channel));
    // The VFO, Home and P records of the defaults stay.
    for (const FreData& record : kept.inUse()) {
        // Only records numbered above kLastPms come back, and none that the showcase already
        // holds.
        if (record.ChNo > channel::kLastPms && !document.channels.exists(record))
            document.channels.append(record);
    }
    BankTable& banks = document.head.banks;
    // The first argument is the channel, the second the bank. Channel 3 is also added to bank 10,
    // so one channel may sit in several banks.
    for (const int repeater : { 3, 4, 5, 6, 7 })
        banks.add(repeater, 1);
    for (const int calling : { 1, 2, 8 })
        banks.add(calling, 2);
    banks.add(9, 3);
    banks.add(3, 10);
    // A path under the home folder with docUntitled cleared, so the document is treated as a saved
    // file rather than untitled.
    document.docPath = QDir::home().filePath("Documents/club-repeaters.dat").toStdString();
    document.docUntitled = false;
    takeSavedDoc(document);
}

} // namespace

void renderMainWindowShots(ProgramContext& context, const QString& folder)
{
    // The showcase is written into the context's own document, which the main window then shows.
    fillShowcaseDocument(context.document);
    MainWindow window(context);
    window.resize(1520, 560);
    window.show();
    // Puts the current cell on channel 4, column 1, before the picture is taken.
    window.grid().setCurrentGridCell(4, 1);
    saveShot(window, folder, "main-window");
}
