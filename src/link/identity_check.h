// SPDX-License-Identifier: MIT
#pragma once

#include "link/clone_frames.h"
#include "link/transfer_types.h"

#include <string>
#include <vector>

// The identification the program accepts from a radio.
inline constexpr std::string_view kAcceptedFirmware = "V100";

// Compares a radio's identification with the document's. Returns the
// messages to show; the radio is accepted when there are none.
//
// The model must match the document's, except that any document may read a
// radio of the program's own model. The firmware must be the accepted one.
// A write also needs the document's region.
std::vector<TransferMessage> checkRadioIdentity(TransferMode mode,
    const std::string& documentRadioId, int16_t documentRegion, const RadioIdentification& radio);
