// SPDX-License-Identifier: MIT
#pragma once

#include "support/edit_document.h"

#include "model/channel_edit.h"
#include "model/problems.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Memory channels 1, 5 (VHF) and 30 (UHF), the PMS pair L2/U2 and every
// VFO, home and P channel, with their offsets switched off: a document the
// check finds nothing in.
inline Document cleanProblemDocument()
{
    // Channel 31 is left free so IdenticalMemoryChannels can append a copy of channel 5 there. The
    // PMS pair 203/204 at 144.0 and 146.0 lies in one band, which keeps pms-limits-in-two-bands
    // quiet.
    Document doc = makeEditDocument({ { 1, 146.52 }, { 5, 145.5 }, { 30, 435.0 }, { 203, 144.0 },
        { 204, 146.0 }, { 221, 144.0 }, { 222, 440.0 }, { 223, 95.0 }, { 224, 144.0 },
        { 225, 440.0 }, { 226, 95.0 }, { 227, 144.0 }, { 228, 440.0 }, { 229, 440.0 },
        { 230, 144.0 }, { 231, 440.0 }, { 232, 144.0 } });
    // Every record from makeEditDocument carries a 0.6 MHz shift. OffsetSwitch 1 is the off state:
    // OffsetOnWithSimplex sets it back to 0 to make its problem.
    for (FreData& record : doc.channels.inUse())
        record.OffsetSwitch = 1;
    return doc;
}

// Writable record of a channel. The result of find is dereferenced unchecked, so the channel must
// already hold a record in the document.
inline FreData& editRecord(Document& doc, int channel)
{
    return doc.channels.at(*doc.channels.find(channel));
}

// These are positions in the tone and code lists as a record stores them. The expected arguments
// "88.5" and "026" below show how the problem text reads them.
inline constexpr int16_t kTone88_5 = 9;
inline constexpr int16_t kTone100 = 13;
inline constexpr int16_t kCode026 = 3;

// A record keeps its squelch type as the enum's value in an int16_t field.
inline int16_t squelch(SquelchType type)
{
    return static_cast<int16_t>(type);
}

// One rule, shown by a small change to the clean document, and a near miss
// that the rule must leave alone.
struct ProblemCase {
    // Test-name suffix, printed by PrintTo instead of the struct's bytes.
    const char* name;
    // Identifier of the rule the check reports.
    const char* rule;
    // Applied to cleanProblemDocument, must make exactly one problem, at `place`.
    std::function<void(Document&)> shows;
    // Applied to a fresh clean document, must leave the check with nothing to report.
    std::function<void(Document&)> nearMiss;
    ProblemPlace place; // of the one problem `shows` makes
    // Texts the problem carries for its message, in order.
    std::vector<std::string> arguments;
    bool fixable;

    friend void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }
};

// Built once on first call; the returned reference stays valid for the rest of the run.
inline const std::vector<ProblemCase>& problemCases()
{
    using C = ChannelField;
    static const std::vector<ProblemCase> cases {
        { "TToneWithoutEncodeTone", "squelch-t-tone-without-encode",
            [](Document& d) {
                // T Tone with only a decode tone set; the problem points at the missing encode
                // tone.
                FreData& r = editRecord(d, 5);
                r.SQLType = squelch(SquelchType::TTone);
                r.DeCTCSS = kTone88_5;
            },
            [](Document& d) {
                // The broadcast band has no transmit settings to get wrong.
                editRecord(d, 5).FreRx = 98.5;
                // At 98.5 MHz the same squelch on channel 5 is not a problem.
                editRecord(d, 5).SQLType = squelch(SquelchType::TTone);
                // Channel 30 shows the usual form: T Tone with an encode tone.
                editRecord(d, 30).SQLType = squelch(SquelchType::TTone);
                editRecord(d, 30).EnCTCSS = kTone88_5;
            },
            channelPlace(5, C::EnCTCSS), {}, true },
        { "TsqlWithoutDecodeTone", "squelch-tsql-without-tone",
            [](Document& d) {
                // Tone squelch with only an encode tone, so the problem points at DeCTCSS.
                editRecord(d, 5).SQLType = squelch(SquelchType::Tsql);
                editRecord(d, 5).EnCTCSS = kTone88_5;
            },
            [](Document& d) {
                FreData& r = editRecord(d, 5);
                r.SQLType = squelch(SquelchType::Tsql);
                r.EnCTCSS = r.DeCTCSS = kTone88_5;
            },
            channelPlace(5, C::DeCTCSS), {}, true },
        { "RevToneWithoutDecodeTone", "squelch-r-tone-without-decode",
            [](Document& d) { editRecord(d, 30).SQLType = squelch(SquelchType::RevTone); },
            [](Document& d) {
                // R Tone with a decode tone is quiet. The problem case uses RevTone, and its
                // message names it "REV TN".
                editRecord(d, 30).SQLType = squelch(SquelchType::RTone);
                editRecord(d, 30).DeCTCSS = kTone100;
            },
            channelPlace(30, C::DeCTCSS), { "REV TN" }, false },
        { "DcsWithoutEncodeCode", "squelch-dcs-without-code",
            [](Document& d) {
                // DCS with only a decode code; EnCDCSS is where the problem is placed.
                editRecord(d, 1).SQLType = squelch(SquelchType::Dcs);
                editRecord(d, 1).DeCDCSS = kCode026;
            },
            [](Document& d) {
                FreData& r = editRecord(d, 1);
                r.SQLType = squelch(SquelchType::Dcs);
                r.EnCDCSS = r.DeCDCSS = kCode026;
            },
            channelPlace(1, C::EnCDCSS), {}, true },
        { "PagerWithCodesNeverSet", "squelch-pager-codes-unset",
            [](Document& d) { editRecord(d, 5).SQLType = squelch(SquelchType::Pager); },
            [](Document& d) {
                // With the pager codes set in the options, Pager squelch on channel 5 stops being
                // a problem.
                editRecord(d, 5).SQLType = squelch(SquelchType::Pager);
                OptionData& o = d.head.Option;
                o.PagerRx1 = 0;
                o.PagerRx2 = 1;
                o.PagerTx1 = 0;
                o.PagerTx2 = 2;
            },
            channelPlace(5, C::SQLType), {}, false },
        { "RepeaterToneWithSquelchOff", "tone-not-sent",
            [](Document& d) {
                // Minus direction with the offset on and an encode tone, but squelch still Off, so
                // the tone is never sent; the argument is the tone "88.5".
                FreData& r = editRecord(d, 5);
                r.DUP = kMinus;
                r.OffsetSwitch = 0;
                r.EnCTCSS = kTone88_5;
            },
            [](Document& d) {
                // Simplex: new channels carry a tone with the squelch Off.
                editRecord(d, 5).EnCTCSS = kTone88_5;
            },
            channelPlace(5, C::SQLType), { "88.5" }, true },
        { "RepeaterCodeWithSquelchOff", "dcs-code-not-sent",
            [](Document& d) {
                // Plus direction with DCS codes set while squelch stays Off; the argument is the
                // code "026".
                FreData& r = editRecord(d, 30);
                r.DUP = kPlus;
                r.OffsetSwitch = 0;
                r.EnCDCSS = r.DeCDCSS = kCode026;
            },
            [](Document& d) {
                FreData& r = editRecord(d, 30);
                r.DUP = kPlus;
                r.OffsetSwitch = 0;
                // With squelch set to DCS the same codes count as sent.
                r.SQLType = squelch(SquelchType::Dcs);
                r.EnCDCSS = r.DeCDCSS = kCode026;
            },
            channelPlace(30, C::SQLType), { "026" }, true },
        { "OffsetOnWithSimplex", "offset-on-simplex",
            [](Document& d) { editRecord(d, 5).OffsetSwitch = 0; },
            [](Document& d) {
                // New documents hold this in every VFO, home and P channel.
                editRecord(d, 221).OffsetSwitch = 0;
            },
            channelPlace(5, C::OffsetSwitch), {}, true },
        { "PlusWithZeroOffset", "offset-zero",
            [](Document& d) {
                // Plus direction with the offset switched on but a shift of 0.0 MHz.
                FreData& r = editRecord(d, 30);
                r.DUP = kPlus;
                r.OffsetSwitch = 0;
                r.Shift = 0.0;
            },
            [](Document& d) {
                FreData& r = editRecord(d, 30);
                r.DUP = kPlus;
                r.OffsetSwitch = 0;
                // A shift of 0.025 MHz is enough to leave the rule quiet.
                r.Shift = 0.025;
            },
            channelPlace(30, C::Shift), { "Plus" }, true },
        { "PKeyOnEmptyChannel", "p-key-empty-channel",
            [](Document& d) {
                // The key points at stored channel 99, yet the problem names channel "100": the
                // stored value is one less than the channel shown. Channel 100 holds no record
                // here.
                d.head.Option.P2Mode = 2;
                d.head.Option.P2Channel = 99;
            },
            [](Document& d) {
                // Stored 29 means channel 30, which holds a record.
                d.head.Option.P2Mode = 2;
                d.head.Option.P2Channel = 29;
                d.head.Option.P3Mode = 0; // a menu key's channel is not used
                d.head.Option.P3Channel = 99;
            },
            keyPlace(2, 100, &OptionData::P2Channel), { "2", "100" }, false },
        { "PmsLowerLimitAlone", "pms-limit-alone", [](Document& d) { deleteChannel(d, 204); },
            [](Document& d) {
                // With both PMS limits gone, neither is left alone.
                deleteChannel(d, 203);
                deleteChannel(d, 204);
            },
            channelPlace(203, C::FreRx), { "L2", "U2" }, false },
        { "PmsLimitsInTwoBands", "pms-limits-in-two-bands",
            [](Document& d) { editRecord(d, 204).FreRx = 435.0; },
            [](Document& d) {
                // Both edges belong to the band.
                editRecord(d, 203).FreRx = 136.0;
                editRecord(d, 204).FreRx = 174.0;
            },
            channelPlace(203, C::FreRx), { "L2", "144.00000", "U2", "435.00000" }, false },
        { "VfoScanOnMissingPair", "vfo-scan-pair-incomplete",
            [](Document& d) { d.head.Option.ScanRange = 5; },
            [](Document& d) { d.head.Option.ScanRange = 6; }, optionPlace(&OptionData::ScanRange),
            { "1" }, true },
        { "BankSlotOnEmptyChannel", "bank-empty-channel",
            [](Document& d) {
                // Channel 7 holds no record and lands second in bank 3, matching bankPlace(3, 2,
                // 7). Channel 5 ahead of it is in use.
                d.head.banks.add(5, 3);
                d.head.banks.add(7, 3);
            },
            [](Document& d) { d.head.banks.add(30, 3); }, bankPlace(3, 2, 7), { "3", "7" }, true },
        { "ChannelTwiceInABank", "bank-channel-twice",
            [](Document& d) {
                // Channel 5 goes twice into bank 4, and the problem is expected at bankPlace(4, 3,
                // 5). The near miss puts channel 5 into banks 4 and 6 instead.
                d.head.banks.set(1, 4, 5);
                d.head.banks.set(3, 4, 5);
            },
            [](Document& d) {
                d.head.banks.set(1, 4, 5);
                d.head.banks.set(1, 6, 5);
            },
            bankPlace(4, 3, 5), { "4", "5" }, true },
        { "PasswordOfTwoDigits", "password-not-four-digits",
            [](Document& d) {
                // The password is two digits padded with spaces. "0042" in the near miss passes
                // because leading zeros still make four digits.
                d.head.Option.PasswordOn = 1;
                d.head.Option.Password = "12  ";
            },
            [](Document& d) {
                d.head.Option.PasswordOn = 1;
                d.head.Option.Password = "0042";
            },
            optionPlace(&OptionData::PasswordOn), {}, true },
        { "ChannelValueOutOfList", "value-not-in-list",
            [](Document& d) { editRecord(d, 30).Power = 3; },
            [](Document& d) { editRecord(d, 30).Power = 2; }, channelPlace(30, C::Power), { "3" },
            true },
        { "OptionValueOutOfList", "value-not-in-list", [](Document& d) { d.head.Option.Beep = -1; },
            [](Document& d) { d.head.Option.P4Menu = 213; }, // "PAGER--ACK": a code, not a position
            optionPlace(&OptionData::Beep), { "-1" }, true },
        { "IdenticalMemoryChannels", "channels-identical",
            [](Document& d) {
                // The copy differs only in shift and name, yet still counts as identical. The
                // problem lands on the later channel 31 and names channel 5.
                FreData copy = editRecord(d, 5);
                copy.ChNo = 31;
                copy.Shift = 1.6; // not used in Simplex
                copy.Name = "OTHER   ";
                d.channels.append(copy);
            },
            [](Document& d) {
                // A different encode tone is enough to make the copy distinct.
                FreData copy = editRecord(d, 5);
                copy.ChNo = 31;
                copy.EnCTCSS = kTone88_5;
                d.channels.append(copy);
            },
            channelPlace(31, C::FreRx), { "5" }, false },
    };
    return cases;
}
