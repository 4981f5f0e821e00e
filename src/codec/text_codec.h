// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Channel names and DTMF memories: their character sets and the cleaning,
// cutting and padding rules shared by the codec, the grid and the dialogs.

// Cleaned (cut before NUL, trailing blanks dropped) and cut to 8; not padded.
std::string nameTo8(std::string_view name);
// Cleaned, cut to 8 and filled with blanks to exactly 8.
std::string namePadded8(std::string_view name);
// Digits, letters, the blank and - + * . , @ / ; :
bool isNameByte(uint8_t byte);

// The radio keeps "*" as "E" and "#" as "F".
std::string dtmfToImageText(std::string_view text);
std::string dtmfFromImageText(std::string_view text);
// Digits, A-F and the "-" filler: what a stored DTMF memory may hold.
bool isDtmfImageByte(uint8_t byte);

// What the decoders accept for the CW ID (digits and capitals) and the password (digits).
bool isCwIdByte(uint8_t byte);
bool isPasswordByte(uint8_t byte);
