// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// Band indexes (used by the editor's frequency rules) and band numbers (the
// result of bandOf: index + 1, or 0 outside every band).
enum BandIndex { kBandUhf = 0, kBandVhf = 1, kBandFm = 2, kBandCount = 3 };

inline constexpr std::string_view kRegion0BandText
    = "UHF(400 - 480 MHz) VHF(136 - 174 MHz) FM(65 - 108 MHz)";

// The band description of a region code; only region 0 has one.
std::string bandTextForRegion(int regionCode);

// Lower and upper edges of the three bands in MHz; both edges belong to the band.
struct BandPlan {
    std::array<double, kBandCount> low { 400.0, 136.0, 65.0 };
    std::array<double, kBandCount> high { 480.0, 174.0, 108.0 };

    // Reads the edges from a band description such as kRegion0BandText. When
    // the text cannot be read the previous edges stay and false is returned.
    bool parse(std::string_view bandText);

    // 1 UHF, 2 VHF, 3 FM broadcast, 0 outside all bands; UHF is tested first.
    int bandOf(double mhz) const;

    double uhfMiddle() const { return (low[kBandUhf] + high[kBandUhf]) / 2.0; }

    bool operator==(const BandPlan&) const = default;
};

// The band index a VFO or home record is tied to, or -1 for other channels.
int fixedBandOfChannel(int channelNumber);
