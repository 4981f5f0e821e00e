// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The value words of the channel list format and their counterparts in a
// channel record, shared by the import and the export.
namespace csvvalue
{

// Squelch types of the record (FreData::SQLType).
inline constexpr int16_t kSqlOff = 0;
inline constexpr int16_t kSqlReceiveTone = 1; // "R-Tone": tone squelch on receive only
inline constexpr int16_t kSqlTransmitTone = 2; // "T-Tone": tone sent on transmit only
inline constexpr int16_t kSqlToneSquelch = 3;
inline constexpr int16_t kSqlReverseTone = 4;
inline constexpr int16_t kSqlDcs = 5;
inline constexpr int16_t kSqlPager = 6;

inline constexpr int16_t kScanSkip = 0; // the "Skip" item of the scan column
inline constexpr int16_t kScanOn = 1;
inline constexpr int16_t kOffsetSwitchOn = 0;
inline constexpr int16_t kOffsetSwitchOff = 1;
inline constexpr int16_t kNarrow = 1;

// Power levels, low to high: as the format writes them (watts with one
// decimal), their nominal watts that a watt value is compared with, and the
// level words some lists write instead.
inline constexpr std::array<std::string_view, 3> kPowerWatts { "0.5W", "2.5W", "5.0W" };
inline constexpr std::array<double, 3> kNominalWatts { 0.5, 2.5, 5.0 };
inline constexpr std::array<std::string_view, 3> kPowerWords { "Low", "Mid", "High" };

// Steps 1-9 of the record in kHz as the format writes them. Step 0 ("Auto")
// has no size of its own: an empty field is read as Auto, and the export
// writes the step the channel tunes in (autoStepIndex).
inline constexpr std::array<std::string_view, 10> kStepWords { "", "5.00", "6.25", "10.00", "12.50",
    "15.00", "20.00", "25.00", "50.00", "100.00" };
inline constexpr int16_t kStep5kHz = 1;
inline constexpr int16_t kStep6p25kHz = 2;
inline constexpr int16_t kStep100kHz = 9;

inline constexpr std::string_view kToneFiller = "88.5";
inline constexpr std::string_view kCodeFiller = "023";

// Index in the tone list of a frequency in Hz ("88.5", "88.50"); none for
// "Off", unknown tones and other text.
std::optional<int16_t> toneIndex(std::string_view hz);
// Index in the code list of a DCS code ("23", "023"); none for unknown codes.
std::optional<int16_t> codeIndex(std::string_view code);
// Index 1-9 of a step in kHz, 0 for an empty field; none for other sizes.
std::optional<int16_t> stepIndex(std::string_view khz);

// A frequency in MHz with six decimals (146.520000), from its 10 Hz units.
std::string mhzText(double mhz);
// A frequency for the report, without trailing zeros beyond the third
// decimal (145.0125, 145.500).
std::string shortMhzText(double mhz);

} // namespace csvvalue
