// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every number the program shows or stores uses "." as the decimal separator,
// whatever the user's locale; these helpers never consult the locale.

// "#00.00000": at least two integer digits, exactly five decimals (145.5 -> 145.50000).
std::string frequencyText(double mhz);
// "#0.000": at least one integer digit, exactly three decimals (7.6 -> 7.600).
std::string offsetText(double mhz);

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// A decimal number such as "145.5", "-3" or ".5" with surrounding blanks allowed;
// nothing else (no exponent, no ",", no trailing text). Non-finite results are refused.
std::optional<double> parseDecimal(std::string_view text);
// A whole decimal number with an optional sign and surrounding blanks.
std::optional<long long> parseInteger(std::string_view text);

// Frequency in whole units of 10 Hz: f x 100000 rounded to the nearest
// integer, ties to even.
int64_t toUnits10Hz(double mhz);
double fromUnits10Hz(int64_t units);
