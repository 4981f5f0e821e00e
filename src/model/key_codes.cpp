// SPDX-License-Identifier: MIT
#include "model/key_codes.h"

#include "model/fixed_text.h"

#include <array>

namespace
{

constexpr std::array<SetModeItem, 57> kItems { {
    { "None", 0 },
    { "APO", 1 },
    { "LTRK", 2 },
    { "LTRK--BEEP", 66 },
    { "LTRK--INTV", 130 },
    { "BATTSAVE", 3 },
    { "B-CH.L/O", 4 },
    { "BEEP", 5 },
    { "BELL", 6 },
    { "COMPANDER", 7 },
    { "CTCSS", 8 },
    { "CTCSS--TX", 72 },
    { "CTCSS--RX", 136 },
    { "CW ID", 9 },
    { "CW ID--TX", 73 },
    { "CW ID--ID", 137 },
    { "DC VOLT", 10 },
    { "DCS CODE", 11 },
    { "DTMF SET", 12 },
    { "DTMF SET--MODE", 76 },
    { "DTMF SET--DELAY", 140 },
    { "DTMF SET--SPEED", 204 },
    { "DTMF WRT", 13 },
    { "EDG.BEEP", 14 },
    { "KEY LOCK", 15 },
    { "LAMP", 16 },
    { "LED", 17 },
    { "LED--TX", 81 },
    { "LED--BUSY", 145 },
    { "MEM DEL", 18 },
    { "MON/T-CL", 19 },
    { "NAME TAG", 20 },
    { "PAGER", 21 },
    { "PAGER--TX", 85 },
    { "PAGER--RX", 149 },
    { "PAGER--ACK", 213 },
    { "PASSWORD", 22 },
    { "PRI.RVT", 23 },
    { "REPEATER", 24 },
    { "REPEATER--ARS", 88 },
    { "REPEATER--MODE", 152 },
    { "REPEATER--SHIFT", 216 },
    { "RESUME", 25 },
    { "RF SQL", 26 },
    { "SCN.LAMP", 27 },
    { "SKIP", 28 },
    { "SQL TYPE", 29 },
    { "STEP", 30 },
    { "TOT", 31 },
    { "TX PWR", 32 },
    { "TX SAVE", 33 },
    { "VFO.SPL", 34 },
    { "VOX", 35 },
    { "WFM.RCV", 36 },
    { "WIDE/NAR", 37 },
    { "WX ALERT", 38 },
    { "SCRAMBLE", 39 },
} };

struct ModelRow {
    std::string_view identification;
    std::string_view model;
};

constexpr std::array<ModelRow, 4> kModels { {
    { "ZR-10R", "ZR-10" },
    { "K-517", "ZR-40" },
    { "ZR-20R", "ZR-20" },
    { "ZR-30R", "ZR-30" },
} };

} // namespace

std::span<const SetModeItem> setModeItems()
{
    return kItems;
}

std::string getKeyName(int code)
{
    for (const auto& item : kItems) {
        if (item.code == code)
            return std::string(item.name);
    }
    return {};
}

int getKeyCode(std::string_view name)
{
    for (const auto& item : kItems) {
        if (item.name == name)
            return item.code;
    }
    return 0;
}

std::string getModelName(std::string_view identification)
{
    const std::string clean = cleanText(identification);
    for (const auto& row : kModels) {
        if (row.identification == clean)
            return std::string(row.model);
    }
    return clean;
}
