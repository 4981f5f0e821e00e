// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tone columns of one channel-list row, trimmed.
struct CsvToneColumns {
    std::string tone; // "", "Tone", "TSQL", "TSQL-R", "DTCS", "DTCS-R", "Cross"
    std::string crossMode;
    std::string dtcsPolarity;
    std::string rToneFreq;
    std::string cToneFreq;
    std::string dtcsCode;
    std::optional<std::string> rxDtcsCode; // none: the older header, DtcsCode both ways
};

// What the row's tones make of a channel record: the squelch type and the
// tone and code fields to set (a field left out keeps its value), with a
// note for each part the radio cannot express and that was left out.
struct CsvToneSetting {
    int16_t sqlType = 0;
    std::optional<int16_t> enCtcss;
    std::optional<int16_t> deCtcss;
    std::optional<int16_t> enCdcss;
    std::optional<int16_t> deCdcss;
    std::vector<std::string> notes;
};

CsvToneSetting csvToneSetting(const CsvToneColumns& columns);
