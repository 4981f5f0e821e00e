// SPDX-License-Identifier: MIT
#pragma once

#include "model/band_plan.h"

#include <string_view>

// The completion rules of the channel editor: a typed receive frequency is
// pulled into the band its channel may use and snapped to the channel grid;
// an offset is limited so the transmit frequency stays in the band.

// Band index 0-2 of the first band holding the frequency; the UHF band
// (index 0) when none does.
int bandIndexOf(const BandPlan& band, double mhz);

// The receive frequency to store for `text` typed on `channel`. In-band
// values are snapped down to the 5 kHz / 6.25 kHz grid (UHF, VHF) or the
// 100 kHz grid (broadcast), counted from the band's lower limit. Out-of-band
// or non-numeric entries give a band limit and set `warned`; `warned` is
// never cleared here.
double snapReceiveFrequency(const BandPlan& band, std::string_view text, int channel, bool& warned);

// The offset typed as `text`: its value capped at 99.975, or 0 when not numeric.
double parseOffset(std::string_view text);
// Whether parseOffset caps the typed offset.
bool offsetAboveLimit(std::string_view text);

// The offset to store for direction `dup` (0 Plus, 1 Minus, 2 Simplex) at the
// receive frequency `rxMhz`: with Plus or Minus it shrinks so the transmit
// frequency stays in the receive frequency's band. The result is rounded to
// 10 Hz and then taken down to a multiple of 25 kHz; 0 outside every band.
double fitOffset(const BandPlan& band, double offset, int dup, double rxMhz);

// True when the text is a number inside the broadcast band, limits included.
bool isBroadcastFrequency(const BandPlan& band, std::string_view frequencyText);

// What the frequency editors accept: at least one digit, at most one ".",
// nothing else (no blanks, signs or exponents).
bool isNumericEntry(std::string_view text);
