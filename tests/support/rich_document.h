// SPDX-License-Identifier: MIT
#pragma once

#include "model/document.h"

// A document that uses every kind of channel, unusual list values, names,
// options, DTMF memories and banks: the fixture of round-trip tests.
inline Document makeRichDocument()
{
    Document document;
    document.resetToBuiltInDefaults();
    ChannelTable& channels = document.channels;
    // Dropping the default records leaves exactly the channels added below.
    channels.clear();

    // Most fields are derived from the channel number, so neighbouring records differ. Channel 12,
    // for example, gets Power 0, EnCTCSS 12, DeCTCSS 33, EnCDCSS 12, DeCDCSS 36, Step 2 and
    // SQLType 5.
    auto add = [&](int number, double mhz, double shift, int dup, const char* name) {
        FreData record;
        record.ChNo = static_cast<int16_t>(number);
        record.Used = 1;
        // Channels above 220 never scan; the rest alternate by parity.
        record.Scan = number <= 220 ? static_cast<int16_t>(number % 2) : 0;
        record.FreRx = mhz;
        record.Shift = shift;
        record.Power = static_cast<int16_t>(number % 3);
        record.EnCTCSS = static_cast<int16_t>(number % 51);
        record.DeCTCSS = static_cast<int16_t>((number * 7) % 51);
        record.EnCDCSS = static_cast<int16_t>(number % 105);
        record.DeCDCSS = static_cast<int16_t>((number * 3) % 105);
        // Records with dup 2 get OffsetSwitch 1, all others 0.
        record.OffsetSwitch = static_cast<int16_t>(dup == 2 ? 1 : 0);
        record.DUP = static_cast<int16_t>(dup);
        record.WN = static_cast<int16_t>(number % 2);
        record.Step = static_cast<int16_t>(number % 10);
        record.SQLType = static_cast<int16_t>(number % 7);
        // Names are space-padded to eight characters, so "RPT-12" becomes "RPT-12  " and an empty
        // name becomes eight spaces.
        record.Name = std::string(name) + std::string(8 - std::string(name).size(), ' ');
        channels.append(record);
    };
    // Created out of channel-number order on purpose.
    add(12, 145.0125, 0.6, 1, "RPT-12");
    add(1, 440.0, 7.6, 0, "CQ-1");
    add(200, 479.99, 0.0, 2, "LAST");
    add(201, 144.0, 0.0, 2, "");
    add(202, 146.0, 0.0, 2, "PMS U1");
    add(220, 435.5, 5.0, 0, "U10");
    add(221, 145.5, 0.6, 0, "");
    add(222, 435.0, 7.6, 1, "");
    add(223, 95.1, 0.0, 2, "");
    add(224, 144.8, 0.0, 2, "");
    add(225, 439.0, 1.6, 1, "");
    add(226, 88.0, 0.0, 2, "");
    add(227, 136.0, 0.6, 0, "");
    add(228, 480.0, 0.0, 2, "");
    add(229, 145.2, 0.6, 0, "");
    add(230, 433.0, 1.6, 1, "");
    add(231, 440.0, 0.0, 2, "");
    add(232, 144.0, 0.0, 2, "");
    // These two carry frequencies and names off the usual path: 65.0 and 108.0 MHz, and
    // punctuation in the name.
    add(99, 65.0, 0.0, 2, "fm low");
    add(100, 108.0, 0.0, 2, "a@b/c;:");

    OptionData& option = document.head.Option;
    option.Apo = 24;
    option.BattSave = 5;
    option.CwIdOn = 1;
    option.CwId = "AB1CD ";
    option.PasswordOn = 1;
    // A two-digit password padded with spaces, as stored.
    option.Password = "12  ";
    option.DtmfMem[0] = "12*#            ";
    option.DtmfMem[8] = "0123456789ABCD*#";
    option.Tot = 30;
    option.PagerTx1 = 3;
    option.PagerTx2 = 49;
    option.ScanRange = 14;
    option.SqlLevel = 15;
    option.RfSql = 8;
    option.P1Mode = 2;
    option.P1Channel = 219;
    option.P4Mode = 1;
    option.P4Menu = 213;

    BankTable& banks = document.head.banks;
    // Bank 1 receives channels 12, 1 and 220 in that order, not sorted by number.
    banks.add(12, 1);
    banks.add(1, 1);
    banks.add(220, 1);
    banks.add(200, 10);
    banks.add(202, 5);

    // As if the factory defaults file held these P records: keys outside
    // frequency mode get them back when an image is decoded.
    for (int key = 0; key < kPKeyCount; ++key)
        document.pKeyStore[static_cast<std::size_t>(key)] = channels.at(*channels.find(229 + key));
    return document;
}
