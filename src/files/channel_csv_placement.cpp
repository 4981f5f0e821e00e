// SPDX-License-Identifier: MIT
#include "files/channel_csv_placement.h"

#include "files/csv_table.h"
#include "model/number_text.h"

#include <algorithm>

namespace
{

std::string range(int shift, int last)
{
    return std::to_string(channel::kFirst - shift) + "-" + std::to_string(last - shift);
}

} // namespace

CsvPlacer::CsvPlacer(const CsvImportOptions& options, bool fromZero)
    : options_(options)
    , shift_(fromZero ? 1 : 0)
    , next_(options.firstChannel)
{
}

int CsvPlacer::candidate(std::string_view location, std::string& why) const
{
    if (options_.placement == CsvPlacement::FromFirst) {
        if (next_ < channel::kFirst || next_ > channel::kLastNormal) {
            why = "no memory channel left after channel 200";
            return 0;
        }
        return next_;
    }
    const auto value = parseInteger(location);
    const long long number = value ? *value + shift_ : 0;
    const int last = options_.allChannels ? channel::kLast : channel::kLastNormal;
    if (!value || number < channel::kFirst || number > last) {
        why = "location \"" + std::string(location) + "\" is not ";
        why += options_.allChannels ? "a channel (" + range(shift_, last) + ")"
                                    : "a memory channel (" + range(shift_, last) + ")";
        if (!options_.allChannels && value && number > channel::kLastNormal
            && number <= channel::kLast)
            why += "; the PMS limits, VFO, Home and P channels are imported only when asked for";
        return 0;
    }
    if (const auto taken = takenBy_.find(static_cast<int>(number)); taken != takenBy_.end()) {
        why = "channel " + std::to_string(number) + " already taken by line "
            + std::to_string(taken->second);
        return 0;
    }
    return static_cast<int>(number);
}

void CsvPlacer::take(int channel, int line)
{
    if (options_.placement == CsvPlacement::FromFirst)
        ++next_;
    else
        takenBy_[channel] = line;
}

bool locationsCountFromZero(const CsvTable& table)
{
    const int column = table.column("Location");
    return std::any_of(table.rows.begin(), table.rows.end(), [&](const CsvTable::Row& row) {
        return parseInteger(trimmed(CsvTable::field(row, column))) == 0LL;
    });
}
