// SPDX-License-Identifier: MIT
#pragma once

#include "model/fixed_text.h"

// The fixed item lists of the channel fields and options whose wording does
// not come from the language file. Index 0 of the tone and code lists is "Off".
const ItemList& ctcssToneItems(); // "Off", "67.0" .. "254.1" (51 items)
const ItemList& dcsCodeItems(); // "Off", "023" .. "754" (105 items)
const ItemList& dupItems(); // "Plus", "Minus", "Simplex"
const ItemList& bandwidthItems(); // "Wide", "Narrow"
const ItemList& stepItems(); // "Auto", "5 KHz" .. "100 KHz"
const ItemList& squelchTypeItems(); // "Off", "R-Tone", .. "PAGER"
