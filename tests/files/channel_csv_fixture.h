// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_csv.h"
#include "model/document.h"

#include <map>
#include <string>
#include <vector>

// One row in the full header's column order: a plain 2 m simplex channel,
// with the named columns replaced.
inline std::string csvRow(const std::map<std::string, std::string>& changes = {})
{
    const std::vector<std::pair<std::string, std::string>> plain { { "Location", "1" },
        { "Name", "TEST" }, { "Frequency", "146.520000" }, { "Duplex", "" },
        { "Offset", "0.600000" }, { "Tone", "" }, { "rToneFreq", "88.5" }, { "cToneFreq", "88.5" },
        { "DtcsCode", "023" }, { "DtcsPolarity", "NN" }, { "RxDtcsCode", "023" },
        { "CrossMode", "Tone->Tone" }, { "Mode", "FM" }, { "TStep", "5.00" }, { "Skip", "" },
        { "Power", "5.0W" }, { "Comment", "" }, { "URCALL", "" }, { "RPT1CALL", "" },
        { "RPT2CALL", "" }, { "DVCODE", "" } };
    std::string line;
    for (const auto& [column, value] : plain) {
        if (!line.empty())
            line += ',';
        const auto changed = changes.find(column);
        line += changed == changes.end() ? value : changed->second;
    }
    return line + "\n";
}

inline std::string csvFile(const std::vector<std::string>& rows)
{
    std::string text = std::string(kChannelCsvHeader) + "\n";
    for (const std::string& row : rows)
        text += row;
    return text;
}

inline Document freshDocument()
{
    Document document;
    document.resetToBuiltInDefaults();
    return document;
}
