// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_csv.h"

#include <map>
#include <string>
#include <string_view>

// Where the rows of a channel list go. A row is first offered a channel
// (`candidate`) and takes it (`take`) only once it was converted, so a
// skipped row leaves its channel to the rows after it.
class CsvPlacer
{
public:
    // `fromZero`: the file counts its Locations from 0.
    CsvPlacer(const CsvImportOptions& options, bool fromZero);

    // The channel for the row, or 0 with the reason in `why`.
    int candidate(std::string_view location, std::string& why) const;
    void take(int channel, int line);

private:
    CsvImportOptions options_;
    int shift_;
    int next_;
    std::map<int, int> takenBy_;
};

struct CsvTable;
// True when a row of the table has Location 0.
bool locationsCountFromZero(const CsvTable& table);
